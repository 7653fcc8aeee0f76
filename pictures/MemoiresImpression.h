#pragma once

#include <QString>
#include <QStringList>

// The picture print dialog's memory files in the program folder:
// "ImpPhotoMemInterface.fch" (ReglagesPhoto, 1000-byte records: the title
// style and the stored zoom per orientation), "EnrgPrintAlbumInterface.fch"
// (MargesPhoto, 10-byte records: the two margin shifts per orientation) and
// "TitreAlbPhotosInterface.fch" (TitreActif, 10-byte records: "1" = title on).
class MemoiresImpression
{
public:
    static QString fichierReglages() { return QStringLiteral("ImpPhotoMemInterface.fch"); }
    static QString fichierMarges() { return QStringLiteral("EnrgPrintAlbumInterface.fch"); }
    static QString fichierTitre() { return QStringLiteral("TitreAlbPhotosInterface.fch"); }

    struct StyleTitre {
        QString police; // record 1, "" = keep
        QString taille; // 2
        QString gras; // 3, "Vrai" = bold
        QString italique; // 4
        QString souligne; // 5
        QString couleur; // 10, a decimal colour number
    };

    // Records 1 to 10 of both files, created when missing: each empty record
    // is written back empty, so each file holds ten records.
    static void completer();

    static StyleTitre lireStyleTitre();
    // Records 6 and 7 (portrait, orientation 1) or 8 and 9 (landscape, 2).
    static QStringList lireCadre(int orientation);
    static bool ecrireCadre(int orientation, int largeur, int hauteur);

    // Records 1 and 2 (portrait) or 3 and 4 (landscape): top, then left.
    static QStringList lireMarges(int orientation);
    // Writes the pair of the orientation and the other pair back as it was.
    static bool ecrireMarges(int orientation, const QString &haut, const QString &gauche);

    static bool titreActif();
    static bool ecrireTitreActif(bool actif);
};

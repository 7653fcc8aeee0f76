#pragma once

#include <QColor>
#include <QString>

struct Lecteur;

// One row of the drive chooser, as its opening fills it from a drive: the
// caption (the drive's LibelleLecteur), the code answered for it, the four
// detail columns with their colours and whether each shows.
struct LigneLecteur {
    QString libelle;
    QString code;
    QString total;
    QString disponible;
    QString systeme;
    QString serie; // the type word

    QColor couleurLibelle;
    QColor couleurTotal;
    QColor couleurDisponible;
    QColor couleurSysteme;
    QColor couleurSerie;
    bool serieItalique = false;
    // A drive that cannot be read: grey, its caption alone, not answered (a
    // network drive keeps its colours and can be chosen).
    bool grise = false;
    // Total, free space, file system, type word.
    bool detailsVisibles = false;

    static QColor couleurNormale(); // &H00473634&
    static QColor couleurGrise(); // &H00808080&

    static LigneLecteur remplir(const Lecteur &lecteur);
    // The row greyed after its drive went away while the chooser was open.
    void griser();
    // Window height in twips for this many rows.
    static int hauteurFenetre(int lignes);
};

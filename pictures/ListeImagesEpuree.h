#pragma once

#include <QString>
#include <QStringList>

class ExtensionsExclues;

// "Fichier images épuré.tmp": the viewer's own copy of "Fichier images.tmp"
// without the excluded paths (1000-byte records, up to the first empty one).
// Rebuilt at every opening of the viewer and left in place after it.
class ListeImagesEpuree
{
public:
    static constexpr int Longueur = 1000;
    static QString nomFichier() { return QStringLiteral("Fichier images épuré.tmp"); }

    // Deletes and rewrites the file. Gives the record number of the last
    // path equal to `demande` (letter case counting), 0 when there is none.
    static int construire(const QString &demande, const ExtensionsExclues &exclues);
    // Record n; "" past the end.
    static QString lire(int n);
};

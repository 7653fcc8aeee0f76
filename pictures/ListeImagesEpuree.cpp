/*
 * Filters the image list through the exclusions into a record file of its own, from which single
 * paths are then read back by number.
 */
#include "ListeImagesEpuree.h"

#include "DossierProgramme.h"
#include "ExtensionsExclues.h"
#include "ListeImages.h"
#include "RecordFile.h"

#include <QFile>

int ListeImagesEpuree::construire(const QString &demande, const ExtensionsExclues &exclues)
{
    QStringList gardes;
    int index = 0;
    for (const QString &chemin : ListeImages::lire()) {
        if (exclues.exclut(chemin))
            continue;
        gardes << chemin;
        // Only kept paths are counted, from 1, so this is the record number: with b excluded from
        // a, b, c, asking for c gives 2.
        if (chemin == demande)
            index = int(gardes.size());
    }
    const QString fichier = DossierProgramme::fichier(nomFichier());
    QFile::remove(fichier);
    RecordFile f(fichier, Longueur);
    // A list that cannot be written offers no previous or next.
    if (!gardes.isEmpty() && !f.writeTexts(1, gardes))
        return 0;
    return index;
}

QString ListeImagesEpuree::lire(int n)
{
    if (n < 1)
        return QString();
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    return f.readText(n);
}

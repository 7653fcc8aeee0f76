/*
 * Stores an ordered list of paths, one per record from record 1.
 */
#include "ListeImages.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

#include <QFile>

bool ListeImages::remplacer(const QStringList &chemins)
{
    const QString path = DossierProgramme::fichier(nomFichier());
    // Replacing 5 paths with 3 must not leave the old records 4 and 5 to be read.
    QFile::remove(path);
    RecordFile f(path, Longueur);
    return f.writeTexts(1, chemins);
}

QStringList ListeImages::lire()
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    QStringList out;
    for (int n = 1;; ++n) {
        const QString p = f.readText(n);
        if (p.isEmpty())
            break;
        out << p;
    }
    return out;
}

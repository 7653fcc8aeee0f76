/*
 * Keeps one folder in record 1 of the given file.
 */
#include "DossierMemorise.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

QString DossierMemorise::lire(const QString &fichier)
{
    return RecordFile::read(DossierProgramme::fichier(fichier), Longueur, 1);
}

bool DossierMemorise::ecrire(const QString &fichier, const QString &dossier)
{
    // Two backslashes once unescaped; the folder recorded earlier stays.
    if (dossier.startsWith(QLatin1String("\\\\")))
        return false;
    return RecordFile::write(DossierProgramme::fichier(fichier), Longueur, 1, dossier);
}

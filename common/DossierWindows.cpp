/*
 * Keeps the system folder and its marker in two separate record files, each using record 1 only.
 */
#include "DossierWindows.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

bool DossierWindows::dejaCherche()
{
    return RecordFile::read(DossierProgramme::fichier(nomMarque()), LongueurMarque, 1) == QLatin1String("1");
}

bool DossierWindows::poserMarque()
{
    const QString marque = DossierProgramme::fichier(nomMarque());
    // Read before the write below, which would otherwise make the answer true every time.
    const bool posee = !RecordFile::read(marque, LongueurMarque, 1).isEmpty();
    RecordFile::write(marque, LongueurMarque, 1, QStringLiteral("1"));
    return posee;
}

bool DossierWindows::ecrireDossier(const QString &dossier)
{
    return RecordFile::write(DossierProgramme::fichier(nomFichier()), Longueur, 1, dossier.toLower());
}

bool DossierWindows::enregistrer(const QString &dossier)
{
    // The marker comes second and only after a successful write, so a folder that failed to be
    // stored is not marked as found.
    return ecrireDossier(dossier)
        && RecordFile::write(DossierProgramme::fichier(nomMarque()), LongueurMarque, 1, QStringLiteral("1"));
}

QString DossierWindows::lire()
{
    return RecordFile::read(DossierProgramme::fichier(nomFichier()), Longueur, 1);
}

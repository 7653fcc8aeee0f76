/*
 * Clears the program folder of a file named like the caption for no base: an empty one is deleted,
 * any other gets a numbered name. estVide settles which of the two applies.
 */
#include "FichierAucuneBase.h"

#include "Base.h"
#include "CreationBase.h"
#include "DossierProgramme.h"
#include "NomBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool FichierAucuneBase::estVide(const QString &nom)
{
    const EnTeteBase e = Base::lireEnTete(nom);
    return e.auteur.isEmpty() && !e.estProtegee() && Base::finFiches(nom) == 0;
}

FichierAucuneBase::Resultat FichierAucuneBase::traiter()
{
    const QString nom = NomBase::aucuneBase();
    // The exact name only: the folder may hold other letter cases of it.
    const QFileInfo fi(QDir(DossierProgramme::chemin()).filePath(Base::nomFichier(nom)));
    // isFile() follows links, so a link to a file needs its own test; it stays untouched and gives
    // Absent.
    if (!fi.isFile() || fi.isSymLink())
        return {};
    if (estVide(nom))
        return { QFile::remove(fi.absoluteFilePath()) ? Issue::Efface : Issue::Garde, QString() };
    // Tries 2 to 999; the first free name gets a single attempt at renaming, and a failure gives
    // Garde.
    for (int n = 2; n < 1000; ++n) {
        const QString libre = nom + QLatin1Char(' ') + QString::number(n);
        if (CreationBase::existe(libre))
            continue;
        if (Base::renommer(nom, libre))
            return { Issue::Renomme, libre };
        break;
    }
    return { Issue::Garde, QString() };
}

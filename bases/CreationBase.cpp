/*
 * Vets a typed base name and passes it on for creation. verifierNom asks refusNom first and looks
 * for an existing file only when the name is acceptable; creer calls neither of them. Raw text may
 * be given to each method, as the blanks are trimmed again at every entry.
 */
#include "CreationBase.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "NomBase.h"
#include "Texte.h"

#include <QFileInfo>

QString CreationBase::refusNom(const QString &saisi)
{
    const QString nom = Texte::sansBlancs(saisi);
    const QString raison = NomBase::verifier(nom);
    if (raison.isEmpty())
        return {};
    // The reserved names and the length keep the validator's own words; the
    // rest cannot be a file name.
    if (nom.size() > NomBase::LongueurMax || nom.compare(NomBase::aucuneBase(), Qt::CaseInsensitive) == 0
        || raison.contains(QStringLiteral("réservé")))
        return raison;
    return texteSigne();
}

bool CreationBase::existe(const QString &nom)
{
    const QString fichier = Base::nomFichier(Texte::sansBlancs(nom));
    // Tested before any path is built; a refused name counts as not existing.
    if (!DossierProgramme::estNomNu(fichier))
        return false;
    const QFileInfo fi(DossierProgramme::fichier(fichier));
    // exists() follows links and is false for a dangling one, so isSymLink() keeps that name taken
    // too.
    return fi.exists() || fi.isSymLink();
}

QString CreationBase::verifierNom(const QString &nom)
{
    const QString refus = refusNom(nom);
    if (!refus.isEmpty())
        return refus;
    return existe(nom) ? texteExiste() : QString();
}

bool CreationBase::creer(const QString &nom, QString *erreur)
{
    return Base::creer(Texte::sansBlancs(nom), false, erreur);
}

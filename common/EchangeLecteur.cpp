/*
 * Passes the chosen drive from writer to reader as two text records, label first, each call
 * opening the file anew.
 */
#include "EchangeLecteur.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

bool EchangeLecteur::ecrire(const Reponse &r)
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    return f.writeText(1, r.libelle) && f.writeText(2, r.code) && f.flush();
}

EchangeLecteur::Reponse EchangeLecteur::lire()
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    return { f.readText(1), f.readText(2) };
}

/*
 * Passes a picture request through a small record file: ecrire leaves it there, lire takes it and
 * partly empties it.
 */
#include "ParametresImageAgrandie.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

bool ParametresImageAgrandie::ecrire() const
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    return f.writeTexts(1, { chemin, taille, troisieme, unique });
}

ParametresImageAgrandie ParametresImageAgrandie::lire()
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    ParametresImageAgrandie p;
    p.chemin = f.readText(1);
    p.taille = f.readText(2);
    p.troisieme = f.readText(3);
    p.unique = f.readText(4);
    p.diaporama = f.readText(5);
    // Once these are emptied, a second lire gets "" for them but still finds the path and record
    // 4.
    f.writeText(2, QString());
    f.writeText(3, QString());
    f.writeText(5, QString());
    return p;
}

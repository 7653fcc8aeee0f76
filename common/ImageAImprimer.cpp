/*
 * Passes a picture path and a name through two consecutive records, so writer and reader must keep
 * the same order.
 */
#include "ImageAImprimer.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

bool ImageAImprimer::ecrire() const
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    return f.writeTexts(1, { chemin, nom });
}

ImageAImprimer ImageAImprimer::lire()
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    return { f.readText(1), f.readText(2) };
}

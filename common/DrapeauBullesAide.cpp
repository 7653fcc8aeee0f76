/*
 * Reads the tool tip flag as a number from its record file.
 */
#include "DrapeauBullesAide.h"

#include "DossierProgramme.h"
#include "Texte.h"

double DrapeauBullesAide::lire(RecordFile::Mode mode)
{
    return Texte::valeurNumerique(RecordFile::read(DossierProgramme::fichier(nomFichier()), Longueur, 1, mode));
}

/*
 * Reads one record of a fixed-length record file through RecordFile.
 */
#include "FichierResolution.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

QString FichierResolution::lire()
{
    return RecordFile::read(DossierProgramme::fichier(nomFichier()), Longueur, 1);
}

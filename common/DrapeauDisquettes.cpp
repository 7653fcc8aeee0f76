/*
 * Reads the floppy flag without creating its file.
 */
#include "DrapeauDisquettes.h"

#include "DossierProgramme.h"
#include "RecordFile.h"
#include "Texte.h"

bool DrapeauDisquettes::sansDisquettes()
{
    const QString premier
        = RecordFile::read(DossierProgramme::fichier(nomFichier()), Longueur, 1, RecordFile::Mode::ReadOnly);
    // The fraction is dropped first, so 1.5 also counts as 1.
    return int(Texte::valeurNumerique(premier)) == 1;
}

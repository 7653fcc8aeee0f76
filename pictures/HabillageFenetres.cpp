/*
 * Reads the look number from its record, and writes the default back when the record is empty.
 */
#include "HabillageFenetres.h"

#include "DossierProgramme.h"
#include "RecordFile.h"
#include "Texte.h"

double HabillageFenetres::numeroHabillage()
{
    RecordFile f(DossierProgramme::fichier(fichierHabillage()), Longueur);
    QString numero = f.readText(1);
    if (numero.isEmpty()) {
        numero = QStringLiteral("6");
        f.writeText(1, numero);
    }
    return Texte::valeurNumerique(numero);
}

#include "HabillageFenetres.h"

#include "DossierProgramme.h"
#include "RecordFile.h"
#include "Texte.h"

int HabillageFenetres::numeroHabillage()
{
    RecordFile f(DossierProgramme::fichier(QStringLiteral("SkinFenêtres.tmp")), 10);
    QString numero = f.readText(1);
    if (numero.isEmpty()) {
        numero = QStringLiteral("6");
        f.writeText(1, numero);
    }
    return int(Texte::valeurNumerique(numero));
}

int HabillageFenetres::drapeauBullesAide()
{
    return int(
        Texte::valeurNumerique(RecordFile::read(DossierProgramme::fichier(QStringLiteral("BullesAide.tmp")), 10, 1)));
}

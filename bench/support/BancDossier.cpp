/*
 * Hands out one temporary folder and, on the first preparer(), makes it the program folder and
 * declares a single ext4 drive at "/" to stand for the machine's.
 */
#include "BancDossier.h"

#include "DossierProgramme.h"
#include "Lecteurs.h"
#include "Montage.h"
#include "Plateforme.h"

#include <QTemporaryDir>

QTemporaryDir &BancDossier::racine()
{
    static QTemporaryDir d;
    return d;
}

void BancDossier::preparer()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    Plateforme::utiliserFactices(true);
    DossierProgramme::definir(racine().path());
    Montage m;
    m.racine = QStringLiteral("/");
    m.systemeFichiers = QStringLiteral("ext4");
    Lecteurs::remplacer(racine().path(), { m });
}

/*
 * Settles the display platform before the application object exists, then loads the French texts
 * and records the program folder.
 */
#include "Demarrage.h"

#include "DossierProgramme.h"
#include "Traductions.h"

#include <QCoreApplication>

void Demarrage::choisirAffichage()
{
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void Demarrage::preparer(QCoreApplication &application)
{
    Traductions::chargerFrancais(application);
    DossierProgramme::definir(QCoreApplication::applicationDirPath());
}

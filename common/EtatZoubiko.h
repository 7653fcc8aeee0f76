#pragma once

#include "Parametres.h"

#include <QString>

// State of the main window that its panels read and write.
struct EtatZoubiko {
    QString motSalutation = QStringLiteral("Bonjour");
    bool occupe = false; // a copy to or from a drive runs
    bool travail = false; // a search or a base creation runs: keys and the toolbar wait
    QString baseCourante;
    bool visageTemporaireActif = false;
    int blocageEntreeMotsCles = 0; // Enter-blocking flags
    int blocageEntreeQuestionFiche = 0;
    int blocageEntreeMotsClesFiche = 0;
    bool ouvrirPageProduit = false; // one-shot, from the settings panel's link
    Parametres parametres; // values held by the window
};

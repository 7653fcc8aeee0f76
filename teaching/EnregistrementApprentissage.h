#pragma once

#include "EcritureFiche.h"
#include "Fiche.h"

#include <QString>

#include <array>

// Writing a taught entry at the end of the target base, through the base's
// one save: its side files first, then its records; on any failure the side
// files already written are removed and the base is left as it was.
class EnregistrementApprentissage
{
public:
    struct Donnees {
        QString base;
        int visage = 1; // row of the faces table
        int son = 1; // row of the sounds table
        QString question;
        QString reponse;
        QString motsCles;
        std::array<EcritureFiche::EcrireAnnexe, 3> images; // empty = no picture in that slot
        QString adresse;
        QString nomLien;
        bool fermer = false;
    };

    static bool ecrire(const Donnees &d, Fiche *ecrite = nullptr, QString *erreur = nullptr);
};

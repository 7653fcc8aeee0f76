#pragma once

#include "Fiche.h"

#include <QString>

#include <array>
#include <functional>

// Writing a taught entry: its side files first, then its fifteen records at
// the end slot of the target base in one checked write. On any failure the
// side files already written are removed and the base is left as it was.
class EnregistrementApprentissage
{
public:
    // Writes a picture's side file under the bare name given.
    using EcrireImage = std::function<bool(const QString &nom, QString *erreur)>;

    struct Donnees {
        QString base;
        int visage = 1; // row of the faces table
        int son = 1; // row of the sounds table
        QString question;
        QString reponse;
        QString motsCles;
        std::array<EcrireImage, 3> images; // empty = no picture in that slot
        QString adresse;
        QString nomLien;
        bool fermer = false;
    };

    // The fields as they will be stored (side-file names left empty).
    static Fiche fiche(const Donnees &d);
    static bool ecrire(const Donnees &d, Fiche *ecrite = nullptr, QString *erreur = nullptr);
};

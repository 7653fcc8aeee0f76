#pragma once

#include "EchangeLecteur.h"
#include "LecteurChoisi.h"

#include <functional>

// The caller's side of the drive chooser: empties "PasseLecteur.tmp", shows
// the chooser modally and reads its answer (both "" = cancelled, so an old
// answer is never taken for a new choice). Beside the answer it hands the
// identity of the mount the user clicked, which every later action checks.
class ChoisirLecteur
{
public:
    struct Choix {
        EchangeLecteur::Reponse reponse;
        LecteurChoisi lecteur; // not valid after a cancel
        bool annule() const { return reponse.libelle.isEmpty(); }
    };
    static Choix choisir();

    // Test double: when set, no chooser is shown; the answerer writes the
    // answer through "PasseLecteur.tmp", and the drive is the one that holds
    // its letter at that moment. nullptr restores the chooser.
    static void remplacer(std::function<void()> repondeur);
};

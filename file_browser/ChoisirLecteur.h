#pragma once

#include "EchangeLecteur.h"

#include <functional>

// The caller's side of the drive chooser: empties "PasseLecteur.tmp", shows
// the chooser modally and reads its answer (both "" = cancelled, so an old
// answer is never taken for a new choice).
class ChoisirLecteur
{
public:
    static EchangeLecteur::Reponse choisir();

    // Test double: when set, no chooser is shown; the answerer writes the
    // answer through "PasseLecteur.tmp". nullptr restores the chooser.
    static void remplacer(std::function<void()> repondeur);
};

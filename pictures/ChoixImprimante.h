#pragma once

#include <functional>

// Caller side of the printer choice, used by the answer text's print and by
// the picture print dialog.
class ChoixImprimante
{
public:
    // Empties "DirectPrint.tmp", shows the printer choice, then true when it
    // answered "Ok": the chosen printer is then ImprimanteCourante.
    static bool choisir();

    // Test double: called instead of showing the choice; it answers through
    // "DirectPrint.tmp". nullptr restores the dialog.
    static void remplacer(std::function<void()> repondeur);
};

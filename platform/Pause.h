#pragma once

#include <QList>

// Fixed waits of the conversation, the transfers and the browser. The window
// keeps painting and timers keep running, but keys, clicks and the wheel are
// dropped while the wait lasts, so the desktop never sees a frozen window and
// the child cannot start anything meanwhile.
class Pause
{
public:
    static void attendre(int ms);
    // Lets pending events run (user input included), as during long work.
    static void laisserPasser();
    // Multiplies every wait; tests set 0 so that nothing really waits.
    static void definirEchelle(double echelle);
    static double echelle();
    static bool enCours();
    // Every wait asked for since the last vider(), in ms before scaling.
    static QList<int> demandes();
    static void viderDemandes();
};

#pragma once

// The system beep; counted instead of heard while replaced (tests).
class Bip
{
public:
    static void sonner();
    static void remplacer(bool factice);
    static int nombre();
    static void remettreAZero();
};

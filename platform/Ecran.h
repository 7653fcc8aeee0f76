#pragma once

class QWidget;

// The screen in twips (15 to a pixel), and centring of windows on it.
class Ecran
{
public:
    static int largeurTwips();
    static int hauteurTwips();
    // Centres the window on the screen it is on (the primary one by default).
    static void centrer(QWidget *fenetre);
};

#pragma once

// The screen the main window needs: 1440 x 900 pixels of 15 twips. Free of
// any toolkit, for the launcher's straight start as for its window.
struct SeuilEcran {
    static constexpr int LargeurMinimale = 21600;
    static constexpr int HauteurMinimale = 13500;
    static constexpr int TwipsParPixel = 15; // as Twips

    static constexpr bool suffisant(int largeurTwips, int hauteurTwips)
    {
        return largeurTwips >= LargeurMinimale && hauteurTwips >= HauteurMinimale;
    }
};

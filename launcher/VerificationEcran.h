#pragma once

#include "SeuilEcran.h"

#include <QString>

// The screen-size check: the main window needs 1440 x 900 pixels of 15 twips.
class VerificationEcran
{
public:
    static constexpr int LargeurMinimale = SeuilEcran::LargeurMinimale;
    static constexpr int HauteurMinimale = SeuilEcran::HauteurMinimale;

    static bool suffisant(int largeurTwips, int hauteurTwips)
    {
        return SeuilEcran::suffisant(largeurTwips, hauteurTwips);
    }
    // "(w x h)" with w and h the sizes divided by 15, a fraction only when
    // the division leaves one ("(1439 x 900)", "(1092.8 x 614.4)").
    static QString legende(int largeurTwips, int hauteurTwips);
};

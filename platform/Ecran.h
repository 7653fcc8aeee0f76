#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// The screen in twips (15 to a pixel), and centring of windows on it.
class Ecran
{
public:
    static int largeurTwips();
    static int hauteurTwips();
    // Top left corner of the screen in pixels, for windows that cover it.
    static QPoint originePixels();
    // Centres the window on the screen it is on (the primary one by default).
    static void centrer(QWidget *fenetre);
    // Tests: a screen of this size in twips at 0, 0; an invalid size puts
    // the real screen back.
    static void remplacer(const QSize &twips);
};

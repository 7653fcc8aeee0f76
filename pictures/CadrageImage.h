#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the picture viewer puts a picture, in twips: the fit rule, the size
// it is drawn at, its place in the window and the window on the screen.
struct Cadrage {
    bool naturelle = false; // a small picture kept at its natural size
    QSize taille; // drawn size; empty for a picture without size
    QPoint position; // top left of the picture in the window
    QRect fenetre; // the window on the screen
    int hauteurVisible = 0; // height of the picture seen at once (Doc scrolling)
    bool defilable = false; // Doc mode with a picture taller than what is seen

    bool valide() const { return !taille.isEmpty(); }
};

class CadrageImage
{
public:
    // The box of window mode.
    static constexpr int LargeurFenetre = 9600;
    static constexpr int HauteurFenetre = 7200;
    // Margin of the window around its picture in window mode.
    static constexpr int Marge = 200;

    // The fit rule. Without Doc: the largest size with the picture's
    // proportions inside the box (small pictures enlarged). In Doc: the box
    // width, and the height that goes with it, whatever it is.
    static QSize ajuster(const QSize &image, const QSize &boite, bool doc);

    // Picture W x H (twips) on a screen, full screen ("Max", "Doc",
    // slideshow) or window mode.
    static Cadrage calculer(const QSize &image, const QSize &ecran, bool pleinEcran, bool doc);
};

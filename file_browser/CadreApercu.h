#pragma once

#include <QRectF>
#include <QSizeF>

// Where the preview box shows a picture, in twips of the window: the frame
// is 3030 x 3690 at 3570, 990.
class CadreApercu
{
public:
    static constexpr double Gauche = 3570;
    static constexpr double Haut = 990;
    static constexpr double Largeur = 3030;
    static constexpr double Hauteur = 3690;

    static QRectF cadre() { return QRectF(Gauche, Haut, Largeur, Hauteur); }
    // A picture: the largest size inside the frame, aspect kept (small
    // pictures are enlarged), centred.
    static QRectF image(const QSizeF &naturelle);
    // An icon keeps its own size, centred; one larger than the frame is
    // brought inside it as a picture is.
    static QRectF icone(const QSizeF &naturelle);
};

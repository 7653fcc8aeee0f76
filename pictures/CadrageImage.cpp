#include "CadrageImage.h"

#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace
{
int proportion(int a, int b, int c) // a x b / c, rounded
{
    return int(std::clamp<double>(std::round(double(a) * b / c), 1, 1e9));
}
} // namespace

QSize CadrageImage::ajuster(const QSize &image, const QSize &boite, bool doc)
{
    if (image.isEmpty() || boite.isEmpty())
        return QSize();
    const int h = proportion(image.height(), boite.width(), image.width());
    if (doc || h <= boite.height())
        return QSize(boite.width(), h);
    return QSize(proportion(image.width(), boite.height(), image.height()), boite.height());
}

Cadrage CadrageImage::calculer(const QSize &image, const QSize &ecran, bool pleinEcran, bool doc)
{
    Cadrage c;
    if (image.isEmpty() || ecran.isEmpty())
        return c;
    const int sw = ecran.width();
    const int sh = ecran.height();
    c.naturelle = !doc && image.width() < sw && image.height() < sh;
    if (c.naturelle) {
        c.taille = image;
    } else {
        const QSize boite = pleinEcran ? ecran : QSize(LargeurFenetre, HauteurFenetre);
        c.taille = ajuster(image, boite, doc);
    }
    c.hauteurVisible = pleinEcran ? sh : std::min(c.taille.height(), HauteurFenetre);
    if (!doc)
        c.hauteurVisible = std::min(c.hauteurVisible, c.taille.height());
    c.defilable = doc && c.taille.height() > c.hauteurVisible;

    if (pleinEcran) {
        c.fenetre = QRect(0, 0, sw, sh);
        // A small picture in the middle; a fitted one against the top left corner.
        c.position = c.naturelle ? QPoint((sw - c.taille.width()) / 2, (sh - c.taille.height()) / 2) : QPoint();
        return c;
    }
    // Window mode: a pale frame around the picture. A fitted picture's window
    // stands 200 twips lower than centred; a small one's is centred, 50 twips
    // lower on a screen 768 pixels high.
    const QSize taille(c.taille.width() + Marge, std::min(c.taille.height(), c.hauteurVisible) + Marge);
    int haut = (sh - taille.height()) / 2;
    if (!c.naturelle)
        haut += Marge;
    else if (sh == 768 * Twips::ParPixel)
        haut += 50;
    c.fenetre = QRect(QPoint((sw - taille.width()) / 2, haut), taille);
    c.position = QPoint(Marge / 2, Marge / 2);
    return c;
}

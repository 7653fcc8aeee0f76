/*
 * Scales a picture by one factor for both sides, chosen from the two box-to-picture ratios: the
 * larger covers the box, the smaller fits inside it. Rounded sizes are then corrected against the
 * box.
 */
#include "Ajustement.h"

#include <algorithm>
#include <cmath>

namespace
{

bool mesurable(const QSize &image, const QSize &boite)
{
    return image.width() > 0 && image.height() > 0 && boite.width() > 0 && boite.height() > 0;
}

QSize echelle(const QSize &image, double facteur)
{
    return QSize(int(std::lround(image.width() * facteur)), int(std::lround(image.height() * facteur)));
}

} // namespace

QSize AjusterCouvrant(const QSize &image, const QSize &boite)
{
    if (!mesurable(image, boite))
        return QSize();
    // A 400 x 300 picture over a 200 x 200 box takes 0.667, not 0.5, and becomes 267 x 200.
    const double facteur = std::max(double(boite.width()) / image.width(), double(boite.height()) / image.height());
    QSize taille = echelle(image, facteur);
    // Rounding must never leave a strip of the box uncovered.
    taille.setWidth(std::max(taille.width(), boite.width()));
    taille.setHeight(std::max(taille.height(), boite.height()));
    return taille;
}

QRect AjusterContenu(const QSize &image, const QSize &boite)
{
    if (!mesurable(image, boite))
        return QRect();
    const double facteur = std::min(double(boite.width()) / image.width(), double(boite.height()) / image.height());
    QSize taille = echelle(image, facteur);
    // A very flat picture keeps a visible side: 1000 x 1 in 100 x 100 rounds to 100 x 0, raised to
    // 100 x 1.
    taille.setWidth(std::clamp(taille.width(), 1, boite.width()));
    taille.setHeight(std::clamp(taille.height(), 1, boite.height()));
    return QRect(QPoint((boite.width() - taille.width()) / 2, (boite.height() - taille.height()) / 2), taille);
}

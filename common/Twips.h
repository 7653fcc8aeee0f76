#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Positions and sizes of the designs are in twips, 15 to a pixel. Every
// window converts with this one rule (divided by 15, rounded down), so a
// value lands on the same pixel wherever it is used.
class Twips
{
public:
    static constexpr int ParPixel = 15;

    static constexpr int versPixels(int twips) { return twips / ParPixel; }
    static constexpr QSize versPixels(const QSize &twips)
    {
        return QSize(versPixels(twips.width()), versPixels(twips.height()));
    }
    static constexpr QPoint versPixels(const QPoint &twips)
    {
        return QPoint(versPixels(twips.x()), versPixels(twips.y()));
    }
    static constexpr QRect versPixels(const QRect &twips)
    {
        return QRect(versPixels(twips.topLeft()), versPixels(twips.size()));
    }
    // A rectangle given in twips, in pixels.
    static constexpr QRect rect(int x, int y, int largeur, int hauteur)
    {
        return QRect(versPixels(x), versPixels(y), versPixels(largeur), versPixels(hauteur));
    }

    static constexpr int depuisPixels(int pixels) { return pixels * ParPixel; }
};

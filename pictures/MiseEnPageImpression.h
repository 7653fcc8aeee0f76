#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

// Where a picture print puts things, in twips (567 to the centimetre). The
// sheet is A4 (A3 only for a single picture with the A3 tick), upright or
// lying; positions count from the printer's origin, which lies at the fixed
// offset of the layout from the sheet's top-left corner.
class MiseEnPageImpression
{
public:
    static constexpr double TwipsParCm = 567;
    // Printed size of the single picture over its preview size: 21 cm over the
    // 2730-twip preview page, cut to seven decimals.
    static constexpr double FacteurApercu = 4.3615384;
    static constexpr double EchelleA3X = 1.4142857; // 29.7 / 21
    static constexpr double EchelleA3Y = 1.4141414; // 42 / 29.7

    enum Orientation { Portrait = 1, Paysage = 2 };

    struct Copie {
        QRectF image;
        QPointF titre; // top-left of the title line under the picture
    };
    struct Feuille {
        int orientation = Portrait; // of the sheet
        bool a3 = false;
        QPointF origine; // the fixed offset
        QList<Copie> copies;
    };

    // One row of a layout table: a count and a picture orientation.
    struct Rangee {
        int parFeuille;
        int orientationPhoto;
        int orientationFeuille;
        QSizeF celluleCm;
        double diviseurTitre; // the title starts 567 / d under the picture
        QList<QPointF> cellulesCm; // top-left corners, in printing order
    };
    static const QList<Rangee> &tables();
    // nullptr when the count has no table (0, 1 or anything else).
    static const Rangee *rangee(int parFeuille, int orientationPhoto);

    // The single picture: its preview box size scaled up, centred on the sheet
    // of the picture's orientation, the shifts (cm) added.
    static Feuille photoSeule(const QSizeF &apercu, int orientationPhoto, double hautCm, double gaucheCm, bool a3);
    // A layout table: the picture (natural size) fitted into each cell, from
    // the cell's top-left corner, on A4.
    static Feuille planche(
        int parFeuille, int orientationPhoto, const QSizeF &naturelle, double hautCm, double gaucheCm);
    // photoSeule for 0 or 1 copy, else planche.
    static Feuille feuille(int parFeuille, int orientationPhoto, const QSizeF &apercu, const QSizeF &naturelle,
        double hautCm, double gaucheCm, bool a3);

    // The pixels a picture needs for its place at `ppp` dots per inch: its
    // largest copy, never more than the sheet holds.
    static QSize pixelsImage(const Feuille &feuille, int ppp);

    // A shift box's text as centimetres: the number it begins with, with a
    // point or a comma as decimal separator; 0 when it begins with none.
    static double decalageCm(const QString &texte);
};

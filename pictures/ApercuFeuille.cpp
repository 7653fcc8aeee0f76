/*
 * Holds the table of sheet layouts and answers lookups in it. construire() builds the table once,
 * on the first call to dispositions(), and the other lookups walk that same list. Cell names carry
 * running numbers that continue from one layout to the next within a frame, so changing a layout's
 * number of cells means shifting the start number of those after it.
 */
#include "ApercuFeuille.h"

namespace
{
using D = ApercuFeuille::Disposition;
using C = ApercuFeuille::Cellule;

QString forme(const char *tableau, int i)
{
    return QString::fromLatin1(tableau) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

// Cells of one size at the given places, numbered from `premier`.
QList<C> cellules(const char *tableau, int premier, const QList<QPoint> &places, QSize taille)
{
    // Numbers follow the order of places, so reordering the points renames the cells.
    QList<C> liste;
    for (const QPoint &p : places)
        liste << C { forme(tableau, premier++), QRect(p, taille) };
    return liste;
}

// With parColonnes the points run down each column first: xs {225, 1485} and ys {315, 1170} give
// (225, 315), (225, 1170), (1485, 315), (1485, 1170). Otherwise they run along each row.
QList<QPoint> grille(const QList<int> &xs, const QList<int> &ys, bool parColonnes)
{
    QList<QPoint> places;
    if (parColonnes) {
        for (int x : xs)
            for (int y : ys)
                places << QPoint(x, y);
    } else {
        for (int y : ys)
            for (int x : xs)
                places << QPoint(x, y);
    }
    return places;
}

QList<D> construire()
{
    const QString p7 = QStringLiteral("Picture7");
    const QString p8 = QStringLiteral("Picture8");
    QList<D> t;

    // Written out because its second cell has a name without a number; Shape5 therefore continues
    // at 1 below.
    t << D { 2, 1, p8,
        { C { QStringLiteral("Shape5(0)"), QRect(405, 420, 1410, 1935) },
            C { QStringLiteral("Shape6"), QRect(2055, 420, 1410, 1935) } } };
    t << D { 2, 2, p7, cellules("Shape4", 0, { { 360, 360 }, { 360, 2115 } }, { 2025, 1425 }) };
    t << D { 4, 1, p7,
        cellules("Shape4", 2, { { 225, 450 }, { 1440, 450 }, { 225, 2025 }, { 1440, 2025 } }, { 1080, 1425 }) };
    t << D { 4, 2, p8,
        cellules("Shape5", 1, { { 330, 240 }, { 330, 1470 }, { 2055, 240 }, { 2055, 1470 } }, { 1485, 1005 }) };
    // The first column runs down and the others go by rows, an order that grille() cannot produce.
    t << D { 6, 1, p8,
        cellules("Shape5", 5,
            { { 315, 225 }, { 315, 1485 }, { 1485, 225 }, { 2655, 225 }, { 1485, 1485 }, { 2655, 1485 } },
            { 870, 1020 }) };
    D six { 6, 2, p7,
        cellules("Shape4", 6,
            { { 225, 405 }, { 225, 1575 }, { 225, 2745 }, { 1440, 405 }, { 1440, 1575 }, { 1440, 2745 } },
            { 1080, 750 }) };
    // Index 1 is Shape4(7), 15 twips narrower than its neighbours.
    six.cellules[1].twips.setWidth(1065);
    t << six;
    t << D { 8, 1, p8, cellules("Shape5", 11, grille({ 270, 1125, 1980, 2835 }, { 270, 1485 }, false), { 735, 975 }) };
    t << D { 8, 2, p7, cellules("Shape4", 12, grille({ 225, 1485 }, { 315, 1170, 2025, 2880 }, true), { 1035, 660 }) };

    D vingt { 20, 1, p7,
        cellules("Shape4", 20, grille({ 270, 855, 1440, 2025 }, { 315, 990, 1665, 2340, 3015 }, false), { 435, 585 }) };
    // Cells are matched by position, so these points must follow any change to the grid above. The
    // whole top row and the cell at (270, 990) become 570 high; the others keep 585.
    for (C &c : vingt.cellules) {
        const QPoint p = c.twips.topLeft();
        if (p == QPoint(270, 315) || p == QPoint(2025, 315) || p == QPoint(270, 990))
            c.twips.setSize({ 435, 570 });
        else if (p == QPoint(855, 315) || p == QPoint(1440, 315))
            c.twips.setSize({ 450, 570 });
    }
    t << vingt;
    t << D { 20, 2, p8,
        cellules("Shape5", 19, grille({ 180, 900, 1620, 2340, 3060 }, { 225, 810, 1395, 1980 }, false), { 645, 480 }) };
    return t;
}
} // namespace

const QList<ApercuFeuille::Disposition> &ApercuFeuille::dispositions()
{
    static const QList<Disposition> t = construire();
    return t;
}

const ApercuFeuille::Disposition *ApercuFeuille::disposition(int parFeuille, int orientationPhoto)
{
    for (const Disposition &d : dispositions()) {
        // The pointer leads into the static table, so it stays valid and the caller must not
        // delete it.
        if (d.parFeuille == parFeuille && d.orientationPhoto == orientationPhoto)
            return &d;
    }
    return nullptr;
}

QList<ApercuFeuille::Cellule> ApercuFeuille::cellules(const QString &cadre)
{
    // Gathers the cells of all counts that share the frame; an unknown name gives an empty list.
    QList<Cellule> toutes;
    for (const Disposition &d : dispositions()) {
        if (d.cadre == cadre)
            toutes << d.cellules;
    }
    return toutes;
}

QRect ApercuFeuille::cadreTwips(const QString &cadre)
{
    // Any name other than Picture7 gets the lying frame.
    return cadre == QLatin1String("Picture7") ? QRect(810, 900, 2730, 3855) : QRect(255, 1365, 3861, 2730);
}

/*
 * Computes where each copy of a picture and its title go on the sheet, in twips from the printer's
 * origin. A single picture is centred from its preview size, while several are fitted from the
 * natural size into cells taken from fixed tables. Both paths give a sheet of copies, from which
 * pixelsImage works out how many pixels the picture needs at a given resolution. Apart from the
 * tables, built once, no state is kept between calls.
 */
#include "MiseEnPageImpression.h"

#include "Texte.h"

#include <algorithm>
#include <cmath>

namespace
{
using M = MiseEnPageImpression;

// Offsets of the printer's origin from the sheet's corner.
constexpr QPointF OrigineSeulePortrait(184.275, 198.45);
constexpr QPointF OrigineSeulePaysage(198.45, 155.925);
constexpr QPointF OriginePlanchePortrait(170.095, 155.925);
constexpr QPointF OriginePlanchePaysage(155.925, 141.75);

// The order of the cells becomes the order of the copies: xs 3 and 11.6 with ys 2 and 11.4 give
// (3, 2), (11.6, 2) first by rows, but (3, 2), (3, 11.4) first by columns.
QList<QPointF> grille(const QList<double> &xs, const QList<double> &ys, bool parLignes)
{
    QList<QPointF> cellules;
    if (parLignes) {
        for (double y : ys)
            for (double x : xs)
                cellules << QPointF(x, y);
    } else {
        for (double x : xs)
            for (double y : ys)
                cellules << QPointF(x, y);
    }
    return cellules;
}

// Each row holds the count, the picture's orientation, the sheet's orientation, the cell size in
// cm, the title divisor and the cells' top left corners in cm. Corner plus cell size must stay on
// the sheet: two portrait pictures end at 16.3 + 10.25 = 26.55 of the 29.7 cm width.
QList<M::Rangee> construireTables()
{
    const int P = M::Portrait;
    const int L = M::Paysage;
    return {
        { 2, P, L, { 10.25, 17 }, 4, { { 3, 2 }, { 16.3, 2 } } },
        { 2, L, P, { 17, 10.25 }, 4, { { 2, 3 }, { 2, 16.3 } } },
        { 4, P, P, { 7.6, 10.3 }, 4, { { 2, 3 }, { 11.6, 3 }, { 2, 16.3 }, { 11.6, 16.3 } } },
        { 4, L, L, { 10.3, 7.6 }, 4, { { 3, 2 }, { 3, 11.6 }, { 16.3, 2 }, { 16.3, 11.6 } } },
        { 6, P, L, { 6.6, 7.6 }, 4, grille({ 3, 11.6, 20.2 }, { 2, 11.4 }, true) },
        { 6, L, P, { 7.6, 6.6 }, 4, grille({ 2, 11.4 }, { 3, 11.6, 20.2 }, false) },
        { 8, P, L, { 5.1, 7.6 }, 4, grille({ 3, 9.2, 15.3, 21.4 }, { 2, 11.4 }, true) },
        { 8, L, P, { 7.6, 5.1 }, 6, grille({ 2, 11.4 }, { 3, 9.2, 15.3, 21.4 }, false) },
        { 20, P, P, { 3.5, 4 }, 6, grille({ 2, 6.5, 11, 15.5 }, { 2.7, 7.7, 12.7, 17.7, 22.7 }, true) },
        { 20, L, L, { 4, 3.5 }, 4, grille({ 2.7, 7.7, 12.7, 17.7, 22.7 }, { 2, 6.5, 11, 15.5 }, false) },
    };
}
} // namespace

const QList<MiseEnPageImpression::Rangee> &MiseEnPageImpression::tables()
{
    // Being static, the list outlives the call, so the row pointer handed out by rangee() stays
    // valid.
    static const QList<Rangee> t = construireTables();
    return t;
}

const MiseEnPageImpression::Rangee *MiseEnPageImpression::rangee(int parFeuille, int orientationPhoto)
{
    for (const Rangee &r : tables()) {
        if (r.parFeuille == parFeuille && r.orientationPhoto == orientationPhoto)
            return &r;
    }
    return nullptr;
}

MiseEnPageImpression::Feuille MiseEnPageImpression::photoSeule(
    const QSizeF &apercu, int orientationPhoto, double hautCm, double gaucheCm, bool a3)
{
    Feuille f;
    f.orientation = orientationPhoto == Paysage ? Paysage : Portrait;
    f.a3 = a3;
    f.origine = f.orientation == Paysage ? OrigineSeulePaysage : OrigineSeulePortrait;
    const double largeurFeuille = (f.orientation == Paysage ? 29.7 : 21) * TwipsParCm;
    const double hauteurFeuille = (f.orientation == Paysage ? 21 : 29.7) * TwipsParCm;
    const double w = apercu.width() * FacteurApercu;
    const double h = apercu.height() * FacteurApercu;
    // Centred on the paper first, then moved into the printer's coordinates: 11 cm on a 21 cm
    // sheet starts 5 cm from the edge, less the origin. A positive shift moves the picture right,
    // or down for y.
    const double x = (largeurFeuille - w) / 2 - f.origine.x() + gaucheCm * TwipsParCm;
    const double y = (hauteurFeuille - h) / 2 - f.origine.y() + hautCm * TwipsParCm;
    const double yTitre = y + h + TwipsParCm / 2.5;
    Copie c;
    if (a3) {
        // The A4 layout is scaled as a whole, so the origin, the margin shifts and the title gap
        // grow with the picture.
        c.image = QRectF(x * EchelleA3X, y * EchelleA3Y, w * EchelleA3X, h * EchelleA3Y);
        c.titre = QPointF(x * EchelleA3X, yTitre * EchelleA3Y);
    } else {
        c.image = QRectF(x, y, w, h);
        c.titre = QPointF(x, yTitre);
    }
    f.copies << c;
    return f;
}

MiseEnPageImpression::Feuille MiseEnPageImpression::planche(
    int parFeuille, int orientationPhoto, const QSizeF &naturelle, double hautCm, double gaucheCm)
{
    Feuille f;
    const Rangee *r = rangee(parFeuille, orientationPhoto == Paysage ? Paysage : Portrait);
    // A count without a table row gives a sheet with no copies.
    if (!r)
        return f;
    f.orientation = r->orientationFeuille;
    f.origine = f.orientation == Paysage ? OriginePlanchePaysage : OriginePlanchePortrait;
    if (naturelle.width() <= 0 || naturelle.height() <= 0)
        return f;
    // The largest size of the picture's proportions inside the cell.
    const double rx = naturelle.width() / (r->celluleCm.width() * TwipsParCm);
    const double ry = naturelle.height() / (r->celluleCm.height() * TwipsParCm);
    // Dividing both sides by the larger ratio keeps the proportions: 20.5 x 17 cm in a 10.25 x 17
    // cell has ratios 2 and 1, hence 10.25 x 8.5. A ratio below 1 enlarges a small picture.
    const double rapport = std::max(rx, ry);
    const QSizeF taille(naturelle.width() / rapport, naturelle.height() / rapport);
    for (const QPointF &cm : r->cellulesCm) {
        const double x = cm.x() * TwipsParCm + gaucheCm * TwipsParCm - f.origine.x();
        const double y = cm.y() * TwipsParCm + hautCm * TwipsParCm - f.origine.y();
        // The picture sits in the cell's top left corner, and the title follows its actual height,
        // not the cell's: a divisor of 4 leaves 0.25 cm between them.
        f.copies << Copie { QRectF(QPointF(x, y), taille),
            QPointF(x, y + taille.height() + TwipsParCm / r->diviseurTitre) };
    }
    return f;
}

MiseEnPageImpression::Feuille MiseEnPageImpression::feuille(int parFeuille, int orientationPhoto, const QSizeF &apercu,
    const QSizeF &naturelle, double hautCm, double gaucheCm, bool a3)
{
    if (parFeuille > 1)
        return planche(parFeuille, orientationPhoto, naturelle, hautCm, gaucheCm);
    return photoSeule(apercu, orientationPhoto, hautCm, gaucheCm, a3);
}

QSize MiseEnPageImpression::pixelsImage(const Feuille &feuille, int ppp)
{
    QSizeF place;
    for (const Copie &c : feuille.copies)
        place = place.expandedTo(c.image.size());
    const double largeurCm = feuille.a3 ? 29.7 : 21;
    const double hauteurCm = feuille.a3 ? 42 : 29.7;
    const QSizeF papier = feuille.orientation == Paysage ? QSizeF(hauteurCm, largeurCm) : QSizeF(largeurCm, hauteurCm);
    // A picture zoomed beyond the paper asks for no more pixels than the whole sheet holds.
    place = place.boundedTo(papier * TwipsParCm);
    // An inch is 1440 twips, so 2880 twips at 300 dots per inch need 600 pixels; fractions round
    // up.
    const double parTwip = ppp / 1440.0;
    return QSize(int(std::ceil(place.width() * parTwip)), int(std::ceil(place.height() * parTwip)));
}

double MiseEnPageImpression::decalageCm(const QString &texte)
{
    // A French decimal comma counts like the point.
    QString t = texte;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Texte::valeurNumerique(t);
}

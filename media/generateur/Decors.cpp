/*
 * Paints each background scene into an image of one fixed size, chosen by file name. dessiner()
 * starts from white, looks up the name's position in fichiers() and calls the function at the same
 * position in its scene table, so both lists must keep one order. Scenes paint from back to front,
 * because later shapes cover earlier ones. The painter is the only state they share with the
 * drawing helpers, and a helper that sets a pen or brush leaves it set for whatever is drawn next.
 * Scattered details come from a Graine whose seed is fixed in each scene.
 */
#include "Decors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace
{

// Both are ints, so L / 2 in champ() is 246, not 246.5.
constexpr int L = Decors::Largeur;
constexpr int H = Decors::Hauteur;

// A small fixed generator: the same pictures on every build.
class Graine
{
public:
    explicit Graine(uint32_t s)
        : m_etat(s)
    {
    }
    // Each call advances the state, so adding or removing one draw in a scene shifts every value
    // drawn after it.
    double reel()
    {
        // The unsigned arithmetic wraps at 2^32, which serves as the modulus of this linear
        // congruential step.
        m_etat = m_etat * 1664525u + 1013904223u;
        // The upper 24 bits are kept because the low bits of such a generator repeat after short
        // cycles. The result runs from 0 to just below 1.
        return (m_etat >> 8) / double(1u << 24);
    }
    double entre(double a, double b) { return a + (b - a) * reel(); }

private:
    uint32_t m_etat;
};

// Paints only down to fin; the white of dessiner() stays below it. A scene that passes a smaller
// fin needs a hill whose crest stays above that height: in champ() the sky ends at 520 and the
// first hill dips no lower than 500.8.
void ciel(QPainter &p, QColor haut, QColor bas, qreal fin = H)
{
    QLinearGradient g(0, 0, 0, fin);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(QRectF(0, 0, L, fin), g);
}

void soleil(QPainter &p, QPointF c, qreal r, QColor coeur)
{
    QRadialGradient g(c, r * 3);
    QColor halo = coeur;
    halo.setAlpha(90);
    g.setColorAt(0, halo);
    // The rim keeps the sun's colour at zero alpha, so the glow fades out without changing hue.
    halo.setAlpha(0);
    g.setColorAt(1, halo);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 3, r * 3);
    p.setBrush(coeur);
    p.drawEllipse(c, r, r);
}

void nuage(QPainter &p, QPointF c, qreal t, int alpha = 220)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    // The cloud is one path, drawn once, so a translucent cloud has the same density where its
    // parts overlap. About t * 1.6 is covered on each side of c.
    QPainterPath n;
    n.addEllipse(c + QPointF(-t * 0.9, 0), t * 0.7, t * 0.5);
    n.addEllipse(c + QPointF(0, -t * 0.3), t * 0.8, t * 0.7);
    n.addEllipse(c + QPointF(t * 0.9, 0), t * 0.7, t * 0.5);
    n.addRoundedRect(QRectF(c.x() - t * 1.5, c.y() - t * 0.1, t * 3, t * 0.6), t * 0.3, t * 0.3);
    // Must come before simplified(), which merges by the current rule; with the default odd-even
    // rule the overlaps would become holes.
    n.setFillRule(Qt::WindingFill);
    p.drawPath(n.simplified());
}

// A band of rolling hills from y (mean height), filled to the bottom.
QPainterPath colline(qreal y, qreal amplitude, qreal periode, qreal phase)
{
    // Two sine waves are added, the second with 0.4 of the amplitude and 0.43 of the period, so
    // the crests look uneven. The outline stays within 1.4 amplitudes of y: colline(600, 26, ...)
    // runs between 563.6 and 636.4.
    QPainterPath c;
    c.moveTo(0, H);
    for (int x = 0; x <= L; x += 6)
        c.lineTo(x,
            y + amplitude * std::sin(x / periode + phase)
                + amplitude * 0.4 * std::sin(x / (periode * 0.43) + phase * 2));
    c.lineTo(L, H);
    c.closeSubpath();
    return c;
}

void remplir(QPainter &p, const QPainterPath &chemin, QColor haut, QColor bas, qreal y0, qreal y1)
{
    // Outside y0..y1 the end colours simply continue, so the range need not match the bounds of
    // the path.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(chemin);
}

void sapin(QPainter &p, QPointF pied, qreal h, QColor c, bool neige = false)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(140));
    p.drawRect(QRectF(pied.x() - h * 0.04, pied.y() - h * 0.12, h * 0.08, h * 0.12));
    // Tiers go from bottom to top, each overlapping the one below. For h = 100 their bases lie 10,
    // 36 and 62 above the foot, each tier is 42 high, and the tip ends at 104, slightly more than
    // h.
    for (int i = 0; i < 3; ++i) {
        const qreal bas = pied.y() - h * 0.1 - i * h * 0.26;
        const qreal larg = h * (0.36 - i * 0.08);
        QPolygonF t { QPointF(pied.x() - larg, bas), QPointF(pied.x() + larg, bas), QPointF(pied.x(), bas - h * 0.42) };
        p.setBrush(c);
        p.drawPolygon(t);
        if (neige) {
            p.setBrush(QColor(250, 252, 255));
            // The cap starts 0.24 h above the tier's base, where the tier's half width is about
            // 0.43 larg; at 0.45 larg the snow overhangs the branches a little.
            QPolygonF n { QPointF(pied.x() - larg * 0.45, bas - h * 0.24),
                QPointF(pied.x() + larg * 0.45, bas - h * 0.24), QPointF(pied.x(), bas - h * 0.42) };
            p.drawPolygon(n);
        }
    }
}

void fleur(QPainter &p, QPointF c, qreal r, QColor petales, QColor coeur, int nombre = 5)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petales);
    // Petal centres lie on a circle of radius r, so the flower reaches 1.75 r from c. The petals
    // leave a gap of 0.25 r in the middle, which the heart, drawn last, covers.
    for (int i = 0; i < nombre; ++i) {
        const qreal a = 2 * M_PI * i / nombre;
        p.drawEllipse(c + QPointF(std::cos(a) * r, std::sin(a) * r), r * 0.75, r * 0.75);
    }
    p.setBrush(coeur);
    p.drawEllipse(c, r * 0.6, r * 0.6);
}

void champ(QPainter &p)
{
    ciel(p, QColor(0x9c, 0xcc, 0xee), QColor(0xe6, 0xf4, 0xfb), 520);
    soleil(p, QPointF(390, 110), 34, QColor(0xff, 0xe8, 0x90));
    nuage(p, QPointF(120, 150), 40);
    nuage(p, QPointF(300, 260), 28, 190);
    remplir(p, colline(470, 22, 90, 1), QColor(0xa8, 0xd0, 0x78), QColor(0x88, 0xb8, 0x60), 440, 560);
    // Kept in a variable because the same outline is filled and then used to clip the furrows.
    const QPainterPath ble = colline(540, 16, 120, 2.5);
    remplir(p, ble, QColor(0xf2, 0xd4, 0x78), QColor(0xe0, 0xb4, 0x50), 520, H);
    // Furrows running towards the horizon.
    p.save();
    // The furrows all start at y = 520, while the crest of the field moves up and down; the clip
    // cuts off what would show above it. The restore() below removes the clip again.
    p.setClipPath(ble);
    // The 25 lines are 14 pixels apart at the top and 90 at the bottom, which gives the
    // perspective.
    p.setPen(QPen(QColor(0xd0, 0xa0, 0x48, 120), 3));
    for (int i = -12; i <= 12; ++i)
        p.drawLine(QPointF(L / 2 + i * 14, 520), QPointF(L / 2 + i * 90, H));
    p.restore();
}

void foret(QPainter &p)
{
    ciel(p, QColor(0xd8, 0xec, 0xdc), QColor(0xf2, 0xf6, 0xe8));
    Graine g(7);
    const QColor couches[]
        = { QColor(0xb4, 0xd4, 0xb8), QColor(0x88, 0xb8, 0x90), QColor(0x5c, 0x98, 0x6c), QColor(0x3e, 0x7a, 0x52) };
    // Layers go from far and pale to near and dark, with bases at 420, 550, 680 and 810. Each has
    // one tree fewer than the last, but taller ones.
    for (int c = 0; c < 4; ++c) {
        const qreal base = 420 + c * 130;
        remplir(p, colline(base, 10, 70, c), couches[c], couches[c].darker(105), base, H);
        for (int i = 0; i < 9 - c; ++i) {
            const qreal x = g.entre(-20, L + 20);
            // The crest dips at most 14 below base, so a foot at base + 20 stands on the hill. The
            // next layer is painted over these trees.
            sapin(p, QPointF(x, base + 20), 160 + c * 60 + g.entre(0, 40), couches[c]);
        }
    }
}

void neige(QPainter &p)
{
    ciel(p, QColor(0xc8, 0xdc, 0xf0), QColor(0xee, 0xf4, 0xfa));
    soleil(p, QPointF(110, 140), 28, QColor(0xff, 0xfa, 0xe6));
    remplir(p, colline(480, 30, 110, 0.5), QColor(0xf4, 0xf8, 0xff), QColor(0xdc, 0xe6, 0xf2), 440, H);
    Graine g(11);
    for (int i = 0; i < 7; ++i)
        sapin(p, QPointF(g.entre(0, L), g.entre(520, 600)), g.entre(120, 170), QColor(0x5c, 0x8c, 0x78), true);
    // This nearer hill comes after the firs, yet its crest rises no higher than 626.4, so it does
    // not bury feet placed at 600 or above.
    remplir(p, colline(660, 24, 80, 2), QColor(0xfa, 0xfc, 0xff), QColor(0xe4, 0xec, 0xf6), 620, H);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    // The flakes come last, to fall in front of everything. Width and height are drawn separately,
    // so they are slightly oval.
    for (int i = 0; i < 160; ++i)
        p.drawEllipse(QPointF(g.entre(0, L), g.entre(0, H)), g.entre(1.2, 3.6), g.entre(1.2, 3.6));
}

void sousbois(QPainter &p)
{
    ciel(p, QColor(0xcc, 0xe0, 0xb8), QColor(0x8c, 0xb0, 0x78));
    Graine g(5);
    // Light falling through the leaves.
    p.setPen(Qt::NoPen);
    // Each beam widens from 40 pixels at the top to 110 at the bottom and leans right, while its
    // gradient fades to nothing at the ground.
    for (int i = 0; i < 6; ++i) {
        const qreal x = g.entre(0, L);
        QLinearGradient lg(x, 0, x + 120, H);
        lg.setColorAt(0, QColor(255, 250, 210, 70));
        lg.setColorAt(1, QColor(255, 250, 210, 0));
        p.setBrush(lg);
        p.drawPolygon(QPolygonF { QPointF(x, 0), QPointF(x + 40, 0), QPointF(x + 200, H), QPointF(x + 90, H) });
    }
    for (int i = 0; i < 8; ++i) {
        const qreal x = g.entre(0, L), w = g.entre(18, 46);
        // Alpha falls from 200 to 130 over the eight trunks, so light and earlier trunks show
        // through.
        p.setBrush(QColor(0x7a, 0x5c, 0x44, 200 - i * 10));
        p.drawRect(QRectF(x, 0, w, H - g.entre(60, 160)));
    }
    // Painted after the trunks, so that their lower ends disappear into the ground.
    remplir(p, colline(700, 14, 60, 1), QColor(0x6c, 0x94, 0x50), QColor(0x4e, 0x74, 0x3c), 680, H);
    // Ferns and mushrooms on the ground.
    for (int i = 0; i < 14; ++i) {
        // Five strokes fan out from one root b: the middle one rises 40 pixels, the outermost ones
        // only 24.
        const QPointF b(g.entre(0, L), g.entre(730, 830));
        p.setPen(QPen(QColor(0x3e, 0x6c, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(b, b + QPointF(k * 12, -40 + qAbs(k) * 8));
    }
    // The fern strokes left a pen set, which would otherwise outline the mushrooms.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QPointF b(g.entre(20, L - 20), g.entre(770, 830));
        p.setBrush(QColor(0xf4, 0xec, 0xdc));
        p.drawRect(QRectF(b.x() - 4, b.y() - 18, 8, 18));
        p.setBrush(QColor(0xd8, 0x5a, 0x48));
        // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse.
        // Its flat side lies at b.y() - 18, exactly on top of the stem.
        p.drawChord(QRectF(b.x() - 16, b.y() - 32, 32, 28), 0, 180 * 16);
    }
}

void fleurs(QPainter &p)
{
    ciel(p, QColor(0xbc, 0xe0, 0xf4), QColor(0xf4, 0xfa, 0xfc), 560);
    nuage(p, QPointF(140, 120), 34);
    nuage(p, QPointF(360, 200), 26, 190);
    remplir(p, colline(520, 18, 90, 2), QColor(0x9c, 0xd0, 0x80), QColor(0x6c, 0xb0, 0x5c), 500, H);
    Graine g(3);
    const QColor teintes[] = { QColor(0xff, 0xb4, 0xc8), QColor(0xff, 0xf0, 0x90), QColor(0xc8, 0xb4, 0xff),
        QColor(0xff, 0xff, 0xff), QColor(0xff, 0xc0, 0x8c) };
    for (int i = 0; i < 140; ++i) {
        // The height is drawn first because the size depends on it: radius 2 at y = 540, 6.5 at
        // 690 and about 11 at the bottom edge, so lower flowers look nearer.
        const qreal y = g.entre(540, H);
        const qreal r = 2 + (y - 540) / 300 * 9;
        fleur(p, QPointF(g.entre(0, L), y), r, teintes[i % 5], QColor(0xf8, 0xc8, 0x40));
    }
}

void montagne(QPainter &p)
{
    ciel(p, QColor(0x94, 0xc4, 0xe8), QColor(0xe8, 0xf2, 0xf8), 600);
    nuage(p, QPointF(380, 110), 30, 200);
    // Joins the summits by straight lines from the left edge to the right, so they must be listed
    // by rising x. Both ends of the ridge lie at base.
    auto chaine = [&](qreal base, const QList<QPointF> &sommets, QColor c, bool neige) {
        QPainterPath m;
        m.moveTo(0, H);
        m.lineTo(0, base);
        for (const QPointF &s : sommets)
            m.lineTo(s);
        m.lineTo(L, base);
        m.lineTo(L, H);
        m.closeSubpath();
        remplir(p, m, c, c.darker(115), base - 250, base + 200);
        if (neige) {
            // Has to follow remplir(), which sets its own brush; the caps also rely on the empty
            // pen that it leaves.
            p.setBrush(QColor(0xfa, 0xfc, 0xff));
            for (const QPointF &s : sommets) {
                QPainterPath n;
                n.moveTo(s);
                n.lineTo(s + QPointF(-38, 60));
                n.lineTo(s + QPointF(-14, 48));
                n.lineTo(s + QPointF(4, 64));
                n.lineTo(s + QPointF(22, 46));
                n.lineTo(s + QPointF(40, 60));
                n.closeSubpath();
                p.save();
                // Keeps the snow on the rock. The summit (40, 380) falls to (0, 520), so 60 pixels
                // down the rock reaches only 17 to the left, while the cap reaches 38.
                p.setClipPath(m);
                p.drawPath(n);
                p.restore();
            }
        }
    };
    chaine(
        520, { { 40, 380 }, { 150, 260 }, { 250, 350 }, { 360, 220 }, { 460, 330 } }, QColor(0xa0, 0xb0, 0xcc), true);
    chaine(640, { { 90, 500 }, { 210, 440 }, { 330, 520 }, { 440, 470 } }, QColor(0x7c, 0x98, 0x9c), false);
    remplir(p, colline(720, 16, 90, 0), QColor(0x88, 0xb8, 0x70), QColor(0x68, 0x9c, 0x58), 700, H);
}

void prairie(QPainter &p)
{
    ciel(p, QColor(0xa8, 0xd8, 0xf0), QColor(0xf0, 0xf8, 0xe8), 560);
    soleil(p, QPointF(90, 120), 30, QColor(0xff, 0xec, 0xa0));
    nuage(p, QPointF(330, 140), 36);
    remplir(p, colline(450, 30, 100, 0), QColor(0xb4, 0xdc, 0x8c), QColor(0x98, 0xc8, 0x74), 420, 600);
    remplir(p, colline(600, 26, 120, 3), QColor(0x94, 0xcc, 0x6c), QColor(0x70, 0xac, 0x50), 570, H);
    Graine g(13);
    p.setPen(QPen(QColor(0x5c, 0x98, 0x44, 160), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 260; ++i) {
        // The near hill's crest dips no lower than 636.4, so blades rooted from 640 down all stand
        // on grass.
        const QPointF b(g.entre(0, L), g.entre(640, H));
        p.drawLine(b, b + QPointF(g.entre(-6, 6), -g.entre(8, 20)));
    }
}

void planetes(QPainter &p)
{
    ciel(p, QColor(0x1c, 0x24, 0x4c), QColor(0x3c, 0x34, 0x6c));
    Graine g(17);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 220; ++i) {
        const int a = int(g.entre(90, 240));
        p.setBrush(QColor(255, 255, 240, a));
        // One radius serves both axes, so that the stars are round.
        const qreal r = g.entre(0.6, 2.0);
        p.drawEllipse(QPointF(g.entre(0, L), g.entre(0, H)), r, r);
    }
    auto planete = [&](QPointF c, qreal r, QColor col, bool anneau) {
        // The light centre sits up and to the left. The farthest point of the disc is about 1.57 r
        // away from it, so a gradient radius of 1.6 r shades the whole disc.
        QRadialGradient rg(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
        rg.setColorAt(0, col.lighter(140));
        rg.setColorAt(1, col.darker(170));
        // The ring is drawn in two halves: the upper one before the disc, which hides its middle,
        // and the lower one afterwards, so that it passes in front.
        if (anneau) {
            p.setPen(QPen(QColor(0xe8, 0xd8, 0xb0, 180), r * 0.12));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - r * 1.9, c.y() - r * 0.45, r * 3.8, r * 0.9), 0, 180 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(c, r, r);
        if (anneau) {
            p.setPen(QPen(QColor(0xe8, 0xd8, 0xb0, 200), r * 0.12));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - r * 1.9, c.y() - r * 0.45, r * 3.8, r * 0.9), 180 * 16, 180 * 16);
        }
    };
    planete(QPointF(380, 150), 56, QColor(0xe8, 0xa8, 0x60), true);
    planete(QPointF(90, 420), 30, QColor(0x78, 0xb4, 0xe8), false);
    planete(QPointF(400, 640), 22, QColor(0xd8, 0x78, 0x90), false);
    planete(QPointF(150, 760), 80, QColor(0x8c, 0x84, 0xd0), false);
}

void fleurorange(QPainter &p)
{
    ciel(p, QColor(0xfc, 0xf0, 0xe0), QColor(0xf4, 0xd8, 0xb8));
    const QPointF c(L * 0.55, H * 0.42);
    p.save();
    p.translate(c);
    for (int couche = 0; couche < 2; ++couche) {
        for (int i = 0; i < 12; ++i) {
            // Saved for each petal so that every rotation starts from the flower's centre;
            // otherwise the angles would add up.
            p.save();
            // Petals stand 30 degrees apart, and the second layer is turned by 15 so that its
            // petals fall between those of the first.
            p.rotate(i * 30 + couche * 15);
            // The gradient ends at the petal's tip, -300 for the outer layer and -210 for the
            // inner one; it must change together with lg.
            QLinearGradient g(0, 0, 0, -300 + couche * 90);
            g.setColorAt(0, QColor(0xf0, 0x78, 0x28));
            g.setColorAt(1, QColor(0xff, 0xb8, 0x60, couche ? 255 : 200));
            p.setPen(QPen(QColor(0xe0, 0x6c, 0x20, 120), 2));
            p.setBrush(g);
            QPainterPath pet;
            const qreal lg = 300 - couche * 90;
            pet.moveTo(0, 0);
            pet.cubicTo(-70 + couche * 20, -lg * 0.4, -40, -lg, 0, -lg);
            pet.cubicTo(40, -lg, 70 - couche * 20, -lg * 0.4, 0, 0);
            p.drawPath(pet);
            p.restore();
        }
    }
    QRadialGradient cg(QPointF(0, 0), 60);
    cg.setColorAt(0, QColor(0xff, 0xe0, 0x70));
    cg.setColorAt(1, QColor(0xc8, 0x70, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(cg);
    p.drawEllipse(QPointF(0, 0), 56, 56);
    // Back to image coordinates, which the veil below needs to cover the whole picture.
    p.restore();
    // Soften the whole scene so that it stays a quiet background.
    p.fillRect(QRectF(0, 0, L, H), QColor(255, 248, 240, 70));
}

void abstrait(QPainter &p)
{
    ciel(p, QColor(0xee, 0xf0, 0xfa), QColor(0xf8, 0xee, 0xf2));
    Graine g(23);
    const QColor teintes[] = { QColor(0x9c, 0xc8, 0xf0), QColor(0xf4, 0xb4, 0xc8), QColor(0xb8, 0xe4, 0xc0),
        QColor(0xf8, 0xdc, 0x9c), QColor(0xc8, 0xbc, 0xf0) };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        QColor c = teintes[i % 5];
        // The colour is a copy, so the table stays opaque for the waves, which set their own
        // alpha.
        c.setAlpha(110);
        p.setBrush(c);
        const qreal r = g.entre(40, 150);
        p.drawEllipse(QPointF(g.entre(0, L), g.entre(0, H)), r, r);
    }
    p.setBrush(Qt::NoBrush);
    // One wave per colour: the index is used without a modulo, so the count must not exceed the
    // size of teintes.
    for (int i = 0; i < 5; ++i) {
        QColor c = teintes[i].darker(110);
        c.setAlpha(150);
        p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath v;
        const qreal y = 120 + i * 150;
        // Starts and ends 10 pixels outside the image, so the round caps of the line stay out of
        // sight.
        v.moveTo(-10, y);
        v.cubicTo(L * 0.3, y - 80, L * 0.6, y + 80, L + 10, y - 20);
        p.drawPath(v);
    }
}

} // namespace

QStringList Decors::fichiers()
{
    // The position of a name selects its scene in dessiner(); add or move entries in both places
    // together.
    return { QStringLiteral("decor_champ.jpg"), QStringLiteral("decor_foret.jpg"), QStringLiteral("decor_neige.jpg"),
        QStringLiteral("decor_sousbois.jpg"), QStringLiteral("decor_fleurs.jpg"), QStringLiteral("decor_montagne.jpg"),
        QStringLiteral("decor_prairie.jpg"), QStringLiteral("decor_planetes.jpg"),
        QStringLiteral("decor_fleurorange.jpg"), QStringLiteral("decor_abstrait.jpg") };
}

QImage Decors::dessiner(const QString &fichier)
{
    QImage img(L, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    using Scene = void (*)(QPainter &);
    const Scene scenes[]
        = { champ, foret, neige, sousbois, fleurs, montagne, prairie, planetes, fleurorange, abstrait };
    const int i = fichiers().indexOf(fichier);
    // An unknown name gives index -1 and leaves the image plain white.
    if (i >= 0)
        scenes[i](p);
    return img;
}

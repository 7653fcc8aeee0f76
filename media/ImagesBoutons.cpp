/*
 * Paints the button and icon pictures in code and hands them out as pixmaps, looked up by a string
 * key. A static table gives each key a size, a plate colour and a drawing function; image() paints
 * the plate, then the drawing, into a transparent image and keeps the result in QPixmapCache, one
 * entry per key and hover state. The drawers work in a square of 100 units, which glyphe() and
 * icone() fit to the real size and bandeau() repeats along one plate. Check boxes, switches and
 * the two face overlays are recognised by key in image() and painted apart. An unknown key still
 * gives a picture: a grey plate with the key written on it.
 */
#include "ImagesBoutons.h"

#include "Apparence.h"
#include "DessinVisage.h"
#include "Palette.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <functional>

namespace
{

using Dessin = std::function<void(QPainter &, const QRectF &, bool survol)>;

// One table entry. The two optional fields are independent: a colour without a drawing gives a
// bare plate, a drawing without a colour gives an icon on a transparent ground.
struct Modele {
    // Size in pixels of the finished picture, and the value taille() reports for layout.
    QSize taille;
    // Left as {} this is an invalid QColor, which image() reads as "no plate".
    QColor couleur;
    // May be empty; image() tests it first, because calling an empty std::function throws.
    Dessin dessin;
};

// The round cap matters beyond line ends: it makes drawPoint() leave a round dot as wide as the
// pen, which liste() and questions() rely on.
QPen trait(const QColor &c, qreal largeur)
{
    return QPen(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The rounded, softly lit plate every button is drawn on.
void plaque(QPainter &p, const QRectF &r, QColor c, bool survol, qreal rayon)
{
    // The colour is a by-value copy, so brightening it here carries into the gradient and the
    // outer line below without touching the caller's colour.
    if (survol)
        c = c.lighter(118);
    // The inset of 1 leaves room for the border: the 2 pixel hover pen reaches 1 pixel to each
    // side of the path, so it ends exactly at the edge of r instead of being cut off.
    const QRectF cadre = r.adjusted(1, 1, -1, -1);
    QLinearGradient g(cadre.topLeft(), cadre.bottomLeft());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(108));
    p.setPen(survol ? trait(QColor(255, 255, 255), 2) : trait(c.darker(125), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(cadre, rayon, rayon);
    // The hover border is white and would vanish on a light background, so a thin darker line goes
    // round it. Inset by 0.5 with a 1 pixel pen, it fills the outermost pixel; the radius grows by
    // 1 to follow the wider outline. The brush must be off or this second shape would cover the
    // gradient.
    if (survol) {
        p.setPen(trait(c.darker(130), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rayon + 1, rayon + 1);
    }
}

void legende(QPainter &p, const QRectF &r, const QString &texte, const QColor &c, qreal taille)
{
    // The size is cut to a whole number and never goes below 8 pixels. A 36 high button asks for
    // 36 x 0.45 = 16.2 and gets 16.
    p.setFont(Apparence::dosisPixels(qMax(8, int(taille)), QFont::Bold));
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, texte);
}

Dessin boutonTexte(const QString &texte)
{
    // The text is captured by value because the returned function lives in the table long after
    // this call has ended.
    return [texte](QPainter &p, const QRectF &r, bool) { legende(p, r, texte, Qt::white, r.height() * 0.45); };
}

// Glyphs drawn in white on the plate, in a unit square mapped onto the plate.
Dessin glyphe(std::function<void(QPainter &)> f)
{
    // The square is 100 units wide, scaled to the shorter side of r and centred. On a 40 x 40
    // button the scale is 0.4, so the default pen of 8 units comes out 3.2 pixels wide; on a 75 x
    // 75 one it is 6 pixels.
    return [f](QPainter &p, const QRectF &r, bool) {
        p.save();
        const qreal m = qMin(r.width(), r.height());
        p.translate(r.center().x() - m / 2, r.center().y() - m / 2);
        p.scale(m / 100.0, m / 100.0);
        // Every glyph starts from this white pen and no brush, and may change both freely:
        // restore() undoes it. Open paths such as the tick count on the missing brush, since a
        // brush would fill them as if they were closed.
        p.setPen(trait(Qt::white, 8));
        p.setBrush(Qt::NoBrush);
        f(p);
        p.restore();
    };
}

void croix(QPainter &p)
{
    p.drawLine(QPointF(32, 32), QPointF(68, 68));
    p.drawLine(QPointF(68, 32), QPointF(32, 68));
}

void coche(QPainter &p)
{
    QPainterPath c;
    c.moveTo(28, 52);
    c.lineTo(44, 68);
    c.lineTo(73, 34);
    p.drawPath(c);
}

void engrenage(QPainter &p)
{
    // Teeth and disc are merged with united() into one outline. Merely added to the same path,
    // they would overlap, and the default odd-even rule would leave the overlaps empty.
    QPainterPath roue;
    for (int i = 0; i < 8; ++i) {
        QPainterPath dent;
        // The tooth spans y from -33 to -17 and the disc has a radius of 22, so each tooth sinks 5
        // units into the disc and no gap shows. Eight turns of 45 degrees complete the circle.
        dent.addRoundedRect(QRectF(-7, -33, 14, 16), 3, 3);
        roue = roue.united(QTransform().rotate(45 * i).map(dent));
    }
    QPainterPath disque;
    disque.addEllipse(QPointF(0, 0), 22, 22);
    QPainterPath trou;
    trou.addEllipse(QPointF(0, 0), 9, 9);
    // The hole is subtracted last, so it is a real opening through which the plate shows, whatever
    // its colour.
    roue = roue.united(disque).subtracted(trou);
    p.save();
    p.translate(50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(roue);
    p.restore();
}

void livrePlus(QPainter &p)
{
    p.drawRoundedRect(QRectF(24, 22, 42, 56), 5, 5);
    p.drawLine(QPointF(34, 22), QPointF(34, 78));
    p.setPen(trait(Qt::white, 9));
    p.drawLine(QPointF(72, 58), QPointF(72, 84));
    p.drawLine(QPointF(59, 71), QPointF(85, 71));
}

void sauvegarde(QPainter &p)
{
    // A box with arrows in and out: backup, restore, import, export.
    p.drawRoundedRect(QRectF(22, 48, 56, 32), 5, 5);
    p.drawLine(QPointF(38, 40), QPointF(38, 16));
    p.drawLine(QPointF(30, 24), QPointF(38, 16));
    p.drawLine(QPointF(46, 24), QPointF(38, 16));
    p.drawLine(QPointF(62, 16), QPointF(62, 40));
    p.drawLine(QPointF(54, 32), QPointF(62, 40));
    p.drawLine(QPointF(70, 32), QPointF(62, 40));
    p.drawLine(QPointF(34, 64), QPointF(66, 64));
}

void minimiser(QPainter &p)
{
    p.drawLine(QPointF(28, 70), QPointF(72, 70));
    p.drawLine(QPointF(50, 24), QPointF(50, 56));
    p.drawLine(QPointF(38, 44), QPointF(50, 56));
    p.drawLine(QPointF(62, 44), QPointF(50, 56));
}

void quitter(QPainter &p)
{
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 120
    // degrees over 300 the arc ends at 60, which leaves a 60 degree gap centred on the top for the
    // vertical bar.
    p.drawArc(QRectF(24, 26, 52, 52), 120 * 16, 300 * 16);
    p.drawLine(QPointF(50, 18), QPointF(50, 48));
}

// Angle 0 points right. The y axis runs downwards, so positive angles turn clockwise: 90 is down,
// -90 is up and 180 is left.
void fleche(QPainter &p, qreal angle)
{
    p.save();
    p.translate(50, 50);
    p.rotate(angle);
    p.setPen(trait(Qt::white, 10));
    p.drawLine(QPointF(-22, 0), QPointF(22, 0));
    p.drawLine(QPointF(4, -18), QPointF(22, 0));
    p.drawLine(QPointF(4, 18), QPointF(22, 0));
    p.restore();
}

void deplacement(QPainter &p)
{
    p.setPen(trait(Qt::white, 7));
    p.drawLine(QPointF(50, 18), QPointF(50, 82));
    p.drawLine(QPointF(18, 50), QPointF(82, 50));
    // The middle point of each arrowhead repeats an end of one of the two bars; move them
    // together.
    const QPointF bouts[4][3] = { { { 40, 28 }, { 50, 18 }, { 60, 28 } }, { { 40, 72 }, { 50, 82 }, { 60, 72 } },
        { { 28, 40 }, { 18, 50 }, { 28, 60 } }, { { 72, 40 }, { 82, 50 }, { 72, 60 } } };
    for (const auto &b : bouts)
        p.drawPolyline(b, 3);
}

void aide(QPainter &p)
{
    QPainterPath q;
    q.moveTo(36, 38);
    q.cubicTo(36, 18, 66, 18, 66, 38);
    q.cubicTo(66, 52, 50, 50, 50, 64);
    p.drawPath(q);
    // The dot is a filled ellipse without a pen, so its radius stays 5.5; the stroke would have
    // added to it.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 78), 5.5, 5.5);
}

void plus(QPainter &p)
{
    p.setPen(trait(Qt::white, 10));
    p.drawLine(QPointF(50, 28), QPointF(50, 72));
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
}

void moins(QPainter &p)
{
    p.setPen(trait(Qt::white, 10));
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
}

void imprimante(QPainter &p)
{
    p.drawRect(QRectF(34, 20, 32, 20));
    p.drawRoundedRect(QRectF(20, 40, 60, 30), 6, 6);
    // The brush is set only now, so that the two shapes above stay outlines and just the sheet
    // coming out is solid white.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(32, 60, 36, 22));
}

void reglages(QPainter &p)
{
    for (int i = 0; i < 3; ++i) {
        // The middle knob sits at 62 and the other two at 38, to look like sliders at different
        // settings.
        const qreal y = 30 + i * 20, x = i == 1 ? 62 : 38;
        p.drawLine(QPointF(22, y), QPointF(78, y));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, y), 6, 6);
    }
}

void liste(QPainter &p)
{
    for (int i = 0; i < 3; ++i) {
        const qreal y = 32 + i * 18;
        // A single point drawn with the round pen of 8 units gives the bullet.
        p.drawPoint(QPointF(28, y));
        p.drawLine(QPointF(42, y), QPointF(74, y));
    }
}

void questions(QPainter &p)
{
    p.setPen(trait(Qt::white, 7));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(22, 32 + i * 18), QPointF(52, 32 + i * 18));
    QPainterPath q;
    q.moveTo(62, 36);
    q.cubicTo(62, 22, 82, 22, 82, 36);
    q.cubicTo(82, 46, 72, 46, 72, 56);
    p.drawPath(q);
    p.drawPoint(QPointF(72, 70));
}

void lien(QPainter &p)
{
    p.save();
    p.translate(50, 50);
    p.rotate(-45);
    // The two links run from -34 to 2 and from -2 to 34, so they overlap by 4 units around the
    // centre. The rotation then lays the chain along the rising diagonal.
    p.drawRoundedRect(QRectF(-34, -11, 36, 22), 11, 11);
    p.drawRoundedRect(QRectF(-2, -11, 36, 22), 11, 11);
    p.restore();
}

void poubelle(QPainter &p)
{
    p.drawLine(QPointF(24, 30), QPointF(76, 30));
    p.drawLine(QPointF(42, 22), QPointF(58, 22));
    // The path is left open at the top, where the lid line at y = 30 already closes the shape.
    QPainterPath c;
    c.moveTo(30, 30);
    c.lineTo(34, 80);
    c.lineTo(66, 80);
    c.lineTo(70, 30);
    p.drawPath(c);
    p.setPen(trait(Qt::white, 5));
    p.drawLine(QPointF(44, 42), QPointF(45, 70));
    p.drawLine(QPointF(56, 42), QPointF(55, 70));
}

void crayon(QPainter &p)
{
    p.save();
    p.translate(50, 50);
    p.rotate(-45);
    p.drawRect(QRectF(-24, -8, 40, 16));
    QPainterPath pointe;
    pointe.moveTo(16, -8);
    pointe.lineTo(30, 0);
    pointe.lineTo(16, 8);
    p.drawPath(pointe);
    p.restore();
    // Drawn after restore(), so this line stays level while the pencil above it is tilted.
    p.drawLine(QPointF(26, 80), QPointF(76, 80));
}

void enregistrer(QPainter &p)
{
    p.drawRoundedRect(QRectF(22, 22, 56, 56), 6, 6);
    p.drawRect(QRectF(36, 22, 28, 16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(34, 54, 32, 24));
}

void recommencer(QPainter &p)
{
    // The arc starts at 60 degrees and covers 290, ending at 350. Its start lies at about (62,
    // 29), which is why both strokes of the arrowhead meet at (62, 30); changing the start angle
    // or the radius means moving them too.
    p.drawArc(QRectF(26, 26, 48, 48), 60 * 16, 290 * 16);
    p.drawLine(QPointF(62, 30), QPointF(64, 14));
    p.drawLine(QPointF(62, 30), QPointF(78, 32));
}

// Draws two opposite arrows on the rising diagonal: pointing at the corners when dedans is false,
// at the centre when it is true.
void agrandir(QPainter &p, bool dedans)
{
    for (int s : { -1, 1 }) {
        // With s = 1 the corner is (78, 22) and the inner point (58, 42); s = -1 mirrors both
        // through the centre, to (22, 78) and (42, 58).
        const QPointF coin(50 + s * 28, 50 - s * 28), milieu(50 + s * 8, 50 - s * 8);
        const QPointF bout = dedans ? milieu : coin, depart = dedans ? coin : milieu;
        p.drawLine(depart, bout);
        // The barbs run back from the tip towards the arrow's tail, so their sign flips with the
        // direction. For s = 1 pointing outwards they go from (78, 22) to (62, 22) and (78, 38).
        p.drawLine(bout, bout + QPointF(dedans ? s * 16 : -s * 16, 0));
        p.drawLine(bout, bout + QPointF(0, dedans ? -s * 16 : s * 16));
    }
}

void loupe(QPainter &p)
{
    p.drawEllipse(QPointF(44, 44), 20, 20);
    p.setPen(trait(Qt::white, 11));
    p.drawLine(QPointF(60, 60), QPointF(78, 78));
}

void lecture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF { QPointF(36, 26), QPointF(76, 50), QPointF(36, 74) });
}

void arret(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(30, 30, 40, 40), 5, 5);
}

void pause(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(30, 26, 14, 48), 4, 4);
    p.drawRoundedRect(QRectF(56, 26, 14, 48), 4, 4);
}

void document(QPainter &p)
{
    p.drawRect(QRectF(30, 18, 40, 64));
    p.setPen(trait(Qt::white, 5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(38, 36 + i * 14), QPointF(62, 36 + i * 14));
}

void lecteurC(QPainter &p)
{
    p.drawRoundedRect(QRectF(18, 36, 64, 30), 6, 6);
    p.setPen(trait(Qt::white, 6));
    // From 45 degrees over 270 the arc is open on the right, which makes the letter C.
    p.drawArc(QRectF(34, 42, 18, 18), 45 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(68, 51), 4, 4);
}

void dossierParent(QPainter &p)
{
    // Drawn in dark ink instead of the white glyphe() supplies, because this one goes through
    // icone() and has no plate behind it.
    p.setPen(trait(Palette::Encre, 9));
    p.drawLine(QPointF(50, 80), QPointF(50, 24));
    p.drawLine(QPointF(28, 46), QPointF(50, 24));
    p.drawLine(QPointF(72, 46), QPointF(50, 24));
}

void menuDossier(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Encre);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(50, 24 + i * 26), 9, 9);
}

// Icons (drives, folders, pointers) have no plate: they stand on their own.
void dessinerIcone(QPainter &p, const QRectF &r, bool survol, const std::function<void(QPainter &)> &f)
{
    // Same fitting as glyphe(), but no pen or brush is prepared. On hover the painter even arrives
    // with no pen and a translucent blue brush, so an icon must set what it needs before its first
    // stroke.
    p.save();
    const qreal m = qMin(r.width(), r.height());
    p.translate(r.center().x() - m / 2, r.center().y() - m / 2);
    p.scale(m / 100.0, m / 100.0);
    if (survol) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4a, 0x90, 0xc8, 50));
        p.drawRoundedRect(QRectF(2, 2, 96, 96), 14, 14);
    }
    f(p);
    p.restore();
}

void disquette(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    p.setBrush(Palette::Bleu);
    QPainterPath c;
    c.moveTo(16, 14);
    c.lineTo(74, 14);
    c.lineTo(86, 26);
    c.lineTo(86, 86);
    c.lineTo(16, 86);
    c.closeSubpath();
    p.drawPath(c);
    p.setBrush(QColor(0xe8, 0xee, 0xf4));
    p.drawRect(QRectF(30, 14, 38, 24));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(26, 52, 50, 34), 3, 3);
}

void disque(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    p.setBrush(QColor(0xc8, 0xd0, 0xd8));
    p.drawRoundedRect(QRectF(10, 32, 80, 38), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Vert);
    p.drawEllipse(QPointF(76, 51), 5, 5);
    p.setPen(trait(Palette::Encre, 4));
    p.drawLine(QPointF(22, 51), QPointF(56, 51));
}

void amovible(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    p.setBrush(Palette::Orange);
    p.drawRoundedRect(QRectF(30, 34, 40, 56), 7, 7);
    p.setBrush(QColor(0xd8, 0xdc, 0xe0));
    p.drawRect(QRectF(38, 12, 24, 22));
    p.setBrush(Palette::Encre);
    p.drawRect(QRectF(43, 18, 4, 6));
    p.drawRect(QRectF(53, 18, 4, 6));
}

void optique(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    // The gradient's centre is shifted to (40, 40), up and left of the disc's own centre, so the
    // bright spot looks like a reflection.
    QRadialGradient g(QPointF(40, 40), 50);
    g.setColorAt(0, QColor(0xf4, 0xf0, 0xff));
    g.setColorAt(0.5, QColor(0xc8, 0xe0, 0xf0));
    g.setColorAt(1, QColor(0xe0, 0xc8, 0xe8));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 40, 40);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 50), 10, 10);
}

void reseau(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    p.setBrush(QColor(0xc8, 0xd0, 0xd8));
    p.drawRoundedRect(QRectF(18, 12, 64, 40), 6, 6);
    p.drawLine(QPointF(50, 52), QPointF(50, 74));
    p.drawLine(QPointF(14, 84), QPointF(86, 84));
    p.setBrush(Palette::Bleu);
    p.drawEllipse(QPointF(50, 80), 8, 8);
}

void optiqueEcriture(QPainter &p)
{
    // The plain disc goes first and the badge covers its lower right. The disc leaves its own pen
    // and brush set, so both are chosen again here.
    optique(p);
    p.setPen(trait(Palette::Encre, 4));
    p.setBrush(Palette::Rouge);
    p.drawEllipse(QPointF(78, 78), 16, 16);
    p.setPen(trait(Qt::white, 5));
    p.drawLine(QPointF(70, 78), QPointF(86, 78));
    p.drawLine(QPointF(78, 70), QPointF(78, 86));
}

void reseauAbsent(QPainter &p)
{
    reseau(p);
    p.setPen(trait(Palette::Rouge, 9));
    p.drawLine(QPointF(20, 20), QPointF(80, 80));
}

void iconeSon(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    p.setBrush(Palette::Bleu);
    p.drawPolygon(QPolygonF {
        QPointF(14, 38), QPointF(32, 38), QPointF(54, 18), QPointF(54, 82), QPointF(32, 62), QPointF(14, 62) });
    p.setBrush(Qt::NoBrush);
    // Both arcs run from -60 to 60 degrees and so open towards the speaker; the brush was switched
    // off above, though arcs are never filled anyway.
    p.drawArc(QRectF(50, 30, 30, 40), -60 * 16, 120 * 16);
    p.drawArc(QRectF(50, 16, 44, 68), -60 * 16, 120 * 16);
}

void iconeVideo(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    p.setBrush(Palette::Violet);
    p.drawRoundedRect(QRectF(10, 28, 56, 44), 6, 6);
    p.drawPolygon(QPolygonF { QPointF(66, 44), QPointF(90, 30), QPointF(90, 70), QPointF(66, 56) });
}

void iconeMidi(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 24, 80, 52));
    // Four lines split the 80 unit width into five keys of 16.
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(10 + i * 16, 24), QPointF(10 + i * 16, 76));
    p.setBrush(Palette::Encre);
    for (int i = 0; i < 4; ++i)
        if (i != 1)
            p.drawRect(QRectF(22 + i * 16, 24, 8, 30));
}

void dossier(QPainter &p, bool ouvert)
{
    p.setPen(trait(QColor(0xb0, 0x80, 0x30), 4));
    p.setBrush(QColor(0xf6, 0xc8, 0x5c));
    QPainterPath c;
    c.moveTo(10, 24);
    c.lineTo(38, 24);
    c.lineTo(46, 32);
    c.lineTo(90, 32);
    c.lineTo(90, 82);
    c.lineTo(10, 82);
    c.closeSubpath();
    p.drawPath(c);
    // The front flap is painted over the finished body and leans to the right, sharing the body's
    // bottom left corner at (10, 82).
    if (ouvert) {
        p.setBrush(QColor(0xfa, 0xdc, 0x8c));
        QPainterPath o;
        o.moveTo(22, 46);
        o.lineTo(96, 46);
        o.lineTo(84, 82);
        o.lineTo(10, 82);
        o.closeSubpath();
        p.drawPath(o);
    }
}

void fichier(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 4));
    p.setBrush(Qt::white);
    QPainterPath c;
    c.moveTo(24, 10);
    c.lineTo(62, 10);
    c.lineTo(78, 26);
    c.lineTo(78, 90);
    c.lineTo(24, 90);
    c.closeSubpath();
    p.drawPath(c);
    p.drawLine(QPointF(34, 42), QPointF(68, 42));
    p.drawLine(QPointF(34, 56), QPointF(68, 56));
    p.drawLine(QPointF(34, 70), QPointF(58, 70));
}

void main(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 4));
    p.setBrush(Qt::white);
    QPainterPath c;
    c.moveTo(36, 52);
    c.lineTo(36, 14);
    c.cubicTo(36, 6, 48, 6, 48, 14);
    c.lineTo(48, 44);
    c.lineTo(76, 50);
    c.cubicTo(84, 52, 86, 58, 84, 66);
    c.lineTo(78, 92);
    c.lineTo(40, 92);
    c.lineTo(20, 64);
    c.cubicTo(16, 56, 26, 50, 32, 56);
    c.closeSubpath();
    p.drawPath(c);
}

void sablier(QPainter &p)
{
    p.setPen(trait(Palette::Encre, 5));
    p.setBrush(QColor(0xf6, 0xe0, 0xa0));
    QPainterPath c;
    c.moveTo(26, 12);
    c.lineTo(74, 12);
    c.lineTo(52, 50);
    c.lineTo(74, 88);
    c.lineTo(26, 88);
    c.lineTo(48, 50);
    c.closeSubpath();
    p.drawPath(c);
}

Dessin icone(std::function<void(QPainter &)> f)
{
    // Unlike the functions made by glyphe(), this one passes the hover flag on: without a plate to
    // brighten, the icon itself has to show it.
    return [f](QPainter &p, const QRectF &r, bool s) { dessinerIcone(p, r, s, f); };
}

// A strip of small round buttons: the picture viewer's toolbars.
Dessin bandeau(QList<std::function<void(QPainter &)>> glyphes, QList<qreal> xs)
{
    // Both lists are captured by value. xs needs at least one entry for each glyph, since the loop
    // indexes it by the glyph's position.
    return [glyphes, xs](QPainter &p, const QRectF &r, bool survol) {
        plaque(p, r, QColor(0x5a, 0x66, 0x72), survol, r.height() / 2);
        for (int i = 0; i < glyphes.size(); ++i) {
            // Positions are pixels counted from the picture's corner, not fractions of r. Top 7
            // plus height 21 leaves 7 below, which centres the buttons only on a strip 35 high.
            const QRectF zone(xs[i], 7, 20, 21);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            // The circle is 2 pixels larger on each side. With four buttons the first starts at 9
            // and the last ends at 98 + 22 = 120, leaving 9 at both ends of the 129 wide strip.
            p.drawEllipse(zone.adjusted(-2, -2, 2, 2));
            glyphe(glyphes[i])(p, zone, survol);
        }
    };
}

// The table is built on the first call and then stays unchanged. Every call returns the same
// object, which is what allows callers to compare an iterator from one call with constEnd() from
// another.
const QHash<QString, Modele> &modeles()
{
    static const QHash<QString, Modele> table = [] {
        QHash<QString, Modele> t;
        const QSize outils(75, 75), petit(24, 24), boite(96, 36), b40(40, 40), b35(35, 35), ic(32, 32), lect(16, 16);
        // References that only give two of the sizes a second name, so that groups of buttons can
        // be told apart below.
        const QSize &barre = outils, &fleche40 = b40;
        t.insert(QStringLiteral("Parametres"), { barre, Palette::Bleu, glyphe(engrenage) });
        t.insert(QStringLiteral("NouvelleBase"), { barre, Palette::Vert, glyphe(livrePlus) });
        t.insert(QStringLiteral("Sauvegarde"), { barre, Palette::Violet, glyphe(sauvegarde) });
        t.insert(QStringLiteral("Minimiser"), { barre, Palette::Gris, glyphe(minimiser) });
        t.insert(QStringLiteral("Quitter"), { barre, Palette::Rouge, glyphe(quitter) });
        t.insert(QStringLiteral("Fermer"), { b40, Palette::Rouge, glyphe(croix) });
        t.insert(QStringLiteral("Deplacement"), { b40, Palette::Gris, glyphe(deplacement) });
        t.insert(QStringLiteral("Aide"), { b40, Palette::Orange, glyphe(aide) });
        t.insert(QStringLiteral("Plus"), { b35, Palette::Bleu, glyphe(plus) });
        t.insert(QStringLiteral("Moins"), { b35, Palette::Bleu, glyphe(moins) });
        t.insert(QStringLiteral("VuePlus"), { b40, Palette::Bleu, glyphe(plus) });
        t.insert(QStringLiteral("VueMoins"), { b40, Palette::Bleu, glyphe(moins) });
        t.insert(QStringLiteral("Imprimer"), { b40, Palette::Bleu, glyphe(imprimante) });
        t.insert(QStringLiteral("ReglageImprimante"), { b40, Palette::Gris, glyphe(reglages) });
        t.insert(QStringLiteral("Liste"), { b40, Palette::Bleu, glyphe(liste) });
        t.insert(QStringLiteral("ListeQuestions"), { b40, Palette::Violet, glyphe(questions) });
        t.insert(QStringLiteral("ListeLiens"), { b40, Palette::Vert, glyphe(lien) });
        t.insert(QStringLiteral("Agrandir"), { b40, Palette::Bleu, glyphe([](QPainter &p) { agrandir(p, false); }) });
        t.insert(QStringLiteral("Reduire"), { b40, Palette::Bleu, glyphe([](QPainter &p) { agrandir(p, true); }) });
        t.insert(QStringLiteral("Supprimer"), { b40, Palette::Rouge, glyphe(poubelle) });
        t.insert(QStringLiteral("Renommer"), { b40, Palette::Orange, glyphe(crayon) });
        t.insert(QStringLiteral("Enregistrer"), { b40, Palette::Vert, glyphe(enregistrer) });
        t.insert(QStringLiteral("EtapeSuivante"), { b40, Palette::Vert, glyphe([](QPainter &p) { fleche(p, 0); }) });
        t.insert(QStringLiteral("Recommencer"), { b40, Palette::Orange, glyphe(recommencer) });
        t.insert(QStringLiteral("RechercheFichiers"), { b40, Palette::Violet, glyphe(loupe) });
        t.insert(QStringLiteral("Lecture"), { ic, Palette::Vert, glyphe(lecture) });
        t.insert(QStringLiteral("Arret"), { ic, Palette::Rouge, glyphe(arret) });
        t.insert(QStringLiteral("RetourLecteurC"), { QSize(30, 30), Palette::Bleu, glyphe(lecteurC) });
        t.insert(QStringLiteral("DossierParent"), { QSize(16, 14), {}, icone(dossierParent) });
        t.insert(QStringLiteral("MenuDossier"), { lect, {}, icone(menuDossier) });
        t.insert(QStringLiteral("LecteurOptiqueEcriture"), { lect, {}, icone(optiqueEcriture) });
        t.insert(QStringLiteral("LecteurReseauAbsent"), { lect, {}, icone(reseauAbsent) });
        t.insert(QStringLiteral("IconeSon"), { ic, {}, icone(iconeSon) });
        t.insert(QStringLiteral("IconeVideo"), { ic, {}, icone(iconeVideo) });
        t.insert(QStringLiteral("IconeMidi"), { ic, {}, icone(iconeMidi) });
        // The four x positions match the four glyphs in order; adding a button means extending
        // both lists and widening the strip by the step of 29.
        t.insert(QStringLiteral("BarreImage"),
            { QSize(129, 35), {},
                bandeau({ [](QPainter &p) { fleche(p, 180); }, [](QPainter &p) { fleche(p, 0); }, document, croix },
                    { 11, 40, 69, 98 }) });
        t.insert(QStringLiteral("BarreImageCourte"), { QSize(69, 35), {}, bandeau({ document, croix }, { 11, 40 }) });
        t.insert(QStringLiteral("BarreDiaporama"),
            { QSize(100, 35), {}, bandeau({ lecture, pause, arret }, { 11, 40, 69 }) });
        t.insert(QStringLiteral("PauseDiaporama"), { QSize(29, 35), Palette::Gris, glyphe(pause) });
        t.insert(QStringLiteral("Oui"), { boite, Palette::Vert, boutonTexte(QStringLiteral("Oui")) });
        t.insert(QStringLiteral("Non"), { boite, Palette::Rouge, boutonTexte(QStringLiteral("Non")) });
        t.insert(QStringLiteral("Annuler"), { boite, Palette::Gris, boutonTexte(QStringLiteral("Annuler")) });
        t.insert(QStringLiteral("Valider"), { boite, Palette::Bleu, boutonTexte(QStringLiteral("Valider")) });
        t.insert(QStringLiteral("Ok"), { b40, Palette::Bleu, boutonTexte(QStringLiteral("OK")) });
        t.insert(QStringLiteral("Coche"), { petit, Palette::Vert, glyphe(coche) });
        t.insert(QStringLiteral("CocheVide"), { petit, QColor(0xf4, 0xf6, 0xf8), {} });
        t.insert(QStringLiteral("Interrupteur"), { QSize(60, 30), Palette::Vert, {} });
        t.insert(QStringLiteral("InterrupteurArret"), { QSize(60, 30), QColor(0xc8, 0xcc, 0xd0), {} });
        t.insert(QStringLiteral("Precedent"), { fleche40, Palette::Bleu, glyphe([](QPainter &p) { fleche(p, 180); }) });
        t.insert(QStringLiteral("Suivant"), { fleche40, Palette::Bleu, glyphe([](QPainter &p) { fleche(p, 0); }) });
        t.insert(QStringLiteral("Haut"), { fleche40, Palette::Bleu, glyphe([](QPainter &p) { fleche(p, -90); }) });
        t.insert(QStringLiteral("Bas"), { fleche40, Palette::Bleu, glyphe([](QPainter &p) { fleche(p, 90); }) });
        t.insert(QStringLiteral("OuiBase"), { QSize(60, 60), Palette::Vert, glyphe(coche) });
        t.insert(QStringLiteral("NonBase"), { QSize(60, 60), Palette::Rouge, glyphe(croix) });
        t.insert(QStringLiteral("LecteurDisquette"), { lect, {}, icone(disquette) });
        t.insert(QStringLiteral("LecteurDisque"), { lect, {}, icone(disque) });
        t.insert(QStringLiteral("LecteurAmovible"), { lect, {}, icone(amovible) });
        t.insert(QStringLiteral("LecteurOptique"), { lect, {}, icone(optique) });
        t.insert(QStringLiteral("LecteurReseau"), { lect, {}, icone(reseau) });
        t.insert(QStringLiteral("Dossier"), { lect, {}, icone([](QPainter &p) { dossier(p, false); }) });
        t.insert(QStringLiteral("DossierOuvert"), { lect, {}, icone([](QPainter &p) { dossier(p, true); }) });
        t.insert(QStringLiteral("Fichier"), { lect, {}, icone(fichier) });
        // These sizes repeat those of the overlay pictures in DessinVisage. image() draws the
        // overlays unscaled, so a size that differs would crop them or leave an empty margin.
        t.insert(QStringLiteral("Paupieres"), { QSize(301, 83), {}, {} });
        t.insert(QStringLiteral("BoucheSommeil"), { QSize(195, 93), {}, {} });
        t.insert(QStringLiteral("PointeurMain"), { ic, {}, icone(main) });
        t.insert(QStringLiteral("PointeurAttente"), { ic, {}, icone(sablier) });
        return t;
    }();
    return table;
}

void dessinerCoche(QPainter &p, const QRectF &r, bool coche_, bool survol)
{
    const QColor c = coche_ ? Palette::Vert : QColor(0xf4, 0xf6, 0xf8);
    plaque(p, r, c, survol, r.height() * 0.22);
    // The empty box is nearly white, so a grey line is added just inside the plate to keep it
    // visible on a light page.
    if (!coche_) {
        p.setPen(trait(Palette::Gris, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), r.height() * 0.22, r.height() * 0.22);
        return;
    }
    glyphe(coche)(p, r, survol);
}

void dessinerInterrupteur(QPainter &p, const QRectF &r, bool marche, bool survol)
{
    const QColor c = marche ? Palette::Vert : QColor(0xc8, 0xcc, 0xd0);
    plaque(p, r, c, survol, r.height() / 2);
    // The knob leaves 3 pixels above and below. On a 60 x 30 switch it is 24 wide, with its centre
    // at x = 60 - 3 - 12 = 45 when on and 3 + 12 = 15 when off.
    const qreal d = r.height() - 6;
    const QPointF centre(marche ? r.right() - 3 - d / 2 : r.left() + 3 + d / 2, r.center().y());
    p.setPen(trait(c.darker(130), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, d / 2, d / 2);
}

} // namespace

QSize ImagesBoutons::taille(const QString &cle)
{
    // An unknown key gets 96 x 36, the same fallback image() uses; the two must stay equal or the
    // layout and the picture will disagree.
    const auto it = modeles().constFind(cle);
    return it == modeles().constEnd() ? QSize(96, 36) : it->taille;
}

QStringList ImagesBoutons::cles()
{
    QStringList l = modeles().keys();
    // A QHash has no defined order, so sorting is what makes the list the same from one run to the
    // next.
    l.sort();
    return l;
}

bool ImagesBoutons::existe(const QString &cle)
{
    return modeles().contains(cle);
}

QPixmap ImagesBoutons::image(const QString &cle, bool survol)
{
    // QPixmapCache is shared by the whole application, so the prefix keeps these entries apart
    // from others. The suffix separates the hover picture from the normal one.
    const QString cache = QStringLiteral("zk-bouton:") + cle + (survol ? QStringLiteral(":1") : QStringLiteral(":0"));
    QPixmap pm;
    // The cache may drop entries when it is full. That costs only a redraw, since everything below
    // can be repeated from the key alone.
    if (QPixmapCache::find(cache, &pm))
        return pm;

    const auto it = modeles().constFind(cle);
    const QSize s = it == modeles().constEnd() ? QSize(96, 36) : it->taille;
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it also keeps the corners outside the rounded
    // plate transparent.
    img.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // conversion to a pixmap below.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRectF r(0, 0, s.width(), s.height());
        // The keys in this and the next two branches are matched before the table's colour and
        // drawing are looked at, so only the size is taken from their entries.
        if (cle == QLatin1String("Coche") || cle == QLatin1String("CocheVide")) {
            dessinerCoche(p, r, cle == QLatin1String("Coche"), survol);
        } else if (cle == QLatin1String("Interrupteur") || cle == QLatin1String("InterrupteurArret")) {
            dessinerInterrupteur(p, r, cle == QLatin1String("Interrupteur"), survol);
        } else if (cle == QLatin1String("Paupieres") || cle == QLatin1String("BoucheSommeil")) {
            // The hover flag changes nothing here: the overlays have to match the face beneath
            // them.
            p.drawImage(
                0, 0, cle == QLatin1String("Paupieres") ? DessinVisage::paupieres() : DessinVisage::boucheSommeil());
        } else if (it == modeles().constEnd()) {
            plaque(p, r, Palette::Gris, survol, 8);
            legende(p, r.adjusted(4, 2, -4, -2), cle, Qt::white, 13);
        } else {
            // The corner radius follows the shorter side: 8.8 pixels on a 40 x 40 button, 16.5 on
            // a 75 x 75 one. The plate must come before the drawing, which it would otherwise
            // cover.
            if (it->couleur.isValid())
                plaque(p, r, it->couleur, survol, qMin(s.width(), s.height()) * 0.22);
            if (it->dessin)
                it->dessin(p, r, survol);
        }
    }
    pm = QPixmap::fromImage(img);
    QPixmapCache::insert(cache, pm);
    return pm;
}

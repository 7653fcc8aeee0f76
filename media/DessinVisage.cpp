/*
 * Draws the character's faces in code, with two overlays: closed eyelids and a sleeping mouth. A
 * face is painted in layers on a transparent canvas, from the head up to the mouth, with a tear
 * for the sad one. The overlays use the same face coordinates, shifted by their own position, and
 * cover the open eyes or the mouth with a patch of skin before drawing on it. Moving or enlarging
 * a feature of the face therefore means checking that the patches still hide it.
 */
#include "DessinVisage.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace
{

using E = DessinVisage::Expression;

const QColor kPeau(0xff, 0xd9, 0x8e);
const QColor kContour(0x6b, 0x4a, 0x3a);
const QColor kJoues(0xff, 0x8a, 0x80);
const QColor kBouche(0x8a, 0x2f, 0x3a);
const QColor kLangue(0xf0, 0x7c, 0x84);
const QColor kPupille(0x3a, 0x2c, 0x2a);
const QPointF kCentreTete(220, 215);
const qreal kRayonX = 180, kRayonY = 188;
// The eyes stand 68 on either side of the face's axis, x = 220; sourcils() repeats that 68, so the
// two must change together.
const QPointF kOeilG(152, 146), kOeilD(288, 146);

QPen trait(const QColor &c, qreal l)
{
    return QPen(c, l, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Flat skin over the inner face, so that the overlays' skin patches join
// without a seam; the shade lives only near the rim.
QBrush peau()
{
    // The flat part reaches 0.86 of 188, about 162 from the centre. The sleeping mouth's patch
    // goes down to y = 357, which is 142 from the centre, so it still lies on flat skin.
    QRadialGradient g(kCentreTete, kRayonY);
    g.setColorAt(0, kPeau);
    g.setColorAt(0.86, kPeau);
    g.setColorAt(1, kPeau.darker(112));
    return g;
}

void tete(QPainter &p, E e)
{
    // Ears behind the head.
    p.setPen(trait(kContour, 5));
    for (const QPointF c : { QPointF(84, 74), QPointF(356, 74) }) {
        p.setBrush(kPeau);
        p.drawEllipse(c, 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xb0, 0xa0));
        p.drawEllipse(c, 24, 24);
        // The inner ear was drawn without a pen; the outline is set again for the second ear and
        // for the head.
        p.setPen(trait(kContour, 5));
    }
    p.setBrush(peau());
    p.drawEllipse(kCentreTete, kRayonX, kRayonY);
    if (e == E::Fache) {
        // A warm flush on the forehead and cheeks only, outside the overlays.
        QRadialGradient r(QPointF(220, 40), 120);
        // Fades from alpha 90 to nothing. The ellipse ends at y = 40 + 60 = 100, above the eyelid
        // patches, which start at 146 - 41.5 = 104.5; a lower flush would show a seam during a
        // blink.
        r.setColorAt(0, QColor(0xff, 0x60, 0x40, 90));
        r.setColorAt(1, QColor(0xff, 0x60, 0x40, 0));
        p.save();
        // Clipped 3 inside the head so that the flush does not tint the outline; restore() lifts
        // the clip before the hair.
        QPainterPath front;
        front.addEllipse(kCentreTete, kRayonX - 3, kRayonY - 3);
        p.setClipPath(front);
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        p.drawEllipse(QPointF(220, 40), 120, 60);
        p.restore();
    }
    // A little curl of hair on top.
    p.setPen(trait(kContour, 5));
    p.setBrush(QColor(0xf0, 0x9a, 0x50));
    QPainterPath m;
    m.moveTo(196, 34);
    m.cubicTo(190, 4, 232, -2, 236, 20);
    m.cubicTo(238, 34, 218, 36, 218, 24);
    m.cubicTo(240, 30, 250, 22, 244, 34);
    m.closeSubpath();
    p.drawPath(m);
}

void joues(QPainter &p, E e)
{
    // The cheeks are stronger for the emotional, angry and laughing faces.
    const int alpha = (e == E::Emotion || e == E::Fache || e == E::Joie) ? 150 : 95;
    QColor c = kJoues;
    c.setAlpha(alpha);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(94, 236), 28, 17);
    p.drawEllipse(QPointF(346, 236), 28, 17);
    // Nose.
    p.setBrush(QColor(0xf0, 0x9a, 0x6a));
    p.setPen(trait(kContour, 3));
    p.drawEllipse(QPointF(220, 222), 13, 9);
}

void yeux(QPainter &p, E e)
{
    if (e == E::Joie) {
        // Eyes squeezed by laughter.
        p.setPen(trait(kContour, 8));
        p.setBrush(Qt::NoBrush);
        for (const QPointF c : { kOeilG, kOeilD }) {
            QPainterPath a;
            a.moveTo(c.x() - 32, c.y() + 12);
            // The curve reaches halfway to its control point: from ends at +12 and a control at
            // -34, the arch tops out 11 above the eye's centre.
            a.quadTo(c.x(), c.y() - 34, c.x() + 32, c.y() + 12);
            p.drawPath(a);
        }
        return;
    }
    // Pupil radius and gaze offset. Expressions not named below keep these values. The pupil is
    // not clipped, so it must fit in the white: for Triste it reaches 12 + 20 = 32 down, within
    // 36.
    qreal rPupille = 19;
    QPointF regard(0, 4);
    if (e == E::Surpris)
        rPupille = 12, regard = QPointF(0, 0);
    else if (e == E::Emotion)
        rPupille = 26, regard = QPointF(0, 2);
    else if (e == E::Triste)
        regard = QPointF(0, 12);
    else if (e == E::Determine || e == E::Fache)
        regard = QPointF(0, -2);
    else if (e == E::PetitSourire)
        regard = QPointF(8, 4);

    for (const QPointF c : { kOeilG, kOeilD }) {
        p.setPen(trait(kContour, 5));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 38, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(kPupille);
        p.drawEllipse(c + regard, rPupille, rPupille + 1);
        p.setBrush(Qt::white);
        // The highlight scales with the pupil: for 19, a dot of radius about 6.8 placed up and to
        // the left.
        p.drawEllipse(c + regard + QPointF(-rPupille * 0.35, -rPupille * 0.4), rPupille * 0.36, rPupille * 0.36);
        if (e == E::Emotion) {
            p.drawEllipse(c + regard + QPointF(rPupille * 0.4, rPupille * 0.35), 4.5, 4.5);
            // Shining, moist eyes.
            p.setBrush(QColor(0x9c, 0xd4, 0xff, 110));
            // Angles are in sixteenths of a degree, counterclockwise from three o'clock: from 200
            // to 340 degrees, the bottom of the eye.
            p.drawChord(QRectF(c.x() - 36, c.y() - 34, 72, 68), 200 * 16, 140 * 16);
        }
        if (e == E::Fache || e == E::Determine) {
            // Upper lid lowered over the eye.
            p.setBrush(kPeau);
            p.setPen(trait(kContour, 5));
            const bool gauche = c.x() < 220;
            QPainterPath lid;
            // A larger value raises the lid's edge. For Fache the edge runs from 28 above the
            // eye's centre on the outer side to 6 above on the side of the nose; for Determine,
            // from 20 above to 2 below. The test on the side mirrors the slope between the eyes.
            const qreal bas = e == E::Fache ? 14 : 6;
            lid.moveTo(c.x() - 40, c.y() - 36);
            lid.lineTo(c.x() + 40, c.y() - 36);
            lid.lineTo(c.x() + 40, c.y() - (gauche ? 0 : 22) - bas + 8);
            lid.lineTo(c.x() - 40, c.y() - (gauche ? 22 : 0) - bas + 8);
            lid.closeSubpath();
            p.save();
            QPainterPath oeil;
            // The eye's radii plus half the pen of 5, so the lid covers the outline's full width
            // but never spills onto the skin.
            oeil.addEllipse(c, 40.5, 38.5);
            p.setClipPath(oeil);
            p.drawPath(lid);
            p.restore();
            // The lid has hidden the top of the outline, so it is drawn again without a fill.
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 38, 36);
        }
    }
}

void sourcils(QPainter &p, E e)
{
    p.setPen(trait(kContour, 9));
    p.setBrush(Qt::NoBrush);
    // Draws both brows as mirror images, from the outer end to the one near the nose. An inner end
    // lower than the outer one (72, 98) frowns; a higher one (96, 74) looks sad. The bow rises by
    // half of courbe: for Surpris, 66 - 12 / 2 = 60 at the middle.
    auto paire = [&](qreal yExt, qreal yInt, qreal courbe) {
        for (int s : { -1, 1 }) {
            const qreal xc = 220 + s * 68;
            QPainterPath b;
            b.moveTo(xc + s * 30, yExt);
            b.quadTo(xc, (yExt + yInt) / 2 - courbe, xc - s * 30, yInt);
            p.drawPath(b);
        }
    };
    switch (e) {
    case E::Fache:
        paire(72, 98, 0);
        break;
    case E::Determine:
        paire(78, 94, 2);
        break;
    case E::Triste:
        paire(96, 74, 2);
        break;
    case E::Surpris:
        paire(66, 66, 12);
        break;
    case E::Emotion:
        paire(88, 76, 6);
        break;
    case E::Neutre:
        paire(86, 86, 2);
        break;
    default:
        // Content, Joie, Original and PetitSourire share these relaxed brows.
        paire(88, 86, 10);
        break;
    }
}

void bouche(QPainter &p, E e)
{
    // Y grows downwards, so a control point below the ends makes a smile and one above them a
    // frown. Each mouth has to stay inside the skin patch of boucheSommeil(), an ellipse of 88 by
    // 45 around (220, 312).
    p.setPen(trait(kContour, 6));
    p.setBrush(Qt::NoBrush);
    QPainterPath b;
    switch (e) {
    case E::Original:
        b.moveTo(176, 296);
        b.quadTo(220, 338, 264, 296);
        p.drawPath(b);
        break;
    case E::PetitSourire:
        b.moveTo(194, 304);
        b.quadTo(226, 324, 254, 296);
        p.drawPath(b);
        break;
    case E::Neutre:
        p.drawLine(QPointF(188, 308), QPointF(252, 308));
        break;
    case E::Determine:
        b.moveTo(182, 312);
        b.quadTo(222, 316, 258, 300);
        p.drawPath(b);
        break;
    case E::Fache:
        b.moveTo(180, 326);
        b.quadTo(220, 282, 260, 326);
        p.drawPath(b);
        break;
    case E::Triste:
        b.moveTo(186, 326);
        b.quadTo(220, 296, 254, 326);
        p.drawPath(b);
        break;
    case E::Surpris:
        p.setBrush(kBouche);
        p.drawEllipse(QPointF(220, 312), 20, 26);
        break;
    case E::Emotion:
        b.moveTo(190, 308);
        b.cubicTo(200, 298, 208, 318, 220, 308);
        b.cubicTo(232, 298, 240, 318, 250, 308);
        p.drawPath(b);
        break;
    case E::Content:
    case E::Joie: {
        // Half width and bottom of the open mouth. Joie is the largest, from x = 154 to 286 and
        // down to 346.
        const qreal l = e == E::Joie ? 66 : 54, fond = e == E::Joie ? 346 : 334;
        const qreal haut = e == E::Joie ? 286 : 292;
        b.moveTo(220 - l, haut);
        b.quadTo(220, haut - 8, 220 + l, haut);
        b.quadTo(220 + l * 0.7, fond, 220, fond);
        b.quadTo(220 - l * 0.7, fond, 220 - l, haut);
        b.closeSubpath();
        p.setBrush(kBouche);
        p.drawPath(b);
        p.save();
        // The mouth's own shape cuts the tongue and teeth, which are drawn larger than what shows:
        // the tongue's centre lies 4 below the bottom edge.
        p.setClipPath(b);
        p.setPen(Qt::NoPen);
        p.setBrush(kLangue);
        p.drawEllipse(QPointF(220, fond + 4), l * 0.6, 22);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(220 - l * 0.55, haut - 8, l * 1.1, 12));
        p.restore();
        // Tongue and teeth have covered the inner half of the outline; it is drawn again, unfilled
        // so that they stay visible.
        p.setBrush(Qt::NoBrush);
        p.drawPath(b);
        break;
    }
    }
}

void larme(QPainter &p)
{
    p.setPen(trait(QColor(0x4a, 0x90, 0xc8), 3));
    p.setBrush(QColor(0x9c, 0xd4, 0xff));
    QPainterPath l;
    // The tear starts 14 below the white of the left eye, whose bottom is at 146 + 36 = 182.
    l.moveTo(124, 196);
    l.cubicTo(116, 212, 114, 222, 124, 226);
    l.cubicTo(134, 222, 132, 212, 124, 196);
    p.drawPath(l);
}

QImage toile(int l, int h)
{
    QImage img(l, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting with
    // transparency.
    img.fill(Qt::transparent);
    return img;
}

} // namespace

QImage DessinVisage::visage(Expression e)
{
    QImage img = toile(Largeur, Hauteur);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The head comes first because its fill would cover the other features.
    tete(p, e);
    joues(p, e);
    yeux(p, e);
    sourcils(p, e);
    bouche(p, e);
    if (e == E::Triste)
        larme(p);
    return img;
}

QString DessinVisage::fichier(Expression e)
{
    // No default case: a value outside the enumeration falls through to the empty string.
    switch (e) {
    case E::Content:
        return QStringLiteral("Content.ima");
    case E::Determine:
        return QString::fromUtf8("Déterminé.ima");
    case E::Emotion:
        return QStringLiteral("Emotion.ima");
    case E::Fache:
        return QString::fromUtf8("Fâché.ima");
    case E::Joie:
        return QStringLiteral("Joie.ima");
    case E::Neutre:
        return QStringLiteral("Neutre.ima");
    case E::Original:
        return QStringLiteral("Original.ima");
    case E::PetitSourire:
        return QStringLiteral("Petit sourire.ima");
    case E::Surpris:
        return QStringLiteral("Surpris.ima");
    case E::Triste:
        return QStringLiteral("Triste.ima");
    }
    return {};
}

QImage DessinVisage::paupieres()
{
    QImage img = toile(301, 83);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Lets the drawing below use the coordinates of the face; the picture lines up when laid at
    // positionPaupieres().
    p.translate(-positionPaupieres());
    for (const QPointF c : { kOeilG, kOeilD }) {
        // Skin over the whole eye, then the closed lid: a dark lash line.
        p.setPen(Qt::NoPen);
        p.setBrush(kPeau);
        // The eye with its outline measures 40.5 by 38.5, so this patch leaves no rim. Its height,
        // 2 x 41.5 = 83, is that of the canvas, and its top at 104.5 clears the lowest brow, whose
        // stroke ends at 98 + 4.5 = 102.5.
        p.drawEllipse(c, 45, 41.5);
        p.setBrush(kPeau.darker(115));
        // A negative span turns clockwise, which gives the lower half of the ellipse.
        p.drawChord(QRectF(c.x() - 36, c.y() - 30, 72, 60), 0, -180 * 16);
        p.setPen(trait(kPupille, 7));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(c.x() - 36, c.y());
        lid.quadTo(c.x(), c.y() + 26, c.x() + 36, c.y());
        p.drawPath(lid);
        p.setPen(trait(kPupille, 4));
        // Three lashes fanning outwards: the middle one goes straight down from 12 to 24 below the
        // centre, the side ones start 3 higher and lean out from 18 to 24.
        for (int k = -1; k <= 1; ++k)
            p.drawLine(
                QPointF(c.x() + k * 18, c.y() + 12 - qAbs(k) * 3), QPointF(c.x() + k * 24, c.y() + 24 - qAbs(k) * 3));
    }
    return img;
}

QImage DessinVisage::boucheSommeil()
{
    QImage img = toile(195, 93);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(-positionBoucheSommeil());
    // Skin over every mouth the faces draw.
    p.setPen(Qt::NoPen);
    p.setBrush(kPeau);
    p.drawEllipse(QPointF(220, 312), 88, 45);
    // A small round sleeping mouth, then the snore letters beside it.
    p.setPen(trait(kContour, 5));
    p.setBrush(kBouche);
    p.drawEllipse(QPointF(206, 314), 12, 9);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    const QColor z(0x4a, 0x6a, 0xa8);
    p.setPen(z);
    const struct {
        qreal x, y;
        int taille;
        const char *lettre;
    } lettres[] = { { 236, 330, 30, "Z" }, { 266, 312, 22, "z" }, { 290, 294, 17, "z" } };
    for (const auto &l : lettres) {
        f.setPixelSize(l.taille);
        p.setFont(f);
        p.drawText(QPointF(l.x, l.y), QString::fromLatin1(l.lettre));
    }
    return img;
}

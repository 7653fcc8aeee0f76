#include "DessinsZoubiko.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
QPixmap vierge(QSize taille)
{
    QPixmap pix(taille);
    pix.fill(Qt::transparent);
    return pix;
}

const QColor Peau(255, 214, 150);
const QColor Trait(70, 50, 40);
} // namespace

QPixmap DessinsZoubiko::fond(QSize taille)
{
    QPixmap pix(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ciel(0, 0, 0, taille.height());
    ciel.setColorAt(0, QColor(150, 200, 245));
    ciel.setColorAt(0.7, QColor(215, 235, 250));
    ciel.setColorAt(0.71, QColor(150, 205, 110));
    ciel.setColorAt(1, QColor(95, 165, 70));
    p.fillRect(pix.rect(), ciel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (const QPointF &c : {QPointF(0.2, 0.08), QPointF(0.75, 0.15), QPointF(0.45, 0.3)}) {
        const QPointF o(c.x() * taille.width(), c.y() * taille.height());
        p.drawEllipse(o, 42, 16);
        p.drawEllipse(o + QPointF(28, -8), 30, 16);
        p.drawEllipse(o + QPointF(-26, -4), 24, 12);
    }
    return pix;
}

QPixmap DessinsZoubiko::visageRepos(QSize taille)
{
    QPixmap pix = vierge(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = taille.width(), h = taille.height();
    const QPointF centre(w / 2, h * 0.5);
    const double r = std::min(w, h) * 0.45;
    // Ears, head, cheeks.
    p.setPen(QPen(Trait, 4));
    p.setBrush(Peau);
    p.drawEllipse(QPointF(centre.x() - r * 0.95, centre.y()), r * 0.18, r * 0.24);
    p.drawEllipse(QPointF(centre.x() + r * 0.95, centre.y()), r * 0.18, r * 0.24);
    QRadialGradient tete(centre - QPointF(r * 0.3, r * 0.3), r * 1.4);
    tete.setColorAt(0, Peau.lighter(110));
    tete.setColorAt(1, Peau.darker(110));
    p.setBrush(tete);
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 140, 110));
    p.drawEllipse(QPointF(w * 0.24, h * 0.62), r * 0.16, r * 0.1);
    p.drawEllipse(QPointF(w * 0.76, h * 0.62), r * 0.16, r * 0.1);
    // Hair tuft.
    p.setPen(QPen(Trait, 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath meche;
    meche.moveTo(centre.x() - 10, centre.y() - r + 4);
    meche.cubicTo(centre.x() - 30, centre.y() - r - 40, centre.x() + 30, centre.y() - r - 30, centre.x() + 12, centre.y() - r - 8);
    p.setBrush(Qt::NoBrush);
    p.drawPath(meche);
    // Eyes where the closed-eye overlay lies (66..367 x 104..187 at the designed size).
    const double sx = w / 440.0, sy = h / 420.0;
    for (double x : {145.0, 290.0}) {
        p.setPen(QPen(Trait, 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x * sx, 145 * sy), 34 * sx, 38 * sy);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 180));
        p.drawEllipse(QPointF((x + 4) * sx, 150 * sy), 17 * sx, 19 * sy);
        p.setBrush(QColor(20, 20, 30));
        p.drawEllipse(QPointF((x + 4) * sx, 150 * sy), 9 * sx, 10 * sy);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF((x + 9) * sx, 143 * sy), 4 * sx, 4 * sy);
    }
    // Nose and smile over the mouth overlay (128..323 x 264..357).
    p.setPen(QPen(Trait, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Peau.darker(115));
    p.drawEllipse(QPointF(220 * sx, 225 * sy), 14 * sx, 10 * sy);
    QPainterPath sourire;
    sourire.moveTo(160 * sx, 290 * sy);
    sourire.quadTo(220 * sx, 345 * sy, 285 * sx, 290 * sy);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Trait, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sourire);
    return pix;
}

QPixmap DessinsZoubiko::yeuxFermes(QSize taille)
{
    QPixmap pix = vierge(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = taille.width(), h = taille.height();
    for (double cx : {w * 0.263, w * 0.745}) {
        const QRectF paupiere(cx - w * 0.15, h * 0.02, w * 0.3, h * 0.96);
        p.setPen(QPen(QColor(40, 30, 25), 3));
        p.setBrush(QColor(120, 85, 60));
        p.drawEllipse(paupiere);
        p.setPen(QPen(QColor(20, 15, 10), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(paupiere.adjusted(6, -6, -6, -h * 0.3), 200 * 16, 140 * 16);
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(cx + i * w * 0.06, h * 0.74), QPointF(cx + i * w * 0.08, h * 0.92));
    }
    return pix;
}

QPixmap DessinsZoubiko::boucheSommeil(QSize taille)
{
    QPixmap pix = vierge(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = taille.width(), h = taille.height();
    p.setPen(QPen(QColor(40, 20, 20), 3));
    p.setBrush(QColor(90, 30, 35));
    p.drawEllipse(QRectF(w * 0.28, h * 0.45, w * 0.24, h * 0.4));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(h * 0.32));
    p.setFont(f);
    p.setPen(QColor(60, 80, 160));
    p.drawText(QPointF(w * 0.62, h * 0.55), QStringLiteral("z"));
    f.setPixelSize(int(h * 0.42));
    p.setFont(f);
    p.drawText(QPointF(w * 0.72, h * 0.38), QStringLiteral("Z"));
    return pix;
}

QPixmap DessinsZoubiko::icone()
{
    return visageRepos(QSize(64, 64));
}

/*
 * Paints a sky over a meadow at the size asked for, as one vertical gradient with three clouds on
 * top.
 */
#include "DessinsZoubiko.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap DessinsZoubiko::fond(QSize taille)
{
    QPixmap pix(taille);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ciel(0, 0, 0, taille.height());
    ciel.setColorAt(0, QColor(150, 200, 245));
    ciel.setColorAt(0.7, QColor(215, 235, 250));
    // Two stops 0.01 apart make the horizon: at a height of 900, blue turns to green between 630
    // and 639.
    ciel.setColorAt(0.71, QColor(150, 205, 110));
    ciel.setColorAt(1, QColor(95, 165, 70));
    p.fillRect(pix.rect(), ciel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (const QPointF &c : { QPointF(0.2, 0.08), QPointF(0.75, 0.15), QPointF(0.45, 0.3) }) {
        const QPointF o(c.x() * taille.width(), c.y() * taille.height());
        p.drawEllipse(o, 42, 16);
        p.drawEllipse(o + QPointF(28, -8), 30, 16);
        p.drawEllipse(o + QPointF(-26, -4), 24, 12);
    }
    return pix;
}

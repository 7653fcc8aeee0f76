#include "ImagesBoites.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#if defined(ZK_AVEC_MEDIA) && __has_include("ImagesBoutons.h")
#include "ImagesBoutons.h"
#define ZK_IMAGES_BOUTONS 1
#endif

namespace
{

#ifndef ZK_IMAGES_BOUTONS
QPixmap dessiner(const QString &cle, bool survol)
{
    const bool ok = cle == QLatin1String("Ok");
    QPixmap pm(ok ? QSize(96, 36) : QSize(24, 24));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c = cle == QLatin1String("Fermer") ? QColor(224, 108, 92)
        : cle == QLatin1String("Coche")       ? QColor(92, 184, 106)
        : cle == QLatin1String("CocheVide")   ? QColor(244, 246, 248)
        : ok                                  ? QColor(74, 144, 200)
                                              : QColor(140, 150, 160);
    if (survol)
        c = c.lighter(118);
    const QRectF r = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(c.darker(125), 1.2));
    p.setBrush(c);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    if (cle == QLatin1String("Fermer")) {
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
    } else if (cle == QLatin1String("Deplacement")) {
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    } else if (cle == QLatin1String("Coche")) {
        p.drawPolyline(QPolygonF({ QPointF(6, 12), QPointF(10, 17), QPointF(18, 7) }));
    } else if (ok) {
        QFont f(QStringLiteral("Dosis"));
        f.setPixelSize(18);
        f.setBold(true);
        p.setFont(f);
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("OK"));
    }
    return pm;
}
#endif

} // namespace

QPixmap ImagesBoites::image(const QString &cle, bool survol)
{
#ifdef ZK_IMAGES_BOUTONS
    return ImagesBoutons::image(cle, survol);
#else
    return dessiner(cle, survol);
#endif
}

QPixmap ImagesBoites::fond(const QSize &taille, const QColor &couleur)
{
    QPixmap pm(taille);
    pm.fill(QColor(250, 251, 252));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft wash of the box's colour, stronger at the top where the handle is.
    QLinearGradient g(0, 0, 0, taille.height());
    QColor haut = couleur;
    haut.setAlpha(46);
    QColor bas = couleur;
    bas.setAlpha(10);
    g.setColorAt(0, haut);
    g.setColorAt(0.22, bas);
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(pm.rect(), g);
    // Two quiet circles in the top left corner, the family look of the boxes.
    QColor rond = couleur;
    rond.setAlpha(34);
    p.setPen(Qt::NoPen);
    p.setBrush(rond);
    p.drawEllipse(QPointF(26, 26), 40, 40);
    rond.setAlpha(22);
    p.setBrush(rond);
    p.drawEllipse(QPointF(78, 8), 22, 22);
    // The frame: the window has no system border.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleur, 2));
    p.drawRect(QRectF(pm.rect()).adjusted(1, 1, -1, -1));
    return pm;
}

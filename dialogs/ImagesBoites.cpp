#include "ImagesBoites.h"

#include "ImagesBoutons.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap ImagesBoites::image(const QString &cle, bool survol)
{
    return ImagesBoutons::image(cle, survol);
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

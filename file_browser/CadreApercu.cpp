/*
 * Works out where a picture or an icon lies in the preview frame, both centred by one helper.
 */
#include "CadreApercu.h"

#include <algorithm>

namespace
{
QRectF centre(const QSizeF &taille)
{
    return QRectF(CadreApercu::Gauche + (CadreApercu::Largeur - taille.width()) / 2,
        CadreApercu::Haut + (CadreApercu::Hauteur - taille.height()) / 2, taille.width(), taille.height());
}
} // namespace

QRectF CadreApercu::image(const QSizeF &n)
{
    if (n.width() <= 0 || n.height() <= 0)
        return QRectF();
    // The smaller ratio decides: 6060 x 3690 gives 0.5 and 1, hence 3030 x 1845.
    const double f = std::min(Largeur / n.width(), Hauteur / n.height());
    return centre(QSizeF(n.width() * f, n.height() * f));
}

QRectF CadreApercu::icone(const QSizeF &n)
{
    if (n.width() > Largeur || n.height() > Hauteur)
        return image(n);
    return centre(n);
}

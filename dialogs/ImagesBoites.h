#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the boxes: the frame buttons and the tick come from the
// shared button pictures when that library is built, else they are drawn
// here; the backgrounds are drawn here in each box's colour.
class ImagesBoites
{
public:
    // Keys: "Fermer", "Deplacement", "Ok", "Coche", "CocheVide".
    static QPixmap image(const QString &cle, bool survol = false);
    static QPixmap fond(const QSize &taille, const QColor &couleur);
};

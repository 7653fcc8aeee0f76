#pragma once

#include <QPixmap>
#include <QSize>

// The window's own designed background, used when the program folder lacks
// the picture chosen.
class DessinsZoubiko
{
public:
    static QPixmap fond(QSize taille);
};

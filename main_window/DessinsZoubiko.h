#pragma once

#include <QPixmap>
#include <QSize>

// The window's own designed pictures, used when the program folder lacks its
// media: the default background and the window icon.
class DessinsZoubiko
{
public:
    static QPixmap fond(QSize taille);
    static QPixmap icone();
};

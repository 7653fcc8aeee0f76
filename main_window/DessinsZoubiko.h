#pragma once

#include <QPixmap>
#include <QSize>

// The window's own designed pictures, used when the program folder lacks its
// media: the default background, the face at rest, the two sleep overlays and
// the window icon.
class DessinsZoubiko
{
public:
    static QPixmap fond(QSize taille);
    static QPixmap visageRepos(QSize taille);
    static QPixmap yeuxFermes(QSize taille);   // Image8
    static QPixmap boucheSommeil(QSize taille); // Image9
    static QPixmap icone();
};

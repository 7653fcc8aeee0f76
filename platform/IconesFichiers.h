#pragma once

#include <QPixmap>
#include <QString>

// The small system icon of a file, chosen by its kind (its name's suffix,
// never its content) from the desktop's icon theme. A null pixmap when the
// system has no icon for that kind. Icons are kept by kind, so a folder of
// many files of one kind costs one lookup.
class IconesFichiers
{
public:
    static constexpr int Cote = 16; // pixels

    static QPixmap icone(const QString &nomFichier);
};

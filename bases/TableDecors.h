#pragma once

#include <QString>
#include <QStringList>

// The ten background pictures the settings panel offers, thumbnails 1 to 10.
class TableDecors
{
public:
    static constexpr int Nombre = 10;
    static QStringList fichiers();
    // Thumbnail i (1 to 10); "" outside the table.
    static QString fichier(int i);
};

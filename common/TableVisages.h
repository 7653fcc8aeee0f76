#pragma once

#include <QString>

// The ten faces offered by the teaching wizard, in the sorted order of their files.
class TableVisages
{
public:
    static constexpr int Nombre = 10;
    static QString fichier(int row); // 1 to 10
    static QString legende(int row);
    static QString original() { return QStringLiteral("Original.ima"); }
};

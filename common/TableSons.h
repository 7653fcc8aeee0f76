#pragma once

#include <QString>

// The sounds offered by the teaching wizard: row 1 is no sound, rows 2 to 29
// a caption and the file named by it with ".wav".
class TableSons
{
public:
    static constexpr int Nombre = 29;
    static QString legende(int row); // 1 to 29
    static QString fichier(int row); // "" for row 1
};

#pragma once

#include <QString>

// "InclusDisquettes.tmp" (10-byte records), which nothing in the system
// writes: record 1 with the numeric value 1 leaves the floppy drives A and B
// out of the drive chooser.
class DrapeauDisquettes
{
public:
    static constexpr int Longueur = 10;
    static QString nomFichier() { return QStringLiteral("InclusDisquettes.tmp"); }

    // A missing file reads as empty and is not created.
    static bool sansDisquettes();
};

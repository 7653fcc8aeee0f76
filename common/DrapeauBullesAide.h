#pragma once

#include "RecordFile.h"

#include <QString>

// "BullesAide.tmp" (10-byte records), which nothing in the system writes:
// record 1 with the numeric value 1 turns on the tool tips of the secondary windows.
class DrapeauBullesAide
{
public:
    static constexpr int Longueur = 10;
    static QString nomFichier() { return QStringLiteral("BullesAide.tmp"); }

    // The numeric value of record 1; a missing file reads as 0 (and is
    // created empty unless `mode` says otherwise).
    static double lire(RecordFile::Mode mode = RecordFile::Mode::Create);
};

#pragma once

#include <QString>

// "Résolution.tmp" (20-byte records), which nothing in the system writes: the
// sheet preview of the picture print dialog reads record 1 and makes no use of it.
class FichierResolution
{
public:
    static constexpr int Longueur = 20;
    static QString nomFichier() { return QStringLiteral("Résolution.tmp"); }

    // Record 1; a missing file is created empty.
    static QString lire();
};

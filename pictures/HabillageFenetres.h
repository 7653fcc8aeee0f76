#pragma once

#include <QString>

// What the picture windows read at their opening: their look, record 1 of
// "SkinFenêtres.tmp" (10-byte records of the program folder, created empty
// when missing, written "6" when empty). Their help bubbles flag is
// DrapeauBullesAide.
class HabillageFenetres
{
public:
    static constexpr int Longueur = 10;
    // The grey look with its alternate pictures, the only one in effect.
    static constexpr double Gris = 6;
    static QString fichierHabillage() { return QStringLiteral("SkinFenêtres.tmp"); }

    // Numeric value of the look record.
    static double numeroHabillage();
    // Looks 7, 8 and 9 keep the designed colours; any other is grey.
    static bool estGris(double numero) { return numero < 7 || numero > 9; }
};

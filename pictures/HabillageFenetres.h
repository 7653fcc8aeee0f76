#pragma once

#include <QString>

// What a secondary window reads at its opening: its look, record 1 of
// "SkinFenêtres.tmp" (written "6" when empty), and the help bubbles flag,
// record 1 of "BullesAide.tmp". Both are 10-byte record files of the program
// folder, created empty when missing.
class HabillageFenetres
{
public:
    static constexpr int Longueur = 10;
    // The grey look with its alternate pictures, the only one in effect.
    static constexpr double Gris = 6;
    static QString fichierHabillage() { return QStringLiteral("SkinFenêtres.tmp"); }
    static QString fichierBullesAide() { return QStringLiteral("BullesAide.tmp"); }

    // Numeric value of the look record.
    static double numeroHabillage();
    // Numeric value of the help bubbles record.
    static double drapeauBullesAide();
    // Looks 7, 8 and 9 keep the designed colours; any other is grey.
    static bool estGris(double numero) { return numero < 7 || numero > 9; }
};

#pragma once

#include <QString>

// "Système.osc" (100-byte records), which nothing in the system writes:
// record 2 names the system, and the file browser shows the total size of a
// folder's files only for the names of its list.
class FichierSysteme
{
public:
    static constexpr int Longueur = 100;
    static QString nomFichier() { return QStringLiteral("Système.osc"); }

    // Record 2 is exactly "Xp", "Vista", "W7", "W8" or "W10" (letter case
    // counting, no trimming). A missing file reads as empty and is not created.
    static bool avecTailleTotale();
};

#pragma once

#include <QString>

// Text rules shared by every window.
class Texte
{
public:
    // The decimal number the text begins with, blanks ignored; 0 when none
    // (" 1" and "1.0" give 1, "10" gives 10, "" and "oui" give 0).
    static double valeurNumerique(const QString &text);
    // Leading and trailing blanks only (not tabs or line breaks).
    static QString sansBlancs(const QString &text);
    // The first letter in upper case, accented lower-case vowels and c-cedilla
    // without their accent ("été" -> "Eté").
    static QString majusculeInitiale(const QString &text);
    // A box still showing its hint counts as empty.
    static bool estInvite(const QString &text, const QString &hint);
};

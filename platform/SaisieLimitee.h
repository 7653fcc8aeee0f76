#pragma once

#include <QString>

// Text boxes whose content ends up in a record hold what a Windows text box
// of the original holds: at most `maximum` characters and only characters of
// Windows-1252, so a text taught by the child can always be stored. What does
// not fit is refused where it was typed, pasted or dropped, as a box with a
// maximum length does: the text already there stays whole and in place, and
// what comes in keeps its part that fits less the characters the code page
// lacks. These are the rules; BoiteTexte and LigneTexte apply them.
namespace SaisieLimitee
{
// How a line break counts toward the maximum: once, or twice as it is stored (CR LF).
enum class Sauts { Simples, Doubles };

int longueur(const QString &texte, Sauts sauts);
// The text less the characters Windows-1252 lacks (line breaks and tabs stay).
QString filtrer(const QString &texte);
// The longest beginning of the text that fits.
QString debut(const QString &texte, int maximum, Sauts sauts);
// The part of `insere` that a box keeps when it comes in while `reste` stays
// around it (typed, pasted or dropped).
QString ceQuiTient(const QString &insere, const QString &reste, int maximum, Sauts sauts);
// A text the program puts into a box: Windows-1252 only, cut at its end.
QString charge(const QString &texte, int maximum, Sauts sauts);

// Where two texts differ: the part of `avant` from `debut` that `remplace`
// characters long gave way to the part of `apres` of `insere` characters.
// Among equal characters the change is taken to end at `fin` in `apres`.
struct Difference {
    qsizetype debut = 0;
    qsizetype remplace = 0;
    qsizetype insere = 0;
};
Difference difference(const QString &avant, const QString &apres, qsizetype fin);
} // namespace SaisieLimitee

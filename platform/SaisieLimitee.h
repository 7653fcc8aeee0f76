#pragma once

class QLineEdit;
class QPlainTextEdit;

// Text boxes whose content ends up in a record hold what a Windows text box
// of the original holds: at most `maximum` characters and only characters of
// Windows-1252, so a text taught by the child can always be stored. What does
// not fit is refused where it was typed or pasted, as a box with a maximum
// length does: the text already there stays whole and in place, a paste keeps
// its part that fits less the characters the code page lacks, and undo goes
// back to the text before. Text the program sets itself with the box's
// signals blocked is left as it is.
namespace SaisieLimitee
{
// How a line break counts toward the maximum: once, or twice as it is stored (CR LF).
enum class Sauts { Simples, Doubles };

void appliquer(QPlainTextEdit *boite, int maximum, Sauts sauts = Sauts::Simples);
void appliquer(QLineEdit *boite, int maximum);
} // namespace SaisieLimitee

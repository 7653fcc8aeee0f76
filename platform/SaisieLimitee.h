#pragma once

class QLineEdit;
class QPlainTextEdit;

// Text boxes whose content ends up in a record hold what a Windows text box
// of the original holds: at most `maximum` characters and only characters of
// Windows-1252. Anything else typed or pasted is dropped at once, so a text
// taught by the child can always be stored. Text the program sets itself with
// the box's signals blocked is left as it is.
namespace SaisieLimitee
{
// How a line break counts toward the maximum: once, or twice as it is stored (CR LF).
enum class Sauts { Simples, Doubles };

void appliquer(QPlainTextEdit *boite, int maximum, Sauts sauts = Sauts::Simples);
void appliquer(QLineEdit *boite, int maximum);
} // namespace SaisieLimitee

#pragma once

class QLineEdit;
class QPlainTextEdit;

// Text boxes whose content can be stored: at most `maximum` characters and
// only characters that a base record can hold (Windows-1252); anything else
// typed or pasted is dropped at once.
namespace SaisieLimitee
{
// How a line break counts toward the maximum: once, or twice as it is stored (CR LF).
enum class Sauts { Simples, Doubles };

void appliquer(QPlainTextEdit *boite, int maximum, Sauts sauts = Sauts::Simples);
void appliquer(QLineEdit *boite, int maximum);
} // namespace SaisieLimitee

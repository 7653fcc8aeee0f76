#pragma once

class QLineEdit;
class QPlainTextEdit;

// Text boxes whose content can be stored: at most `maximum` characters and
// only characters that a base record can hold (Windows-1252); anything else
// typed or pasted is dropped at once.
namespace SaisieLimitee
{
void appliquer(QPlainTextEdit *boite, int maximum);
void appliquer(QLineEdit *boite, int maximum);
} // namespace SaisieLimitee

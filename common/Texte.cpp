/*
 * Small text rules that depend on no state: reading a leading number, trimming, raising a first
 * letter and recognising a hint.
 */
#include "Texte.h"

// Gathers the characters that can form a number and converts them at the first one that cannot.
// Blanks and tabs are skipped inside the number too, so "1 2" gives 12.
double Texte::valeurNumerique(const QString &text)
{
    QString digits;
    bool seenDot = false;
    bool seenDigit = false;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        // A sign counts only before everything else: "1-2" stops at the sign and gives 1.
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && digits.isEmpty()) {
            digits += c;
            continue;
        }
        // isDigit also accepts the digits of other scripts, hence the ASCII limit.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
            continue;
        }
        // A second dot ends the number: "1.2.3" gives 1.2.
        if (c == QLatin1Char('.') && !seenDot) {
            digits += c;
            seenDot = true;
            continue;
        }
        break;
    }
    // A lone sign or dot is no number.
    if (!seenDigit)
        return 0;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0;
}

QString Texte::sansBlancs(const QString &text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

QString Texte::majusculeInitiale(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar c = text[0];
    QChar up;
    switch (c.unicode()) {
    case u'â':
    case u'à':
        up = QLatin1Char('A');
        break;
    case u'ç':
        up = QLatin1Char('C');
        break;
    case u'é':
    case u'è':
    case u'ê':
    case u'ë':
        up = QLatin1Char('E');
        break;
    case u'ï':
    case u'î':
        up = QLatin1Char('I');
        break;
    case u'ô':
        up = QLatin1Char('O');
        break;
    case u'ü':
    case u'û':
        up = QLatin1Char('U');
        break;
    // Letters not listed keep their accent: "ù" becomes "Ù".
    default:
        up = c.toUpper();
        break;
    }
    return up + text.mid(1);
}

bool Texte::estInvite(const QString &text, const QString &hint)
{
    return sansBlancs(text) == hint;
}

/*
 * Applies the length and character limits of a text box. Incoming text is first filtered to
 * Windows-1252, then cut to the room left, so refused characters use up none of it; difference()
 * separately locates what changed between two states of a text.
 */
#include "SaisieLimitee.h"

#include "Win1252.h"

#include <algorithm>

int SaisieLimitee::longueur(const QString &texte, Sauts sauts)
{
    const int n = int(texte.size());
    return sauts == Sauts::Doubles ? n + int(texte.count(QLatin1Char('\n'))) : n;
}

QString SaisieLimitee::filtrer(const QString &texte)
{
    QString out;
    out.reserve(texte.size());
    for (QChar c : texte)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || Win1252::toByte(c) >= 0)
            out += c;
    return out;
}

QString SaisieLimitee::debut(const QString &texte, int maximum, Sauts sauts)
{
    if (maximum <= 0)
        return {};
    if (sauts == Sauts::Simples)
        return texte.left(maximum);
    int compte = 0;
    qsizetype i = 0;
    for (; i < texte.size(); ++i) {
        // A line break that would pass the limit is left out whole: with Doubles and a maximum of
        // 3, "ab\ncd" counts 1, 2, 4 and gives "ab".
        compte += texte.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (compte > maximum)
            break;
    }
    return texte.left(i);
}

QString SaisieLimitee::ceQuiTient(const QString &insere, const QString &reste, int maximum, Sauts sauts)
{
    // When `reste` already fills the box, the room is zero or negative and debut() returns an
    // empty text.
    return debut(filtrer(insere), maximum - longueur(reste, sauts), sauts);
}

QString SaisieLimitee::charge(const QString &texte, int maximum, Sauts sauts)
{
    return debut(filtrer(texte), maximum, sauts);
}

SaisieLimitee::Difference SaisieLimitee::difference(const QString &avant, const QString &apres, qsizetype fin)
{
    const qsizetype commun = std::min(avant.size(), apres.size());
    qsizetype suffixe = 0;
    // The common ending may not reach back before `fin`. From "aa" to "aaa" with `fin` at 2, one
    // character is matched at the end and one at the start, giving an insertion at 1; with `fin`
    // at 1 it is at 0.
    const qsizetype maxSuffixe = std::clamp<qsizetype>(apres.size() - fin, 0, commun);
    while (suffixe < maxSuffixe && avant.at(avant.size() - 1 - suffixe) == apres.at(apres.size() - 1 - suffixe))
        ++suffixe;
    qsizetype prefixe = 0;
    // Stops where the common ending begins, so no character of the shorter text is matched twice.
    while (prefixe < commun - suffixe && avant.at(prefixe) == apres.at(prefixe))
        ++prefixe;
    return { prefixe, avant.size() - suffixe - prefixe, apres.size() - suffixe - prefixe };
}

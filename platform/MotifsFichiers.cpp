/*
 * Turns a semicolon-separated pattern list into prepared tests and applies them to file names. The
 * constructor sorts patterns into plain suffixes, compared directly, and the rest, compiled to
 * regular expressions; a match-all entry sets a flag that makes each test return true at once.
 * accepte decides on a decoded name, peutAccepter screens raw bytes and answers true when in
 * doubt, and accepteAscii picks between the two.
 */
#include "MotifsFichiers.h"

#include <QStringList>

namespace
{
bool suffixeAscii(const QString &s)
{
    for (const QChar c : s) {
        if (c.unicode() > 127)
            return false;
    }
    return true;
}
} // namespace

MotifsFichiers::MotifsFichiers(const QString &liste)
{
    const QStringList morceaux = liste.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &brut : morceaux) {
        const QString m = brut.trimmed();
        if (m.isEmpty() || m == QLatin1String("*") || m == QLatin1String("*.*")) {
            m_tout = true;
            continue;
        }
        Motif motif;
        // "*.tar.gz" is a plain suffix here, while "*.j*", "*.jp?" and "*.[ab]" need the regular
        // expression.
        if (m.startsWith(QLatin1String("*.")) && !m.mid(1).contains(QLatin1Char('*')) && !m.contains(QLatin1Char('?'))
            && !m.contains(QLatin1Char('['))) {
            motif.suffixe = m.mid(1);
            // A suffix with other letters leaves suffixeOctets empty, which peutAccepter reads as
            // undecidable from bytes.
            if (suffixeAscii(motif.suffixe))
                motif.suffixeOctets = motif.suffixe.toLower().toLatin1();
        } else {
            // The conversion is unanchored, so both anchors are added by hand; without them
            // "a?.txt" would also match inside a longer name.
            motif.expression = QRegularExpression(
                QRegularExpression::wildcardToRegularExpression(m, QRegularExpression::UnanchoredWildcardConversion)
                        .prepend(QLatin1Char('^'))
                    + QLatin1Char('$'),
                QRegularExpression::CaseInsensitiveOption);
        }
        m_motifs.append(motif);
    }
    // An empty list, or one of separators and blanks only, matches every name.
    if (m_motifs.isEmpty())
        m_tout = true;
    for (const Motif &m : std::as_const(m_motifs))
        m_suffixesAscii = m_suffixesAscii && !m.suffixeOctets.isEmpty();
}

bool MotifsFichiers::accepte(const QString &nom) const
{
    if (m_tout)
        return true;
    for (const Motif &m : m_motifs) {
        if (!m.suffixe.isEmpty()) {
            // The last letters first: most names end otherwise.
            if (nom.size() > m.suffixe.size() && nom.back().toCaseFolded() == m.suffixe.back().toCaseFolded()
                && nom.endsWith(m.suffixe, Qt::CaseInsensitive))
                return true;
        } else if (m.expression.match(nom).hasMatch()) {
            return true;
        }
    }
    return false;
}

bool MotifsFichiers::peutAccepter(QByteArrayView nom) const
{
    if (m_tout)
        return true;
    for (const Motif &m : m_motifs) {
        if (m.suffixeOctets.isEmpty())
            return true; // a pattern that needs the decoded name
        const qsizetype n = m.suffixeOctets.size();
        if (nom.size() <= n)
            continue;
        bool egal = true;
        for (qsizetype i = 0; i < n && egal; ++i) {
            // Compares the tail: for "photo.JPG" (9 bytes) and ".jpg" (4), reading starts at index
            // 5.
            char c = nom.at(nom.size() - n + i);
            if (uchar(c) >= 0x80)
                return true; // letters outside ASCII: the decoded test decides
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            egal = c == m.suffixeOctets.at(i);
        }
        if (egal)
            return true;
    }
    return false;
}

bool MotifsFichiers::accepteAscii(QByteArrayView nom) const
{
    if (m_tout)
        return true;
    // Letter case of ASCII names folds byte by byte, as the decoded test does.
    if (m_suffixesAscii)
        return peutAccepter(nom);
    return accepte(QString::fromLatin1(nom));
}

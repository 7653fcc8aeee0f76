/*
 * Splits a request into mode, length limit, prompt and pre-filled text, and cleans the typed
 * answer to match. The constructor does the parsing once; longueurMax() and reponse() only read
 * what it stored.
 */
#include "RequeteValidation.h"

#include "Texte.h"
#include "Win1252.h"

RequeteValidation::RequeteValidation(const QString &texteMessage, const QString &texteInitial, const QString &majuscule)
{
    const QString code = texteMessage.left(3);
    m_multi = code.toLower() == QLatin1String("max");
    if (!m_multi) {
        // The three characters read as a whole number; no number gives 0.
        int n = 0;
        for (QChar c : code) {
            // isDigit() also accepts digits of other scripts, hence the second test. Reading stops
            // at the first other character: "04a" gives 4, "abc" gives 0.
            if (!c.isDigit() || c.unicode() > 127)
                break;
            n = n * 10 + c.digitValue();
        }
        m_code = n;
    }
    m_invite = texteMessage.mid(3, 1000);
    // The length includes the three-character code, so a prompt counts as long from 138 characters
    // on.
    m_inviteLongue = texteMessage.size() > 140;
    m_motDePasse = estMotDePasse(texteMessage);

    const int fin = m_multi ? 2500 : 1000;
    // Both markers are seven characters long, and only "Titre->" asks for a selection. A text with
    // neither is ignored and the prefill stays empty.
    if (texteInitial.startsWith(QLatin1String("Titre->"))) {
        m_prefill = Texte::sansBlancs(texteInitial.mid(7, fin));
        m_selection = true;
    } else if (texteInitial.startsWith(QLatin1String("NoSel->"))) {
        m_prefill = Texte::sansBlancs(texteInitial.mid(7, fin));
    }
    m_capitaliser = majuscule != QLatin1String("Non");
}

int RequeteValidation::longueurMax() const
{
    if (m_multi)
        return MaxMultiLigne;
    return m_code > 0 && m_code < MaxReponse ? m_code : MaxReponse;
}

QString RequeteValidation::reponse(const QString &tape) const
{
    // Trimmed before it is cut, so that leading blanks do not use up the limit.
    const QString t = Texte::sansBlancs(tape).left(longueurMax());
    return m_capitaliser ? majusculeInitiale(t) : t;
}

QString RequeteValidation::majusculeInitiale(const QString &texte)
{
    const QString m = Texte::majusculeInitiale(texte);
    // An upper case that the records cannot hold ("µ") keeps the letter as typed.
    if (!m.isEmpty() && Win1252::toByte(m[0]) < 0)
        return texte;
    return m;
}

bool RequeteValidation::estMotDePasse(const QString &texteMessage)
{
    return texteMessage.startsWith(QLatin1String("040"))
        && texteMessage.mid(3).contains(QLatin1String("mot de passe"), Qt::CaseInsensitive);
}

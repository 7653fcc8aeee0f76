#pragma once

#include <QString>

// What the input box makes of its request, and of the typed text: free of
// widgets, shared by the box and its test double.
class RequeteValidation
{
public:
    static constexpr int MaxMultiLigne = 2450;
    // The longest answer a record holds safely: a box without a limit of its
    // own (code "000", "abc") or with a larger one is held to it.
    static constexpr int MaxReponse = 2450;

    explicit RequeteValidation(
        const QString &texteMessage, const QString &texteInitial = QString(), const QString &majuscule = QString());

    bool multiLigne() const { return m_multi; }
    int longueurCode() const { return m_code; } // the code's own limit, 0 = none
    int longueurMax() const; // what the box really accepts
    QString invite() const { return m_invite; } // characters 4 to 1003
    bool inviteLongue() const { return m_inviteLongue; }
    QString prefill() const { return m_prefill; }
    bool selectionnerPrefill() const { return m_selection; }
    bool capitaliser() const { return m_capitaliser; }
    // "040" with a prompt that asks for a password: the letters are hidden.
    bool motDePasse() const { return m_motDePasse; }

    // The answer for a typed text: blanks (the blank character only) removed
    // at both ends, then the first character capitalised unless asked not to.
    QString reponse(const QString &tape) const;
    static QString majusculeInitiale(const QString &texte);
    static bool estMotDePasse(const QString &texteMessage);

private:
    bool m_multi = false;
    int m_code = 0;
    QString m_invite;
    bool m_inviteLongue = false;
    QString m_prefill;
    bool m_selection = false;
    bool m_capitaliser = true;
    bool m_motDePasse = false;
};

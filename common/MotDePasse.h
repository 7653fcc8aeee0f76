#pragma once

#include <QString>

// The three outcomes of a password check of a base.
enum class ResultatMotDePasse {
    PasDeMotDePasse, // the base has none: nothing to ask
    Accepte,
    Refuse,
};

// Stored form of a base password: "" (none), "MotDePasseHache:" + an Argon2id
// string, or, in older bases, the password itself (at most 40 characters).
class MotDePasse
{
public:
    static QString marqueur() { return QStringLiteral("MotDePasseHache:"); }
    static constexpr int LongueurMax = 40;

    // The digest form of the trimmed password ("" for an empty one).
    static QString hacher(const QString &motDePasse);
    static bool estHache(const QString &stocke);
    // Both sides trimmed of blanks; the plain form compares letter case too.
    // An empty typed text never matches, nor a digest asking more work or
    // memory than ours (refused before any hashing).
    static bool correspond(const QString &stocke, const QString &saisi);
};

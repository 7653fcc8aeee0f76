#pragma once

#include "MotDePasse.h"

#include <QString>

// The one password check of a protected base, for every window that writes
// into a base or changes it.
class VerifierMotDePasse
{
public:
    static QString inviteEnregistrement()
    {
        return QStringLiteral("Cette base de données est protégée par un mot de passe. "
                              "Pour enregistrer des données sur celle-ci, tu dois saisir le mot de passe :");
    }
    static QString texteInvalide() { return QStringLiteral("Ce mot de passe est invalide !"); }

    // No password: nothing is asked. Otherwise the input box asks for it
    // (at most 40 characters, kept as typed); a cancelled or blank answer is
    // refused silently, a wrong one with a message. A plain stored password
    // is rewritten as a digest on its first success.
    static ResultatMotDePasse verifier(const QString &base, const QString &invite);
    // Accepted or no password.
    static bool autorise(const QString &base, const QString &invite)
    {
        return verifier(base, invite) != ResultatMotDePasse::Refuse;
    }
};

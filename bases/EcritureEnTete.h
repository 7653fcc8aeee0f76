#pragma once

#include <QString>

// What the settings panel's author box, password box and search switch store
// in the header of a base.
class EcritureEnTete
{
public:
    // Stands in the password box for a stored password, which is never shown.
    static QString masque() { return QStringLiteral("**********"); }
    static QString inviteAuteur() { return QStringLiteral("Clique ici pour entrer le nom de l'auteur de la base"); }
    static QString invitePasse() { return QStringLiteral("Clique ici pour entrer un mot de passe"); }

    struct Saisie {
        QString auteur; // text of the author box
        QString passe; // text of the password box
        bool exclusion = false; // the switch "Ne pas lire cette base quand Zoubiko cherche"
    };

    enum class Issue {
        Ecrit,
        MasqueRefuse, // the mask typed as a new password: nothing written
        Echec, // nothing written
    };
    struct Resultat {
        Issue issue = Issue::Ecrit;
        QString message; // French, for the user; "" when written
    };

    // Writes the fields whose boxes hold something else than when the header
    // was shown (`affichee`), and only those, so that what another program
    // stored meanwhile stays wherever this panel changed nothing; nothing
    // changed, nothing written. The author is its box trimmed, "" for the
    // hint. The mask keeps the stored password; an empty box or its hint
    // removes it; any other text becomes the new password, stored as a digest
    // of its trimmed text. The base must exist already.
    static Resultat ecrire(const QString &base, const Saisie &affichee, const Saisie &saisie);
};

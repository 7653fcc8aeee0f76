#include "EcritureEnTete.h"

#include "Base.h"
#include "BaseOuverte.h"
#include "MotDePasse.h"
#include "Texte.h"
#include "Win1252.h"

#include <optional>

namespace
{
QString auteurDe(const QString &boite)
{
    return Texte::estInvite(boite, EcritureEnTete::inviteAuteur()) ? QString() : Texte::sansBlancs(boite);
}

// What the password box asks for: unset = keep the stored one, "" = none,
// else the new password.
std::optional<QString> passeDe(const QString &boite)
{
    if (boite == EcritureEnTete::masque())
        return std::nullopt;
    if (Texte::estInvite(boite, EcritureEnTete::invitePasse()))
        return QString();
    return Texte::sansBlancs(boite);
}
} // namespace

EcritureEnTete::Resultat EcritureEnTete::ecrire(const QString &base, const Saisie &affichee, const Saisie &saisie)
{
    if (!Base::existe(base))
        return { Issue::Echec, BaseOuverte::texteIntrouvable() };

    Base::ChangementEnTete changement;
    const std::optional<QString> passe = passeDe(saisie.passe);
    if (passe != passeDe(affichee.passe)) {
        // The mask keeps a stored password; typed where the box showed none,
        // it would leave the base unprotected while the box says otherwise.
        if (!passe)
            return { Issue::MasqueRefuse,
                QStringLiteral("Ce mot de passe ne peut pas être choisi : ta base n'est donc pas protégée. "
                               "Choisis un autre mot de passe.") };
        if (passe->size() > MotDePasse::LongueurMax)
            return { Issue::Echec, QStringLiteral("Le mot de passe ne peut dépasser 40 caractères.") };
        // The password prompt takes only these characters: another could never be typed back.
        if (!Win1252::canEncode(*passe))
            return { Issue::Echec, QStringLiteral("Le mot de passe contient un caractère qui n'est pas permis.") };
        changement.motDePasse = *passe;
    }
    if (const QString auteur = auteurDe(saisie.auteur); auteur != auteurDe(affichee.auteur))
        changement.auteur = auteur;
    if (saisie.exclusion != affichee.exclusion)
        changement.nePasLire = saisie.exclusion;
    QString erreur;
    if (!Base::ecrireEnTete(base, changement, &erreur))
        return { Issue::Echec, erreur };
    return {};
}

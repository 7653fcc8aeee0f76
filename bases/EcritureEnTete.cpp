#include "EcritureEnTete.h"

#include "Base.h"
#include "MotDePasse.h"
#include "Texte.h"
#include "Win1252.h"

EcritureEnTete::Resultat EcritureEnTete::ecrire(const QString &base, const Saisie &saisie)
{
    if (!Base::existe(base))
        return { Issue::Echec, QStringLiteral("Cette base de données est introuvable.") };
    const QString auteur
        = Texte::estInvite(saisie.auteur, inviteAuteur()) ? QString() : Texte::sansBlancs(saisie.auteur);

    QString passe;
    const QString *nouveau = &passe;
    if (saisie.passe == masque()) {
        // The mask keeps a stored password; typed on a base without one, it
        // would leave the base unprotected while the box says otherwise.
        if (!Base::lireEnTete(base).estProtegee())
            return { Issue::MasqueRefuse,
                QStringLiteral("Ce mot de passe ne peut pas être choisi : ta base n'est donc pas protégée. "
                               "Choisis un autre mot de passe.") };
        nouveau = nullptr;
    } else if (!Texte::estInvite(saisie.passe, invitePasse())) {
        passe = Texte::sansBlancs(saisie.passe);
        if (passe.size() > MotDePasse::LongueurMax)
            return { Issue::Echec, QStringLiteral("Le mot de passe ne peut dépasser 40 caractères.") };
        // The password prompt takes only these characters: another could never be typed back.
        if (!Win1252::canEncode(passe))
            return { Issue::Echec, QStringLiteral("Le mot de passe contient un caractère qui n'est pas permis.") };
    }
    QString erreur;
    if (!Base::ecrireEnTete(base, auteur, saisie.exclusion, nouveau, &erreur))
        return { Issue::Echec, erreur };
    return {};
}

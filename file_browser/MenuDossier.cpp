/*
 * Decides what the folder menu offers at a given place and what an answer number means there.
 * action() rebuilds the same list to check the number, so the order of entries in choix() and the
 * numbers tested in action() must change together.
 */
#include "MenuDossier.h"

#include "CheminWindows.h"

bool MenuDossier::estRacineC(const QString &dossier)
{
    return dossier.size() == 3 && dossier.toLower() == QLatin1String("c:\\");
}

QStringList MenuDossier::choix(const QString &dossier)
{
    const QString creer = QStringLiteral("Créer un dossier");
    if (estRacineC(dossier))
        return { creer };
    if (CheminWindows::estRacine(dossier))
        return { creer, QStringLiteral("Effacer ce lecteur") };
    return { creer, QStringLiteral("Renommer ce dossier"), QStringLiteral("Effacer ce dossier") };
}

MenuDossier::Action MenuDossier::action(const QString &dossier, int numero)
{
    // At "C:\" the list has one entry, so 2 already gives Aucune; 3 gets past this test for an
    // ordinary folder alone.
    if (numero < 1 || numero > int(choix(dossier).size()))
        return Action::Aucune;
    if (numero == 1)
        return Action::Creer;
    if (numero == 2)
        return CheminWindows::estRacine(dossier) ? Action::EffacerLecteur : Action::Renommer;
    return Action::Effacer;
}

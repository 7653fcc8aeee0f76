/*
 * Turns a key code and a snapshot of the panels into a decision and leaves acting on it to the
 * caller. touche filters by the busy flag and the exclusive panels, then hands over to echap or
 * entree, which choose among the shown panels through premier.
 */
#include "RoutageTouches.h"

#include "Texte.h"

namespace
{
// The first shown panel in Escape's order that passes the test.
template <typename Test> RoutageTouches::Panneau premier(const RoutageTouches::Etat &e, Test test)
{
    // Aucune stands for nothing found yet, so a panel with that place is skipped. The list comes
    // in any order and is scanned whole: with shown places 5 and 2, 5 is taken first and 2 then
    // replaces it.
    auto trouve = RoutageTouches::Panneau::Aucune;
    for (const RoutageTouches::EtatPanneau &p : e.panneaux)
        if (p.affiche && p.panneau != RoutageTouches::Panneau::Aucune && test(p)
            && (trouve == RoutageTouches::Panneau::Aucune || p.panneau < trouve))
            trouve = p.panneau;
    return trouve;
}

bool entreeEst(const RoutageTouches::Etat &e, RoutageTouches::Entree entree)
{
    return premier(e, [entree](const RoutageTouches::EtatPanneau &p) { return p.entree == entree; })
        != RoutageTouches::Panneau::Aucune;
}
} // namespace

RoutageTouches::EtatPanneau RoutageTouches::releve(const PanneauFenetre &p)
{
    EtatPanneau e;
    e.panneau = p.place;
    e.affiche = p.affiche && p.affiche();
    e.entree = p.entree;
    // Only a shown panel is asked; an unset function counts as false.
    e.bloqueEntree = e.affiche && p.bloqueEntree && p.bloqueEntree();
    return e;
}

RoutageTouches::Decision RoutageTouches::echap(const Etat &e)
{
    const Panneau p = premier(e, [](const EtatPanneau &) { return true; });
    if (p == Panneau::Aucune)
        return { Action::Quitter, Panneau::Aucune };
    return { Action::Fermer, p };
}

RoutageTouches::Decision RoutageTouches::entree(const Etat &e)
{
    if (premier(e, [](const EtatPanneau &p) { return p.bloqueEntree; }) != Panneau::Aucune)
        return { Action::BloquerEntree, Panneau::Aucune };
    if (entreeEst(e, Entree::Boite))
        return {};
    const Panneau action = premier(e, [](const EtatPanneau &p) { return p.entree == Entree::Action; });
    if (action != Panneau::Aucune)
        return { Action::Valider, action };
    if (!Texte::sansBlancs(e.question).isEmpty())
        return { Action::Rechercher, Panneau::Aucune };
    return {};
}

RoutageTouches::Decision RoutageTouches::touche(const Etat &e, int code)
{
    if (e.occupe)
        return {};
    // Tested before the exclusive panels, so that Escape can still close one of them.
    if (code == 27)
        return echap(e);
    if (entreeEst(e, Entree::Exclusive))
        return {};
    if (code == 13)
        return entree(e);
    return {};
}

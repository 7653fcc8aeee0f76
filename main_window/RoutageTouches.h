#pragma once

#include "PanneauFenetre.h"

#include <QList>
#include <QString>

// Which panel Escape closes and what Enter does, from the registered panels
// as they are at the moment of the key. Each panel reports its own shown flag
// (a nested panel keeps its flag while its parent is hidden).
class RoutageTouches
{
public:
    using Panneau = PanneauFenetre::Place;
    using Entree = PanneauFenetre::Entree;

    struct EtatPanneau {
        Panneau panneau = Panneau::Aucune;
        bool affiche = false;
        Entree entree = Entree::Ignoree;
        bool bloqueEntree = false;
    };

    struct Etat {
        bool occupe = false;
        QList<EtatPanneau> panneaux; // in any order
        QString question; // text of the question box
    };

    enum class Action {
        Rien,
        Fermer, // Escape: close `panneau`
        Quitter, // Escape with nothing to close
        BloquerEntree, // Enter must not put a line break into the focused box
        Valider, // Enter: the `valider` of `panneau`
        Rechercher,
    };

    struct Decision {
        Action action = Action::Rien;
        Panneau panneau = Panneau::Aucune;
    };

    // A registered panel as it is now.
    static EtatPanneau releve(const PanneauFenetre &p);

    static Decision echap(const Etat &e);
    static Decision entree(const Etat &e);
    // Any key: 27 Escape, 13 Enter, else nothing (and nothing at all while busy).
    static Decision touche(const Etat &e, int code);
    static QString nom(Panneau p) { return PanneauFenetre::nom(p); }
};

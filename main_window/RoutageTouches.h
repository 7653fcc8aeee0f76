#pragma once

#include <QString>

// Which panel Escape closes and what Enter does, from the panels shown.
// Each flag is the panel's own shown state (a nested panel keeps its flag
// while its parent is hidden), as the panels report it.
class RoutageTouches
{
public:
    // In the order Escape looks at them.
    enum class Panneau {
        Aucun,
        Picture19, // answer pop-up
        Picture36, // export picker
        Picture35, // sound or face list of the entry sheet
        Picture28, // entry sheet
        Picture27, // entry list
        Picture26, // base list of the settings panel
        Picture25, // settings panel
        Picture21, // enlarged thumbnail
        Picture20, // thumbnails
        Picture16, // answer panel
        Picture5, // face or sound list of the wizard
        Picture3, // teaching wizard
        Text2, // base-name box
    };

    struct Etat {
        bool occupe = false;
        bool picture19 = false, picture36 = false, picture35 = false, picture28 = false, picture27 = false;
        bool picture26 = false, picture25 = false, picture21 = false, picture20 = false, picture16 = false;
        bool picture5 = false, picture3 = false, text2 = false;
        bool picture8 = false; // the wizard's text step
        int blocageEntreeMotsCles = 0;
        int blocageEntreeQuestionFiche = 0;
        int blocageEntreeMotsClesFiche = 0;
        QString question; // text of the question box
    };

    enum class Action {
        Rien,
        Fermer, // Escape: close `panneau`
        Quitter, // Escape with nothing to close
        BloquerEntree, // Enter must not put a line break into the focused box
        CreerBase,
        Rechercher,
    };

    struct Decision {
        Action action = Action::Rien;
        Panneau panneau = Panneau::Aucun;
    };

    static Decision echap(const Etat &e);
    static Decision entree(const Etat &e);
    // Any key: 27 Escape, 13 Enter, else nothing (and nothing at all while busy).
    static Decision touche(const Etat &e, int code);
    static QString nom(Panneau p);
};

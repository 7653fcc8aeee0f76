#include "RoutageTouches.h"

#include "Texte.h"

#include <utility>

RoutageTouches::Decision RoutageTouches::echap(const Etat &e)
{
    const std::pair<bool, Panneau> ordre[] = {
        { e.picture19, Panneau::Picture19 },
        { e.picture36, Panneau::Picture36 },
        { e.picture35, Panneau::Picture35 },
        { e.picture28, Panneau::Picture28 },
        { e.picture27, Panneau::Picture27 },
        { e.picture26, Panneau::Picture26 },
        { e.picture25, Panneau::Picture25 },
        { e.picture21, Panneau::Picture21 },
        { e.picture20, Panneau::Picture20 },
        { e.picture16, Panneau::Picture16 },
        { e.picture5, Panneau::Picture5 },
        { e.picture3, Panneau::Picture3 },
        { e.text2, Panneau::Text2 },
    };
    for (const auto &[affiche, panneau] : ordre)
        if (affiche)
            return { Action::Fermer, panneau };
    return { Action::Quitter, Panneau::Aucun };
}

RoutageTouches::Decision RoutageTouches::entree(const Etat &e)
{
    if ((e.picture8 && e.blocageEntreeMotsCles == 1)
        || (e.picture28 && (e.blocageEntreeQuestionFiche == 1 || e.blocageEntreeMotsClesFiche == 1)))
        return { Action::BloquerEntree, Panneau::Aucun };
    if (e.picture25 || e.picture16 || e.picture3)
        return {};
    if (e.text2)
        return { Action::CreerBase, Panneau::Aucun };
    if (!Texte::sansBlancs(e.question).isEmpty())
        return { Action::Rechercher, Panneau::Aucun };
    return {};
}

RoutageTouches::Decision RoutageTouches::touche(const Etat &e, int code)
{
    if (e.occupe)
        return {};
    if (code == 27)
        return echap(e);
    if (e.picture36)
        return {};
    if (code == 13)
        return entree(e);
    return {};
}

QString RoutageTouches::nom(Panneau p)
{
    switch (p) {
    case Panneau::Aucun:
        return {};
    case Panneau::Picture19:
        return QStringLiteral("Picture19");
    case Panneau::Picture36:
        return QStringLiteral("Picture36");
    case Panneau::Picture35:
        return QStringLiteral("Picture35");
    case Panneau::Picture28:
        return QStringLiteral("Picture28");
    case Panneau::Picture27:
        return QStringLiteral("Picture27");
    case Panneau::Picture26:
        return QStringLiteral("Picture26");
    case Panneau::Picture25:
        return QStringLiteral("Picture25");
    case Panneau::Picture21:
        return QStringLiteral("Picture21");
    case Panneau::Picture20:
        return QStringLiteral("Picture20");
    case Panneau::Picture16:
        return QStringLiteral("Picture16");
    case Panneau::Picture5:
        return QStringLiteral("Picture5");
    case Panneau::Picture3:
        return QStringLiteral("Picture3");
    case Panneau::Text2:
        return QStringLiteral("Text2");
    }
    return {};
}

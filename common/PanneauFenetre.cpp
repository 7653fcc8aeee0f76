/*
 * Turns a Place into the matching control name as text, with an empty string for Aucune.
 */
#include "PanneauFenetre.h"

QString PanneauFenetre::nom(Place p)
{
    // There is no default case, so a compiler that checks enum switches can point out a Place
    // added without a name.
    switch (p) {
    case Place::Aucune:
        return {};
    case Place::Picture19:
        return QStringLiteral("Picture19");
    case Place::Picture36:
        return QStringLiteral("Picture36");
    case Place::Picture35:
        return QStringLiteral("Picture35");
    case Place::Picture28:
        return QStringLiteral("Picture28");
    case Place::Picture27:
        return QStringLiteral("Picture27");
    case Place::Picture26:
        return QStringLiteral("Picture26");
    case Place::Picture25:
        return QStringLiteral("Picture25");
    case Place::Picture21:
        return QStringLiteral("Picture21");
    case Place::Picture20:
        return QStringLiteral("Picture20");
    case Place::Picture16:
        return QStringLiteral("Picture16");
    case Place::Picture5:
        return QStringLiteral("Picture5");
    case Place::Picture3:
        return QStringLiteral("Picture3");
    case Place::Text2:
        return QStringLiteral("Text2");
    }
    // Reached only by a value that matches no enumerator, such as a cast integer.
    return {};
}

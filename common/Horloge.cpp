/*
 * Gives the local time through a global pointer; a replacement is not owned and must outlive its
 * use.
 */
#include "Horloge.h"

namespace
{
Horloge *g_remplacante = nullptr;
}

QDateTime Horloge::maintenant() const
{
    return QDateTime::currentDateTime();
}

Horloge &Horloge::courante()
{
    static Horloge systeme;
    return g_remplacante ? *g_remplacante : systeme;
}

void Horloge::remplacer(Horloge *horloge)
{
    g_remplacante = horloge;
}

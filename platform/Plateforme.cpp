/*
 * Switches six platform services between their real behaviour and test doubles, and keeps the
 * choice in one atomic flag that factices() reads back. The two branches mirror each other: a
 * service replaced in the first must be restored in the second, or a fake outlives the switch.
 */
#include "Plateforme.h"

#include "Bip.h"
#include "Imprimantes.h"
#include "Ouvreur.h"
#include "Pause.h"
#include "PeripheriqueMultimediaFactice.h"
#include "Programmes.h"

#include <atomic>

namespace
{
std::atomic_bool g_factices { false };
}

void Plateforme::utiliserFactices(bool oui)
{
    g_factices = oui;
    if (oui) {
        Pause::definirEchelle(0);
        // These doubles answer true without acting, so callers follow their success path.
        Ouvreur::remplacer([](const QString &) { return true; });
        Programmes::remplacer([](const QString &, const QStringList &, bool) { return true; });
        Imprimantes::remplacer({ QStringLiteral("Imprimante de test") }, QStringLiteral("Imprimante de test"));
        Bip::remplacer(true);
        PeripheriqueMultimedia::remplacer([](QObject *parent) { return new PeripheriqueMultimediaFactice(parent); });
    } else {
        Pause::definirEchelle(1);
        Ouvreur::remplacer(nullptr);
        Programmes::remplacer(nullptr);
        Imprimantes::retablir();
        Bip::remplacer(false);
        PeripheriqueMultimedia::remplacer(nullptr);
    }
}

bool Plateforme::factices()
{
    return g_factices;
}

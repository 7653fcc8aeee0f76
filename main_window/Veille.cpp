/*
 * Counts the idle seconds and picks the effect of each tick. Twelve ticks of 5 after a reset reach
 * 60 and give Sommeil; reveiller brings the count back to 0.
 */
#include "Veille.h"

#include "EtatZoubiko.h"
#include "Horloge.h"

#include <algorithm>

QString Veille::salutation(const QDateTime &maintenant)
{
    return maintenant.time().hour() >= 18 ? QStringLiteral("Bonsoir") : QStringLiteral("Bonjour");
}

Veille::Effet Veille::tic(EtatZoubiko &etat)
{
    if (etat.visageTemporaireActif)
        return Effet::Aucun;
    etat.motSalutation = salutation(Horloge::courante().maintenant());
    // Asleep, the count goes on.
    m_secondes = std::min(m_secondes + Pas, Plafond);
    return endormi() ? Effet::Sommeil : Effet::Clignement;
}

bool Veille::reveiller()
{
    // Read before the reset, since endormi is worked out from the count.
    const bool etaitEndormi = endormi();
    m_secondes = 0;
    return etaitEndormi;
}

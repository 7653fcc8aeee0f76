/*
 * Steps through a list of paths numbered from 1 and decides at each turn whether to show, close or
 * do nothing. tour() alone moves the index, while pause(), lecture() and arret() change the state
 * that the next turn obeys.
 */
#include "Diaporama.h"

#include "Texte.h"

#include <algorithm>
#include <cmath>

int Diaporama::delai(const QString &secondes)
{
    const double ms = Texte::valeurNumerique(secondes) * 1000;
    if (!std::isfinite(ms) || ms <= 0)
        return 0;
    // The limit is tested on the double, before rounding, so a huge number cannot overflow the
    // int.
    if (ms >= DelaiMax)
        return DelaiMax;
    return int(std::lround(ms));
}

Diaporama::Diaporama(std::function<QString(int)> enregistrement, int delaiMs, bool boucle)
    : m_enregistrement(std::move(enregistrement))
    , m_delai(std::clamp(delaiMs, 0, DelaiMax))
    , m_boucle(boucle)
{
}

Diaporama::Pas Diaporama::tour()
{
    if (m_etat == ArretDemande)
        return { Pas::Fermer, {} };
    if (m_etat == EnPause)
        return { Pas::Rien, {} };
    ++m_index;
    QString chemin = m_enregistrement(m_index);
    // With three records and looping, the fourth turn reads "" at 4 and goes back to 1.
    if (chemin.isEmpty() && m_boucle && m_index > 1) {
        m_index = 1;
        chemin = m_enregistrement(m_index);
    }
    // An empty list closes, looping or not: there is nothing to show.
    if (chemin.isEmpty()) {
        m_etat = ArretDemande;
        return { Pas::Fermer, {} };
    }
    return { Pas::Afficher, chemin };
}

QString Diaporama::suivant() const
{
    // Follows the same wrap rule as tour() without moving the index, so a picture prepared ahead
    // is the one shown.
    if (m_etat != EnCours)
        return QString();
    const QString chemin = m_enregistrement(m_index + 1);
    if (chemin.isEmpty() && m_boucle)
        return m_enregistrement(1);
    return chemin;
}

void Diaporama::pause()
{
    if (m_etat != ArretDemande)
        m_etat = EnPause;
}

bool Diaporama::lecture()
{
    if (m_etat != EnPause)
        return false;
    m_etat = EnCours;
    return true;
}

bool Diaporama::arret()
{
    const bool immediat = m_etat == EnPause;
    m_etat = ArretDemande;
    return immediat;
}

/*
 * Keeps the printer names, the chosen row and the set of bold rows in step through an opening,
 * refreshes and clicks. Rows count from 1 while the name list counts from 0, so row 0 can stand
 * for no choice.
 */
#include "ListeImprimantes.h"

void ListeImprimantes::construire(const QStringList &noms, const QString &courante)
{
    m_noms = noms;
    m_ligne = 0;
    for (int i = 0; i < m_noms.size(); ++i) {
        if (!courante.isEmpty() && m_noms.at(i) == courante)
            m_ligne = i + 1;
    }
    m_grasses.clear();
    if (m_ligne > 0)
        m_grasses.insert(m_ligne);
}

bool ListeImprimantes::actualiser(const QStringList &noms)
{
    // The whole list is compared, not its length: a printer replaced by
    // another must not leave a stale name to print on.
    const bool change = noms != m_noms;
    if (change) {
        // The name must be read before m_noms is replaced, because choisie() looks the row up in
        // the current list.
        const QString pick = choisie();
        m_noms = noms;
        m_ligne = m_noms.isEmpty() ? 0 : 1;
        const int garde = pick.isEmpty() ? -1 : int(m_noms.lastIndexOf(pick));
        if (garde >= 0)
            m_ligne = garde + 1;
    }
    m_grasses.clear();
    if (m_ligne > 0)
        m_grasses.insert(m_ligne);
    return change;
}

bool ListeImprimantes::cliquer(int ligne)
{
    if (texte(ligne).trimmed().isEmpty())
        return false;
    m_ligne = ligne;
    m_grasses.insert(ligne);
    return true;
}

QString ListeImprimantes::texte(int ligne) const
{
    // Row 0 and rows past the end give an empty string.
    return ligne >= 1 && ligne <= m_noms.size() ? m_noms.at(ligne - 1) : QString();
}

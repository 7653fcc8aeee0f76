/*
 * Turns clicks into an offset between 0 and minus the hidden height.
 */
#include "DefilementDoc.h"

#include <cmath>

DefilementDoc::DefilementDoc(int hauteurDoc, int hauteurVisible)
    : m_hauteurDoc(hauteurDoc)
    , m_hauteurVisible(hauteurVisible)
{
}

void DefilementDoc::cliquer()
{
    if (!defilable())
        return;
    if (m_fin) {
        m_decalage = 0;
        m_fin = false;
        return;
    }
    // For 10000 over 4000, pas is 5: clicks give -2000, -4000, -6000, then 0.
    const int pas = m_hauteurDoc / m_hauteurVisible + 3;
    m_decalage -= double(m_hauteurDoc) / pas;
    const int bas = m_hauteurDoc - m_hauteurVisible;
    if (std::abs(m_decalage) >= bas) {
        m_decalage = -bas;
        m_fin = true;
    }
}

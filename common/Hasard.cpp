/*
 * Draws bounded integers from a global source that can be swapped by a pointer it does not own.
 */
#include "Hasard.h"

namespace
{
Hasard *g_remplacant = nullptr;
}

int Hasard::entre(int min, int max)
{
    // bounded() excludes its argument: for 1 to 6 it draws 0 to 5.
    return min + int(m_gen.bounded(quint32(max - min + 1)));
}

Hasard &Hasard::courant()
{
    static Hasard reel;
    return g_remplacant ? *g_remplacant : reel;
}

void Hasard::remplacer(Hasard *hasard)
{
    g_remplacant = hasard;
}

int HasardFixe::entre(int min, int max)
{
    if (!m_values.isEmpty())
        m_last = m_values.takeFirst();
    return std::clamp(m_last, min, max);
}

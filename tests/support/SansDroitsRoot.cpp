/*
 * Reads the thread's capabilities, clears from the effective set the two that bypass file
 * permissions, and restores the saved sets on destruction; the permitted set is untouched, which
 * allows this.
 */
#include "SansDroitsRoot.h"

#include <sys/syscall.h>
#include <unistd.h>

SansDroitsRoot::SansDroitsRoot()
{
    m_entete = { _LINUX_CAPABILITY_VERSION_3, 0 };
    if (::syscall(SYS_capget, &m_entete, m_avant) != 0)
        return;
    __user_cap_data_struct apres[2] = { m_avant[0], m_avant[1] };
    apres[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_actif = ::syscall(SYS_capset, &m_entete, apres) == 0;
}

SansDroitsRoot::~SansDroitsRoot()
{
    if (m_actif)
        ::syscall(SYS_capset, &m_entete, m_avant);
}

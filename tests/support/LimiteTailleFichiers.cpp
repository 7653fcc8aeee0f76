#include "LimiteTailleFichiers.h"

#include <csignal>

LimiteTailleFichiers::LimiteTailleFichiers(rlim_t octets)
{
    // The write fails with its error rather than ending the process.
    m_signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &m_avant) != 0)
        return;
    rlimit limite = m_avant;
    limite.rlim_cur = octets;
    m_active = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

LimiteTailleFichiers::~LimiteTailleFichiers()
{
    if (m_active)
        ::setrlimit(RLIMIT_FSIZE, &m_avant);
    std::signal(SIGXFSZ, m_signalAvant == SIG_ERR ? SIG_DFL : m_signalAvant);
}

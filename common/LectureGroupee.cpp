#include "LectureGroupee.h"

#include <liburing.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace
{
// Valgrind cannot see what the kernel writes through the ring.
bool sousValgrind()
{
    const char *prechargees = std::getenv("LD_PRELOAD");
    return prechargees && std::strstr(prechargees, "vgpreload");
}

// An answer that says the kernel cannot read this way at all.
bool estRefus(int erreur)
{
    return erreur == EINVAL || erreur == EOPNOTSUPP || erreur == ENOSYS || erreur == EPERM || erreur == EACCES;
}
} // namespace

// The ring of one thread, set up at its first group. Once it fails or is
// refused it is closed and never asked again, but the object stays: only
// the thread's end destroys it.
class LectureGroupee::Anneau
{
public:
    Anneau() = default;
    ~Anneau() { fermer(); }
    Anneau(const Anneau &) = delete;
    Anneau &operator=(const Anneau &) = delete;

    bool pret()
    {
        if (m_etat == Etat::Inconnu) {
            // Refused here (seccomp, io_uring_disabled, an old kernel): never asked again.
            const bool ouvert = !sousValgrind() && io_uring_queue_init(MaxPlages, &m_anneau, 0) == 0;
            m_etat = ouvert ? Etat::Pret : Etat::Refuse;
        }
        return m_etat == Etat::Pret;
    }

    void refuser()
    {
        fermer();
        m_etat = Etat::Refuse;
    }

    void permettre()
    {
        if (m_etat == Etat::Refuse)
            m_etat = Etat::Inconnu;
    }

    bool lire(int fd, Plage *plages, int nombre)
    {
        if (nombre < 0 || nombre > MaxPlages)
            return false;
        for (int i = 0; i < nombre; ++i)
            if (plages[i].taille < 0 || plages[i].position < 0)
                return false;
        for (int i = 0; i < nombre; ++i) {
            io_uring_sqe *sqe = io_uring_get_sqe(&m_anneau);
            if (!sqe) {
                // Cannot happen with a drained ring of MaxPlages entries. Nothing
                // was submitted, and what was queued goes with the ring.
                refuser();
                return false;
            }
            plages[i].lus = 0;
            io_uring_prep_read(sqe, fd, plages[i].destination, unsigned(plages[i].taille), quint64(plages[i].position));
            sqe->user_data = quint64(i);
        }
        bool enPanne = false;
        int soumises = 0;
        while (soumises < nombre) {
            const int r = io_uring_submit_and_wait(&m_anneau, unsigned(nombre - soumises));
            if (r == -EINTR)
                continue;
            if (r <= 0) {
                // What was not submitted never reaches the kernel once the ring is closed.
                enPanne = true;
                break;
            }
            soumises += r;
        }
        bool refus = false;
        for (int recues = 0; recues < soumises; ++recues) {
            io_uring_cqe *cqe = suivante(enPanne);
            const quint64 i = cqe->user_data;
            if (i < quint64(nombre)) {
                if (cqe->res < 0 && estRefus(-cqe->res))
                    refus = true;
                plages[i].lus = cqe->res;
            }
            io_uring_cqe_seen(&m_anneau, cqe);
        }
        if (enPanne || refus) {
            refuser();
            return false;
        }
        return true;
    }

private:
    enum class Etat { Inconnu, Pret, Refuse };

    void fermer()
    {
        if (m_etat == Etat::Pret)
            io_uring_queue_exit(&m_anneau);
        m_anneau = {};
        m_etat = Etat::Inconnu;
    }

    // The next read that is back. A read under way writes into its caller's
    // buffer until it ends, so it is always waited for: once a wait fails,
    // by looking at the queue the kernel fills, without the failing call.
    io_uring_cqe *suivante(bool &enPanne)
    {
        for (;;) {
            io_uring_cqe *cqe = nullptr;
            const int r = enPanne ? io_uring_peek_cqe(&m_anneau, &cqe) : io_uring_wait_cqe(&m_anneau, &cqe);
            if (r == 0 && cqe)
                return cqe;
            if (r == -EINTR)
                continue;
            if (enPanne)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            enPanne = true;
        }
    }

    io_uring m_anneau {};
    Etat m_etat = Etat::Inconnu;
};

LectureGroupee::Anneau &LectureGroupee::duFil()
{
    thread_local Anneau anneau;
    return anneau;
}

bool LectureGroupee::possible()
{
    return duFil().pret();
}

void LectureGroupee::permettre(bool oui)
{
    if (oui)
        duFil().permettre();
    else
        duFil().refuser();
}

bool LectureGroupee::lire(int fd, Plage *plages, int nombre)
{
    Anneau &anneau = duFil();
    return anneau.pret() && anneau.lire(fd, plages, nombre);
}

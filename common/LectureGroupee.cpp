#include "LectureGroupee.h"

#include <liburing.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

struct LectureGroupee::Anneau {
    io_uring anneau {};
    std::vector<char> tampon = std::vector<char>(size_t(MaxOctets));
    std::array<int, MaxPlages> debuts {};
    std::array<int, MaxPlages> lus {};
    int nombre = 0;
};

namespace
{
// Valgrind cannot see what the kernel writes through the ring.
bool sousValgrind()
{
    const char *prechargees = std::getenv("LD_PRELOAD");
    return prechargees && std::strstr(prechargees, "vgpreload");
}

thread_local std::unique_ptr<LectureGroupee> t_lecteur;
thread_local bool t_refusee = false;
// Counted across the readers of the thread, so that a new reader never
// repeats the number of a group read by one that is gone.
thread_local quint64 t_groupes = 0;

// An answer that says the kernel cannot read this way at all.
bool estRefus(int erreur)
{
    return erreur == EINVAL || erreur == EOPNOTSUPP || erreur == ENOSYS || erreur == EPERM || erreur == EACCES;
}
} // namespace

LectureGroupee::LectureGroupee()
    : m_anneau(std::make_unique<Anneau>())
{
}

LectureGroupee::~LectureGroupee()
{
    if (m_anneau)
        io_uring_queue_exit(&m_anneau->anneau);
}

LectureGroupee *LectureGroupee::duFil()
{
    if (t_refusee)
        return nullptr;
    if (!t_lecteur) {
        if (sousValgrind()) {
            t_refusee = true;
            return nullptr;
        }
        std::unique_ptr<LectureGroupee> l(new LectureGroupee);
        if (io_uring_queue_init(MaxPlages, &l->m_anneau->anneau, 0) != 0) {
            // Refused here (seccomp, io_uring_disabled, an old kernel): never asked again.
            l->m_anneau.reset();
            t_refusee = true;
            return nullptr;
        }
        t_lecteur = std::move(l);
    }
    return t_lecteur.get();
}

void LectureGroupee::permettre(bool oui)
{
    t_refusee = !oui;
    if (!oui)
        t_lecteur.reset();
}

bool LectureGroupee::lire(int fd, const Plage *plages, int nombre)
{
    Anneau &a = *m_anneau;
    a.nombre = 0;
    m_generation = ++t_groupes;
    if (nombre < 0 || nombre > MaxPlages)
        return false;
    qint64 total = 0;
    for (int i = 0; i < nombre; ++i) {
        if (plages[i].taille < 0 || plages[i].position < 0 || total + plages[i].taille > MaxOctets)
            return false;
        a.debuts[size_t(i)] = int(total);
        a.lus[size_t(i)] = 0;
        total += plages[i].taille;
    }
    for (int i = 0; i < nombre; ++i) {
        io_uring_sqe *sqe = io_uring_get_sqe(&a.anneau);
        if (!sqe) {
            // Cannot happen with a drained ring of MaxPlages entries; give the ring up.
            abandonner(0);
            return false;
        }
        io_uring_prep_read(
            sqe, fd, a.tampon.data() + a.debuts[size_t(i)], unsigned(plages[i].taille), quint64(plages[i].position));
        sqe->user_data = quint64(i);
    }
    int soumises = 0;
    while (soumises < nombre) {
        const int r = io_uring_submit_and_wait(&a.anneau, unsigned(nombre - soumises));
        if (r == -EINTR)
            continue;
        if (r <= 0) {
            // Some reads may stay queued: the ring goes, once the submitted ones are back.
            abandonner(soumises);
            return false;
        }
        soumises += r;
    }
    bool refus = false;
    for (int recues = 0; recues < nombre; ++recues) {
        io_uring_cqe *cqe = suivante();
        if (!cqe)
            return false;
        const quint64 i = cqe->user_data;
        if (i < quint64(nombre)) {
            if (cqe->res < 0 && estRefus(-cqe->res))
                refus = true;
            a.lus[size_t(i)] = cqe->res;
        }
        io_uring_cqe_seen(&a.anneau, cqe);
    }
    if (refus) {
        abandonner(0);
        return false;
    }
    // A read cut short or failed (interrupted, busy) is done again plainly,
    // so that it ends as a plain read would: at the end of the file or on its error.
    for (int i = 0; i < nombre; ++i) {
        int &lus = a.lus[size_t(i)];
        lus = int(completer(
            fd, a.tampon.data() + a.debuts[size_t(i)], plages[i].position, plages[i].taille, std::max(lus, 0)));
    }
    a.nombre = nombre;
    return true;
}

void LectureGroupee::abandonner(int enVol)
{
    for (int recues = 0; recues < enVol; ++recues) {
        io_uring_cqe *cqe = suivante();
        if (!cqe)
            return;
        io_uring_cqe_seen(&m_anneau->anneau, cqe);
    }
    // Nothing is in flight any more: the ring and its queued requests go.
    t_refusee = true;
    t_lecteur.reset();
}

io_uring_cqe *LectureGroupee::suivante()
{
    for (;;) {
        io_uring_cqe *cqe = nullptr;
        const int r = io_uring_wait_cqe(&m_anneau->anneau, &cqe);
        if (r == -EINTR)
            continue;
        if (r >= 0)
            return cqe;
        // Reads may still be under way into the buffer: it is never freed.
        m_anneau.release();
        t_lecteur.release();
        t_refusee = true;
        return nullptr;
    }
}

qint64 LectureGroupee::completer(int fd, char *dest, qint64 position, qint64 taille, qint64 deja)
{
    while (deja < taille) {
        const ssize_t r = ::pread(fd, dest + deja, size_t(taille - deja), position + deja);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        deja += r;
    }
    return deja;
}

QByteArrayView LectureGroupee::resultat(int i) const
{
    const Anneau &a = *m_anneau;
    if (i < 0 || i >= a.nombre)
        return {};
    return QByteArrayView(a.tampon.data() + a.debuts[size_t(i)], a.lus[size_t(i)]);
}

/*
 * Remembers, per base path, the end slot together with a snapshot of the file, and gives it back
 * only if a fresh fstat and the bytes on disk both agree. One mutex guards the table; it is not
 * held while the base is read.
 */
#include "FinRetenue.h"

#include "BaseOuverte.h"
#include "DispositionBase.h"
#include "ParcoursBase.h"

#include <QHash>

#include <mutex>

#include <sys/stat.h>

namespace
{
// Device and inode reveal another file put under the same path; size and nanosecond times reveal a
// change made in place.
struct EtatFichier {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t taille = 0;
    timespec modification {};
    timespec changement {};

    bool operator==(const EtatFichier &o) const
    {
        return dev == o.dev && ino == o.ino && taille == o.taille && modification.tv_sec == o.modification.tv_sec
            && modification.tv_nsec == o.modification.tv_nsec && changement.tv_sec == o.changement.tv_sec
            && changement.tv_nsec == o.changement.tv_nsec;
    }
};

std::optional<EtatFichier> etatFichier(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return EtatFichier { st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim };
}

struct Retenue {
    EtatFichier etat;
    int fin = 0;
};

std::mutex g_verrou;
QHash<QString, Retenue> &retenues()
{
    static QHash<QString, Retenue> fins;
    return fins;
}
} // namespace

void FinRetenue::retenir(const BaseOuverte &base, int fin)
{
    // When fstat fails, the older entry is removed, so no outdated end slot stays under this path.
    const std::optional<EtatFichier> e = etatFichier(base.descripteur());
    const std::lock_guard verrou(g_verrou);
    if (e)
        retenues().insert(base.chemin(), { *e, fin });
    else
        retenues().remove(base.chemin());
}

std::optional<FinRetenue::Fin> FinRetenue::lire(BaseOuverte &base)
{
    Retenue r;
    {
        const std::lock_guard verrou(g_verrou);
        const auto it = retenues().constFind(base.chemin());
        if (it == retenues().constEnd())
            return std::nullopt;
        // Copied out so that the lock is released before the file is touched.
        r = *it;
    }
    const std::optional<EtatFichier> e = etatFichier(base.descripteur());
    if (!e || !(*e == r.etat))
        return std::nullopt;
    // The slot before the end slot too, in the same read.
    const int premier = std::max(r.fin - 1, 0);
    // Records count from 1, byte offsets from 0.
    const qint64 debut = qint64(DispositionBase::Longueur) * (DispositionBase::premierEnregistrement(premier) - 1);
    const qint64 slot = qint64(DispositionBase::Longueur) * Fiche::NombreChamps;
    QByteArray octets;
    if (!base.lire(debut, slot * (r.fin - premier + 1), octets))
        return std::nullopt;
    // With fin 5, slots 4 and 5 were read and the end slot's bytes start one slot in; with fin 0,
    // only slot 0 was read and they start at 0.
    Fin lue { r.fin, e->taille, octets.mid(slot * (r.fin - premier)) };
    if (!ParcoursBase::estFin(lue.emplacement)
        || (r.fin > 0 && ParcoursBase::estFin(octets.first(std::min(slot, octets.size())))))
        return std::nullopt;
    return lue;
}

#include "FinRetenue.h"

#include "ParcoursBase.h"

#include <QFile>
#include <QHash>

#include <mutex>

#include <sys/stat.h>

namespace
{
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

std::optional<EtatFichier> etatFichier(const QString &chemin)
{
    struct stat st;
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0)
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

void FinRetenue::retenir(const QString &chemin, int fin)
{
    const std::optional<EtatFichier> e = etatFichier(chemin);
    const std::lock_guard verrou(g_verrou);
    if (e)
        retenues().insert(chemin, { *e, fin });
    else
        retenues().remove(chemin);
}

std::optional<FinRetenue::Fin> FinRetenue::lire(const QString &chemin)
{
    Retenue r;
    {
        const std::lock_guard verrou(g_verrou);
        const auto it = retenues().constFind(chemin);
        if (it == retenues().constEnd())
            return std::nullopt;
        r = *it;
    }
    const std::optional<EtatFichier> e = etatFichier(chemin);
    if (!e || !(*e == r.etat))
        return std::nullopt;
    const ParcoursBase base(chemin);
    if (!base.estOuvert())
        return std::nullopt;
    Fin lue { r.fin, e->taille, base.emplacement(r.fin) };
    if (!ParcoursBase::estFin(lue.emplacement) || (r.fin > 0 && ParcoursBase::estFin(base.emplacement(r.fin - 1))))
        return std::nullopt;
    return lue;
}

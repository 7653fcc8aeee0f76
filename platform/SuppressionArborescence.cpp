#include "SuppressionArborescence.h"

#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int kIntervalleRappel = 30; // ms between two runs of pending events

struct Entree {
    QByteArray nom;
    unsigned char type;
};

// The entries of an open folder, "." and ".." left out; false when it cannot be read.
bool lire(int fd, std::vector<Entree> &entrees)
{
    const int copie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copie < 0)
        return false;
    DIR *d = ::fdopendir(copie);
    if (!d) {
        ::close(copie);
        return false;
    }
    ::rewinddir(d);
    while (const struct dirent *e = ::readdir(d)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
            continue;
        entrees.push_back({ QByteArray(e->d_name), e->d_type });
    }
    ::closedir(d);
    return true;
}

// A folder of the user's own that lacks a right of its owner gets it back,
// as the attributes are set to normal before a delete.
void rendreNormal(int fd, const struct stat &st)
{
    if (st.st_uid == ::geteuid() && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(fd, (st.st_mode & 07777) | S_IRWXU);
}

bool racineDeMontage(int fd)
{
    struct statx sx {
    };
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &sx) != 0)
        return false;
    return (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}
} // namespace

SuppressionArborescence::SuppressionArborescence(const DossierOuvert &parent, const QString &nom)
    : m_contenuSeulement(false)
    , m_parent(parent.ouvert() ? ::fcntl(parent.descripteur(), F_DUPFD_CLOEXEC, 0) : -1)
    , m_nom(QFile::encodeName(nom))
{
}

SuppressionArborescence::SuppressionArborescence(const DossierOuvert &racine)
    : m_contenuSeulement(true)
    , m_parent(racine.ouvert() ? ::fcntl(racine.descripteur(), F_DUPFD_CLOEXEC, 0) : -1)
{
}

SuppressionArborescence::~SuppressionArborescence()
{
    if (m_cible >= 0)
        ::close(m_cible);
    if (m_parent >= 0)
        ::close(m_parent);
}

int SuppressionArborescence::ouvrir()
{
    if (m_parent < 0)
        return ErreursSysteme::CheminIntrouvable;
    struct stat st {
    };
    if (m_contenuSeulement) {
        // A drive root: it stays, only what it holds goes.
        m_cible = ::openat(m_parent, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } else {
        if (m_nom.isEmpty() || m_nom.contains('/') || m_nom == "." || m_nom == "..")
            return ErreursSysteme::CheminIntrouvable;
        if (::fstatat(m_parent, m_nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return ErreursSysteme::depuisErrno(errno, true);
        if (S_ISLNK(st.st_mode)) {
            // A link to a folder: the link goes, never what it points at.
            m_lien = true;
            m_peripherique = st.st_dev;
            m_inode = st.st_ino;
            return 0;
        }
        if (!S_ISDIR(st.st_mode))
            return ErreursSysteme::CheminIntrouvable;
        m_cible = ::openat(m_parent, m_nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (m_cible < 0)
        return ErreursSysteme::depuisErrno(errno, true);
    if (::fstat(m_cible, &st) != 0)
        return ErreursSysteme::depuisErrno(errno, true);
    struct stat parent {
    };
    if (!m_contenuSeulement
        && (::fstat(m_parent, &parent) != 0 || parent.st_dev != st.st_dev || racineDeMontage(m_cible))) {
        // A volume mounted there: never entered.
        ::close(m_cible);
        m_cible = -1;
        return ErreursSysteme::SurUnAutreLecteur;
    }
    m_peripherique = st.st_dev;
    m_inode = st.st_ino;
    rendreNormal(m_cible, st);
    return 0;
}

void SuppressionArborescence::echec(const QString &relatif, Bilan &bilan, int err)
{
    bilan.bloque = true;
    bilan.dossierBloque = relatif;
    if (err == EROFS || err == EACCES || err == EPERM)
        bilan.refuse = true;
}

bool SuppressionArborescence::encorePresent() const
{
    if (m_contenuSeulement) {
        std::vector<Entree> reste;
        return !lire(m_cible, reste) || !reste.empty();
    }
    struct stat st {
    };
    if (::fstatat(m_parent, m_nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno != ENOENT;
    return st.st_dev == m_peripherique && st.st_ino == m_inode;
}

SuppressionArborescence::Bilan SuppressionArborescence::passe(const Rappel &rappel)
{
    Bilan bilan;
    m_arret = false;
    if (m_lien) {
        if (::unlinkat(m_parent, m_nom.constData(), 0) == 0)
            ++bilan.supprimes;
        else if (errno != ENOENT)
            echec(QString(), bilan, errno);
        bilan.resteQuelqueChose = encorePresent();
        return bilan;
    }
    if (m_cible < 0)
        return bilan;
    m_rappel = &rappel;
    m_horloge.start();
    m_dernierRappel = 0;
    vider(m_cible, 0, QString(), bilan);
    m_rappel = nullptr;
    if (!m_contenuSeulement && !m_arret && encorePresent()) {
        if (::unlinkat(m_parent, m_nom.constData(), AT_REMOVEDIR) == 0)
            ++bilan.supprimes;
        else if (!bilan.bloque)
            echec(QString(), bilan, errno);
    }
    bilan.arretee = m_arret;
    bilan.resteQuelqueChose = encorePresent();
    return bilan;
}

void SuppressionArborescence::rappeler()
{
    m_dernierRappel = m_horloge.elapsed();
    if (m_rappel && *m_rappel && (*m_rappel)())
        m_arret = true;
}

void SuppressionArborescence::vider(int fd, int profondeur, const QString &relatif, Bilan &bilan)
{
    std::vector<Entree> entrees;
    if (!lire(fd, entrees)) {
        echec(relatif, bilan, errno);
        return;
    }
    std::vector<QByteArray> dossiers;
    int faits = 0;
    for (const Entree &e : entrees) {
        unsigned char type = e.type;
        if (type == DT_UNKNOWN) {
            struct stat st {
            };
            if (::fstatat(fd, e.nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone meanwhile
            type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        }
        if (type == DT_DIR) {
            dossiers.push_back(e.nom);
            continue;
        }
        // Files, links (the link itself), and whatever else a folder holds.
        if (::unlinkat(fd, e.nom.constData(), 0) == 0)
            ++bilan.supprimes;
        else if (errno != ENOENT)
            echec(relatif, bilan, errno);
        // A large folder: pending events run now and then while it empties.
        if (++faits % 256 == 0 && m_horloge.elapsed() - m_dernierRappel >= kIntervalleRappel)
            rappeler();
    }
    rappeler();
    if (dossiers.empty())
        return;
    if (profondeur >= ProfondeurMax) {
        echec(relatif, bilan); // deeper folders are never listed
        return;
    }
    std::sort(dossiers.begin(), dossiers.end(), [](const QByteArray &a, const QByteArray &b) {
        return DossierProgramme::lessListing(QFile::decodeName(a), QFile::decodeName(b));
    });
    for (const QByteArray &nom : dossiers) {
        if (m_arret)
            return;
        const QString sous
            = relatif.isEmpty() ? QFile::decodeName(nom) : relatif + QLatin1Char('/') + QFile::decodeName(nom);
        const int enfant = ::openat(fd, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (enfant < 0) {
            if (errno == ENOTDIR || errno == ELOOP) {
                // No longer a folder (a link put in its place): the entry itself goes.
                if (::unlinkat(fd, nom.constData(), 0) == 0)
                    ++bilan.supprimes;
                else
                    echec(relatif, bilan, errno);
            } else if (errno != ENOENT) {
                echec(relatif, bilan, errno);
            }
            continue;
        }
        struct stat st {
        };
        if (::fstat(enfant, &st) != 0 || st.st_dev != m_peripherique || racineDeMontage(enfant)) {
            // Another file system, or a volume mounted here: never entered.
            ::close(enfant);
            echec(relatif, bilan);
            continue;
        }
        rendreNormal(enfant, st);
        vider(enfant, profondeur + 1, sous, bilan);
        ::close(enfant);
        if (m_arret)
            return;
        if (::unlinkat(fd, nom.constData(), AT_REMOVEDIR) == 0)
            ++bilan.supprimes;
        else if (errno != ENOENT && !bilan.bloque)
            echec(sous, bilan, errno);
    }
}

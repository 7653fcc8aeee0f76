/*
 * Deletes a folder tree, or only the content of a drive root, working through open folder
 * descriptors rather than full paths. ouvrir() must succeed first: it opens the target and records
 * its device and inode. Each passe() then removes what it can, depth first, and reports counts,
 * the blocking folder and whether anything remains. A callback run along the way can stop the
 * pass, and links and other mounts are never entered.
 */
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

// A folder of the user's own that lacks a right of its owner gets it back,
// as the attributes are set to normal before a delete.
void rendreNormal(int fd, const struct stat &st)
{
    // Rights are only added, and the special bits are kept: 0555 becomes 0755. Folders of other
    // users are left alone.
    if (st.st_uid == ::geteuid() && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(fd, (st.st_mode & 07777) | S_IRWXU);
}

// A folder of `dossier` opened for reading, never through a link.
DossierOuvert ouvrirSousDossier(const DossierOuvert &dossier, const QByteArray &nom)
{
    // With these flags a link makes the open fail with ENOTDIR or ELOOP, which vider() relies on
    // to spot a replaced folder.
    return DossierOuvert(
        ::openat(dossier.descripteur(), nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}
} // namespace

SuppressionArborescence::SuppressionArborescence(const DossierOuvert &parent, const QString &nom)
    : m_contenuSeulement(false)
    , m_parent(parent.copie())
    , m_nom(DossierOuvert::nomNatif(nom))
{
}

SuppressionArborescence::SuppressionArborescence(const DossierOuvert &racine)
    : m_contenuSeulement(true)
    , m_parent(racine.copie())
{
}

int SuppressionArborescence::ouvrir()
{
    if (!m_parent.ouvert())
        return ErreursSysteme::CheminIntrouvable;
    struct stat st {
    };
    if (m_contenuSeulement) {
        // A drive root: it stays, only what it holds goes.
        m_cible = DossierOuvert(::openat(m_parent.descripteur(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } else {
        if (m_nom.isEmpty())
            return ErreursSysteme::CheminIntrouvable;
        if (::fstatat(m_parent.descripteur(), m_nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return ErreursSysteme::depuisErrno(errno, true);
        if (S_ISLNK(st.st_mode)) {
            // A link to a folder: the link goes, never what it points at.
            m_lien = true;
            // The identity of the link itself, which encorePresent() compares later.
            m_peripherique = st.st_dev;
            m_inode = st.st_ino;
            return 0;
        }
        if (!S_ISDIR(st.st_mode))
            return ErreursSysteme::CheminIntrouvable;
        m_cible = ouvrirSousDossier(m_parent, m_nom);
    }
    if (!m_cible.ouvert())
        return ErreursSysteme::depuisErrno(errno, true);
    if (::fstat(m_cible.descripteur(), &st) != 0)
        return ErreursSysteme::depuisErrno(errno, true);
    // Tested before rendreNormal(), so the rights of a mounted volume's root are not changed.
    if (!m_contenuSeulement && !m_parent.memeMontage(m_cible)) {
        // A volume mounted there: never entered.
        m_cible = DossierOuvert();
        return ErreursSysteme::SurUnAutreLecteur;
    }
    m_peripherique = st.st_dev;
    m_inode = st.st_ino;
    rendreNormal(m_cible.descripteur(), st);
    return 0;
}

void SuppressionArborescence::echec(const QString &relatif, Bilan &bilan, int err)
{
    // Each call overwrites dossierBloque, so the folder reported is that of the last failure
    // recorded.
    bilan.bloque = true;
    bilan.dossierBloque = relatif;
    if (err == EROFS || err == EACCES || err == EPERM)
        bilan.refuse = true;
}

bool SuppressionArborescence::encorePresent() const
{
    if (m_contenuSeulement) {
        std::vector<DossierOuvert::Entree> reste;
        // A listing that fails counts as something left, because emptiness was not shown.
        return !m_cible.entrees(reste) || !reste.empty();
    }
    struct stat st {
    };
    // Only ENOENT proves the entry gone; any other error counts as still present.
    if (::fstatat(m_parent.descripteur(), m_nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno != ENOENT;
    // Another entry that has since taken the same name has a different device or inode and does
    // not count as the target.
    return st.st_dev == m_peripherique && st.st_ino == m_inode;
}

SuppressionArborescence::Bilan SuppressionArborescence::passe(const Rappel &rappel)
{
    Bilan bilan;
    m_arret = false;
    if (m_lien) {
        // Without AT_REMOVEDIR, unlinkat() removes the link and leaves its target untouched. A
        // link already gone is no failure.
        if (::unlinkat(m_parent.descripteur(), m_nom.constData(), 0) == 0)
            ++bilan.supprimes;
        else if (errno != ENOENT)
            echec(QString(), bilan, errno);
        bilan.resteQuelqueChose = encorePresent();
        return bilan;
    }
    if (!m_cible.ouvert())
        return bilan;
    // Points at the caller's object, so it is reset right after vider() and never outlives this
    // call.
    m_rappel = &rappel;
    m_horloge.start();
    m_dernierRappel = 0;
    vider(m_cible, 0, QString(), bilan);
    m_rappel = nullptr;
    // The identity is checked again just before the removal, so a different folder now bearing the
    // name is left in place.
    if (!m_contenuSeulement && !m_arret && encorePresent()) {
        if (::unlinkat(m_parent.descripteur(), m_nom.constData(), AT_REMOVEDIR) == 0)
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
    // True from the callback asks for a stop; an empty callback never stops the pass.
    if (m_rappel && *m_rappel && (*m_rappel)())
        m_arret = true;
}

void SuppressionArborescence::vider(const DossierOuvert &dossier, int profondeur, const QString &relatif, Bilan &bilan)
{
    std::vector<DossierOuvert::Entree> entrees;
    // The whole list is read before anything is removed, so deletions cannot disturb the reading.
    if (!dossier.entrees(entrees)) {
        echec(relatif, bilan, errno);
        return;
    }
    const int fd = dossier.descripteur();
    std::vector<QByteArray> dossiers;
    // Counts the entries tried, so the clock is read only at every 256th: with 1000 files, at 256,
    // 512 and 768, and the callback runs there only if 30 ms have passed.
    int faits = 0;
    for (const DossierOuvert::Entree &e : entrees) {
        unsigned char type = e.type;
        // Some file systems do not report the type in the listing. Only folder or not matters
        // here, so everything else is treated as a file.
        if (type == DT_UNKNOWN) {
            struct stat st {
            };
            if (::fstatat(fd, e.nom.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone meanwhile
            type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        }
        if (type == DT_DIR) {
            // Set aside until the loop ends, so a folder's files go before its subfolders are
            // entered.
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
    // Runs once per folder whatever the time elapsed, so a tree of many small folders also lets
    // events through. A stop takes effect from here on, before the next subfolder.
    rappeler();
    if (dossiers.empty())
        return;
    // The target is depth 0. At the limit, a folder's files have already been removed, but its
    // subfolders stay and are reported as blocking.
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
        const DossierOuvert enfant = ouvrirSousDossier(dossier, nom);
        if (!enfant.ouvert()) {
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
        // A mount is reported under the folder that holds it, and the rest of the list is still
        // handled.
        if (::fstat(enfant.descripteur(), &st) != 0 || !dossier.memeMontage(enfant)) {
            // Another file system, or a volume mounted here: never entered.
            echec(relatif, bilan);
            continue;
        }
        // Removing entries needs write and search rights on the folder that holds them, so they
        // are restored before descending.
        rendreNormal(enfant.descripteur(), st);
        vider(enfant, profondeur + 1, sous, bilan);
        // After a stop the subfolder may still hold entries; trying to remove it would record a
        // failure that is only the interruption.
        if (m_arret)
            return;
        // Once something has blocked the pass, a folder that cannot be removed is usually just not
        // empty. Its failure is not recorded, so dossierBloque keeps pointing at the cause rather
        // than at a folder above it.
        if (::unlinkat(fd, nom.constData(), AT_REMOVEDIR) == 0)
            ++bilan.supprimes;
        else if (errno != ENOENT && !bilan.bloque)
            echec(sous, bilan, errno);
    }
}

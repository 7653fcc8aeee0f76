/*
 * Walks a folder tree depth first and reports folders and matching files through callbacks.
 * parcourir opens the start folder, rejects pseudo file systems and notes the device number, then
 * hands the descriptor to a recursive walker. For each folder the walker reads all names, sorts
 * them, reports the files and only then descends. Subfolders are opened relative to their parent's
 * descriptor, and a stop request unwinds through a flag shared by all levels.
 */
#include "ParcoursDossiers.h"

#include "CheminWindows.h"
#include "DossierProgramme.h"
#include "MotifsFichiers.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace
{
class Parcours
{
public:
    // Keeps references to the filter and the callbacks, so both must outlive the walk. With
    // profondeurMax 0 only the start folder is examined; with 1, its direct subfolders too.
    Parcours(const MotifsFichiers &motifs, int profondeurMax, const ParcoursDossiers::Rappels &rappels, dev_t dev)
        : m_motifs(motifs)
        , m_max(profondeurMax)
        , m_rappels(rappels)
        , m_dev(dev)
    {
    }

    // Examines the folder open at fd, then walks its subfolders.
    void examiner(int fd, const QString &dossier, int profondeur)
    {
        if (m_rappels.dossier)
            m_rappels.dossier(dossier);
        // closedir closes the descriptor it was given, so the listing works on a duplicate; fd
        // stays usable for fstatat and openat below, and the caller remains the one who closes it.
        const int copie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        DIR *d = copie < 0 ? nullptr : ::fdopendir(copie);
        if (!d) {
            if (copie >= 0)
                ::close(copie);
            return; // a folder that cannot be read yields nothing
        }
        QStringList fichiers;
        QStringList dossiers;
        while (const struct dirent *e = ::readdir(d)) {
            if (e->d_name[0] == '.')
                continue; // hidden names, "." and ".."
            // Some file systems do not fill in d_type and report DT_UNKNOWN; fstatat then supplies
            // the type.
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN || type == DT_LNK) {
                // A link counts only as a file it leads to; a folder is never
                // entered through one.
                struct stat st {
                };
                if (::fstatat(fd, e->d_name, &st, type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                // A link to a folder ends as DT_UNKNOWN here and is skipped by both branches
                // below.
                type = S_ISREG(st.st_mode) ? DT_REG : (S_ISDIR(st.st_mode) && type != DT_LNK ? DT_DIR : DT_UNKNOWN);
            }
            if (type == DT_REG) {
                // Wraps the entry's own buffer without copying it, so octets is valid only until
                // the next readdir; decodeName makes the string that is kept.
                const QByteArray octets = QByteArray::fromRawData(e->d_name, qsizetype(::strlen(e->d_name)));
                // The byte test spares most unwanted names the decoding; accepte still has the
                // final word on those that pass.
                if (!m_motifs.peutAccepter(octets))
                    continue;
                const QString nom = QFile::decodeName(octets);
                if (m_motifs.accepte(nom) && CheminWindows::nomRepresentable(nom))
                    fichiers.append(nom);
            } else if (type == DT_DIR && profondeur < m_max) {
                const QString nom = QFile::decodeName(e->d_name);
                if (CheminWindows::nomRepresentable(nom))
                    dossiers.append(nom);
            }
        }
        ::closedir(d);

        // readdir gives no useful order, so names are collected first and reported once sorted.
        std::sort(fichiers.begin(), fichiers.end(), DossierProgramme::lessListing);
        for (const QString &nom : std::as_const(fichiers)) {
            if (CheminWindows::joindre(dossier, nom).size() <= CheminWindows::LongueurMax && m_rappels.fichier)
                m_rappels.fichier(dossier, nom);
        }
        std::sort(dossiers.begin(), dossiers.end(), DossierProgramme::lessListing);
        for (const QString &nom : std::as_const(dossiers)) {
            // Asked before each subfolder, not between files: the files of the folder in progress
            // are all reported before a stop takes effect.
            if (m_arret || (m_rappels.continuer && !m_rappels.continuer())) {
                m_arret = true;
                return;
            }
            const QString sous = CheminWindows::joindre(dossier, nom);
            if (sous.size() > CheminWindows::LongueurMax)
                continue;
            // O_NOFOLLOW makes the open fail if a link has taken the folder's name since it was
            // listed.
            const int enfant
                = ::openat(fd, QFile::encodeName(nom).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (enfant < 0)
                continue;
            struct stat st {
            };
            // A different device number means another file system is mounted there, which is left
            // out. The child descriptor stays open during the recursion, so the walk holds one
            // more for each level.
            if (::fstat(enfant, &st) == 0 && st.st_dev == m_dev)
                examiner(enfant, sous, profondeur + 1);
            ::close(enfant);
            // A stop raised deeper down ends this level too, after the child descriptor is closed.
            if (m_arret)
                return;
        }
    }

private:
    const MotifsFichiers &m_motifs;
    int m_max;
    const ParcoursDossiers::Rappels &m_rappels;
    dev_t m_dev;
    bool m_arret = false;
};
} // namespace

bool ParcoursDossiers::estPseudo(long type)
{
    switch (type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case HUGETLBFS_MAGIC:
    case 0x19800202: // mqueue
    case BINFMTFS_MAGIC:
    case SELINUX_MAGIC:
    case NSFS_MAGIC:
    case 0x62656570: // configfs
    case 0x65735543: // fusectl
        return true;
    default:
        return false;
    }
}

void ParcoursDossiers::parcourir(
    const QString &depart, const QString &motifs, int profondeurMax, const Rappels &rappels)
{
    const QString natif = CheminWindows::versNatif(depart);
    if (natif.isEmpty())
        return;
    const int fd = ::open(QFile::encodeName(natif).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct statfs sf {
    };
    struct stat st {
    };
    // Checked on the open descriptor, so the answers concern the very folder that is walked.
    // Testing the start alone is enough, since the walker stays on its device. If either query
    // fails, nothing is walked.
    if (::fstatfs(fd, &sf) == 0 && !estPseudo(long(sf.f_type)) && ::fstat(fd, &st) == 0) {
        const MotifsFichiers filtre(motifs);
        Parcours p(filtre, profondeurMax, rappels, st.st_dev);
        p.examiner(fd, CheminWindows::normaliser(depart), 0);
    }
    ::close(fd);
}

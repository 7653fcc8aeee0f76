/*
 * Holds a folder by its descriptor and looks up, lists and enters what lies in it by single names
 * relative to that descriptor. The descriptor stays on the same folder even when something above
 * it is renamed or replaced. nomNatif filters a name before it reaches the system, so ".." cannot
 * lead out. sousDossier enters through openat2, or through a checked walk once openat2 was
 * refused; that choice is one atomic flag shared by all the objects. The look-ups that ignore
 * letter case try the exact name first and read the listing only when it is missing.
 */
#include "DossierOuvert.h"

#include "ErreursSysteme.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Whether openat2 is tried: off once the kernel (or a filter in front of it)
// refused it, or for a test.
std::atomic<bool> g_openat2 { true };

// closedir also closes the descriptor given to fdopendir, so that one must not be closed
// separately.
struct DirFerme {
    void operator()(DIR *d) const { ::closedir(d); }
};

bool identite(int fd, struct statx &sx)
{
    // The empty name with AT_EMPTY_PATH asks about the descriptor itself. A kernel may leave out
    // the mount number, which stx_mask then tells.
    return ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_MNT_ID, &sx) == 0;
}

// A step refused by openat2: a link (ELOOP under RESOLVE_NO_SYMLINKS) or a
// mount crossed (EXDEV) have their own numbers.
int erreurEtape(int err)
{
    if (err == ELOOP)
        return ErreursSysteme::AtteintParUnLien;
    if (err == EXDEV)
        return ErreursSysteme::SurUnAutreLecteur;
    return ErreursSysteme::depuisErrno(err, true);
}
} // namespace

DossierOuvert::DossierOuvert(int fd)
    : m_fd(fd)
{
}

DossierOuvert::~DossierOuvert()
{
    fermer();
}

DossierOuvert::DossierOuvert(DossierOuvert &&autre) noexcept
    : m_fd(std::exchange(autre.m_fd, -1))
{
}

DossierOuvert &DossierOuvert::operator=(DossierOuvert &&autre) noexcept
{
    // Without this test, a self-assignment would close the very descriptor it is about to keep.
    if (this != &autre) {
        fermer();
        m_fd = std::exchange(autre.m_fd, -1);
    }
    return *this;
}

void DossierOuvert::fermer()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Reset so that a second call cannot close a number the system has since given to another
    // file.
    m_fd = -1;
}

void DossierOuvert::utiliserOpenat2(bool oui)
{
    g_openat2 = oui;
}

int DossierOuvert::ouvrir(const QString &natif, DossierOuvert &dossier)
{
    dossier = DossierOuvert();
    if (natif.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    // O_PATH needs no right to read the folder, so success here does not mean that it can be
    // listed.
    const int fd = ::open(QFile::encodeName(natif).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return ErreursSysteme::depuisErrno(errno, true);
    dossier = DossierOuvert(fd);
    return 0;
}

DossierOuvert DossierOuvert::copie() const
{
    // The copy is closed on exec too, which a plain dup would not keep. A failure gives -1, hence
    // an object that is not open.
    return DossierOuvert(m_fd >= 0 ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1);
}

QByteArray DossierOuvert::nomNatif(const QString &nom)
{
    const QByteArray n = QFile::encodeName(nom);
    if (n.isEmpty() || n.contains('/') || n == "." || n == "..")
        return QByteArray();
    return n;
}

bool DossierOuvert::memeMontage(const DossierOuvert &sous) const
{
    struct statx p {
    };
    struct statx e {
    };
    // What cannot be examined counts as another mount.
    if (m_fd < 0 || sous.m_fd < 0 || !identite(m_fd, p) || !identite(sous.m_fd, e))
        return false;
    if (p.stx_dev_major != e.stx_dev_major || p.stx_dev_minor != e.stx_dev_minor)
        return false;
    // A bind mount of the same file system has the same device numbers, so the test above cannot
    // see it. The masks tell whether the kernel reports these facts at all.
    if ((e.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (e.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return false;
    if ((p.stx_mask & STATX_MNT_ID) && (e.stx_mask & STATX_MNT_ID) && p.stx_mnt_id != e.stx_mnt_id)
        return false;
    return true;
}

int DossierOuvert::sousDossier(const QString &nom, DossierOuvert &sous, bool suivreLiens) const
{
    sous = DossierOuvert();
    const QByteArray n = nomNatif(nom);
    if (m_fd < 0 || n.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    if (suivreLiens) {
        const int fd = ::openat(m_fd, n.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return ErreursSysteme::depuisErrno(errno, true);
        sous = DossierOuvert(fd);
        return 0;
    }
    // The kernel checks for links and mounts in the same act as the opening, so nothing can be
    // swapped in between.
    if (g_openat2) {
        struct open_how maniere {
        };
        maniere.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        maniere.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, m_fd, n.constData(), &maniere, sizeof maniere);
        if (fd >= 0) {
            sous = DossierOuvert(int(fd));
            return 0;
        }
        const int err = errno;
        // Not offered here (an older kernel, or a filter that refuses it):
        // the walk below, from now on.
        if (err != ENOSYS && err != EPERM && err != EINVAL && err != E2BIG)
            return erreurEtape(err);
        g_openat2 = false;
    }
    struct stat st {
    };
    // Looked at first because the opening below fails with ENOTDIR for a link and for a file
    // alike, and the two have different answers.
    if (::fstatat(m_fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return ErreursSysteme::depuisErrno(errno, true);
    if (S_ISLNK(st.st_mode))
        return ErreursSysteme::AtteintParUnLien;
    if (!S_ISDIR(st.st_mode))
        return ErreursSysteme::CheminIntrouvable;
    // The name may have changed since it was looked at, so O_NOFOLLOW still refuses a link.
    const int fd = ::openat(m_fd, n.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link put in its place meanwhile.
        const int err = errno;
        return err == ENOTDIR || err == ELOOP ? int(ErreursSysteme::AtteintParUnLien)
                                              : ErreursSysteme::depuisErrno(err, true);
    }
    // d owns the descriptor from here, so a refused mount is closed on return and sous stays not
    // open.
    DossierOuvert d(fd);
    if (!memeMontage(d))
        return ErreursSysteme::SurUnAutreLecteur;
    sous = std::move(d);
    return 0;
}

int DossierOuvert::verifierLecture() const
{
    if (m_fd < 0)
        return ErreursSysteme::CheminIntrouvable;
    // A real opening for reading is what tests the right to read; an O_PATH descriptor proves
    // nothing about it.
    const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return ErreursSysteme::depuisErrno(errno, true);
    ::close(fd);
    return 0;
}

DossierOuvert::Nature DossierOuvert::nature(const QString &nom, bool suivreLien) const
{
    const QByteArray n = nomNatif(nom);
    struct stat st {
    };
    if (m_fd < 0 || n.isEmpty())
        return Nature::Absente;
    // Only a name known to be missing is Absente. Another failure, such as a refused access, gives
    // Autre, so the name is not taken for free. A followed link without a target is Absente.
    if (::fstatat(m_fd, n.constData(), &st, suivreLien ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Nature::Absente : Nature::Autre;
    if (S_ISLNK(st.st_mode))
        return Nature::Lien;
    if (S_ISREG(st.st_mode))
        return Nature::Fichier;
    return S_ISDIR(st.st_mode) ? Nature::Dossier : Nature::Autre;
}

qint64 DossierOuvert::taille(const QString &nom) const
{
    const QByteArray n = nomNatif(nom);
    struct stat st {
    };
    // An empty file gives 0, which -1 keeps apart from a missing name, a link or a folder.
    if (m_fd < 0 || n.isEmpty() || ::fstatat(m_fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(st.st_mode))
        return -1;
    return qint64(st.st_size);
}

QString DossierOuvert::entree(const QString &nom) const
{
    return Index(*this).entree(nom);
}

QString DossierOuvert::homonyme(const QString &nom) const
{
    if (nature(nom) != Nature::Absente)
        return nom;
    // The names come sorted, so the answer does not depend on the order of the listing: with
    // "Readme" and "README" present, "readme" gives "README".
    for (const QString &n : noms())
        if (n.compare(nom, Qt::CaseInsensitive) == 0)
            return n;
    return nom;
}

// Only a reference is kept: the folder must outlive its index.
DossierOuvert::Index::Index(const DossierOuvert &dossier)
    : m_dossier(dossier)
{
}

QString DossierOuvert::Index::entree(const QString &nom)
{
    // The exact name is asked of the disk at each call, even after the listing was read.
    if (m_dossier.nature(nom) != Nature::Absente)
        return nom;
    if (!m_lu) {
        // Set before the reading, so a folder that cannot be read is not tried again for each
        // name.
        m_lu = true;
        m_noms = NomsParCasse(m_dossier.noms());
    }
    const QString trouve = m_noms.trouver(nom);
    return trouve.isEmpty() ? nom : trouve;
}

void DossierOuvert::Index::ajouter(const QString &nom)
{
    if (m_lu) // else read with the rest when first needed
        m_noms.ajouter(nom);
}

QStringList DossierOuvert::noms() const
{
    QStringList out;
    std::vector<Entree> lues;
    // A folder that cannot be read gives an empty list, the same as an empty folder.
    entrees(lues);
    out.reserve(qsizetype(lues.size()));
    for (const Entree &e : lues)
        out << QFile::decodeName(e.nom);
    out.sort();
    return out;
}

bool DossierOuvert::entrees(std::vector<Entree> &entrees) const
{
    entrees.clear();
    // A descriptor that only names the folder cannot be read: the folder
    // itself is opened through it.
    const int mode = m_fd < 0 ? -1 : ::fcntl(m_fd, F_GETFL);
    if (mode == -1)
        return false;
    const int fd
        = (mode & O_PATH) ? ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return false;
    std::unique_ptr<DIR, DirFerme> rep(::fdopendir(fd));
    // fdopendir takes the descriptor over only when it succeeds, so on failure it is still to be
    // closed here.
    if (!rep) {
        ::close(fd);
        return false;
    }
    // A second descriptor shares its place in the listing with the first.
    ::rewinddir(rep.get());
    while (const struct dirent *e = ::readdir(rep.get())) {
        // Only "." and ".." are passed over; ".x" and "..x" are kept.
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
            continue;
        entrees.push_back({ QByteArray(e->d_name), e->d_type });
    }
    return true;
}

bool DossierOuvert::present() const
{
    struct stat st {
    };
    // A deleted folder still answers fstat through an open descriptor, but with no links left.
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_nlink > 0;
}

bool DossierOuvert::contient(const QString &natif) const
{
    struct stat moi {
    };
    if (m_fd < 0 || ::fstat(m_fd, &moi) != 0)
        return false;
    // Links are resolved first, so the ancestors are the real ones. A path that does not exist
    // comes out empty and gives false.
    QString c = QFileInfo(natif).canonicalFilePath();
    while (!c.isEmpty()) {
        struct stat st {
        };
        // Device and inode are compared rather than text: "/a/b" is tried as "/a/b", "/a", then
        // "/", and the first match ends the climb.
        if (::stat(QFile::encodeName(c).constData(), &st) == 0 && st.st_dev == moi.st_dev && st.st_ino == moi.st_ino)
            return true;
        if (c == QLatin1String("/"))
            return false;
        c = QFileInfo(c).path();
    }
    return false;
}

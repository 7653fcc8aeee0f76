#include "FichierOrdinaire.h"

#include <QFile>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Why a file of this kind is not opened; 0 for a regular file.
int refus(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return 0;
    if (S_ISLNK(st.st_mode))
        return ELOOP;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return FichierOrdinaire::PasOrdinaire;
}

// A descriptor opened without waiting: kept, blocking again, only when it
// holds a regular file (and, when `attendu` is given, that very file).
int garder(int fd, const struct stat *attendu = nullptr)
{
    struct stat st;
    int err = ::fstat(fd, &st) != 0 ? errno : refus(st);
    if (!err && attendu && (st.st_dev != attendu->st_dev || st.st_ino != attendu->st_ino))
        err = ENOENT; // another file took the name meanwhile
    if (err) {
        ::close(fd);
        errno = err;
        return -1;
    }
    const int etat = ::fcntl(fd, F_GETFL);
    if (etat >= 0 && (etat & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, etat & ~O_NONBLOCK);
    return fd;
}
} // namespace

int FichierOrdinaire::ouvrir(int dossier, const char *nom, int drapeaux, mode_t mode)
{
    const int suivre = drapeaux & O_NOFOLLOW;
    const int acces = drapeaux & (O_ACCMODE | O_APPEND);
    const int chemin = ::openat(dossier, nom, O_PATH | O_CLOEXEC | suivre);
    if (chemin < 0) {
        if (errno != ENOENT || !(drapeaux & O_CREAT))
            return -1;
        // Missing: made and opened in one step. Should something else take
        // the name just then, the open does not wait for it and it is refused.
        const int fd = ::openat(dossier, nom,
            acces | (drapeaux & (O_CREAT | O_EXCL | O_TRUNC)) | suivre | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
        return fd < 0 ? -1 : garder(fd);
    }
    struct stat st;
    int err = ::fstat(chemin, &st) != 0 ? errno : refus(st);
    if (!err && (drapeaux & O_CREAT) && (drapeaux & O_EXCL))
        err = EEXIST;
    if (err) {
        ::close(chemin);
        errno = err;
        return -1;
    }
    // The file checked, opened through the descriptor that holds it.
    char lien[32];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", chemin);
    int fd = ::open(lien, acces | (drapeaux & O_TRUNC) | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Without /proc: the name opened again without waiting, kept only
        // when it still is the file checked, and only then emptied.
        fd = ::openat(dossier, nom, acces | suivre | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0)
            fd = garder(fd, &st);
        if (fd >= 0 && (drapeaux & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
            err = errno;
            ::close(fd);
            fd = -1;
            errno = err;
        }
    }
    err = errno;
    ::close(chemin);
    errno = err;
    return fd;
}

int FichierOrdinaire::ouvrir(const QString &chemin, int drapeaux)
{
    const QByteArray natif = QFile::encodeName(chemin);
    if (natif.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    return ouvrir(AT_FDCWD, natif.constData(), drapeaux);
}

int FichierOrdinaire::ouvrir(QFile &fichier, QIODevice::OpenMode mode)
{
    fichier.close();
    Q_ASSERT(mode == QIODevice::ReadOnly || mode == QIODevice::ReadWrite);
    const int fd = ouvrir(fichier.fileName(), mode & QIODevice::WriteOnly ? O_RDWR | O_CREAT : O_RDONLY);
    if (fd < 0)
        return errno;
    if (!fichier.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return EIO;
    }
    return 0;
}

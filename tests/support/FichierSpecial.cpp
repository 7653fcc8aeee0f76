/*
 * Makes and recognises pipes, devices and sockets under a given path. creer frees the name, then
 * makes the file with the call for its kind and returns an error text, empty on success; est looks
 * at the path later to tell whether that kind of file is still there.
 */
#include "FichierSpecial.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

QString FichierSpecial::nom(Genre genre)
{
    switch (genre) {
    case Tube:
        return QStringLiteral("tube");
    case Peripherique:
        return QStringLiteral("peripherique");
    case Prise:
        return QStringLiteral("prise");
    }
    return {};
}

QString FichierSpecial::creer(const QString &chemin, Genre genre)
{
    const QByteArray c = QFile::encodeName(chemin);
    // The name must be free, as mkfifo, mknod and bind refuse one in use. A failure further down
    // leaves nothing under it.
    if (::unlink(c.constData()) != 0 && errno != ENOENT)
        return QStringLiteral("%1 cannot be removed: %2").arg(chemin, QString::fromLocal8Bit(std::strerror(errno)));
    int r = -1;
    if (genre == Tube) {
        r = ::mkfifo(c.constData(), 0644);
    } else if (genre == Peripherique) {
        if (::geteuid() != 0)
            return QStringLiteral("making a device needs root");
        r = ::mknod(c.constData(), S_IFCHR | 0644, makedev(1, 3));
    } else {
        sockaddr_un adresse {};
        adresse.sun_family = AF_UNIX;
        // The path must leave room for a final zero in sun_path.
        if (size_t(c.size()) >= sizeof adresse.sun_path)
            return QStringLiteral("%1 is too long for a socket").arg(chemin);
        std::memcpy(adresse.sun_path, c.constData(), size_t(c.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        r = ::bind(s, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse);
        // close may change errno, which the return below reads. The name stays on disk after the
        // socket is closed.
        const int err = errno;
        ::close(s);
        errno = err;
    }
    return r == 0 ? QString() : QString::fromLocal8Bit(std::strerror(errno));
}

bool FichierSpecial::est(const QString &chemin, Genre genre)
{
    struct stat st;
    // lstat does not follow links, so a link to a pipe is not taken for one.
    if (::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return false;
    switch (genre) {
    case Tube:
        return S_ISFIFO(st.st_mode);
    case Peripherique:
        return S_ISCHR(st.st_mode);
    case Prise:
        return S_ISSOCK(st.st_mode);
    }
    return false;
}

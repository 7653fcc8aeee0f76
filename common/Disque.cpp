#include "Disque.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

int Disque::synchroniser(const QString &chemin)
{
    // Never waits on a pipe put under the name meanwhile.
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return r;
}

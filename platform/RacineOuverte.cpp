#include "RacineOuverte.h"

#include "CheminWindows.h"

#include <QFile>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

RacineOuverte::RacineOuverte(int fd, QChar lettre, const QString &racine)
    : m_fd(fd)
    , m_lettre(lettre)
{
    // /proc/self/fd/N leads to the folder the descriptor holds, on its own
    // mount. Without /proc, the mount point (checked just before) stands in.
    const QString parDescripteur = QStringLiteral("/proc/self/fd/%1").arg(fd);
    struct stat viaChemin {
    };
    struct stat ouvert {
    };
    const bool procUtilisable = ::stat(QFile::encodeName(parDescripteur).constData(), &viaChemin) == 0
        && ::fstat(fd, &ouvert) == 0 && viaChemin.st_dev == ouvert.st_dev && viaChemin.st_ino == ouvert.st_ino;
    m_chemin = procUtilisable ? parDescripteur : racine;
}

RacineOuverte::~RacineOuverte()
{
    fermer();
}

RacineOuverte::RacineOuverte(RacineOuverte &&autre) noexcept
    : m_fd(std::exchange(autre.m_fd, -1))
    , m_lettre(std::exchange(autre.m_lettre, QChar()))
    , m_chemin(std::exchange(autre.m_chemin, QString()))
{
}

RacineOuverte &RacineOuverte::operator=(RacineOuverte &&autre) noexcept
{
    if (this != &autre) {
        fermer();
        m_fd = std::exchange(autre.m_fd, -1);
        m_lettre = std::exchange(autre.m_lettre, QChar());
        m_chemin = std::exchange(autre.m_chemin, QString());
    }
    return *this;
}

void RacineOuverte::fermer()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_chemin.clear();
}

QString RacineOuverte::natif(const QString &cheminWindows) const
{
    if (m_fd < 0 || CheminWindows::lecteur(cheminWindows) != QString(m_lettre) + QLatin1Char(':'))
        return QString();
    return CheminWindows::natifSous(m_chemin, cheminWindows);
}

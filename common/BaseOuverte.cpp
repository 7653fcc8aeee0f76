/*
 * Holds one descriptor on a base file for the life of the object and keeps the text of a failed
 * step for erreur(). A caller checks estOuverte() first, because the constructor reports failure
 * only through that state and the text. Changes go either in place, through ecrire and retailler
 * followed by synchroniser, or through remplacer, which renames a finished copy over the path.
 * After a successful remplacer the descriptor still refers to the old file, so estEnPlace() turns
 * false and later writes would miss the new base.
 */
#include "BaseOuverte.h"

#include "Disque.h"
#include "FichierOrdinaire.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString lecture()
{
    return QStringLiteral("Impossible de lire la base de données : ");
}

// All of `octets` at `position` of `fd`; 0 or the errno.
int ecrireA(int fd, qint64 position, const QByteArray &octets)
{
    qint64 fait = 0;
    // pwrite may take only part of the bytes: if 1000 of 1500 go through, the next turn writes the
    // remaining 500 at position + 1000.
    while (fait < octets.size()) {
        const ssize_t r = ::pwrite(fd, octets.constData() + fait, size_t(octets.size() - fait), position + fait);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return errno;
        // Counted as a full disk, since retrying a write that makes no progress could loop
        // forever.
        if (r == 0)
            return ENOSPC;
        fait += r;
    }
    return 0;
}

// Guards the pending action, which is shared by all the instances.
std::mutex g_verrou;
std::function<void()> &actionEnAttente()
{
    static std::function<void()> action;
    return action;
}
} // namespace

BaseOuverte::BaseOuverte(const QString &chemin)
    : m_chemin(chemin)
{
    const QByteArray natif = QFile::encodeName(chemin);
    if (natif.isEmpty()) {
        m_erreur = texteIntrouvable();
        return;
    }
    // Never created; a pipe or a device put in its place is refused, never waited on.
    const int fd = FichierOrdinaire::ouvrir(AT_FDCWD, natif.constData(), O_RDWR);
    if (fd < 0) {
        // A folder or a special file reads as a missing base; other errors, such as a refused
        // permission, keep the system's reason.
        if (errno == ENOENT || errno == EISDIR || errno == FichierOrdinaire::PasOrdinaire)
            m_erreur = texteIntrouvable();
        else
            m_erreur = texteEcritureImpossible(qt_error_string(errno));
        return;
    }
    m_fd = fd;
}

QString BaseOuverte::texteIntrouvable()
{
    return QStringLiteral("Cette base de données est introuvable.");
}

QString BaseOuverte::texteEcritureImpossible(const QString &detail)
{
    return QStringLiteral("Impossible d'écrire dans la base de données : ") + detail;
}

BaseOuverte::~BaseOuverte()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void BaseOuverte::echec(const QString &debut, int erreur)
{
    m_erreur = debut + qt_error_string(erreur);
}

bool BaseOuverte::lire(qint64 position, qint64 taille, QByteArray &octets)
{
    // Sized for the full request so that pread can fill it directly, then cut to what was really
    // read; at or past the end of the file that leaves it empty, with true returned.
    octets.resize(taille);
    qint64 lu = 0;
    while (lu < taille) {
        const ssize_t r = ::pread(m_fd, octets.data() + lu, size_t(taille - lu), position + lu);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            echec(lecture(), errno);
            octets.clear();
            return false;
        }
        if (r == 0)
            break;
        lu += r;
    }
    octets.truncate(lu);
    return true;
}

bool BaseOuverte::lireTout(QByteArray &octets)
{
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
        echec(lecture(), errno);
        return false;
    }
    // Up to the end, also when the file grew since.
    octets.clear();
    // One byte more than the size, so an unchanged file ends in a single short read: 100000 bytes
    // are asked for as 100001, and getting 100000 stops the loop. Small files use 65536.
    const qint64 bloc = std::max<qint64>(st.st_size + 1, 1 << 16);
    for (;;) {
        QByteArray suite;
        if (!lire(octets.size(), bloc, suite))
            return false;
        octets += suite;
        if (suite.size() < bloc)
            return true;
    }
}

bool BaseOuverte::ecrire(qint64 position, const QByteArray &octets)
{
    intrusion();
    if (const int e = ecrireA(m_fd, position, octets)) {
        m_erreur = texteEcritureImpossible(qt_error_string(e));
        return false;
    }
    return true;
}

bool BaseOuverte::retailler(qint64 taille)
{
    int r;
    do
        r = ::ftruncate(m_fd, taille);
    while (r != 0 && errno == EINTR);
    if (r != 0)
        m_erreur = texteEcritureImpossible(qt_error_string(errno));
    return r == 0;
}

bool BaseOuverte::synchroniser()
{
    if (::fdatasync(m_fd) != 0) {
        m_erreur = texteEcritureImpossible(qt_error_string(errno));
        return false;
    }
    return true;
}

bool BaseOuverte::estEnPlace() const
{
    struct stat ici;
    struct stat la;
    // The numbers are compared rather than the path, because a file renamed over the base has the
    // same name but another inode.
    return m_fd >= 0 && ::fstat(m_fd, &ici) == 0 && ::stat(QFile::encodeName(m_chemin).constData(), &la) == 0
        && ici.st_dev == la.st_dev && ici.st_ino == la.st_ino;
}

BaseOuverte::Remplacement BaseOuverte::remplacer(const QByteArray &lu, const QByteArray &contenu)
{
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
        m_erreur = texteEcritureImpossible(qt_error_string(errno));
        return Remplacement::Echec;
    }
    // Placed beside the base so that the rename stays within one file system; mkostemp puts the
    // real name into this buffer, which the later unlink and rename use.
    QByteArray nom = QFile::encodeName(m_chemin) + ".XXXXXX";
    const int fd = ::mkostemp(nom.data(), O_CLOEXEC);
    if (fd < 0) {
        m_erreur = texteEcritureImpossible(qt_error_string(errno));
        return Remplacement::Echec;
    }
    // The new base keeps the permissions of the old one.
    int e = ::fchmod(fd, st.st_mode & 07777) == 0 ? 0 : errno;
    if (e == 0)
        e = ecrireA(fd, 0, contenu);
    if (e == 0 && ::fsync(fd) != 0)
        e = errno;
    // The descriptor is closed in every case, but an earlier error is the one reported.
    if (::close(fd) != 0 && e == 0)
        e = errno;
    const auto abandonner = [&nom] { ::unlink(nom.constData()); };
    if (e != 0) {
        abandonner();
        m_erreur = texteEcritureImpossible(qt_error_string(e));
        return Remplacement::Echec;
    }

    intrusion();
    // Read again last: the file must still be the one read, as it was read,
    // and still at its name. What another program writes or puts in place
    // between this look and the rename below is lost (a few microseconds).
    QByteArray maintenant;
    if (!lireTout(maintenant)) {
        abandonner();
        return Remplacement::Echec;
    }
    // The content alone is not enough: an identical file put at the path would pass the first test
    // and fail the second.
    if (maintenant != lu || !estEnPlace()) {
        abandonner();
        return Remplacement::Change;
    }
    if (::rename(nom.constData(), QFile::encodeName(m_chemin).constData()) != 0) {
        m_erreur = texteEcritureImpossible(qt_error_string(errno));
        abandonner();
        return Remplacement::Echec;
    }
    // The rename is a change to the folder, so the folder is flushed too; the base is already
    // replaced by then, and the result stays Fait.
    Disque::synchroniser(QFileInfo(m_chemin).absolutePath());
    return Remplacement::Fait;
}

void BaseOuverte::avantLaProchaineEcriture(std::function<void()> action)
{
    const std::lock_guard verrou(g_verrou);
    actionEnAttente() = std::move(action);
}

void BaseOuverte::intrusion()
{
    std::function<void()> action;
    {
        const std::lock_guard verrou(g_verrou);
        // Swapping with an empty function clears the slot, so the action runs once. It is called
        // after the lock is released, so it may itself register another action without deadlock.
        action.swap(actionEnAttente());
    }
    if (action)
        action();
}

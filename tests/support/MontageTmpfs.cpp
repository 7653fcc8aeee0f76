/*
 * The constructor makes the folder, mounts a tmpfs on it and records either success or the reason
 * for failure. The other methods act on that mount by its canonical path, and the mounted flag
 * tells the destructor whether there is still something to unmount.
 */
#include "MontageTmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

MontageTmpfs::MontageTmpfs(const QString &dossier, const QByteArray &taille)
{
    QDir().mkpath(dossier);
    // Resolved after mkpath(), since a missing path gives an empty string; montage() compares this
    // with the roots of the mount table.
    m_dossier = QFileInfo(dossier).canonicalFilePath();
    if (::geteuid() != 0) {
        m_erreur = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    const QByteArray options = "size=" + taille + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(m_dossier).constData(), "tmpfs", 0, options.constData()) == 0)
        m_monte = true;
    else
        m_erreur = QStringLiteral("tmpfs cannot be mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
}

MontageTmpfs::~MontageTmpfs()
{
    if (m_monte)
        ::umount2(QFile::encodeName(m_dossier).constData(), MNT_DETACH);
}

bool MontageTmpfs::remonterEnLectureSeule()
{
    return m_monte
        && ::mount(nullptr, QFile::encodeName(m_dossier).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool MontageTmpfs::demonter()
{
    // Without flags the unmount fails while a file is open there; the flag then stays set, and the
    // destructor detaches the mount.
    if (!m_monte || ::umount2(QFile::encodeName(m_dossier).constData(), 0) != 0)
        return false;
    m_monte = false;
    return true;
}

bool MontageTmpfs::detacher()
{
    if (!m_monte || ::umount2(QFile::encodeName(m_dossier).constData(), MNT_DETACH) != 0)
        return false;
    m_monte = false;
    return true;
}

Montage MontageTmpfs::montage() const
{
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<Montage> table = Montage::lireMountinfo(f.readAll());
    for (const Montage &m : table)
        if (m.racine == m_dossier)
            return m;
    return {};
}

Montage MontageTmpfs::cle() const
{
    Montage m = montage();
    m.systemeFichiers = QStringLiteral("vfat");
    m.amovible = true;
    return m;
}

#include "MontageTmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

MontageTmpfs::MontageTmpfs(const QString &dossier)
{
    QDir().mkpath(dossier);
    m_dossier = QFileInfo(dossier).canonicalFilePath();
    if (::mount("tmpfs", QFile::encodeName(m_dossier).constData(), "tmpfs", 0, "size=4m,mode=0755") == 0)
        m_monte = true;
    else
        m_erreur = QString::fromLocal8Bit(std::strerror(errno));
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

/*
 * Finds a test folder on another file system than pres, trying /dev/shm first and a tmpfs mount
 * next. The constructor does all the work and leaves a path or, failing that, an error text; pret
 * only looks at the path.
 */
#include "DossierAilleurs.h"

#include "MontageTmpfs.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool autreSysteme(const QString &a, const QString &b)
{
    struct stat sa {
    };
    struct stat sb {
    };
    // A failed stat gives false, so a missing path does not count as elsewhere.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev != sb.st_dev;
}
} // namespace

DossierAilleurs::DossierAilleurs(const QString &pres)
{
    auto temporaire = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/zk-ailleurs-XXXXXX"));
    if (temporaire->isValid() && autreSysteme(temporaire->path(), pres)) {
        m_temporaire = std::move(temporaire);
        m_chemin = m_temporaire->path();
        return;
    }
    if (::geteuid() != 0) {
        m_erreur = QStringLiteral("no other file system: /dev/shm is missing or on the test's own, and a tmpfs "
                                  "needs root");
        return;
    }
    m_tmpfs = std::make_unique<MontageTmpfs>(QDir(pres).filePath(QStringLiteral("ailleurs-tmpfs")));
    if (m_tmpfs->monte())
        m_chemin = m_tmpfs->dossier();
    else
        m_erreur = QStringLiteral("tmpfs cannot be mounted: ") + m_tmpfs->erreur();
}

// Defined here because unique_ptr needs the whole MontageTmpfs, which the header only declares.
DossierAilleurs::~DossierAilleurs() = default;

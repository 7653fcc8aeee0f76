#include "ModuleProgramme.h"

#include "FichierOrdinaire.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
QString &dossierRemplace()
{
    static QString d;
    return d;
}

// Every module tried, by absolute path: its handle, or nullptr when it failed.
QHash<QString, void *> &modules()
{
    static QHash<QString, void *> m;
    return m;
}

// Every entry looked for, by module path and name: nullptr when missing.
QHash<QString, void *> &entrees()
{
    static QHash<QString, void *> e;
    return e;
}

// Loads the module only when a regular file is there, and that very file:
// the loader's own open would wait forever on a pipe put under the name.
void *charger(const QString &chemin)
{
    const int fd = FichierOrdinaire::ouvrir(chemin, O_RDONLY);
    if (fd < 0) {
        qWarning("%s: %s", qPrintable(chemin), qPrintable(qt_error_string(errno)));
        return nullptr;
    }
    void *m = ::dlopen(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m && !QFileInfo::exists(QStringLiteral("/proc/self/fd")))
        m = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL); // no /proc: by its path
    if (!m)
        qWarning("%s: %s", qPrintable(chemin), ::dlerror());
    ::close(fd);
    return m;
}

void *module(const QString &chemin)
{
    auto it = modules().constFind(chemin);
    if (it == modules().constEnd())
        it = modules().insert(chemin, charger(chemin)); // an absolute path: the loader searches no folder for it
    return *it;
}
} // namespace

void *ModuleProgramme::entree(const char *fichier, const char *symbole)
{
    QString dossier = dossierRemplace();
    if (dossier.isEmpty() && QCoreApplication::instance())
        dossier = QCoreApplication::applicationDirPath();
    if (!QDir::isAbsolutePath(dossier))
        return nullptr;
    const QString chemin = QDir(dossier).filePath(QString::fromLatin1(fichier));
    const QString cle = chemin + QLatin1Char('\n') + QLatin1String(symbole);
    auto it = entrees().constFind(cle);
    if (it == entrees().constEnd()) {
        void *m = module(chemin);
        void *e = m ? ::dlsym(m, symbole) : nullptr;
        if (m && !e)
            qWarning("%s: %s", qPrintable(chemin), symbole);
        it = entrees().insert(cle, e);
    }
    return *it;
}

void ModuleProgramme::remplacerDossier(const QString &dossier)
{
    dossierRemplace() = dossier;
}

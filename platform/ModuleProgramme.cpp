#include "ModuleProgramme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <dlfcn.h>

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

void *module(const QString &chemin)
{
    auto it = modules().constFind(chemin);
    if (it == modules().constEnd()) {
        // An absolute path: the loader searches no folder for it.
        void *m = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!m)
            qWarning("%s", ::dlerror());
        it = modules().insert(chemin, m);
    }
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

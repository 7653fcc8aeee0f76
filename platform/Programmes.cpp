/*
 * Starts other programs detached, and opens the printer settings or a folder. A single replaceable
 * function stands in for real starts when set, while folders and the printer page otherwise go
 * through Ouvreur.
 */
#include "Programmes.h"

#include "Ouvreur.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace
{
std::function<bool(const QString &, const QStringList &, bool)> &demarreur()
{
    // Built on first use, so it exists however early remplacer() is called. An empty function
    // means real starts.
    static std::function<bool(const QString &, const QStringList &, bool)> f;
    return f;
}

QString trouver(const QString &nom)
{
    return QStandardPaths::findExecutable(nom);
}
} // namespace

bool Programmes::demarrer(const QString &cheminAbsolu, const QStringList &arguments, bool minimise)
{
    if (!QDir::isAbsolutePath(cheminAbsolu))
        return false;
    // The double is asked after the absolute path test but before the file tests, so it may
    // receive programs that are not installed.
    if (demarreur())
        return demarreur()(cheminAbsolu, arguments, minimise);
    const QFileInfo info(cheminAbsolu);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QProcess p;
    p.setProgram(cheminAbsolu);
    p.setArguments(arguments);
    // Linux desktops give no portable way to start another program minimised:
    // it opens normally.
    Q_UNUSED(minimise);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // The child outlives `p`; true means that it started, not that it succeeded.
    return p.startDetached();
}

void Programmes::ouvrirDossierImprimantes()
{
    for (const char *nom : { "system-config-printer", "gnome-control-center", "kde-add-printer" }) {
        const QString chemin = trouver(QString::fromLatin1(nom));
        if (chemin.isEmpty())
            continue;
        QStringList args;
        if (qstrcmp(nom, "gnome-control-center") == 0)
            args << QStringLiteral("printers");
        // The first tool found ends the search, even if its start fails.
        demarrer(chemin, args, true);
        return;
    }
    const QString page = QStringLiteral("http://localhost:631/printers/");
    // A page address is no absolute path and demarrer() would refuse it, so the double is called
    // directly.
    if (demarreur())
        demarreur()(page, {}, true);
    else
        Ouvreur::ouvrir(page);
}

void Programmes::ouvrirGestionnaireFichiers(const QString &dossier, QObject *contexte, std::function<void()> siEchec)
{
    const QFileInfo info(dossier);
    if (dossier.isEmpty() || !info.isDir())
        Ouvreur::signalerEchec(contexte, std::move(siEchec));
    else
        Ouvreur::ouvrir(info.absoluteFilePath(), contexte, std::move(siEchec));
}

void Programmes::remplacer(std::function<bool(const QString &, const QStringList &, bool)> f)
{
    demarreur() = std::move(f);
}

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Other programs: started by absolute path with an argument list, never
// through a shell; the caller does not wait.
class Programmes
{
public:
    // false when the path is not absolute, not an executable file, or the start failed.
    static bool demarrer(const QString &cheminAbsolu, const QStringList &arguments, bool minimise = false);
    // The system's printer settings when installed, else the local CUPS page
    // through Ouvreur. Nothing is reported: the callers go on either way.
    static void ouvrirDossierImprimantes();
    // The file manager on a folder (native path), through Ouvreur. Nothing is
    // returned: no folder, or a file manager that fails, runs `siEchec` as
    // Ouvreur says.
    static void ouvrirGestionnaireFichiers(
        const QString &dossier, QObject *contexte = nullptr, std::function<void()> siEchec = {});

    // Test double: receives every program start (nullptr: really start).
    static void remplacer(std::function<bool(const QString &, const QStringList &, bool)> demarreur);
};

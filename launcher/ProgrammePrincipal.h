#pragma once

#include <QString>

// The main program "Lancement", beside the launcher in the program folder.
class ProgrammePrincipal
{
public:
    static QString chemin();
    // "" when the file can be started, else why not, in French.
    static QString probleme(const QString &chemin);
    static QString echecDemarrage(const QString &chemin);
};

#pragma once

#include <QString>

// The first-run look for the system folder: a top-level folder of the drive
// holding "explorer.exe" and a "system" or "system32" subfolder (letter case
// ignored). Gives the folder in Windows form and lower case, or "c:\windows".
class RechercheWindows
{
public:
    // racine: native root folder of the drive that is looked through.
    static QString chercher(const QString &racine);
    // The start-up step: marker "ChercheLocalisation.loc" read and set to "1";
    // when it was empty, the search runs and "LocalisationWindows.lcw" is written.
    static void premierDemarrage(const QString &racine);
};

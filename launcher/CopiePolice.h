#pragma once

#include <QString>

// The font the main program's windows are designed with, copied from the
// program folder into the user's font folder, which installs it.
class CopiePolice
{
public:
    static const QString NomFichier; // "dosis.light.ttf"

    // Creates the folder and copies the font into it, replacing a file of that
    // name without ever leaving half a file; false on any failure.
    static bool copier(const QString &dossierPolices);
};

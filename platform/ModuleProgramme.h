#pragma once

#include <QString>

// Parts of the program kept in modules of the program folder and loaded when
// first needed, only by absolute path from the running program's own folder.
class ModuleProgramme
{
public:
    // The entry `symbole` of the module file `fichier`, loaded once;
    // nullptr when the module or its entry is missing (said once on the
    // error output).
    static void *entree(const char *fichier, const char *symbole);
    // Tests: the folder modules are taken from ("" = the program's own).
    static void remplacerDossier(const QString &dossier);
};

#pragma once

#include <QString>

// The texts the browser's folder and file operations end with, chosen by the
// error number of the step that failed ("" when it succeeded), and the
// browser's reports of a folder or drive it cannot reach.
class TextesOperations
{
public:
    // The chosen drive is gone, or another mount took its place.
    static QString perdu() { return QStringLiteral("Le périphérique n'est plus disponible."); }
    static QString identiques() { return QStringLiteral("Le nouveau nom et l'ancien nom sont identiques."); }
    static QString dossierExiste() { return QStringLiteral("Ce nom de répertoire existe déjà. Trouvez un autre nom."); }
    static QString nomDossierIncorrect();
    static QString formatFichier();
    // The system's text of an error and ".".
    static QString rapport(int erreur);
    // A folder that cannot be reached: perdu() when its drive went away.
    static QString inaccessible(int erreur);

    // The folder of an act is reached through a symbolic link, or lies on
    // another mount than its drive's root: nothing is done there.
    static bool estHorsDuLecteur(int erreur);
    static QString horsDuLecteur(int erreur);

    static QString creationDossier(int erreur);
    static QString renommageDossier(int erreur);
    static QString renommageFichier(int erreur);
    static QString effacementFichier(int erreur);
    static QString effacementDossier(int erreur);

    // A refused change: a read-only medium, or no right to change it.
    static bool estRefus(int erreur);
};

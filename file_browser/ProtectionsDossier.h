#pragma once

#include <QString>

// The folders the browser refuses to delete or rename, with the French text
// of each refusal: the root of C:, "C:\Program Files" and the recorded
// Windows folder, as the original refused them, and every folder the system
// and the program need (the file system's root, the home folder, the
// program folder and those holding it, mount points, system folders).
// "Effacer ce lecteur" is for removable media only.
class ProtectionsDossier
{
public:
    // "" when the current folder may be deleted (at a drive root: the
    // drive's content), else why not.
    static QString refusEffacement(const QString &dossier);
    // "" when the current folder may be renamed.
    static QString refusRenommage(const QString &dossier);

    static QString texteRacineC()
    {
        return QStringLiteral(
            "Pour des raisons de sécurité, le répertoire racine de ce disque dur ne peut être effacé.");
    }
    static QString texteLecteurNonAmovible()
    {
        return QStringLiteral("Pour des raisons de sécurité, seul le contenu d'un support amovible (clé USB, carte "
                              "mémoire) peut être effacé.");
    }
};

#pragma once

#include <QString>

// Folders the file browser may never delete or rename: the root of the file
// system, the home folder, the program folder and the folders that hold it,
// a mount point, a folder of the system. A folder is tested as its path
// stands and in its physical form (links of the folders above it resolved,
// its own name kept), so a link leads to no protected folder.
class ProtectionsChemins
{
public:
    enum Raison {
        Aucune,
        RacineSysteme, // "/"
        DossierPersonnel, // the home folder
        DossierProgramme, // the program folder or one that holds it
        PointDeMontage, // a volume is mounted there
        DossierSysteme, // /usr, /etc, ... and every folder at the top of "/"
    };

    // Why a native folder may not be deleted or renamed. contenuSeulement: only
    // its content goes (a drive root, which stays), so being a mount point is
    // no reason.
    static Raison raison(const QString &natif, bool contenuSeulement = false);
    // A folder of the root file system's own trees (never one on another drive).
    static bool estDossierSysteme(const QString &natifPropre);
    // Links of the folders above resolved, the last name kept; "" when the
    // folder above cannot be resolved.
    static QString formePhysique(const QString &natif);
    // A volume is mounted on this folder (drive table, device change, mount root).
    static bool estPointDeMontage(const QString &natifPropre);
};

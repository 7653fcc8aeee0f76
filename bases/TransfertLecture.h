#pragma once

#include "ResultatTransfert.h"
#include "SuiviTransfert.h"
#include "TransfertDossier.h"

#include <QString>

class LecteurChoisi;

// The jobs that read a transfer folder into the program folder: the import
// of the one base an export names, and the restore of a backup. Only bases,
// the side files their entries name, "Setup.bsd" and (restore) the settings
// are copied, regular files only. Side files land first, each under its own
// name when that is free, or holds the same bytes, else under a fresh name
// that the incoming base's fields take; each base lands last, in one rename,
// over the local base of the same name (letter case ignored). So an
// interrupted job leaves every local base whole and replaces no side file.
// The drive is read on the mount it was chosen as, never on whatever holds
// its letter now: a mount gone or replaced is `perdu` and nothing is read.
class TransfertLecture
{
public:
    struct Import {
        bool perdu = false; // the chosen mount is gone or replaced
        bool trouve = false; // the folder is usable and holds the base it names
        QString nomBase; // the name its marker gives
        QString raison; // why that name cannot be a base's name ("" when it can)
    };
    static Import verifierImport(const LecteurChoisi &lecteur);
    // The drive holds a usable backup folder; *perdu when its mount is gone or replaced.
    static bool verifierRestauration(const LecteurChoisi &lecteur, bool *perdu = nullptr);

    static ResultatTransfert importer(
        const LecteurChoisi &lecteur, const QString &nomBase, const SuiviTransfert &suivi);
    static ResultatTransfert restaurer(const LecteurChoisi &lecteur, const SuiviTransfert &suivi);

private:
    static ResultatTransfert lire(const LecteurChoisi &lecteur, TransfertDossier::Genre genre, const QString &nomBase,
        const SuiviTransfert &suivi);
};

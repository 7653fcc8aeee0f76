#pragma once

#include "ResultatTransfert.h"
#include "SuiviTransfert.h"
#include "TransfertDossier.h"

class LecteurChoisi;
class RacineOuverte;

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The jobs that write a transfer folder on a drive: the backup of every base
// and the export of one. The new copy is made in a fresh hidden folder beside
// the transfer folder and flushed to the drive; only then does it take the
// folder's place, so the previous backup or export stays whole until the new
// one is complete. The subfolders of the previous folder move into the new one.
// The job works on the mount the drive was chosen as, held open from its
// first step to its last; when that mount is gone or replaced before the
// first step, nothing is touched.
class TransfertEcriture
{
public:
    static ResultatTransfert sauvegarder(const LecteurChoisi &lecteur, const SuiviTransfert &suivi);
    static ResultatTransfert exporter(
        const LecteurChoisi &lecteur, const QString &nomBase, const SuiviTransfert &suivi);

    // The hidden folders of a renewal, beside the transfer folder.
    static QString prefixeNouveau(TransfertDossier::Genre genre);
    static QString prefixeAncien(TransfertDossier::Genre genre);

private:
    struct Copie {
        QString source; // its name in the program folder
        QString nom; // name in the transfer folder
        std::function<bool()> avant; // runs just before the copy (false: the job stops)
    };
    // The base and the side files it names; 0, or the error number when it
    // could not be read whole.
    static int ajouterBase(const QString &nomBase, QList<Copie> &plan, QStringList &nonCopies, QSet<QString> &vus);
    // ouverte: the drive's root, opened as the job began. erreurPlan: the
    // plan could not be made (a base unreadable), the job fails before it
    // writes anything.
    static ResultatTransfert ecrire(const LecteurChoisi &lecteur, const RacineOuverte &ouverte,
        TransfertDossier::Genre genre, const QList<Copie> &plan, const QStringList &nonCopies,
        const SuiviTransfert &suivi, const QString &notePrecedente, int erreurPlan = 0);
};

/*
 * Reads a folder into a plain value: its usable names and a summary line counted from the listed
 * files.
 */
#include "ContenuDossier.h"

#include "CheminWindows.h"
#include "ErreursSysteme.h"
#include "FichierSysteme.h"
#include "OperationsFichiers.h"
#include "TextesTaille.h"

#include <QFileInfo>

#include <algorithm>

ContenuDossier ContenuDossier::lire(const QString &dossier, const QString &motifs)
{
    ContenuDossier c;
    // The folder as the browser names it, never one that differs in letter
    // case: every name listed is then acted on as it stands.
    const QString natif = CheminWindows::versNatif(dossier, CheminWindows::Noms::Exacts);
    c.erreur = natif.isEmpty() ? int(ErreursSysteme::PeripheriqueNonDisponible)
                               : OperationsFichiers::lireDossier(natif, motifs, &c.dossiers, &c.fichiers);
    if (c.erreur) {
        // Emptied so that a failed reading cannot hand on names gathered before the error.
        c.dossiers.clear();
        c.fichiers.clear();
        return c;
    }
    // Measured on the Windows path, not on the native one that was read.
    const auto tropLong
        = [&](const QString &nom) { return CheminWindows::joindre(dossier, nom).size() > CheminWindows::LongueurMax; };
    // Filtered before the count, so names that are too long enter neither the number nor the total
    // size.
    c.dossiers.removeIf(tropLong);
    c.fichiers.removeIf(tropLong);

    const bool avecTaille = FichierSysteme::avecTailleTotale();
    qint64 total = 0;
    if (avecTaille) {
        // Sizes are asked for only when they are shown; a negative one would count as 0.
        for (const QString &f : std::as_const(c.fichiers))
            total += std::max<qint64>(0, QFileInfo(natif + QLatin1Char('/') + f).size());
    }
    c.resume = TextesTaille::nombreFichiers(c.fichiers.size(), total, avecTaille);
    return c;
}

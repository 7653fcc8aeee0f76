#include "ContenuDossier.h"

#include "CheminWindows.h"
#include "FichierSysteme.h"
#include "OperationsFichiers.h"
#include "TextesTaille.h"

#include <QFileInfo>

#include <algorithm>

ContenuDossier ContenuDossier::lire(const QString &dossier, const QString &motifs)
{
    ContenuDossier c;
    c.erreur = OperationsFichiers::lireDossier(dossier, motifs, &c.dossiers, &c.fichiers);
    if (c.erreur) {
        c.dossiers.clear();
        c.fichiers.clear();
        return c;
    }
    const auto tropLong
        = [&](const QString &nom) { return CheminWindows::joindre(dossier, nom).size() > CheminWindows::LongueurMax; };
    c.dossiers.removeIf(tropLong);
    c.fichiers.removeIf(tropLong);

    const bool avecTaille = FichierSysteme::avecTailleTotale();
    qint64 total = 0;
    if (avecTaille) {
        const QString natif = CheminWindows::versNatif(dossier);
        for (const QString &f : std::as_const(c.fichiers))
            total += std::max<qint64>(0, QFileInfo(natif + QLatin1Char('/') + f).size());
    }
    c.resume = TextesTaille::nombreFichiers(c.fichiers.size(), total, avecTaille);
    return c;
}

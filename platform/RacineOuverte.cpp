/*
 * Walks from a drive's open root folder down to a requested folder, one name at a time. Both
 * public calls share parcourir(): ouvrirDossier() refuses links and hands over the folder, while
 * verifierLecture() follows them and only tests reading.
 */
#include "RacineOuverte.h"

#include "CheminWindows.h"
#include "ErreursSysteme.h"

#include <QStringList>

#include <utility>

RacineOuverte::RacineOuverte(int fd, QChar lettre)
    : m_racine(fd)
    , m_lettre(lettre)
{
}

int RacineOuverte::parcourir(
    const QString &cheminWindows, DossierOuvert &dossier, bool suivreLiens, CheminWindows::Noms noms) const
{
    // Emptied first and filled only after the last step, so a failed walk never leaves a halfway
    // folder in `dossier`.
    dossier = DossierOuvert();
    const QString n = CheminWindows::normaliser(cheminWindows);
    if (!ouverte() || n.isEmpty() || n.at(0) != m_lettre.toUpper())
        return ErreursSysteme::CheminIntrouvable;
    // The walk consumes a copy, and m_racine stays open for the next one.
    DossierOuvert courant = m_racine.copie();
    if (!courant.ouvert())
        return ErreursSysteme::TropDeFichiers;
    // mid(3) drops the drive prefix: "C:\Jeux\A" gives Jeux, then A, while "C:\" gives no name and
    // the result is the root itself.
    for (const QString &nom : n.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        DossierOuvert sous;
        const QString ici = noms == CheminWindows::Noms::Exacts ? nom : courant.entree(nom);
        if (const int erreur = courant.sousDossier(ici, sous, suivreLiens))
            return erreur;
        courant = std::move(sous);
    }
    dossier = std::move(courant);
    return 0;
}

int RacineOuverte::ouvrirDossier(const QString &cheminWindows, DossierOuvert &dossier, CheminWindows::Noms noms) const
{
    return parcourir(cheminWindows, dossier, false, noms);
}

int RacineOuverte::verifierLecture(const QString &cheminWindows, CheminWindows::Noms noms) const
{
    DossierOuvert dossier;
    if (const int erreur = parcourir(cheminWindows, dossier, true, noms))
        return erreur;
    return dossier.verifierLecture();
}

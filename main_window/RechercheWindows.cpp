/*
 * Finds the system folder among the top-level folders of a drive at the first start.
 * premierDemarrage sets the marker first and searches only when poserMarque returns false;
 * chercher takes the first match in sorted order, or the default folder.
 */
#include "RechercheWindows.h"

#include "CheminWindows.h"
#include "DossierProgramme.h"
#include "DossierWindows.h"

#include <QDir>

namespace
{
QStringList trier(QStringList noms)
{
    std::sort(noms.begin(), noms.end(), DossierProgramme::lessListing);
    return noms;
}

// The program file is looked for first, so the subfolders are listed only where it was found.
// Hidden and system entries are asked for because QDir leaves them out otherwise.
bool estDossierSysteme(const QString &dossier)
{
    const QDir d(dossier);
    bool explorateur = false;
    for (const QString &n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        explorateur = explorateur || n.trimmed().toLower() == QLatin1String("explorer.exe");
    if (!explorateur)
        return false;
    for (const QString &s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString bas = s.trimmed().toLower();
        if (bas == QLatin1String("system") || bas == QLatin1String("system32"))
            return true;
    }
    return false;
}
} // namespace

QString RechercheWindows::chercher(const QString &racine)
{
    const QDir r(racine);
    // Folders that cannot be listed give no names and so cannot qualify.
    for (const QString &nom : trier(r.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))) {
        const QString natif = r.filePath(nom);
        if (!estDossierSysteme(natif))
            continue;
        const QString forme = CheminWindows::depuisNatif(natif);
        // A path without a Windows form is returned as the native one.
        return (forme.isEmpty() ? natif : forme).trimmed().toLower();
    }
    return DossierWindows::parDefaut();
}

void RechercheWindows::premierDemarrage(const QString &racine)
{
    if (!DossierWindows::poserMarque())
        DossierWindows::ecrireDossier(chercher(racine));
}

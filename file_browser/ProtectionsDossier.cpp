/*
 * Decides from a Windows-form path whether a folder may be deleted or renamed, and answers with
 * the French refusal or an empty string. Deletion first compares the path with a few fixed
 * folders, then treats drive roots apart, and last asks ProtectionsChemins for a reason on the
 * native path. Renaming refuses roots at once and then uses the same reasons. Both turn a reason
 * into a sentence through one shared function.
 */
#include "ProtectionsDossier.h"

#include "CheminWindows.h"
#include "DossierWindows.h"
#include "Lecteurs.h"
#include "ProtectionsChemins.h"

namespace
{
// The verb comes last in each sentence, so the plural subjects add their "s" after it. Aucune
// gives "", which callers read as permission.
QString texte(ProtectionsChemins::Raison raison, bool effacer)
{
    const QString debut = QStringLiteral("Pour des raisons de sécurité, ");
    const QString verbe = effacer ? QStringLiteral("effacé") : QStringLiteral("renommé");
    switch (raison) {
    case ProtectionsChemins::Aucune:
        return QString();
    case ProtectionsChemins::RacineSysteme:
        return debut + QStringLiteral("le répertoire racine de ce disque dur ne peut être ") + verbe + QLatin1Char('.');
    case ProtectionsChemins::DossierPersonnel:
        return debut + QStringLiteral("votre dossier personnel ne peut être ") + verbe + QLatin1Char('.');
    case ProtectionsChemins::DossierProgramme:
        return debut + QStringLiteral("le répertoire de Zoubiko et ceux qui le contiennent ne peuvent être ") + verbe
            + QLatin1Char('s') + QLatin1Char('.');
    case ProtectionsChemins::PointDeMontage:
        return debut + QStringLiteral("le répertoire sur lequel un lecteur est monté ne peut être ") + verbe
            + QLatin1Char('.');
    case ProtectionsChemins::DossierSysteme:
        return debut + QStringLiteral("les répertoires du système ne peuvent être ") + verbe + QLatin1Char('s')
            + QLatin1Char('.');
    }
    return QString();
}
} // namespace

QString ProtectionsDossier::refusEffacement(const QString &dossier)
{
    // Three characters at most covers both "C:" and "C:\"; "C:\a" has four and goes on to the
    // later tests.
    if (dossier.size() <= 3 && dossier.left(2).toLower() == QLatin1String("c:"))
        return texteRacineC();
    const QString minuscules = dossier.toLower();
    if (minuscules == QLatin1String("c:\\program files"))
        return QStringLiteral("Pour des raisons de sécurité, le répertoire contenant tous les programmes de votre "
                              "ordinateur ne peut être effacé directement.");
    const QString windows = DossierWindows::lire();
    // Without the empty test, an empty path would equal a missing record and be refused.
    if (!windows.isEmpty() && minuscules == windows)
        return QStringLiteral("Pour des raisons de sécurité, le répertoire Windows ne peut être effacé directement.");

    if (CheminWindows::estRacine(dossier)) {
        // The content of a drive: removable media only.
        const auto l = Lecteurs::lecteur(CheminWindows::lecteur(dossier));
        // A letter with no drive behind it is refused like a fixed disk.
        if (!l || l->type != Lecteur::Amovible)
            return texteLecteurNonAmovible();
        // Being removable is not enough: the mount's own root must also have no reason against it.
        return texte(ProtectionsChemins::raison(l->racine, true), true);
    }
    const QString natif = CheminWindows::versNatif(dossier, CheminWindows::Noms::Exacts);
    return natif.isEmpty() ? QString() : texte(ProtectionsChemins::raison(natif), true);
}

QString ProtectionsDossier::refusRenommage(const QString &dossier)
{
    // Any drive's root is refused here, not only that of C:, before a native path is looked for.
    if (CheminWindows::estRacine(dossier))
        return texte(ProtectionsChemins::RacineSysteme, false);
    const QString natif = CheminWindows::versNatif(dossier, CheminWindows::Noms::Exacts);
    return natif.isEmpty() ? QString() : texte(ProtectionsChemins::raison(natif), false);
}

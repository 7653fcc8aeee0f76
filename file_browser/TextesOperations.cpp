#include "TextesOperations.h"

#include "ErreursSysteme.h"

#include <QChar>

namespace
{
const QChar kLf(10);

QString refus(const QString &fait, const QString &action)
{
    return fait + kLf + kLf + QStringLiteral("Il est possible que vous n'ayez pas la permission ") + action
        + QLatin1Char('.');
}

QString systeme(int erreur)
{
    return ErreursSysteme::texte(erreur) + QLatin1Char('.');
}
} // namespace

bool TextesOperations::estRefus(int erreur)
{
    return erreur == ErreursSysteme::PermissionRefusee || erreur == ErreursSysteme::AutorisationObjetRefusee;
}

QString TextesOperations::nomDossierIncorrect()
{
    return QStringLiteral("Le nom de ce répertoire est incorrect.") + kLf + kLf
        + QStringLiteral("Vous ne devez mettre aucun signe dans ce nom. Seul le signe [-] (moins) est accepté.");
}

QString TextesOperations::formatFichier()
{
    return QStringLiteral("Le format de ce fichier est incorrect. Certains signes sont invalides dans le nom du "
                          "fichier. Seul le trait d'union est autorisé.");
}

QString TextesOperations::creationDossier(int erreur)
{
    switch (erreur) {
    case 0:
        return QString();
    case ErreursSysteme::PeripheriqueNonDisponible:
        return perdu();
    case ErreursSysteme::TypeIncompatible:
    case ErreursSysteme::AccesCheminFichier:
        return dossierExiste();
    default:
        if (estRefus(erreur))
            return refus(QStringLiteral("Ce dossier ne peut être créé."),
                QStringLiteral("de créer un dossier dans ce répertoire"));
        return nomDossierIncorrect();
    }
}

QString TextesOperations::renommageDossier(int erreur)
{
    switch (erreur) {
    case 0:
        return QString();
    case ErreursSysteme::PeripheriqueNonDisponible:
        return perdu();
    case ErreursSysteme::TypeIncompatible:
    case ErreursSysteme::FichierExisteDeja:
    case ErreursSysteme::AccesCheminFichier:
        return dossierExiste();
    default:
        if (estRefus(erreur))
            return refus(
                QStringLiteral("Ce dossier ne peut être renommé."), QStringLiteral("de renommer ce dossier"));
        return nomDossierIncorrect() + kLf + kLf
            + QStringLiteral("Il est aussi possible que vous n'ayez pas la permission de renommer ce dossier.");
    }
}

QString TextesOperations::renommageFichier(int erreur)
{
    switch (erreur) {
    case 0:
        return QString();
    case ErreursSysteme::PeripheriqueNonDisponible:
        return perdu();
    case ErreursSysteme::NomFichierIncorrect:
    case ErreursSysteme::FichierIntrouvable:
    case ErreursSysteme::CheminIntrouvable:
        return formatFichier();
    case ErreursSysteme::FichierDejaOuvert:
        return QStringLiteral("Ce fichier est en cours d'utilisation. Fermez-le avant de pouvoir le renommer.");
    case ErreursSysteme::FichierExisteDeja:
        return QStringLiteral("Ce nom de fichier existe déja. Trouvez un autre nom.");
    default:
        if (estRefus(erreur))
            return refus(
                QStringLiteral("Ce fichier ne peut être renommé."), QStringLiteral("de renommer ce fichier"));
        return systeme(erreur);
    }
}

QString TextesOperations::effacementFichier(int erreur)
{
    switch (erreur) {
    case 0:
        return QString();
    case ErreursSysteme::PeripheriqueNonDisponible:
        return perdu();
    case ErreursSysteme::FichierDejaOuvert:
        return QStringLiteral("Ce fichier est en cours d'utilisation. Fermez-le avant de pouvoir l'effacer.");
    case ErreursSysteme::AccesCheminFichier:
        return QStringLiteral("Ce fichier est ouvert ou actif. Fermez-le avant de pouvoir l'effacer.");
    default:
        if (estRefus(erreur))
            return refus(QStringLiteral("Ce fichier ne peut être effacé."), QStringLiteral("d'effacer ce fichier"));
        return systeme(erreur);
    }
}

/*
 * Chooses the sentence shown after a folder or file operation from the error number of the step
 * that failed. Each operation fills a small table with its own texts and wording, and one chooser
 * applies the same order of tests to all of them. The remaining functions build the sentences that
 * the chooser and the operations share, and they can also be called alone.
 */
#include "TextesOperations.h"

#include "ErreursSysteme.h"

#include <QChar>
#include <QList>

#include <utility>

namespace
{
// Used twice in a row, it leaves a blank line between the two parts of a message.
const QChar kLf(10);

// The texts of one operation: its own for some error numbers, the refusal
// wording, and what any other number says ("" = the system's text).
struct Table {
    // Searched in order, and the first list holding the number wins.
    QList<std::pair<QList<int>, QString>> propres;
    QString fait; // "Ce dossier ne peut être créé."
    QString action; // "de créer un dossier dans ce répertoire"
    QString autre;
};

// The order of the tests decides the text: success, lost drive, folder outside the drive, the
// operation's own texts, refusal, then the fallback. A table therefore cannot replace the wording
// of the first three.
QString choisir(int erreur, const Table &t)
{
    if (!erreur)
        return QString();
    if (erreur == ErreursSysteme::PeripheriqueNonDisponible)
        return TextesOperations::perdu();
    if (TextesOperations::estHorsDuLecteur(erreur))
        return t.fait + kLf + kLf + TextesOperations::horsDuLecteur(erreur);
    // Tested before the refusal, so a number found in both keeps the operation's own text.
    for (const auto &[numeros, texte] : t.propres) {
        if (numeros.contains(erreur))
            return texte;
    }
    // For a folder creation this reads "Ce dossier ne peut être créé.", a blank line, then "Il est
    // possible que vous n'ayez pas la permission de créer un dossier dans ce répertoire."
    if (TextesOperations::estRefus(erreur))
        return t.fait + kLf + kLf + QStringLiteral("Il est possible que vous n'ayez pas la permission ") + t.action
            + QLatin1Char('.');
    return t.autre.isEmpty() ? TextesOperations::rapport(erreur) : t.autre;
}
} // namespace

bool TextesOperations::estRefus(int erreur)
{
    return erreur == ErreursSysteme::PermissionRefusee || erreur == ErreursSysteme::AutorisationObjetRefusee;
}

bool TextesOperations::estHorsDuLecteur(int erreur)
{
    return erreur == ErreursSysteme::AtteintParUnLien || erreur == ErreursSysteme::SurUnAutreLecteur;
}

QString TextesOperations::horsDuLecteur(int erreur)
{
    // Every number but SurUnAutreLecteur gets the link wording, so test with estHorsDuLecteur()
    // first, as choisir() does.
    return erreur == ErreursSysteme::SurUnAutreLecteur
        ? QStringLiteral("Ce répertoire se trouve sur un autre lecteur : rien n'a été modifié.")
        : QStringLiteral("Ce répertoire est atteint par un lien vers un autre emplacement : rien n'a été modifié.");
}

QString TextesOperations::nomDossierIncorrect()
{
    return QStringLiteral("Le nom de ce répertoire est incorrect.") + kLf + kLf
        + QStringLiteral("Vous ne devez mettre aucun signe dans ce nom. Seul le signe [-] (moins) est accepté.");
}

QString TextesOperations::rapport(int erreur)
{
    return ErreursSysteme::texte(erreur) + QLatin1Char('.');
}

QString TextesOperations::inaccessible(int erreur)
{
    // Zero is not filtered out here as it is in choisir(): call it only with a real error.
    return erreur == ErreursSysteme::PeripheriqueNonDisponible ? perdu() : rapport(erreur);
}

QString TextesOperations::formatFichier()
{
    return QStringLiteral("Le format de ce fichier est incorrect. Certains signes sont invalides dans le nom du "
                          "fichier. Seul le trait d'union est autorisé.");
}

QString TextesOperations::creationDossier(int erreur)
{
    Table t;
    t.propres = { { { ErreursSysteme::TypeIncompatible, ErreursSysteme::AccesCheminFichier }, dossierExiste() } };
    t.fait = QStringLiteral("Ce dossier ne peut être créé.");
    t.action = QStringLiteral("de créer un dossier dans ce répertoire");
    // A number that no earlier test caught is blamed on the typed name.
    t.autre = nomDossierIncorrect();
    return choisir(erreur, t);
}

QString TextesOperations::renommageDossier(int erreur)
{
    Table t;
    t.propres = {
        { { ErreursSysteme::TypeIncompatible, ErreursSysteme::FichierExisteDeja, ErreursSysteme::AccesCheminFichier },
            dossierExiste() }
    };
    t.fait = QStringLiteral("Ce dossier ne peut être renommé.");
    t.action = QStringLiteral("de renommer ce dossier");
    // The fallback names both causes, since an unlisted number may come from the name or from a
    // missing right. Numbers known to estRefus() have already been answered by then.
    t.autre = nomDossierIncorrect() + kLf + kLf
        + QStringLiteral("Il est aussi possible que vous n'ayez pas la permission de renommer ce dossier.");
    return choisir(erreur, t);
}

QString TextesOperations::renommageFichier(int erreur)
{
    Table t;
    t.propres = {
        { { ErreursSysteme::NomFichierIncorrect, ErreursSysteme::FichierIntrouvable,
              ErreursSysteme::CheminIntrouvable },
            formatFichier() },
        { { ErreursSysteme::FichierDejaOuvert },
            QStringLiteral("Ce fichier est en cours d'utilisation. Fermez-le avant de pouvoir le renommer.") },
        { { ErreursSysteme::FichierExisteDeja },
            QStringLiteral("Ce nom de fichier existe déja. Trouvez un autre nom.") },
    };
    t.fait = QStringLiteral("Ce fichier ne peut être renommé.");
    t.action = QStringLiteral("de renommer ce fichier");
    // With autre left empty, a number no test caught ends in the system's own text.
    return choisir(erreur, t);
}

QString TextesOperations::effacementFichier(int erreur)
{
    Table t;
    // Two numbers stand for a file in use, each with its own wording; listing the second here also
    // keeps it from reaching the fallback.
    t.propres = {
        { { ErreursSysteme::FichierDejaOuvert },
            QStringLiteral("Ce fichier est en cours d'utilisation. Fermez-le avant de pouvoir l'effacer.") },
        { { ErreursSysteme::AccesCheminFichier },
            QStringLiteral("Ce fichier est ouvert ou actif. Fermez-le avant de pouvoir l'effacer.") },
    };
    t.fait = QStringLiteral("Ce fichier ne peut être effacé.");
    t.action = QStringLiteral("d'effacer ce fichier");
    return choisir(erreur, t);
}

QString TextesOperations::effacementDossier(int erreur)
{
    // No texts of its own: past the common tests, what remains is the system's text.
    Table t;
    t.fait = QStringLiteral("Ce dossier ne peut être effacé.");
    t.action = QStringLiteral("d'effacer ce dossier");
    return choisir(erreur, t);
}

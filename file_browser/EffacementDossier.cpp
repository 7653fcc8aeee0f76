/*
 * Words the question before a deletion, carries the deletion out in repeated passes, and words its
 * outcome. The target, and for an ordinary folder its parent too, must open before the first pass
 * starts. Each pass reports whether it was stopped, what it removed and what is left, and that
 * decides between ending and running another. The Resultat built on the way is what texteFin()
 * turns into the closing message.
 */
#include "EffacementDossier.h"

#include "CheminWindows.h"
#include "DossierOuvert.h"
#include "ErreursSysteme.h"
#include "RacineOuverte.h"
#include "SuppressionArborescence.h"
#include "TextesOperations.h"

#include <QChar>

#include <memory>

QString EffacementDossier::question(const QString &dossier)
{
    const QString lf(QChar(10));
    if (CheminWindows::estRacine(dossier)) {
        return QStringLiteral("Etes-vous certain de vouloir effacer le lecteur suivant :") + lf + lf
            + QStringLiteral("[ ") + dossier.left(2) + QStringLiteral("\\ ]");
    }
    return QStringLiteral("Etes-vous certain de vouloir effacer définitivement le répertoire suivant et tous ses "
                          "fichiers :")
        + lf + lf + QStringLiteral("[ ") + CheminWindows::dernierComposant(dossier).trimmed() + QStringLiteral(" ]")
        + lf + lf + QStringLiteral("Ce répertoire se situe dans le lecteur ") + dossier.left(1).toUpper()
        + QLatin1Char('.');
}

EffacementDossier::Resultat EffacementDossier::effacer(
    const RacineOuverte &racine, const QString &dossier, const std::function<bool()> &pompe)
{
    Resultat r;
    // The folder itself, then the one that holds it, each reached from the
    // root through no link and into no other mount: only then does anything go.
    DossierOuvert cible;
    r.erreur = racine.ouvrirDossier(dossier, cible, CheminWindows::Noms::Exacts);
    if (r.erreur)
        return r;
    // The two cases are built differently, hence the pointer: a root is handed over alone, while a
    // folder is named within its parent, which is where its own entry has to be removed.
    std::unique_ptr<SuppressionArborescence> suppression;
    if (CheminWindows::estRacine(dossier)) {
        suppression = std::make_unique<SuppressionArborescence>(cible);
    } else {
        DossierOuvert parent;
        r.erreur = racine.ouvrirDossier(CheminWindows::parent(dossier), parent, CheminWindows::Noms::Exacts);
        if (r.erreur)
            return r;
        suppression = std::make_unique<SuppressionArborescence>(parent, CheminWindows::dernierComposant(dossier));
    }
    r.erreur = suppression->ouvrir();
    if (r.erreur)
        return r;
    for (;;) {
        ++r.passes;
        const SuppressionArborescence::Bilan b = suppression->passe(pompe);
        // The stop is tested first, so a stopped run is never marked unfinished, even with files
        // left, and texteFin() stays silent about it.
        if (b.arretee) {
            r.arrete = true;
            return r;
        }
        if (!b.resteQuelqueChose)
            return r;
        // What is left resisted this pass: a further one, which would find the
        // same, is run only while passes still remove something.
        if (r.passes > PassesMax || b.supprimes == 0) {
            r.inacheve = true;
            r.refuse = b.refuse;
            QString relatif = b.dossierBloque;
            relatif.replace(QLatin1Char('/'), QLatin1Char('\\'));
            // The blocked folder comes relative to the target and with slashes; an empty one means
            // the target itself.
            r.dossierBloque = relatif.isEmpty() ? dossier : CheminWindows::joindre(dossier, relatif);
            return r;
        }
    }
}

QString EffacementDossier::texteInacheve(const QString &dossierBloque)
{
    return QStringLiteral("La procédure a été interrompue car le répertoire [") + dossierBloque
        + QStringLiteral("] contient des fichiers ouverts ou actifs qui ne peuvent être effacés.");
}

QString EffacementDossier::texteRefuse(const QString &dossierBloque)
{
    return QStringLiteral("La procédure a été interrompue car le répertoire [") + dossierBloque
        + QStringLiteral("] ne peut être effacé.") + QChar(10) + QChar(10)
        + QStringLiteral("Il est possible que vous n'ayez pas la permission d'effacer ce dossier.");
}

QString EffacementDossier::texteFin(const Resultat &r)
{
    // Tested before the general case, because these errors have their own wording and would
    // otherwise be reported as a folder that cannot be opened.
    if (TextesOperations::estHorsDuLecteur(r.erreur))
        return TextesOperations::effacementDossier(r.erreur);
    if (r.erreur)
        return QStringLiteral("Ce répertoire ne peut être ouvert : rien n'a été effacé (")
            + ErreursSysteme::texte(r.erreur) + QStringLiteral(").");
    // Covers both a complete deletion and a stopped one, since neither sets inacheve.
    if (!r.inacheve)
        return QString();
    return r.refuse ? texteRefuse(r.dossierBloque) : texteInacheve(r.dossierBloque);
}

#include "TransfertEcriture.h"

#include "Base.h"
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "LecteurChoisi.h"
#include "NomBase.h"
#include "OperationsFichiers.h"
#include "RacineOuverte.h"
#include "TransfertAnnexes.h"
#include "TransfertErreur.h"
#include "TransfertTravail.h"

#include <QFileInfo>

namespace
{
using Genre = TransfertDossier::Genre;
using Nature = DossierOuvert::Nature;

// A folder this job made, a name of `dossier`: its files (never what a link
// points at), then itself.
void supprimerDossierFait(const DossierOuvert &dossier, const QString &nom)
{
    DossierOuvert fait;
    if (nom.isEmpty() || dossier.sousDossier(nom, fait) != 0)
        return;
    for (const QString &n : fait.noms())
        if (fait.nature(n) != Nature::Dossier)
            OperationsFichiers::supprimer(fait, n);
    OperationsFichiers::supprimerDossier(dossier, nom);
}

// The entry of the drive's root that is the transfer folder, whatever its letter case.
QString existant(const DossierOuvert &racine, const QString &litteral)
{
    const QString nom = racine.entree(litteral);
    return racine.nature(nom) == Nature::Absente ? QString() : nom;
}

// A name of the root that nothing uses: "x", else "x-2", "x-3"...
QString libre(const DossierOuvert &racine, const QString &nom)
{
    for (int n = 1; n < 1000; ++n) {
        const QString c = n == 1 ? nom : nom + QStringLiteral("-%1").arg(n);
        if (racine.nature(c) == Nature::Absente)
            return c;
    }
    return {};
}

// After the swap: the previous folder's files go, as a renewal empties the
// folder; its subfolders and hidden entries move into the new folder.
void finirRemplacement(const DossierOuvert &racine, const QString &ancien, const QString &nouveau)
{
    DossierOuvert a;
    DossierOuvert n;
    if (racine.sousDossier(ancien, a) != 0 || racine.sousDossier(nouveau, n) != 0)
        return;
    for (const QString &nom : a.noms()) {
        if (a.nature(nom) == Nature::Dossier || nom.startsWith(QLatin1Char('.'))) {
            if (n.nature(nom) == Nature::Absente)
                OperationsFichiers::renommer(a, nom, n, nom);
        } else {
            OperationsFichiers::supprimer(a, nom);
        }
    }
    OperationsFichiers::supprimerDossier(racine, ancien);
}

// What an earlier job left when the drive went away: an unfinished new copy
// goes; a previous folder set aside comes back, or is finished with.
void reprendre(const DossierOuvert &racine, Genre genre)
{
    const QString litteral = TransfertDossier::litteral(genre);
    for (const QString &n : racine.noms()) {
        if (racine.nature(n) != Nature::Dossier)
            continue;
        if (n.startsWith(TransfertEcriture::prefixeNouveau(genre))) {
            supprimerDossierFait(racine, n);
        } else if (n.startsWith(TransfertEcriture::prefixeAncien(genre))) {
            const QString f = existant(racine, litteral);
            if (f.isEmpty())
                OperationsFichiers::renommer(racine, n, racine, litteral);
            else if (racine.nature(f) == Nature::Dossier)
                finirRemplacement(racine, n, f);
        }
    }
}

// A name of the program folder as it stands there: the exact one, else the
// only one that differs in letter case alone (a folder made on a system that
// ignores letter case), else the name itself.
QString surDisque(const QString &nom)
{
    return QFileInfo(DossierProgramme::fichier(nom)).fileName();
}

// The same for a file the job copies: "" unless a regular file of the folder
// itself stands under it (Base::estAnnexeSure), the folder read once at most.
QString aCopier(const QString &nom)
{
    const QString chemin = DossierProgramme::fichier(nom);
    return DossierProgramme::estNomNu(nom) && DossierProgramme::estFichierSur(chemin) ? QFileInfo(chemin).fileName()
                                                                                      : QString();
}

// The chosen mount was gone or replaced when the job began: nothing touched.
ResultatTransfert perdu()
{
    ResultatTransfert r;
    r.erreur = ErreursSysteme::PeripheriqueNonDisponible;
    r.texteErreur = TransfertErreur::perdu();
    return r;
}
} // namespace

QString TransfertEcriture::prefixeNouveau(Genre genre)
{
    return QLatin1Char('.') + TransfertDossier::litteral(genre) + QStringLiteral(".nouveau");
}

QString TransfertEcriture::prefixeAncien(Genre genre)
{
    return QLatin1Char('.') + TransfertDossier::litteral(genre) + QStringLiteral(".ancien");
}

int TransfertEcriture::ajouterBase(
    const QString &nomBase, QList<Copie> &plan, QStringList &nonCopies, QSet<QString> &vus)
{
    // A base read in part would leave side files out of the copy unsaid.
    QStringList annexes;
    if (const int n = TransfertAnnexes::nommees(Base::chemin(nomBase), annexes))
        return n;
    plan.append({ Base::nomFichier(nomBase), Base::nomFichier(nomBase), {} });
    for (const QString &annexe : std::as_const(annexes)) {
        const QString cle = annexe.toLower();
        if (vus.contains(cle))
            continue;
        vus.insert(cle);
        // A name no save would write, or a file that is not there: left out and named at the end.
        const QString ici = TransfertAnnexes::nomPermis(annexe) ? aCopier(annexe) : QString();
        if (ici.isEmpty())
            nonCopies << annexe;
        else
            plan.append({ ici, annexe, {} });
    }
    return 0;
}

ResultatTransfert TransfertEcriture::sauvegarder(const LecteurChoisi &lecteur, const SuiviTransfert &suivi)
{
    // The mount the user chose, held open until the job ends: every path on
    // the drive leads through it.
    RacineOuverte ouverte;
    if (lecteur.ouvrir(ouverte) != 0)
        return perdu();
    QList<Copie> plan;
    QStringList nonCopies;
    QSet<QString> vus;
    int erreur = 0;
    for (const QString &nom : Base::noms()) {
        // A base the restore would refuse is not taken for backed up.
        if (!NomBase::verifier(nom).isEmpty()) {
            nonCopies << Base::nomFichier(nom);
            continue;
        }
        erreur = ajouterBase(nom, plan, nonCopies, vus);
        if (erreur)
            break;
        if (suivi.laisserPasser)
            suivi.laisserPasser();
    }
    if (!erreur) {
        // No settings file means the default settings: there is nothing to copy.
        const QString parametres = aCopier(TransfertDossier::parametres());
        if (!parametres.isEmpty())
            plan.append({ parametres, TransfertDossier::parametres(), {} });
        TransfertDossier::preparerMarqueur();
        const QString marqueur = aCopier(TransfertDossier::marqueur());
        if (!marqueur.isEmpty())
            plan.append({ marqueur, TransfertDossier::marqueur(), {} });
        else
            nonCopies << TransfertDossier::marqueur();
    }
    if (suivi.ouvrir)
        suivi.ouvrir(int(plan.size()));
    return ecrire(lecteur, ouverte, Genre::Sauvegarde, plan, nonCopies, suivi,
        QStringLiteral("Ta sauvegarde précédente est toujours sur le périphérique, intacte."), erreur);
}

ResultatTransfert TransfertEcriture::exporter(
    const LecteurChoisi &lecteur, const QString &nomBase, const SuiviTransfert &suivi)
{
    ResultatTransfert r;
    if (!Base::existe(nomBase) || !NomBase::verifier(nomBase).isEmpty()) {
        r.erreur = ErreursSysteme::FichierIntrouvable;
        r.texteErreur = TransfertErreur::texte(r.erreur, {});
        return r;
    }
    RacineOuverte ouverte;
    if (lecteur.ouvrir(ouverte) != 0)
        return perdu();
    QList<Copie> plan;
    QStringList nonCopies;
    QSet<QString> vus;
    const int erreur = ajouterBase(nomBase, plan, nonCopies, vus);
    // The program folder keeps the marker of the last export.
    plan.append({ surDisque(TransfertDossier::marqueur()), TransfertDossier::marqueur(),
        [nomBase] { return TransfertDossier::ecrireNomExporte(nomBase); } });
    if (suivi.ouvrir)
        suivi.ouvrir(int(plan.size()));
    return ecrire(lecteur, ouverte, Genre::Export, plan, nonCopies, suivi,
        QStringLiteral("Ton exportation précédente est toujours sur le périphérique, intacte."), erreur);
}

ResultatTransfert TransfertEcriture::ecrire(const LecteurChoisi &lecteur, const RacineOuverte &ouverte, Genre genre,
    const QList<Copie> &plan, const QStringList &nonCopies, const SuiviTransfert &suivi, const QString &notePrecedente,
    int erreurPlan)
{
    ResultatTransfert r;
    r.nonCopies = nonCopies;
    TransfertErreur::Contexte contexte;
    contexte.versLecteur = true;
    // Every step goes through the root opened as the job began and through
    // the folders reached from it by name: never through a link, never onto
    // another mount.
    const DossierOuvert &racine = ouverte.racine();
    QString nouveau;
    const auto echec = [&](int numero) {
        // A folder of ours that vanished means the drive went away.
        if (!nouveau.isEmpty() && racine.nature(nouveau) != Nature::Dossier)
            contexte.dossierDisparu = true;
        supprimerDossierFait(racine, nouveau);
        r.erreur = numero ? numero : int(ErreursSysteme::ErreurEntreeSortie);
        r.texteErreur = TransfertErreur::texte(r.erreur, contexte);
        return r;
    };
    const auto attendre
        = [&](const std::function<int()> &travail) { return TransfertTravail::executer(travail, suivi.laisserPasser); };

    contexte.optique = lecteur.lecteur().type == Lecteur::Optique;
    contexte.lectureSeule = lecteur.lecteur().lectureSeule;
    const QString litteral = TransfertDossier::litteral(genre);

    reprendre(racine, genre);
    const QString dossier = existant(racine, litteral);
    const bool precedent = !dossier.isEmpty();
    if (precedent) {
        // The previous folder is renewed in place: a link or a volume mounted
        // there is never written through.
        DossierOuvert ancien;
        if (const int n = racine.sousDossier(dossier, ancien))
            return echec(n == ErreursSysteme::CheminIntrouvable ? int(ErreursSysteme::AccesCheminFichier) : n);
        if (ancien.contient(DossierProgramme::chemin()))
            return echec(ErreursSysteme::AccesCheminFichier);
        if (TransfertDossier::estUtilisable(ancien))
            contexte.precedente = notePrecedente;
    }
    if (erreurPlan)
        return echec(erreurPlan);

    DossierOuvert programme;
    if (const int n = DossierOuvert::ouvrir(DossierProgramme::chemin(), programme))
        return echec(n);
    const QString fait = libre(racine, prefixeNouveau(genre));
    if (fait.isEmpty())
        return echec(ErreursSysteme::FichierExisteDeja);
    if (const int n = OperationsFichiers::creerDossier(racine, fait))
        return echec(n);
    nouveau = fait;
    DossierOuvert copie;
    if (const int n = racine.sousDossier(fait, copie))
        return echec(n);

    OperationsFichiers::OptionsCopie options;
    options.synchroniserChaqueFichier = false; // one flush of the drive below
    for (const Copie &c : plan) {
        if (c.avant && !c.avant())
            return echec(ErreursSysteme::ouverture(DossierProgramme::fichier(c.source)));
        const int n = attendre([&programme, source = c.source, &copie, nom = c.nom, options] {
            return OperationsFichiers::copier(programme, source, copie, nom, options);
        });
        if (n)
            return echec(n);
        if (suivi.avancer)
            suivi.avancer();
    }
    if (const int n = attendre([&copie] { return OperationsFichiers::synchroniser(copie); }))
        return echec(n);
    // Writes to a drive detached meanwhile still succeed, and vanish with it:
    // the drive must still stand at its place as the root written to.
    const auto parti = [&] {
        ResultatTransfert p = echec(ErreursSysteme::PeripheriqueNonDisponible);
        p.texteErreur = TransfertErreur::perdu();
        return p;
    };
    if (lecteur.verifier(ouverte) != 0)
        return parti();

    // The new copy is complete on the drive: it takes the folder's place.
    QString ancien;
    if (precedent) {
        ancien = libre(racine, prefixeAncien(genre));
        if (ancien.isEmpty())
            return echec(ErreursSysteme::FichierExisteDeja);
        if (const int n = OperationsFichiers::renommer(racine, dossier, racine, ancien))
            return echec(n);
    }
    if (const int n = OperationsFichiers::renommer(racine, nouveau, racine, litteral)) {
        if (precedent)
            OperationsFichiers::renommer(racine, ancien, racine, dossier);
        return echec(n);
    }
    nouveau.clear();
    if (precedent)
        finirRemplacement(racine, ancien, litteral);
    attendre([&racine] { return OperationsFichiers::synchroniser(racine); });
    // Nothing is said to be on the drive unless it still is there.
    if (lecteur.verifier(ouverte) != 0)
        return parti();
    return r;
}

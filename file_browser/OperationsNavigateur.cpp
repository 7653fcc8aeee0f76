/*
 * Carries out the browser's commands on folders and files: create, rename, delete and inform. An
 * operation that changes the disk first checks that the folder lies on the chosen drive, asks the
 * user, then checks everything again, because the drive, the folder or the file may have changed
 * while the box was open. It then acts through the folders it has just opened, not through a path.
 * Nothing is shown directly about the outcome: each operation returns an Issue holding a warning,
 * the next step for the browser, or neither.
 */
#include "OperationsNavigateur.h"

#include "CheminWindows.h"
#include "Dialogues.h"
#include "DossierOuvert.h"
#include "EchangeMessage.h"
#include "EffacementDossier.h"
#include "ErreursSysteme.h"
#include "GardeBoite.h"
#include "InformationFichier.h"
#include "LecteurChoisi.h"
#include "MenuDossier.h"
#include "NomSaisi.h"
#include "OperationsFichiers.h"
#include "Pause.h"
#include "ProtectionsDossier.h"
#include "RacineOuverte.h"
#include "TextesOperations.h"

namespace
{
const QChar kLf(10);

using Issue = OperationsNavigateur::Issue;
using Suite = Issue::Suite;

// Without a second argument the browser warns and stays where it is.
Issue avertir(const QString &texte, Suite suite = Suite::Aucune)
{
    Issue i;
    i.avertissement = texte;
    i.suite = suite;
    return i;
}

// The file the listing showed is no longer there under its name.
Issue fichierDisparu()
{
    return avertir(
        QString::fromUtf8("Ce fichier n'est plus disponible : l'opération n'a pas été faite."), Suite::Rafraichir);
}

// The counterpart without a warning; the folder matters when the step is to open one.
Issue suivre(Suite suite, const QString &dossier = QString())
{
    Issue i;
    i.suite = suite;
    i.dossier = dossier;
    return i;
}
} // namespace

OperationsNavigateur::OperationsNavigateur(ServicesNavigateur &services)
    : m_services(services)
{
}

// A device that no longer answers sends the browser back to C, since the drive shown cannot be
// used; other errors leave it in place.
Issue OperationsNavigateur::echec(int erreur, const QString &texte)
{
    return avertir(texte, erreur == ErreursSysteme::PeripheriqueNonDisponible ? Suite::RetourC : Suite::Aucune);
}

// Spares the user a question whose answer could not be followed. The folder is opened just to
// learn the error, and both handles close on return, so nothing is held while a box is open.
// Errors other than leaving the drive give "" here; cibleIntacte() meets them again after the
// answer and reports them.
QString OperationsNavigateur::refusHorsDuLecteur(const QString &cible, Texte texte) const
{
    RacineOuverte racine;
    if (m_services.lecteurChoisi().ouvrir(racine) != 0)
        return QString(); // said once the question is answered
    DossierOuvert dossier;
    const int erreur = racine.ouvrirDossier(cible, dossier, CheminWindows::Noms::Exacts);
    return TextesOperations::estHorsDuLecteur(erreur) ? texte(erreur) : QString();
}

// The check after the box, in order: the drive still opens, the browser still shows the same
// folder, the folder still opens from the root. On success racine and dossier are left open for
// the caller, which acts through them; issue is filled only when the result is false.
bool OperationsNavigateur::cibleIntacte(
    const QString &cible, Texte texte, RacineOuverte &racine, DossierOuvert &dossier, Issue &issue)
{
    if (m_services.lecteurChoisi().ouvrir(racine) != 0) {
        issue = avertir(TextesOperations::perdu(), Suite::RetourC);
        return false;
    }
    // The folder shown may have moved (the watchdog, a drive pulled) or the
    // target vanished while the box was open: nothing is done then.
    if (m_services.dossier() != cible) {
        issue = avertir(QString::fromUtf8("Le répertoire affiché a changé : l'opération n'a pas été faite."));
        return false;
    }
    // Reached from the root name by name: a folder that a link leads to, or
    // that lies on another mount, is refused whatever the act.
    const int erreur = racine.ouvrirDossier(cible, dossier, CheminWindows::Noms::Exacts);
    // Comes before the general error test, because a vanished folder calls for a refreshed listing
    // and not just a message.
    if (erreur == ErreursSysteme::CheminIntrouvable || erreur == ErreursSysteme::FichierIntrouvable) {
        issue = avertir(QString::fromUtf8("Ce répertoire n'est plus disponible : l'opération n'a pas été faite."),
            Suite::Rafraichir);
        return false;
    }
    if (erreur) {
        issue = echec(erreur, texte(erreur));
        return false;
    }
    return true;
}

bool OperationsNavigateur::fichierIntact(const DossierOuvert &dossier, const QString &nom, Issue &issue)
{
    // The name as the listing showed it: a name that differs only in letter
    // case is another file.
    const DossierOuvert::Nature n = dossier.nature(nom, true);
    // A folder that has taken the file's name counts as the file having gone; other kinds of entry
    // pass.
    if (n == DossierOuvert::Nature::Absente || n == DossierOuvert::Nature::Dossier) {
        issue = fichierDisparu();
        return false;
    }
    return true;
}

Issue OperationsNavigateur::creerDossier()
{
    if (m_services.occupe())
        return {};
    const QString dossier = m_services.dossier();
    if (const QString refus = refusHorsDuLecteur(dossier, &TextesOperations::creationDossier); !refus.isEmpty())
        return avertir(refus);
    // For display alone: "D:\" is shown as such, and "D:\Photos\2020" as "2020".
    const QString montre = CheminWindows::estRacine(dossier) ? dossier.left(2) + QLatin1Char('\\')
                                                             : CheminWindows::dernierComposant(dossier).trimmed();
    QString saisi;
    bool valide = false;
    {
        // The guard lives just for this block, so the browser is told the box has closed before
        // the checks and the work begin.
        GardeBoite g(m_services);
        valide = Dialogues::validation(
            QStringLiteral("040Quel sous-répertoire souhaitez-vous créer dans le répertoire suivant : ") + kLf + kLf
                + QStringLiteral("[ ") + montre + QStringLiteral(" ]"),
            saisi);
    }
    const QString nom = saisi.trimmed();
    // Cancelling and typing nothing but blanks both end quietly, without a warning.
    if (!valide || nom.isEmpty())
        return {};
    // The drive as it was chosen, and the folder reached from its root.
    RacineOuverte racine;
    // Declared outside the test because the creation below works inside this open folder.
    DossierOuvert courant;
    if (Issue i; !cibleIntacte(dossier, &TextesOperations::creationDossier, racine, courant, i))
        return i;
    // Serves the length check; the folder itself is created by name within courant.
    const QString nouveau = CheminWindows::joindre(dossier, nom);
    // A typed name never leads elsewhere: no separator, no "..", nothing Windows refuses.
    if (!NomSaisi::valide(nom) || nouveau.size() > CheminWindows::LongueurMax)
        return avertir(TextesOperations::nomDossierIncorrect());
    // A name taken in other letters counts as taken.
    if (const int erreur = OperationsFichiers::creerDossier(courant, courant.homonyme(nom)))
        return echec(erreur, TextesOperations::creationDossier(erreur));
    return suivre(Suite::Rafraichir);
}

Issue OperationsNavigateur::renommerDossier()
{
    if (m_services.occupe())
        return {};
    const QString dossier = m_services.dossier();
    // A root has no parent to be renamed in.
    if (CheminWindows::estRacine(dossier))
        return {};
    // Trimmed for the question and the comparison; the rename further down takes the name again
    // untrimmed, as it is on disk.
    const QString nom = CheminWindows::dernierComposant(dossier).trimmed();
    if (const QString refus = refusHorsDuLecteur(dossier, &TextesOperations::renommageDossier); !refus.isEmpty())
        return avertir(refus);
    // Asked once here to avoid a useless question, and once more after the box, when the answer
    // may have changed.
    if (const QString refus = ProtectionsDossier::refusRenommage(dossier); !refus.isEmpty())
        return avertir(refus);
    QString saisi;
    bool valide = false;
    {
        GardeBoite g(m_services);
        valide = Dialogues::validation(QStringLiteral("050L'ancien nom de répertoire est :") + kLf + kLf
                + QStringLiteral("[ ") + nom + QStringLiteral(" ]") + kLf + kLf
                + QStringLiteral("Tapez le nouveau nom du répertoire :"),
            saisi, QStringLiteral("Titre->") + nom);
        EchangeMessage::effacerTexteSaisi();
    }
    if (!valide || saisi.isEmpty())
        return {};
    // A change of letter case alone is turned down: "Photos" to "photos" counts as the same name.
    if (saisi.compare(nom, Qt::CaseInsensitive) == 0)
        return avertir(TextesOperations::identiques());
    RacineOuverte racine;
    DossierOuvert courant;
    if (Issue i; !cibleIntacte(dossier, &TextesOperations::renommageDossier, racine, courant, i))
        return i;
    const QString nouveau = CheminWindows::joindre(CheminWindows::parent(dossier), saisi);
    if (!NomSaisi::valide(saisi) || nouveau.size() > CheminWindows::LongueurMax)
        return avertir(TextesOperations::renommageDossier(ErreursSysteme::NomFichierIncorrect));
    if (const QString refus = ProtectionsDossier::refusRenommage(dossier); !refus.isEmpty())
        return avertir(refus);
    // The folder is renamed in the one that holds it, reached the same way.
    DossierOuvert parent;
    // Opened from the same racine as the folder itself, so both are reached on the one mount that
    // was just checked.
    if (const int erreur = racine.ouvrirDossier(CheminWindows::parent(dossier), parent, CheminWindows::Noms::Exacts))
        return echec(erreur, TextesOperations::renommageDossier(erreur));
    const QString ancien = CheminWindows::dernierComposant(dossier);
    // cibleIntacte() opened the folder by its path; this makes sure that the parent now held still
    // has a folder of that name before it is renamed.
    if (parent.nature(ancien) != DossierOuvert::Nature::Dossier)
        return avertir(QString::fromUtf8("Ce répertoire n'est plus disponible : l'opération n'a pas été faite."),
            Suite::Rafraichir);
    if (const int erreur = OperationsFichiers::renommer(parent, ancien, parent, parent.homonyme(saisi)))
        return echec(erreur, TextesOperations::renommageDossier(erreur));
    // The path on display no longer exists after the rename, so the browser has to open the new
    // one; a refresh would look for the old.
    return suivre(Suite::Ouvrir, nouveau);
}

Issue OperationsNavigateur::effacerDossier()
{
    if (m_services.occupe())
        return {};
    const QString cible = m_services.dossier();
    // A drive gone since it was chosen is said as such, not refused as another kind of drive.
    if (RacineOuverte avant; m_services.lecteurChoisi().ouvrir(avant) != 0)
        return avertir(TextesOperations::perdu(), Suite::RetourC);
    if (const QString refus = refusHorsDuLecteur(cible, &TextesOperations::effacementDossier); !refus.isEmpty())
        return avertir(refus);
    if (const QString refus = ProtectionsDossier::refusEffacement(cible); !refus.isEmpty())
        return avertir(refus);
    bool oui = false;
    {
        // Closed before the long work starts, so the passes do not run with a box reported open.
        GardeBoite g(m_services);
        oui = Dialogues::questionOui(EffacementDossier::question(cible));
    }
    if (!oui)
        return {};
    // The target as it was asked about, on the mount it was chosen on, tested
    // again now that the box is closed; that mount stays held until the end.
    RacineOuverte racine;
    DossierOuvert courant;
    if (Issue i; !cibleIntacte(cible, &TextesOperations::effacementDossier, racine, courant, i))
        return i;
    if (const QString refus = ProtectionsDossier::refusEffacement(cible); !refus.isEmpty())
        return avertir(refus);

    m_services.definirTravailEnCours(true);
    // Cleared before events are first let through: a stop left from earlier would end the run at
    // once, while one made from here on must be kept.
    m_services.definirDemandeArret(false);
    m_services.afficherTravail(true);
    Pause::laisserPasser();
    // Events run first and the request is read after, so a stop clicked during this very step is
    // seen without waiting for the next one.
    const EffacementDossier::Resultat r = EffacementDossier::effacer(racine, cible, [this] {
        Pause::laisserPasser();
        return m_services.demandeArret();
    });
    // No return lies between setting these and clearing them: failures come back inside r, so the
    // working display also ends after an error.
    m_services.definirTravailEnCours(false);
    m_services.definirDemandeArret(false);
    m_services.afficherTravail(false);

    // The browser shows the parent folder (the root for a drive), whether the
    // target is gone or not, then what could not be deleted.
    Issue i = avertir(EffacementDossier::texteFin(r), Suite::Ouvrir);
    i.dossier = CheminWindows::estRacine(cible) ? cible : CheminWindows::parent(cible);
    // Without this the warning would come up while the browser still showed the folder that was
    // being deleted.
    i.suiteDAbord = true;
    return i;
}

Issue OperationsNavigateur::renommerFichier(const QString &nom)
{
    m_services.arreterSon();
    if (nom.isEmpty())
        return {};
    const QString dossier = m_services.dossier();
    if (const QString refus = refusHorsDuLecteur(dossier, &TextesOperations::renommageFichier); !refus.isEmpty())
        return avertir(refus);
    // The user sees and types the base alone, and the extension is put back: for "a.b.c.jpg",
    // typing "x" gives "x.jpg".
    const NomSaisi::Parties parties = NomSaisi::separer(nom);
    QString saisi;
    bool valide = false;
    {
        GardeBoite g(m_services);
        // Line feeds: the input box breaks lines at them, never at a carriage return.
        valide = Dialogues::validation(QStringLiteral("050L'ancien nom du fichier est :") + kLf + kLf
                + QStringLiteral("[ ") + parties.base + QStringLiteral(" ]") + kLf + kLf
                + QStringLiteral("Tapez le nouveau nom du fichier :"),
            saisi, QStringLiteral("Titre->") + parties.base);
        EchangeMessage::effacerTexteSaisi();
    }
    if (!valide || saisi.isEmpty())
        return {};
    const QString nouveauNom = saisi + parties.extension;
    // Compared with the extension included, so it is the full names that must differ by more than
    // letter case.
    if (nouveauNom.compare(nom, Qt::CaseInsensitive) == 0)
        return avertir(TextesOperations::identiques());
    RacineOuverte racine;
    DossierOuvert courant;
    if (Issue i; !cibleIntacte(dossier, &TextesOperations::renommageFichier, racine, courant, i))
        return i;
    // The folder being intact says nothing of the file, which another program may have removed
    // during the question.
    if (Issue i; !fichierIntact(courant, nom, i))
        return i;
    const QString nouveau = CheminWindows::joindre(dossier, nouveauNom);
    // Both are tested because the extension can hide a bad ending: "x " is refused for its last
    // blank, though "x .jpg" would pass.
    if (!NomSaisi::valide(saisi) || !NomSaisi::valide(nouveauNom) || nouveau.size() > CheminWindows::LongueurMax)
        return avertir(TextesOperations::formatFichier());
    // A new name taken in other letters counts as taken.
    if (const int erreur = OperationsFichiers::renommer(courant, nom, courant, courant.homonyme(nouveauNom)))
        return courant.nature(nom) == DossierOuvert::Nature::Absente
            ? fichierDisparu()
            : echec(erreur, TextesOperations::renommageFichier(erreur));
    return suivre(Suite::Rafraichir);
}

Issue OperationsNavigateur::effacerFichier(const QString &nom)
{
    if (m_services.occupe())
        return {};
    m_services.arreterSon();
    if (nom.isEmpty())
        return {};
    const QString dossier = m_services.dossier();
    if (const QString refus = refusHorsDuLecteur(dossier, &TextesOperations::effacementFichier); !refus.isEmpty())
        return avertir(refus);
    bool oui = false;
    {
        GardeBoite g(m_services);
        // The full name is shown, extension included, unlike in the rename, as the whole file is
        // at stake.
        oui = Dialogues::questionOui(QStringLiteral("Souhaitez-vous effacer définitivement le fichier suivant :") + kLf
            + kLf + QStringLiteral("[ ") + nom + QStringLiteral(" ]"));
    }
    if (!oui)
        return {};
    RacineOuverte racine;
    DossierOuvert courant;
    if (Issue i; !cibleIntacte(dossier, &TextesOperations::effacementFichier, racine, courant, i))
        return i;
    // Must follow cibleIntacte(), which opens the folder that this looks into.
    if (Issue i; !fichierIntact(courant, nom, i))
        return i;
    // A link goes itself, never what it leads to.
    if (const int erreur = OperationsFichiers::supprimer(courant, nom))
        return courant.nature(nom) == DossierOuvert::Nature::Absente
            ? fichierDisparu()
            : echec(erreur, TextesOperations::effacementFichier(erreur));
    return suivre(Suite::Rafraichir);
}

Issue OperationsNavigateur::menuDossier()
{
    int numero = 0;
    {
        // Ends before the chosen operation starts, since that one opens a guard of its own: two
        // overlapping ones would report the box closed when the inner one ends.
        GardeBoite g(m_services);
        numero = Dialogues::choix(MenuDossier::choix(m_services.dossier()), MenuDossier::intitule());
    }
    switch (MenuDossier::action(m_services.dossier(), numero)) {
    case MenuDossier::Action::Creer:
        return creerDossier();
    case MenuDossier::Action::Renommer:
        return renommerDossier();
    case MenuDossier::Action::Effacer:
    // One operation serves both: effacerDossier() tells a root from a folder by the path.
    case MenuDossier::Action::EffacerLecteur:
        return effacerDossier();
    case MenuDossier::Action::Aucune:
        break;
    }
    // Reached when no choice was made; a chosen operation has already returned its own Issue, even
    // if it was cancelled.
    return suivre(Suite::RendreMain);
}

Issue OperationsNavigateur::menuFichier(const QString &nom)
{
    int numero = 0;
    {
        GardeBoite g(m_services);
        // The position in this list is the number tested below, so entries and cases must be moved
        // together.
        numero = Dialogues::choix({ QStringLiteral("Renommer ce fichier"), QStringLiteral("Effacer ce fichier"),
                                      QStringLiteral("Vous informer sur ce fichier") },
            QStringLiteral("Vous souhaitez :"));
    }
    switch (numero) {
    case 1:
        return renommerFichier(nom);
    case 2:
        return effacerFichier(nom);
    case 3: {
        const QString natif
            = CheminWindows::versNatif(CheminWindows::joindre(m_services.dossier(), nom), CheminWindows::Noms::Exacts);
        // Everything is read before the box opens, so the box shows the file as it was at that
        // moment and holds up no reading.
        const QString texte = InformationFichier::texte(nom, InformationFichier::lire(nom, natif));
        // A second guard, for the second box; it ends with this case, once the information has
        // been closed.
        GardeBoite g(m_services);
        Dialogues::information(texte);
        return {};
    }
    default:
        return suivre(Suite::RendreMain);
    }
}

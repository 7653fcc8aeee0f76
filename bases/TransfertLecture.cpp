#include "TransfertLecture.h"

#include "Disque.h"
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "FichierOrdinaire.h"
#include "LecteurChoisi.h"
#include "NomBase.h"
#include "NomFichierAnnexe.h"
#include "OperationsFichiers.h"
#include "RacineOuverte.h"
#include "TransfertAnnexes.h"
#include "TransfertErreur.h"
#include "TransfertTravail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <unistd.h>

namespace
{
using Genre = TransfertDossier::Genre;
using Type = TransfertDossier::Entree::Type;

struct Annexe {
    QString nom; // as the entries name it
    QString source; // its name in the folder on the drive
};

struct Entrante {
    QString nom; // the base's name
    QString source;
    QList<Annexe> annexes; // the side files to copy before it
};

// 1 when a file of the drive's folder and a local regular file hold the same
// bytes, 0 when not (or unreadable).
int memesOctets(const DossierOuvert &dossier, const QString &source, const QString &local)
{
    QFile fa;
    QFile fb(local);
    if (OperationsFichiers::ouvrirLecture(dossier, source, fa) != 0
        || FichierOrdinaire::ouvrir(fb, QIODevice::ReadOnly) != 0 || fa.size() != fb.size())
        return 0;
    constexpr qint64 Bloc = 1 << 16;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(Bloc);
        if (x.isEmpty() || x != fb.read(Bloc))
            return 0;
    }
    return 1;
}

// The first of these files that holds the same bytes as `source`, "" when none.
template <typename Attendre>
QString memeFichier(
    const DossierOuvert &dossier, const QString &source, const QStringList &candidats, const Attendre &attendre)
{
    const qint64 taille = dossier.taille(source);
    for (const QString &c : candidats)
        if (QFileInfo(c).size() == taille && c.endsWith(source.right(4), Qt::CaseInsensitive)
            && attendre([&dossier, source, c] { return memesOctets(dossier, source, c); }) == 1)
            return c;
    return {};
}

// The folder's marker still opens as the regular file the listing showed:
// one that became something else since is refused before anything is copied.
bool marqueurLisible(const DossierOuvert &dossier)
{
    int fd = -1;
    if (OperationsFichiers::ouvrirLecture(dossier, TransfertDossier::marqueur(), &fd) != 0)
        return false;
    ::close(fd);
    return true;
}

int synchroniserFichier(const QString &chemin)
{
    const int e = Disque::synchroniser(chemin);
    return e ? ErreursSysteme::depuisErrno(e) : 0;
}
} // namespace

TransfertLecture::Import TransfertLecture::verifierImport(const LecteurChoisi &lecteur)
{
    Import i;
    RacineOuverte racine;
    if (lecteur.ouvrir(racine) != 0) {
        i.perdu = true;
        return i;
    }
    // Never through a link, never on another mount.
    DossierOuvert dossier;
    if (TransfertDossier::ouvrir(racine, Genre::Export, dossier) != 0 || !TransfertDossier::estUtilisable(dossier))
        return i;
    i.nomBase = TransfertDossier::lireNomExporte(dossier);
    if (i.nomBase.isEmpty())
        return i;
    i.raison = NomBase::verifier(i.nomBase);
    if (!i.raison.isEmpty())
        return i;
    i.trouve = !TransfertDossier::trouverFichier(TransfertDossier::lister(dossier), i.nomBase + QStringLiteral(".bsg"))
                    .isEmpty();
    return i;
}

bool TransfertLecture::verifierRestauration(const LecteurChoisi &lecteur, bool *perdu)
{
    RacineOuverte racine;
    const bool ouverte = lecteur.ouvrir(racine) == 0;
    if (perdu)
        *perdu = !ouverte;
    DossierOuvert dossier;
    return ouverte && TransfertDossier::ouvrir(racine, Genre::Sauvegarde, dossier) == 0
        && TransfertDossier::estUtilisable(dossier);
}

ResultatTransfert TransfertLecture::importer(
    const LecteurChoisi &lecteur, const QString &nomBase, const SuiviTransfert &suivi)
{
    return lire(lecteur, Genre::Export, nomBase, suivi);
}

ResultatTransfert TransfertLecture::restaurer(const LecteurChoisi &lecteur, const SuiviTransfert &suivi)
{
    return lire(lecteur, Genre::Sauvegarde, QString(), suivi);
}

ResultatTransfert TransfertLecture::lire(
    const LecteurChoisi &lecteur, Genre genre, const QString &nomBase, const SuiviTransfert &suivi)
{
    ResultatTransfert r;
    TransfertErreur::Contexte contexte;
    // The mount the user chose, held open until the job ends.
    RacineOuverte racine;
    if (lecteur.ouvrir(racine) != 0) {
        r.erreur = ErreursSysteme::PeripheriqueNonDisponible;
        r.texteErreur = TransfertErreur::perdu();
        return r;
    }
    // The folder on the drive, reached from its root through no link and
    // into no other mount; every file is read through it by name.
    DossierOuvert source;
    const int ouverture = TransfertDossier::ouvrir(racine, genre, source);
    const QString nomDossier = TransfertDossier::nomSurLecteur(racine, genre);
    DossierOuvert programme;
    DossierOuvert::ouvrir(DossierProgramme::chemin(), programme);
    const QDir dossierProgramme(DossierProgramme::chemin());
    QStringList crees; // side files written for the base not yet in place
    QString enCours; // that base, staged under a hidden name
    const auto echec = [&](int numero) {
        for (const QString &c : std::as_const(crees))
            OperationsFichiers::supprimer(programme, c);
        if (!enCours.isEmpty())
            OperationsFichiers::supprimer(programme, enCours);
        contexte.dossierDisparu = !source.present() || nomDossier.isEmpty()
            || racine.racine().nature(nomDossier) != DossierOuvert::Nature::Dossier;
        r.erreur = numero ? numero : int(ErreursSysteme::ErreurEntreeSortie);
        r.texteErreur = TransfertErreur::texte(r.erreur, contexte);
        return r;
    };
    const auto attendre
        = [&](const std::function<int()> &travail) { return TransfertTravail::executer(travail, suivi.laisserPasser); };
    if (ouverture == ErreursSysteme::AtteintParUnLien || ouverture == ErreursSysteme::SurUnAutreLecteur) {
        // Never read through a link, nor from another mount: said as such.
        r.erreur = ouverture;
        r.texteErreur = TransfertErreur::texte(r.erreur, contexte);
        return r;
    }
    if (ouverture != 0 || !TransfertDossier::estUtilisable(source) || !marqueurLisible(source))
        return echec(ErreursSysteme::PeripheriqueNonDisponible);

    // What will be copied, and so the true number of files.
    const QList<TransfertDossier::Entree> entrees = TransfertDossier::lister(source);
    const NomsParCasse fichiers = TransfertDossier::fichiers(entrees);
    QSet<QString> pris;
    QList<Entrante> bases;
    if (genre == Genre::Export) {
        const QString f = fichiers.trouver(nomBase + QStringLiteral(".bsg"));
        if (f.isEmpty() || !NomBase::verifier(nomBase).isEmpty())
            return echec(ErreursSysteme::FichierIntrouvable);
        bases.append({ nomBase, f, {} });
        pris.insert(f);
    } else {
        QSet<QString> noms;
        for (const TransfertDossier::Entree &e : entrees) {
            if (e.type != Type::Fichier || !e.nom.endsWith(QLatin1String(".bsg"), Qt::CaseInsensitive))
                continue;
            const QString nom = e.nom.chopped(4);
            // A name the validator refuses, or a second file for one base, stays on the drive.
            if (!NomBase::verifier(nom).isEmpty() || noms.contains(nom.toLower()))
                continue;
            noms.insert(nom.toLower());
            bases.append({ nom, e.nom, {} });
            pris.insert(e.nom);
        }
    }
    int total = 0;
    QSet<QString> annexesVues;
    for (Entrante &b : bases) {
        ++total;
        // A base read in part would come in naming side files left behind.
        QStringList annexes;
        if (const int n = TransfertAnnexes::nommees(source, b.source, annexes))
            return echec(n);
        for (const QString &annexe : std::as_const(annexes)) {
            if (annexesVues.contains(annexe.toLower()))
                continue;
            annexesVues.insert(annexe.toLower());
            const QString f = TransfertAnnexes::nomPermis(annexe) ? fichiers.trouver(annexe) : QString();
            if (f.isEmpty()) {
                r.nonCopies << annexe;
                continue;
            }
            b.annexes.append({ annexe, f });
            pris.insert(f);
            ++total;
        }
        if (suivi.laisserPasser)
            suivi.laisserPasser();
    }
    QString parametres;
    if (genre == Genre::Sauvegarde) {
        parametres = fichiers.trouver(TransfertDossier::parametres());
        if (!parametres.isEmpty()) {
            pris.insert(parametres);
            ++total;
        }
    }
    pris.insert(TransfertDossier::marqueur());
    ++total;
    for (const TransfertDossier::Entree &e : entrees)
        if (e.type != Type::Dossier && !pris.contains(e.nom) && !r.nonCopies.contains(e.nom))
            r.nonCopies << e.nom;
    if (suivi.ouvrir)
        suivi.ouvrir(total);
    const auto avancer = [&suivi] {
        if (suivi.avancer)
            suivi.avancer();
    };

    OperationsFichiers::OptionsCopie neuf;
    neuf.remplacer = false;
    neuf.fichierOrdinaireSeulement = true;
    OperationsFichiers::OptionsCopie remplace = neuf;
    remplace.remplacer = true;
    // A base's side files and the base itself, staged, go to the disk without
    // a wait each: one flush of the program folder's disk, before the base
    // takes its place, makes all of them durable first.
    neuf.synchroniserChaqueFichier = false;
    NomFichierAnnexe nomsFrais;
    QHash<QString, QString> renommes; // side name (lower case) -> the name it lands under
    // The names the entries give are looked up in the program folder as it
    // stands, else in other letters: its names are read once for the job.
    DossierOuvert::Index ici(programme);
    for (const Entrante &b : std::as_const(bases)) {
        crees.clear();
        // The side files of the local base this one replaces: a picture that
        // came in under a fresh name the last time is found again there.
        // Only a help: a local base that cannot be read (the one a restore
        // comes to mend, say) finds none, and its pictures come in again.
        QStringList dejaLa;
        QStringList anciennes;
        const QString remplacee = ici.entree(b.nom + QStringLiteral(".bsg"));
        if (programme.nature(remplacee) == DossierOuvert::Nature::Fichier
            && TransfertAnnexes::nommees(dossierProgramme.filePath(remplacee), anciennes) == 0) {
            for (const QString &n : std::as_const(anciennes)) {
                if (!TransfertAnnexes::nomPermis(n))
                    continue;
                if (const QString local = ici.entree(n); programme.nature(local) == DossierOuvert::Nature::Fichier)
                    dejaLa << dossierProgramme.filePath(local);
            }
        }
        for (const Annexe &a : b.annexes) {
            const QString present = ici.entree(a.nom);
            const DossierOuvert::Nature nature = programme.nature(present);
            const QString local = dossierProgramme.filePath(present);
            QString cible;
            if (nature == DossierOuvert::Nature::Absente) {
                cible = a.nom;
            } else if (nature == DossierOuvert::Nature::Fichier
                && attendre([&source, s = a.source, local] { return memesOctets(source, s, local); }) == 1) {
                avancer(); // already here, byte for byte
                continue;
            } else if (const QString meme = memeFichier(source, a.source, dejaLa, attendre); !meme.isEmpty()) {
                renommes.insert(a.nom.toLower(), QFileInfo(meme).fileName());
                avancer();
                continue;
            } else {
                // The name is another file's here: a fresh one, which the base's fields take.
                cible = nomsFrais.nouveau(a.nom.right(4).toLower());
                if (cible.isEmpty())
                    return echec(ErreursSysteme::FichierExisteDeja);
                renommes.insert(a.nom.toLower(), cible);
            }
            const int n = attendre([&source, s = a.source, &programme, cible, neuf] {
                return OperationsFichiers::copier(source, s, programme, cible, neuf);
            });
            if (n)
                return echec(n);
            crees << cible;
            ici.ajouter(cible);
            avancer();
        }

        // The base, staged under a hidden name, its fields set, then put in place in one step.
        enCours = QLatin1Char('.') + b.nom + QStringLiteral(".bsg.transfert");
        for (int k = 2; programme.nature(enCours) != DossierOuvert::Nature::Absente && k < 1000; ++k)
            enCours = QLatin1Char('.') + b.nom + QStringLiteral(".bsg.transfert-%1").arg(k);
        const QString etape = dossierProgramme.filePath(enCours);
        if (const int n = attendre([&source, s = b.source, &programme, e = enCours, neuf] {
                return OperationsFichiers::copier(source, s, programme, e, neuf);
            }))
            return echec(n);
        if (!renommes.isEmpty())
            if (const int n = TransfertAnnexes::renommer(etape, renommes))
                return echec(n);
        if (const int n = attendre([&programme] { return OperationsFichiers::synchroniser(programme); }))
            return echec(n);
        const QString place = ici.entree(b.nom + QStringLiteral(".bsg"));
        if (const int n = OperationsFichiers::remplacer(programme, enCours, place))
            return echec(n);
        ici.ajouter(place);
        enCours.clear();
        crees.clear();
        synchroniserFichier(dossierProgramme.path());
        avancer();
    }

    if (!parametres.isEmpty()) {
        if (const int n = attendre([&source, parametres, &programme, remplace] {
                return OperationsFichiers::copier(
                    source, parametres, programme, TransfertDossier::parametres(), remplace);
            }))
            return echec(n);
        avancer();
    }
    if (const int n = attendre([&source, &programme, remplace] {
            return OperationsFichiers::copier(
                source, TransfertDossier::marqueur(), programme, TransfertDossier::marqueur(), remplace);
        }))
        return echec(n);
    avancer();
    return r;
}

#include "TransfertEcriture.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "LecteurChoisi.h"
#include "NomBase.h"
#include "OperationsFichiers.h"
#include "TransfertAnnexes.h"
#include "TransfertErreur.h"
#include "TransfertTravail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Genre = TransfertDossier::Genre;

QByteArray enc(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

enum class Nature { Absent, Dossier, Autre };

Nature nature(const QString &chemin)
{
    struct stat st;
    if (::lstat(enc(chemin).constData(), &st) != 0)
        return errno == ENOENT ? Nature::Absent : Nature::Autre;
    return S_ISDIR(st.st_mode) ? Nature::Dossier : Nature::Autre;
}

// Every name of a folder, hidden ones included.
QStringList tout(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The entry of the drive's root that is the transfer folder, whatever its letter case.
QString existant(const QString &racine, const QString &litteral)
{
    const QDir dir(racine);
    if (nature(dir.filePath(litteral)) != Nature::Absent)
        return dir.filePath(litteral);
    for (const QString &n : tout(racine))
        if (n.compare(litteral, Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return {};
}

// A name of the root that nothing uses: "x", else "x-2", "x-3"...
QString libre(const QString &racine, const QString &nom)
{
    const QDir dir(racine);
    for (int n = 1; n < 1000; ++n) {
        const QString c = dir.filePath(n == 1 ? nom : nom + QStringLiteral("-%1").arg(n));
        if (nature(c) == Nature::Absent)
            return c;
    }
    return {};
}

// A folder this job made: its files (never what a link points at), then itself.
void supprimerDossierFait(const QString &dossier)
{
    if (dossier.isEmpty() || nature(dossier) != Nature::Dossier)
        return;
    const QDir dir(dossier);
    for (const QString &n : tout(dossier))
        if (nature(dir.filePath(n)) != Nature::Dossier)
            ::unlink(enc(dir.filePath(n)).constData());
    ::rmdir(enc(dossier).constData());
}

// After the swap: the previous folder's files go, as a renewal empties the
// folder; its subfolders and hidden entries move into the new folder.
void finirRemplacement(const QString &ancien, const QString &nouveau)
{
    const QDir a(ancien);
    const QDir n(nouveau);
    for (const QString &nom : tout(ancien)) {
        const QString c = a.filePath(nom);
        if (nature(c) == Nature::Dossier || nom.startsWith(QLatin1Char('.'))) {
            if (nature(n.filePath(nom)) == Nature::Absent)
                ::rename(enc(c).constData(), enc(n.filePath(nom)).constData());
        } else {
            ::unlink(enc(c).constData());
        }
    }
    ::rmdir(enc(ancien).constData());
}

// What an earlier job left when the drive went away: an unfinished new copy
// goes; a previous folder set aside comes back, or is finished with.
void reprendre(const QString &racine, Genre genre)
{
    const QDir dir(racine);
    const QString litteral = TransfertDossier::litteral(genre);
    for (const QString &n : tout(racine)) {
        const QString c = dir.filePath(n);
        if (nature(c) != Nature::Dossier)
            continue;
        if (n.startsWith(TransfertEcriture::prefixeNouveau(genre))) {
            supprimerDossierFait(c);
        } else if (n.startsWith(TransfertEcriture::prefixeAncien(genre))) {
            const QString f = existant(racine, litteral);
            if (f.isEmpty())
                ::rename(enc(c).constData(), enc(dir.filePath(litteral)).constData());
            else if (nature(f) == Nature::Dossier)
                finirRemplacement(c, f);
        }
    }
}

// The transfer folder would hold the program folder, or be it.
bool couvreProgramme(const QString &dossier)
{
    const QString c = QFileInfo(dossier).canonicalFilePath();
    const QString programme = QDir(DossierProgramme::chemin()).canonicalPath();
    return !c.isEmpty() && (programme == c || programme.startsWith(c + QLatin1Char('/')));
}

int numeroErrno(int err)
{
    return ErreursSysteme::depuisErrno(err, true);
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

void TransfertEcriture::ajouterBase(
    const QString &nomBase, QList<Copie> &plan, QStringList &nonCopies, QSet<QString> &vus)
{
    const QString source = Base::chemin(nomBase);
    plan.append({ source, QFileInfo(source).fileName(), {} });
    for (const QString &annexe : TransfertAnnexes::nommees(source)) {
        const QString cle = annexe.toLower();
        if (vus.contains(cle))
            continue;
        vus.insert(cle);
        // A name no save would write, or a file that is not there: left out and named at the end.
        if (!TransfertAnnexes::nomPermis(annexe) || !Base::estAnnexeSure(annexe))
            nonCopies << annexe;
        else
            plan.append({ DossierProgramme::fichier(annexe), annexe, {} });
    }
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
    for (const QString &nom : Base::noms()) {
        // A base the restore would refuse is not taken for backed up.
        if (!NomBase::verifier(nom).isEmpty()) {
            nonCopies << Base::nomFichier(nom);
            continue;
        }
        ajouterBase(nom, plan, nonCopies, vus);
        if (suivi.laisserPasser)
            suivi.laisserPasser();
    }
    // No settings file means the default settings: there is nothing to copy.
    if (Base::estAnnexeSure(TransfertDossier::parametres()))
        plan.append({ DossierProgramme::fichier(TransfertDossier::parametres()), TransfertDossier::parametres(), {} });
    TransfertDossier::preparerMarqueur();
    if (Base::estAnnexeSure(TransfertDossier::marqueur()))
        plan.append({ DossierProgramme::fichier(TransfertDossier::marqueur()), TransfertDossier::marqueur(), {} });
    else
        nonCopies << TransfertDossier::marqueur();
    if (suivi.ouvrir)
        suivi.ouvrir(int(plan.size()));
    return ecrire(lecteur, ouverte, Genre::Sauvegarde, plan, nonCopies, suivi,
        QStringLiteral("Ta sauvegarde précédente est toujours sur le périphérique, intacte."));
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
    ajouterBase(nomBase, plan, nonCopies, vus);
    // The program folder keeps the marker of the last export.
    plan.append({ DossierProgramme::fichier(TransfertDossier::marqueur()), TransfertDossier::marqueur(),
        [nomBase] { return TransfertDossier::ecrireNomExporte(nomBase); } });
    if (suivi.ouvrir)
        suivi.ouvrir(int(plan.size()));
    return ecrire(lecteur, ouverte, Genre::Export, plan, nonCopies, suivi,
        QStringLiteral("Ton exportation précédente est toujours sur le périphérique, intacte."));
}

ResultatTransfert TransfertEcriture::ecrire(const LecteurChoisi &lecteur, const RacineOuverte &ouverte, Genre genre,
    const QList<Copie> &plan, const QStringList &nonCopies, const SuiviTransfert &suivi, const QString &notePrecedente)
{
    ResultatTransfert r;
    r.nonCopies = nonCopies;
    TransfertErreur::Contexte contexte;
    contexte.versLecteur = true;
    QString nouveau;
    const auto echec = [&](int numero) {
        // A folder of ours that vanished means the drive went away.
        if (!nouveau.isEmpty() && nature(nouveau) != Nature::Dossier)
            contexte.dossierDisparu = true;
        supprimerDossierFait(nouveau);
        r.erreur = numero ? numero : int(ErreursSysteme::ErreurEntreeSortie);
        r.texteErreur = TransfertErreur::texte(r.erreur, contexte);
        return r;
    };
    const auto attendre
        = [&](const std::function<int()> &travail) { return TransfertTravail::executer(travail, suivi.laisserPasser); };

    contexte.optique = lecteur.lecteur().type == Lecteur::Optique;
    contexte.lectureSeule = lecteur.lecteur().lectureSeule;
    const QString racine = ouverte.chemin();
    const QString litteral = TransfertDossier::litteral(genre);

    reprendre(racine, genre);
    QString dossier = existant(racine, litteral);
    const bool precedent = !dossier.isEmpty();
    if (precedent && (nature(dossier) != Nature::Dossier || couvreProgramme(dossier)))
        return echec(ErreursSysteme::AccesCheminFichier);
    if (precedent && TransfertDossier::estUtilisable(dossier))
        contexte.precedente = notePrecedente;

    const QString fait = libre(racine, prefixeNouveau(genre));
    if (fait.isEmpty() || ::mkdir(enc(fait).constData(), 0755) != 0)
        return echec(fait.isEmpty() ? int(ErreursSysteme::FichierExisteDeja) : numeroErrno(errno));
    nouveau = fait;

    OperationsFichiers::OptionsCopie options;
    options.synchroniserChaqueFichier = false; // one flush of the drive below
    for (const Copie &c : plan) {
        if (c.avant && !c.avant())
            return echec(ErreursSysteme::ouverture(c.source));
        const QString source = c.source;
        const QString cible = QDir(nouveau).filePath(c.nom);
        const int n = attendre([source, cible, options] { return OperationsFichiers::copier(source, cible, options); });
        if (n)
            return echec(n);
        if (suivi.avancer)
            suivi.avancer();
    }
    const QString aSynchroniser = nouveau;
    if (const int n = attendre([aSynchroniser] { return OperationsFichiers::synchroniser(aSynchroniser); }))
        return echec(n);

    // The new copy is complete on the drive: it takes the folder's place.
    const QString final = QDir(racine).filePath(litteral);
    QString ancien;
    if (precedent) {
        ancien = libre(racine, prefixeAncien(genre));
        if (ancien.isEmpty())
            return echec(ErreursSysteme::FichierExisteDeja);
        if (::rename(enc(dossier).constData(), enc(ancien).constData()) != 0)
            return echec(numeroErrno(errno));
    }
    if (::rename(enc(nouveau).constData(), enc(final).constData()) != 0) {
        const int err = errno;
        if (precedent)
            ::rename(enc(ancien).constData(), enc(dossier).constData());
        return echec(numeroErrno(err));
    }
    nouveau.clear();
    if (precedent)
        finirRemplacement(ancien, final);
    attendre([final] { return OperationsFichiers::synchroniser(final); });
    return r;
}

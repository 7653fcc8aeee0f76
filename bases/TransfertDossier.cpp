/*
 * Finds and opens the transfer folders of a drive, lists what they hold, and reads or writes the
 * marker. Access to the drive goes through an already open root or folder, whereas the marker that
 * gets written is the one in the program folder, which the copy jobs then carry over. The look-ups
 * by name work on the result of lister(), so one listing can serve a whole job.
 */
#include "TransfertDossier.h"

#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "OperationsFichiers.h"
#include "RacineOuverte.h"
#include "RecordFile.h"
#include "Texte.h"

#include <QFile>

#include <algorithm>

QString TransfertDossier::litteral(Genre genre)
{
    return genre == Genre::Export ? QStringLiteral("Export base Zoubiko")
                                  : QStringLiteral("Sauvegarde des données de Zoubiko");
}

QString TransfertDossier::nomSurLecteur(const RacineOuverte &racine, Genre genre)
{
    const QString nom = racine.racine().entree(litteral(genre));
    // entree() can hand back a name with nothing behind it, so nature() decides whether the folder
    // is there.
    return racine.racine().nature(nom) == DossierOuvert::Nature::Absente ? QString() : nom;
}

int TransfertDossier::ouvrir(const RacineOuverte &racine, Genre genre, DossierOuvert &dossier)
{
    // Reset first, so that no failure below leaves the caller with a folder opened earlier.
    dossier = DossierOuvert();
    if (!racine.ouverte())
        return ErreursSysteme::PeripheriqueNonDisponible;
    const QString nom = nomSurLecteur(racine, genre);
    if (nom.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    return racine.racine().sousDossier(nom, dossier);
}

QList<TransfertDossier::Entree> TransfertDossier::lister(const DossierOuvert &dossier)
{
    QList<Entree> out;
    for (const QString &nom : dossier.noms()) {
        if (nom.startsWith(QLatin1Char('.')))
            continue;
        Entree e;
        e.nom = nom;
        switch (dossier.nature(nom)) {
        case DossierOuvert::Nature::Lien:
            e.type = Entree::Type::Lien;
            break;
        case DossierOuvert::Nature::Fichier:
            e.type = Entree::Type::Fichier;
            break;
        case DossierOuvert::Nature::Dossier:
            e.type = Entree::Type::Dossier;
            break;
        // Whatever is neither link, file nor folder keeps the initial type Autre, and is still
        // listed.
        default:
            break;
        }
        out << e;
    }
    std::sort(out.begin(), out.end(),
        [](const Entree &a, const Entree &b) { return DossierProgramme::lessListing(a.nom, b.nom); });
    return out;
}

NomsParCasse TransfertDossier::fichiers(const QList<Entree> &entrees)
{
    NomsParCasse out;
    // A link or folder bearing the wanted name is left out here, so trouverFichier() cannot return
    // it.
    for (const Entree &e : entrees)
        if (e.type == Entree::Type::Fichier)
            out.ajouter(e.nom);
    return out;
}

QString TransfertDossier::trouverFichier(const QList<Entree> &entrees, const QString &nom)
{
    return fichiers(entrees).trouver(nom);
}

bool TransfertDossier::estUtilisable(const DossierOuvert &dossier)
{
    if (!dossier.ouvert())
        return false;
    const QList<Entree> entrees = lister(dossier);
    return std::any_of(entrees.cbegin(), entrees.cend(),
        [](const Entree &e) { return e.type == Entree::Type::Fichier && e.nom == marqueur(); });
}

QString TransfertDossier::lireNomExporte(const DossierOuvert &dossier)
{
    QFile f;
    // An empty result stands for a marker that cannot be opened as well as for one holding only
    // blanks.
    if (OperationsFichiers::ouvrirLecture(dossier, marqueur(), f) != 0)
        return QString();
    // Reads no more than the first record; anything beyond 100 bytes is ignored.
    return Texte::sansBlancs(RecordFile::decodeText(f.read(LongueurMarqueur)));
}

bool TransfertDossier::preparerMarqueur(QString *erreur)
{
    // Opening is all that is needed: no record is written, so a name already in the marker stays.
    RecordFile f(DossierProgramme::fichier(marqueur()), LongueurMarqueur);
    if (!f.isOpen() && erreur)
        *erreur = f.errorString();
    return f.isOpen();
}

bool TransfertDossier::ecrireNomExporte(const QString &nom, QString *erreur)
{
    RecordFile f(DossierProgramme::fichier(marqueur()), LongueurMarqueur);
    // Each step runs only if the one before succeeded. The flush counts as well, because the
    // export copies this file right after the call returns.
    const bool ok = f.isOpen() && f.writeText(1, nom) && f.flush();
    if (!ok && erreur)
        *erreur = f.errorString();
    return ok;
}

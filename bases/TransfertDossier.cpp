#include "TransfertDossier.h"

#include "DossierProgramme.h"
#include "RacineOuverte.h"
#include "RecordFile.h"
#include "Texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

QString TransfertDossier::litteral(Genre genre)
{
    return genre == Genre::Export ? QStringLiteral("Export base Zoubiko")
                                  : QStringLiteral("Sauvegarde des données de Zoubiko");
}

QString TransfertDossier::chemin(const QString &lecteur, Genre genre)
{
    return lecteur.left(2) + QLatin1Char('\\') + litteral(genre);
}

QString TransfertDossier::natif(const RacineOuverte &racine, Genre genre)
{
    if (!racine.ouverte())
        return {};
    return racine.natif(chemin(QString(racine.lettre()) + QLatin1Char(':'), genre));
}

QList<TransfertDossier::Entree> TransfertDossier::lister(const QString &dossierNatif)
{
    QList<Entree> out;
    if (dossierNatif.isEmpty())
        return out;
    const QDir dir(dossierNatif);
    const QStringList noms = dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &nom : noms) {
        if (nom.startsWith(QLatin1Char('.')))
            continue;
        struct stat st;
        Entree e;
        e.nom = nom;
        if (::lstat(QFile::encodeName(dir.filePath(nom)).constData(), &st) == 0) {
            if (S_ISLNK(st.st_mode))
                e.type = Entree::Type::Lien;
            else if (S_ISREG(st.st_mode))
                e.type = Entree::Type::Fichier;
            else if (S_ISDIR(st.st_mode))
                e.type = Entree::Type::Dossier;
        }
        out << e;
    }
    std::sort(out.begin(), out.end(),
        [](const Entree &a, const Entree &b) { return DossierProgramme::lessListing(a.nom, b.nom); });
    return out;
}

QString TransfertDossier::trouverFichier(const QList<Entree> &entrees, const QString &nom)
{
    QString approche;
    for (const Entree &e : entrees) {
        if (e.type != Entree::Type::Fichier)
            continue;
        if (e.nom == nom)
            return e.nom;
        if (approche.isEmpty() && e.nom.compare(nom, Qt::CaseInsensitive) == 0)
            approche = e.nom;
    }
    return approche;
}

bool TransfertDossier::estUtilisable(const QString &dossierNatif)
{
    struct stat st;
    if (dossierNatif.isEmpty() || ::lstat(QFile::encodeName(dossierNatif).constData(), &st) != 0
        || !S_ISDIR(st.st_mode))
        return false;
    const QList<Entree> entrees = lister(dossierNatif);
    return std::any_of(entrees.cbegin(), entrees.cend(),
        [](const Entree &e) { return e.type == Entree::Type::Fichier && e.nom == marqueur(); });
}

QString TransfertDossier::lireNomExporte(const QString &dossierNatif)
{
    return Texte::sansBlancs(
        RecordFile::read(QDir(dossierNatif).filePath(marqueur()), LongueurMarqueur, 1, RecordFile::Mode::ReadOnly));
}

bool TransfertDossier::preparerMarqueur(QString *erreur)
{
    RecordFile f(DossierProgramme::fichier(marqueur()), LongueurMarqueur);
    if (!f.isOpen() && erreur)
        *erreur = f.errorString();
    return f.isOpen();
}

bool TransfertDossier::ecrireNomExporte(const QString &nom, QString *erreur)
{
    RecordFile f(DossierProgramme::fichier(marqueur()), LongueurMarqueur);
    const bool ok = f.isOpen() && f.writeText(1, nom) && f.flush();
    if (!ok && erreur)
        *erreur = f.errorString();
    return ok;
}

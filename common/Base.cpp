#include "Base.h"

#include "BaseOuverte.h"
#include "Disque.h"
#include "DossierProgramme.h"
#include "NomBase.h"
#include "NomFichierAnnexe.h"
#include "ParcoursBase.h"
#include "RecordFile.h"
#include "Texte.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <optional>

#include <unistd.h>

namespace
{
constexpr int L = Base::Longueur;

void definir(QString *erreur, const QString &texte)
{
    if (erreur)
        *erreur = texte;
}

bool estTemporaire(const QString &nom)
{
    return nom.compare(QLatin1String("Temporaire.img"), Qt::CaseInsensitive) == 0;
}

// Errors of a flush are left to the next write, which reports its own.
void synchroniser(const QString &chemin)
{
    Disque::synchroniser(chemin);
}
} // namespace

QString Base::nomFichier(const QString &nom)
{
    return nom + QStringLiteral(".bsg");
}

QString Base::chemin(const QString &nom)
{
    const QString fichier = nomFichier(nom);
    if (nom.isEmpty() || !DossierProgramme::estNomNu(fichier))
        return {};
    return DossierProgramme::fichier(fichier);
}

QStringList Base::noms()
{
    QStringList out;
    QSet<QString> simples;
    const QStringList fichiers = DossierProgramme::lister(QStringLiteral("*.bsg"), &simples);
    // A file name that holds a backslash or a colon addresses no base: no base either.
    for (const QString &f : fichiers)
        if (DossierProgramme::estNomNu(f)
            && (simples.contains(f) || DossierProgramme::estFichierSur(DossierProgramme::fichier(f))))
            out << f.chopped(4);
    return out;
}

bool Base::existe(const QString &nom)
{
    const QString c = chemin(nom);
    return !c.isEmpty() && DossierProgramme::estFichierSur(c);
}

EnTeteBase Base::lireEnTete(const QString &nom)
{
    EnTeteBase e;
    if (!existe(nom))
        return e;
    return ParcoursBase::lireEnTete(chemin(nom));
}

bool Base::ecrireEnTete(
    const QString &nom, const QString &auteur, bool nePasLire, const QString *nouveauMotDePasse, QString *erreur)
{
    ChangementEnTete changement;
    changement.auteur = auteur;
    changement.nePasLire = nePasLire;
    if (nouveauMotDePasse)
        changement.motDePasse = *nouveauMotDePasse;
    return ecrireEnTete(nom, changement, erreur);
}

bool Base::ecrireEnTete(const QString &nom, const ChangementEnTete &changement, QString *erreur)
{
    if (!existe(nom)) {
        definir(erreur, BaseOuverte::texteIntrouvable());
        return false;
    }
    if (changement.auteur && !Win1252::canEncode(*changement.auteur)) {
        definir(erreur, QStringLiteral("Le nom de l'auteur contient un caractère qui ne peut être enregistré."));
        return false;
    }
    // The digest first: it takes a while, and nothing is read until it is there.
    QString digest;
    if (changement.motDePasse && !Texte::sansBlancs(*changement.motDePasse).isEmpty()) {
        digest = MotDePasse::hacher(*changement.motDePasse);
        if (digest.isEmpty()) {
            definir(erreur, QStringLiteral("Le mot de passe n'a pu être enregistré."));
            return false;
        }
    }
    QMap<int, QString> textes;
    if (changement.auteur)
        textes.insert(EnTeteBase::EnregistrementAuteur, *changement.auteur);
    if (changement.motDePasse)
        textes.insert(EnTeteBase::EnregistrementMotDePasse, digest);
    if (changement.nePasLire)
        textes.insert(EnTeteBase::EnregistrementNePasLire, *changement.nePasLire ? QStringLiteral("1") : QString());
    if (textes.isEmpty())
        return true;

    // The header read and written through one descriptor, in one write, so
    // that a crash never leaves half a header. The records not changed keep
    // their bytes; a base too short for the nine gets them all.
    BaseOuverte base(chemin(nom));
    QByteArray tete;
    if (!base.estOuverte() || !base.lire(0, qint64(L) * EnTeteBase::Enregistrements, tete)) {
        definir(erreur, base.erreur());
        return false;
    }
    const bool complete = tete.size() == qint64(L) * EnTeteBase::Enregistrements;
    tete.append(QByteArray(qint64(L) * EnTeteBase::Enregistrements - tete.size(), '\0'));
    for (auto it = textes.cbegin(); it != textes.cend(); ++it) {
        QByteArray record;
        if (!RecordFile::encodeText(it.value(), L, record)) {
            definir(erreur, BaseOuverte::texteEcritureImpossible(QStringLiteral("Texte non représentable")));
            return false;
        }
        tete.replace(qint64(it.key() - 1) * L, L, record);
    }
    const int premier = complete ? textes.firstKey() : 1;
    const int dernier = complete ? textes.lastKey() : EnTeteBase::Enregistrements;
    if (!base.ecrire(qint64(premier - 1) * L, tete.sliced(qint64(premier - 1) * L, qint64(dernier - premier + 1) * L))
        || !base.synchroniser()) {
        definir(erreur, base.erreur());
        return false;
    }
    return true;
}

void Base::parcourir(const QString &nom, const std::function<bool(int, const Fiche &)> &visiteur)
{
    if (!existe(nom))
        return;
    // Every field examined: the entries come whole from the one read of their slots.
    ParcoursBase parcours(chemin(nom), { .examines = ParcoursBase::tousLesChamps() });
    parcours.parcourir([](const ParcoursBase::Champs &) { return true; }, visiteur);
}

QList<Fiche> Base::fiches(const QString &nom)
{
    QList<Fiche> out;
    parcourir(nom, [&out](int, const Fiche &f) {
        out << f;
        return true;
    });
    return out;
}

int Base::finFiches(const QString &nom)
{
    if (!existe(nom))
        return 0;
    int n = 0;
    ParcoursBase(chemin(nom)).parcourir([&n](const ParcoursBase::Champs &) {
        ++n;
        return false;
    });
    return n;
}

std::optional<Fiche> Base::lireFiche(const QString &nom, int k, QByteArray *emplacement)
{
    std::optional<Fiche> lue;
    if (k < 0 || !existe(nom))
        return lue;
    ParcoursBase parcours(chemin(nom));
    parcours.parcourir([k](const ParcoursBase::Champs &champs) { return champs.indice() == k; },
        [&lue](int, const Fiche &f) {
            lue = f;
            return false;
        });
    if (lue && emplacement) {
        // The entry as its bytes hold it, so that both tell the same.
        *emplacement = parcours.emplacement(k);
        if (ParcoursBase::estFin(*emplacement) || parcours.erreurLecture())
            lue.reset();
        else
            lue = ParcoursBase::fiche(*emplacement);
    }
    return lue;
}

bool Base::creer(const QString &saisi, bool enTeteVide, QString *erreur)
{
    const QString nom = Texte::sansBlancs(saisi);
    const QString raison = NomBase::verifier(nom);
    if (!raison.isEmpty()) {
        definir(erreur, raison);
        return false;
    }
    const QString path = chemin(nom);
    const QFileInfo fi(path);
    if (fi.exists() || fi.isSymLink()) {
        definir(erreur, QStringLiteral("Ce nom de base de données existe déjà. Trouve un autre nom."));
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        definir(erreur, QStringLiteral("Impossible de créer la base de données : ") + f.errorString());
        return false;
    }
    if (enTeteVide) {
        const QByteArray vide(9 * L, '\0');
        if (f.write(vide) != vide.size() || !f.flush()) {
            const QString detail = f.errorString();
            f.close();
            f.remove();
            definir(erreur, QStringLiteral("Impossible de créer la base de données : ") + detail);
            return false;
        }
    }
    return true;
}

namespace
{
// The side-file fields set in a slot: the field's record, the name.
using AnnexesEmplacement = QList<QPair<int, QString>>;

// Those of every slot up to the end slot, the end slot included (a picture
// left there belongs to the base too).
QList<AnnexesEmplacement> annexesDesEmplacements(const QString &chemin)
{
    QList<AnnexesEmplacement> out;
    ParcoursBase(chemin, ParcoursBase::lectureAnnexes(true)).parcourir([&out](const ParcoursBase::Champs &champs) {
        AnnexesEmplacement annexes;
        champs.annexes([&](Fiche::Champ c, const QString &nom) {
            annexes << qMakePair(Base::enregistrement(champs.indice(), c), nom);
        });
        out << annexes;
        return false;
    });
    return out;
}
} // namespace

bool Base::renommer(const QString &ancien, const QString &saisi, QString *erreur)
{
    const QString nouveau = Texte::sansBlancs(saisi);
    if (!existe(ancien)) {
        definir(erreur, BaseOuverte::texteIntrouvable());
        return false;
    }
    const QString raison = NomBase::verifier(nouveau);
    if (!raison.isEmpty()) {
        definir(erreur, raison);
        return false;
    }
    const QString source = QFileInfo(chemin(ancien)).canonicalFilePath();
    const QDir dossier(DossierProgramme::chemin());
    const QString cible = dossier.filePath(nomFichier(nouveau));
    const QFileInfo ci(chemin(nouveau));
    const bool memeFichier = ci.exists() && ci.canonicalFilePath() == source;
    if ((ci.exists() || ci.isSymLink()) && !memeFichier) {
        definir(erreur, QStringLiteral("Ce nom de base de données existe déjà. Trouve un autre nom."));
        return false;
    }
    if (source != cible && !QFile::rename(source, cible)) {
        definir(erreur, QStringLiteral("Impossible de renommer la base de données."));
        return false;
    }

    synchroniser(dossier.path());

    // Every side file gets a fresh name; a file named twice is renamed once.
    // The file is first there under both names (a hard link, or a copy where
    // the disk has none), then the field takes the new name, and the old name
    // goes only once every field is written and synced: a crash leaves each
    // field naming a file that is there. One that another base also names
    // keeps its old name too, so that base keeps it.
    const QList<AnnexesEmplacement> emplacements = annexesDesEmplacements(cible);
    // A base that could not be read may name any of them: each is then copied.
    bool autresIncomplets = false;
    const QSet<QString> autres = annexesNommees(nouveau, &autresIncomplets);
    NomFichierAnnexe noms;
    QHash<QString, QString> renommes; // old name in lower case -> new name
    QStringList anciens; // old names to remove at the end
    RecordFile f(cible, L);
    bool toutOk = true;
    for (const AnnexesEmplacement &emplacement : emplacements) {
        struct Fait {
            QString vieux, neuf;
            bool copie;
        };
        QList<Fait> faits;
        QList<QPair<int, QString>> champs; // record, new name
        for (const auto &[record, vieux] : emplacement) {
            if (const auto it = renommes.constFind(vieux.toLower()); it != renommes.cend()) {
                champs << qMakePair(record, *it);
                continue;
            }
            // Missing, or not a side file of ours: it keeps its name, and the renaming says so.
            if (!estAnnexeModifiable(vieux)) {
                toutOk = false;
                continue;
            }
            const QString neuf = noms.nouveau(vieux.right(4).toLower());
            const bool copie = autresIncomplets || autres.contains(vieux.toLower());
            const QString de = DossierProgramme::fichier(vieux);
            const QString vers = dossier.filePath(neuf);
            const bool lie = !copie && !neuf.isEmpty()
                && ::link(QFile::encodeName(de).constData(), QFile::encodeName(vers).constData()) == 0;
            if (neuf.isEmpty() || !(lie || QFile::copy(de, vers))) {
                toutOk = false;
                continue;
            }
            if (!lie)
                synchroniser(vers);
            faits << Fait { vieux, neuf, copie };
            renommes.insert(vieux.toLower(), neuf);
            champs << qMakePair(record, neuf);
        }
        if (!faits.isEmpty())
            synchroniser(dossier.path());
        bool ecrit = true;
        for (const auto &[record, neuf] : std::as_const(champs))
            ecrit = f.writeText(record, neuf) && ecrit;
        if (!ecrit) {
            // The slot keeps naming its old files; the new names go.
            toutOk = false;
            for (const Fait &fait : std::as_const(faits)) {
                QFile::remove(dossier.filePath(fait.neuf));
                renommes.remove(fait.vieux.toLower());
            }
            for (const auto &champ : emplacement) {
                const QString &vieux = champ.second;
                f.writeText(champ.first, vieux);
                anciens.removeIf([&vieux](const QString &a) { return a.compare(vieux, Qt::CaseInsensitive) == 0; });
                renommes.remove(vieux.toLower());
            }
            continue;
        }
        for (const Fait &fait : std::as_const(faits))
            if (!fait.copie)
                anciens << fait.vieux;
    }
    if (!f.flush())
        toutOk = false;
    synchroniser(cible);
    for (const QString &vieux : std::as_const(anciens))
        QFile::remove(DossierProgramme::fichier(vieux));
    if (!toutOk)
        definir(
            erreur, QStringLiteral("La base a été renommée, mais certains fichiers de ses fiches n'ont pu l'être."));
    return true;
}

bool Base::supprimer(const QString &nom, QString *erreur)
{
    if (!existe(nom)) {
        definir(erreur, BaseOuverte::texteIntrouvable());
        return false;
    }
    const QString path = QFileInfo(chemin(nom)).absoluteFilePath();
    const QList<AnnexesEmplacement> emplacements = annexesDesEmplacements(path);
    // The base goes first: a failure then leaves spare files, never entries without their files.
    if (!QFile::remove(path)) {
        definir(erreur, QStringLiteral("Impossible d'effacer la base de données."));
        return false;
    }
    synchroniser(QFileInfo(path).absolutePath());
    // A base that could not be read may name any of them: they all stay.
    bool incomplet = false;
    const QSet<QString> autres = annexesNommees(nom, &incomplet);
    if (incomplet)
        return true;
    for (const AnnexesEmplacement &emplacement : emplacements)
        for (const auto &[record, a] : emplacement)
            if (!autres.contains(a.toLower()))
                supprimerAnnexe(a);
    return true;
}

bool Base::estAnnexeSure(const QString &nomFichier)
{
    return DossierProgramme::estNomNu(nomFichier)
        && DossierProgramme::estFichierSur(DossierProgramme::fichier(nomFichier));
}

bool Base::estAnnexeModifiable(const QString &nomFichier)
{
    const bool extension = nomFichier.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
        || nomFichier.endsWith(QLatin1String(".img"), Qt::CaseInsensitive);
    return extension && !estTemporaire(nomFichier) && estAnnexeSure(nomFichier);
}

bool Base::supprimerAnnexe(const QString &nomFichier)
{
    return estAnnexeModifiable(nomFichier) && QFile::remove(DossierProgramme::fichier(nomFichier));
}

QSet<QString> Base::annexesNommees(const QString &sauf, bool *incomplet)
{
    QSet<QString> out;
    for (const QString &nom : noms()) {
        if (nom == sauf)
            continue;
        ParcoursBase parcours(chemin(nom), ParcoursBase::lectureAnnexes());
        parcours.parcourir([&out](const ParcoursBase::Champs &champs) {
            champs.annexes([&out](Fiche::Champ, const QString &n) { out.insert(n.toLower()); });
            return false;
        });
        // A base that cannot be opened may name any of them too.
        if (incomplet && (!parcours.estOuvert() || parcours.erreurLecture()))
            *incomplet = true;
    }
    return out;
}

ResultatMotDePasse Base::verifierEtMettreANiveau(const QString &nom, const QString &saisi)
{
    const EnTeteBase e = lireEnTete(nom);
    if (e.motDePasse.isEmpty())
        return ResultatMotDePasse::PasDeMotDePasse;
    if (!MotDePasse::correspond(e.motDePasse, saisi))
        return ResultatMotDePasse::Refuse;
    if (!MotDePasse::estHache(e.motDePasse)) {
        const QString digest = MotDePasse::hacher(saisi);
        QByteArray tete;
        QByteArray record;
        // Written only over the very password checked, through the descriptor
        // that read it again once the digest was made.
        BaseOuverte base(chemin(nom));
        const qint64 position = qint64(EnTeteBase::EnregistrementMotDePasse - 1) * L;
        if (!digest.isEmpty() && base.estOuverte() && base.lire(0, position + L, tete)
            && ParcoursBase::enTeteDans(tete).motDePasse == e.motDePasse && RecordFile::encodeText(digest, L, record))
            base.ecrire(position, record) && base.synchroniser();
    }
    return ResultatMotDePasse::Accepte;
}

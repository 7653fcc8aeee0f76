#include "Base.h"

#include "BaseOuverte.h"
#include "Disque.h"
#include "DossierProgramme.h"
#include "FinRetenue.h"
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
#include <QSaveFile>
#include <QSet>

#include <iterator>
#include <optional>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int L = Base::Longueur;
constexpr qint64 SlotBytes = qint64(L) * Fiche::NombreChamps;

// What a walk reads to know the side files each entry names.
ParcoursBase::Lecture lectureAnnexes(bool finExaminee = false)
{
    return { .examines = { std::begin(Fiche::ChampsAnnexes), std::end(Fiche::ChampsAnnexes) },
        .finExaminee = finExaminee };
}

// Adds the side files a slot names to `noms`, in lower case.
void ajouterAnnexes(const ParcoursBase::Champs &champs, QSet<QString> &noms)
{
    for (Fiche::Champ c : Fiche::ChampsAnnexes)
        if (!champs.texteBrut(c).isEmpty())
            noms.insert(champs.texte(c).toLower());
}

void definir(QString *erreur, const QString &texte)
{
    if (erreur)
        *erreur = texte;
}

// A regular file whose real place is the program folder itself.
bool fichierSur(const QString &chemin)
{
    const QFileInfo fi(chemin);
    if (!fi.isFile())
        return false;
    // A plain entry of the folder needs no walk to its real place; a link does.
    if (!fi.isSymLink() && fi.path() == DossierProgramme::chemin())
        return true;
    const QString reel = fi.canonicalFilePath();
    if (reel.isEmpty())
        return false;
    return QFileInfo(reel).absolutePath() == QDir(DossierProgramme::chemin()).canonicalPath();
}

QString baseIntrouvable()
{
    return QStringLiteral("Cette base de données est introuvable.");
}

QString ecritureImpossible(const QString &detail)
{
    return QStringLiteral("Impossible d'écrire dans la base de données : ") + detail;
}

bool estTemporaire(const QString &nom)
{
    return nom.compare(QLatin1String("Temporaire.img"), Qt::CaseInsensitive) == 0;
}

// The side-file names of every entry of the bases other than `sauf`;
// `incomplet` tells that one of them could not be read whole.
QSet<QString> annexesDesAutres(const QString &sauf, bool *incomplet = nullptr)
{
    QSet<QString> out;
    for (const QString &nom : Base::noms()) {
        if (nom == sauf)
            continue;
        ParcoursBase parcours(Base::chemin(nom), lectureAnnexes());
        parcours.parcourir([&out](const ParcoursBase::Champs &champs) {
            ajouterAnnexes(champs, out);
            return false;
        });
        if (incomplet && parcours.erreurLecture())
            *incomplet = true;
    }
    return out;
}

QString baseChangee()
{
    return QStringLiteral("La base de données a été modifiée ou effacée entre-temps.");
}

QString lectureImpossible()
{
    return QStringLiteral("Impossible de lire la base de données.");
}

// A second descriptor of the base opened for a write, for a walk of it: the
// same open file, never the path opened again.
int dupliquer(const BaseOuverte &base)
{
    return base.estOuverte() ? ::fcntl(base.descripteur(), F_DUPFD_CLOEXEC, 0) : -1;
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
        if (DossierProgramme::estNomNu(f) && (simples.contains(f) || fichierSur(DossierProgramme::fichier(f))))
            out << f.chopped(4);
    return out;
}

bool Base::existe(const QString &nom)
{
    const QString c = chemin(nom);
    return !c.isEmpty() && fichierSur(c);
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
        definir(erreur, baseIntrouvable());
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
            definir(erreur, ecritureImpossible(QStringLiteral("Texte non représentable")));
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

namespace
{
// Errors of a flush are left to the next write, which reports its own.
void synchroniser(const QString &chemin)
{
    Disque::synchroniser(chemin);
}

// A ".txt" side file that already holds this answer, byte for byte.
bool tientDeja(const QString &nom, const QString &reponse)
{
    if (nom.isEmpty() || !nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) || !Base::estAnnexeSure(nom))
        return false;
    QByteArray attendu;
    if (!Win1252::encode(Base::versCrLf(reponse), attendu))
        return false;
    QFile f(DossierProgramme::fichier(nom));
    return f.open(QIODevice::ReadOnly) && f.size() == attendu.size() && f.readAll() == attendu;
}
} // namespace

bool Base::enregistrerFiche(const QString &nom, int k, const EcritureFiche &ecriture, Fiche *ecrite, QString *erreur)
{
    if (!existe(nom)) {
        definir(erreur, baseIntrouvable());
        return false;
    }
    Fiche f = ecriture.fiche;
    // Every line break of a record text is CR LF, as the original's text boxes
    // hold them, whatever form a paste brought.
    for (int c = 0; c < Fiche::ChampsDeplaces; ++c)
        f.champ(Fiche::Champ(c)) = versCrLf(f.champ(Fiche::Champ(c)));
    const QString reponse = f.reponse;
    const bool longue = estReponseLongue(reponse);
    // An entry without an answer would become the end slot and hide the later ones.
    if (reponse.isEmpty() && f.fichierReponse.isEmpty()) {
        definir(erreur, QStringLiteral("Une fiche doit avoir une réponse."));
        return false;
    }

    // The base is opened once: the walk that decides, the write and its undoing
    // all go through it. One walk: the end slot, the entry replaced and the
    // side files the others name. A new entry needs only the end slot,
    // remembered from the last save.
    BaseOuverte base(chemin(nom));
    if (!base.estOuverte()) {
        definir(erreur, base.erreur());
        return false;
    }
    int fin = 0;
    QByteArray avant; // the bytes the entry covers, to put back should the write fail
    qint64 tailleAvant = 0;
    Fiche ancienne;
    QSet<QString> autres;
    if (const std::optional<FinRetenue::Fin> retenue = k == NouvelleFiche ? FinRetenue::lire(base) : std::nullopt) {
        fin = retenue->fin;
        avant = retenue->emplacement;
        tailleAvant = retenue->taille;
    } else {
        ParcoursBase parcours(dupliquer(base), lectureAnnexes());
        parcours.parcourir(
            [&](const ParcoursBase::Champs &champs) {
                fin = champs.indice() + 1;
                if (champs.indice() == k)
                    return true;
                ajouterAnnexes(champs, autres);
                return false;
            },
            [&ancienne](int, const Fiche &f) {
                ancienne = f;
                return true;
            });
        avant = parcours.emplacement(k == NouvelleFiche ? fin : k);
        tailleAvant = parcours.taille();
        if (!parcours.estOuvert() || parcours.erreurLecture()) {
            // A slot that could not be read is no end slot to write over.
            definir(erreur, lectureImpossible());
            return false;
        }
    }
    if (k != NouvelleFiche && (k < 0 || k >= fin)) {
        definir(erreur, ecriture.emplacement ? texteFicheIntrouvable() : QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    // Slot k must still hold the entry as it was read before the edit; the
    // side files it names are those of the bytes compared.
    if (k != NouvelleFiche && ecriture.emplacement && avant != *ecriture.emplacement) {
        definir(erreur, texteFicheIntrouvable());
        return false;
    }
    if (k != NouvelleFiche)
        ancienne = ParcoursBase::fiche(avant);
    const int emplacement = k == NouvelleFiche ? fin : k;
    // Side files named by the other bases, read only when needed; one that
    // could not be read keeps every file.
    std::optional<QSet<QString>> ailleurs;
    bool ailleursIncomplet = false;
    const auto nommeAilleurs = [&](const QString &n) {
        if (autres.contains(n.toLower()))
            return true;
        if (!ailleurs)
            ailleurs = annexesDesAutres(nom, &ailleursIncomplet);
        return ailleursIncomplet || ailleurs->contains(n.toLower());
    };

    // Side files first, each under a fresh name: the entry switches to them in
    // its one write, and the files it named before go only after that, so a
    // crash leaves the entry whole, old or new, with every file it names.
    NomFichierAnnexe noms;
    QStringList ecrits;
    const auto defaire = [&ecrits] {
        for (const QString &n : std::as_const(ecrits))
            QFile::remove(DossierProgramme::fichier(n));
    };
    const auto ecrireAnnexe = [&](QString &champ, const QString &extension, const EcrireAnnexe &ecrire) {
        const QString neuf = noms.nouveau(extension);
        QString e;
        if (neuf.isEmpty() || !ecrire(neuf, &e)) {
            // A copy that failed half-way may have left a file behind.
            if (!neuf.isEmpty() && DossierProgramme::existe(neuf))
                ecrits << neuf;
            defaire();
            definir(erreur, e.isEmpty() ? QStringLiteral("Un fichier de la fiche n'a pu être écrit.") : e);
            return false;
        }
        ecrits << neuf;
        synchroniser(DossierProgramme::fichier(neuf));
        champ = neuf;
        return true;
    };

    if (longue) {
        f.reponse.clear();
        const EcrireAnnexe texte
            = [&reponse](const QString &n, QString *e) { return ecrireReponseLongue(n, reponse, e); };
        // An answer saved unchanged keeps its side file.
        if (!tientDeja(f.fichierReponse, reponse) && !ecrireAnnexe(f.fichierReponse, QStringLiteral(".txt"), texte))
            return false;
    } else if (!reponse.isEmpty()) {
        f.reponse = versCrLf(reponse);
        f.fichierReponse.clear();
    }
    for (int i = 0; i < 3; ++i)
        if (ecriture.photos[i]
            && !ecrireAnnexe(f.champ(Fiche::ChampsPhotos[i]), QStringLiteral(".img"), ecriture.photos[i]))
            return false;

    QByteArray enregistrements;
    for (const QString &t : f.champs()) {
        QByteArray record;
        if (!RecordFile::encodeText(t, L, record)) {
            defaire();
            definir(erreur, ecritureImpossible(QStringLiteral("Texte non représentable")));
            return false;
        }
        enregistrements += record;
    }
    if (!ecrits.isEmpty())
        synchroniser(DossierProgramme::chemin()); // their names, before the entry names them
    const qint64 position = qint64(premierEnregistrement(emplacement) - 1) * L;
    // The entry in one write, on the disk; the base must still be at its name
    // then, or the entry went into a file that is no longer the base.
    QString echec;
    if (!base.ecrire(position, enregistrements) || !base.synchroniser())
        echec = base.erreur();
    else if (!base.estEnPlace())
        echec = k == NouvelleFiche ? baseChangee() : texteFicheIntrouvable();
    if (!echec.isEmpty()) {
        if (!avant.isEmpty())
            base.ecrire(position, avant);
        base.retailler(tailleAvant);
        base.synchroniser();
        defaire();
        definir(erreur, echec);
        return false;
    }

    FinRetenue::retenir(base, emplacement == fin ? fin + 1 : fin);

    // Side files the entry dropped go, unless something still names them.
    QSet<QString> gardes;
    for (const QString &a : f.annexes())
        gardes.insert(a.toLower());
    for (const QString &a : ancienne.annexes())
        if (!gardes.contains(a.toLower()) && !nommeAilleurs(a))
            supprimerAnnexe(a);
    if (ecrite)
        *ecrite = f;
    return true;
}

bool Base::ajouterFiche(const QString &nom, const Fiche &fiche, QString *erreur)
{
    return enregistrerFiche(nom, NouvelleFiche, { fiche, {} }, nullptr, erreur);
}

bool Base::reecrireFiche(const QString &nom, int k, const Fiche &fiche, QString *erreur)
{
    if (k < 0) {
        definir(erreur, QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    return enregistrerFiche(nom, k, { fiche, {} }, nullptr, erreur);
}

bool Base::supprimerFiche(const QString &nom, int k, QString *erreur)
{
    return supprimerFiche(nom, k, std::nullopt, erreur);
}

bool Base::supprimerFiche(const QString &nom, int k, const std::optional<QByteArray> &attendu, QString *erreur)
{
    if (!existe(nom)) {
        definir(erreur, baseIntrouvable());
        return false;
    }
    // Opened for writing too: a base that cannot be written is left as it is.
    // Everything the deletion decides comes from this one read of it.
    BaseOuverte base(QFileInfo(chemin(nom)).canonicalFilePath());
    QByteArray lu;
    if (!base.estOuverte() || !base.lireTout(lu)) {
        definir(erreur, base.erreur());
        return false;
    }
    const qint64 debut = qint64(L) * (PremiereFiche - 1);
    const auto slot = [](const QByteArray &octets, int j) {
        const qint64 off = debut + SlotBytes * j;
        return off < octets.size()
            ? QByteArrayView(octets).sliced(off, std::min<qint64>(SlotBytes, octets.size() - off))
            : QByteArrayView();
    };
    // The end slot: the first that reads as one, beyond the file at the latest.
    const auto finDe = [&slot](const QByteArray &octets) {
        int j = 0;
        while (debut + SlotBytes * j < octets.size() && !ParcoursBase::estFin(slot(octets, j)))
            ++j;
        return j;
    };
    const int fin = finDe(lu);
    if (k < 0 || k >= fin || (attendu && slot(lu, k) != QByteArrayView(*attendu))) {
        definir(erreur, attendu ? texteFicheIntrouvable() : QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    const QStringList champsSupprimes = ParcoursBase::fiche(slot(lu, k)).annexes();

    // Fields +0 to +11 of every later slot, the end slot included, move down one.
    QByteArray data = lu;
    const qint64 besoin = debut + SlotBytes * (fin - 1) + qint64(L) * Fiche::ChampsDeplaces;
    if (data.size() < besoin)
        data.append(QByteArray(besoin - data.size(), '\0'));
    for (int j = k + 1; j <= fin; ++j) {
        for (int c = 0; c < Fiche::ChampsDeplaces; ++c) {
            const qint64 src = debut + SlotBytes * j + qint64(c) * L;
            const qint64 dst = src - SlotBytes;
            QByteArray rec = src < lu.size() ? lu.mid(src, L) : QByteArray();
            rec.append(QByteArray(L - rec.size(), '\0'));
            data.replace(dst, L, rec);
        }
    }
    // Put in place only while the file is still the one read: the new base is
    // there before its files go.
    switch (base.remplacer(lu, data)) {
    case BaseOuverte::Remplacement::Fait:
        break;
    case BaseOuverte::Remplacement::Change:
        definir(erreur, texteFicheIntrouvable());
        return false;
    case BaseOuverte::Remplacement::Echec:
        definir(erreur, base.erreur());
        return false;
    }

    // Side files go only once the entry is gone, and only when nothing else
    // names them: not when another base could not be read.
    bool incomplet = false;
    QSet<QString> encore = annexesDesAutres(nom, &incomplet);
    if (incomplet)
        return true;
    for (int j = 0; j < finDe(data); ++j)
        for (const QString &a : ParcoursBase::fiche(slot(data, j)).annexes())
            encore.insert(a.toLower());
    for (const QString &a : champsSupprimes)
        if (!encore.contains(a.toLower()))
            supprimerAnnexe(a);
    return true;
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
// The side-file fields of every slot up to the end slot, the end slot
// included (a picture left there belongs to the base too).
QList<std::array<QString, 4>> annexesDesEmplacements(const QString &chemin)
{
    QList<std::array<QString, 4>> out;
    ParcoursBase(chemin, lectureAnnexes(true)).parcourir([&out](const ParcoursBase::Champs &champs) {
        std::array<QString, 4> annexes;
        for (int i = 0; i < 4; ++i)
            annexes[i] = champs.texte(Fiche::ChampsAnnexes[i]);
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
        definir(erreur, baseIntrouvable());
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
    const QList<std::array<QString, 4>> emplacements = annexesDesEmplacements(cible);
    // A base that could not be read may name any of them: each is then copied.
    bool autresIncomplets = false;
    const QSet<QString> autres = annexesDesAutres(nouveau, &autresIncomplets);
    NomFichierAnnexe noms;
    QHash<QString, QString> renommes; // old name in lower case -> new name
    QStringList anciens; // old names to remove at the end
    RecordFile f(cible, L);
    bool toutOk = true;
    for (int k = 0; k < emplacements.size(); ++k) {
        struct Fait {
            QString vieux, neuf;
            bool copie;
        };
        QList<Fait> faits;
        QList<QPair<int, QString>> champs; // record, new name
        for (int i = 0; i < 4; ++i) {
            const QString &vieux = emplacements.at(k)[i];
            if (vieux.isEmpty())
                continue;
            const int record = enregistrement(k, Fiche::ChampsAnnexes[i]);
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
            for (int i = 0; i < 4; ++i) {
                const QString &vieux = emplacements.at(k)[i];
                if (vieux.isEmpty())
                    continue;
                f.writeText(enregistrement(k, Fiche::ChampsAnnexes[i]), vieux);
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
        definir(erreur, baseIntrouvable());
        return false;
    }
    const QString path = QFileInfo(chemin(nom)).absoluteFilePath();
    const QList<std::array<QString, 4>> emplacements = annexesDesEmplacements(path);
    // The base goes first: a failure then leaves spare files, never entries without their files.
    if (!QFile::remove(path)) {
        definir(erreur, QStringLiteral("Impossible d'effacer la base de données."));
        return false;
    }
    synchroniser(QFileInfo(path).absolutePath());
    // A base that could not be read may name any of them: they all stay.
    bool incomplet = false;
    const QSet<QString> autres = annexesDesAutres(nom, &incomplet);
    if (incomplet)
        return true;
    for (const auto &champs : emplacements)
        for (const QString &a : champs)
            if (!a.isEmpty() && !autres.contains(a.toLower()))
                supprimerAnnexe(a);
    return true;
}

QString Base::versLf(const QString &texte)
{
    // CR LF and a lone CR each become one LF, in one pass.
    if (!texte.contains(QLatin1Char('\r')))
        return texte;
    QString t(texte.size(), Qt::Uninitialized);
    QChar *d = t.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\r')) {
            d[n++] = QLatin1Char('\n');
            if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            d[n++] = c;
        }
    }
    t.truncate(n);
    return t;
}

QString Base::versCrLf(const QString &texte)
{
    QString t = versLf(texte);
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

int Base::longueurStockee(const QString &texte)
{
    return int(versCrLf(texte).size());
}

QString Base::texteReponse(const Fiche &fiche)
{
    if (fiche.fichierReponse.isEmpty())
        return versLf(fiche.reponse);
    const QString &nom = fiche.fichierReponse;
    if (!nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) || !DossierProgramme::estNomNu(nom))
        return {};
    // A plain file of the folder under its exact name needs no look at its
    // real place; a link, another letter case or no such name take the full check.
    const QByteArray exact = QFile::encodeName(QDir(DossierProgramme::chemin()).filePath(nom));
    const int fd = ::open(exact.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) {
        QByteArray octets;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            // A long answer is at most 64000 characters, line breaks counted twice.
            const qint64 limite = qint64(LimiteTexteLong) * 2;
            octets.resize(std::min<qint64>(st.st_size + 1, limite));
            qint64 lu = 0;
            while (lu < limite) {
                if (lu == octets.size())
                    octets.resize(std::min(limite, lu * 2));
                const ssize_t r = ::read(fd, octets.data() + lu, size_t(octets.size() - lu));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    break;
                lu += r;
            }
            octets.truncate(lu);
        }
        ::close(fd);
        return versLf(Win1252::decode(octets));
    }
    if (errno != ELOOP && errno != ENOENT)
        return {};
    const QString chemin = DossierProgramme::fichier(nom);
    if (!fichierSur(chemin))
        return {};
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A long answer is at most 64000 characters, line breaks counted twice.
    return versLf(Win1252::decode(f.read(qint64(LimiteTexteLong) * 2)));
}

bool Base::ecrireReponseLongue(const QString &nomFichier, const QString &texte, QString *erreur)
{
    if (!DossierProgramme::estNomNu(nomFichier) || !nomFichier.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
        || estTemporaire(nomFichier)) {
        definir(erreur, QStringLiteral("Nom de fichier de réponse invalide."));
        return false;
    }
    QString path = DossierProgramme::fichier(nomFichier);
    const QFileInfo fi(path);
    if (fi.exists() || fi.isSymLink()) {
        if (!estAnnexeSure(nomFichier)) {
            definir(erreur, QStringLiteral("Nom de fichier de réponse invalide."));
            return false;
        }
        path = fi.canonicalFilePath();
    }
    QByteArray bytes;
    if (!Win1252::encode(versCrLf(texte), bytes)) {
        definir(erreur, QStringLiteral("La réponse contient un caractère qui ne peut être enregistré."));
        return false;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        definir(erreur, QStringLiteral("Impossible d'enregistrer la réponse : ") + out.errorString());
        return false;
    }
    return true;
}

bool Base::estAnnexeSure(const QString &nomFichier)
{
    return DossierProgramme::estNomNu(nomFichier) && fichierSur(DossierProgramme::fichier(nomFichier));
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

ResultatMotDePasse Base::verifierEtMettreANiveau(const QString &nom, const QString &saisi)
{
    const EnTeteBase e = lireEnTete(nom);
    if (e.motDePasse.isEmpty())
        return ResultatMotDePasse::PasDeMotDePasse;
    if (!MotDePasse::correspond(e.motDePasse, saisi))
        return ResultatMotDePasse::Refuse;
    if (!MotDePasse::estHache(e.motDePasse)) {
        const QString digest = MotDePasse::hacher(saisi);
        QByteArray ancien;
        QByteArray record;
        // Written only over the very password checked, through the descriptor
        // that read it again once the digest was made.
        BaseOuverte base(chemin(nom));
        const qint64 position = qint64(EnTeteBase::EnregistrementMotDePasse - 1) * L;
        if (!digest.isEmpty() && base.estOuverte() && base.lire(position, L, ancien)
            && RecordFile::decodeText(ancien) == e.motDePasse && RecordFile::encodeText(digest, L, record))
            base.ecrire(position, record) && base.synchroniser();
    }
    return ResultatMotDePasse::Accepte;
}

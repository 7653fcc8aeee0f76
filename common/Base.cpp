#include "Base.h"

#include "DossierProgramme.h"
#include "LecteurBase.h"
#include "NomBase.h"
#include "NomFichierAnnexe.h"
#include "RecordFile.h"
#include "Texte.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace
{
constexpr int L = Base::Longueur;
constexpr qint64 SlotBytes = qint64(L) * Fiche::NombreChamps;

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

// The side-file names of every entry of the bases other than `sauf`.
QSet<QString> annexesDesAutres(const QString &sauf)
{
    QSet<QString> out;
    for (const QString &nom : Base::noms()) {
        if (nom == sauf)
            continue;
        LecteurBase lecteur(Base::chemin(nom));
        while (lecteur.suivant() && !lecteur.estFinFiches())
            for (int j : { 4, 6, 10, 11 })
                if (!lecteur.texteBrut(j).isEmpty())
                    out.insert(lecteur.texte(j).toLower());
    }
    return out;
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
    const QStringList fichiers = DossierProgramme::lister(QStringLiteral("*.bsg"));
    for (const QString &f : fichiers)
        if (fichierSur(DossierProgramme::fichier(f)))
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
    RecordFile f(chemin(nom), L, RecordFile::Mode::ReadOnly);
    const QByteArray raw = f.readRaw(1, 3);
    const QByteArrayView v(raw);
    const auto record
        = [&v](int i) { return qsizetype(i) * L < v.size() ? v.sliced(qsizetype(i) * L) : QByteArrayView(); };
    e.auteur = RecordFile::decodeText(record(0).first(std::min<qsizetype>(L, record(0).size())));
    e.motDePasse = RecordFile::decodeText(record(1).first(std::min<qsizetype>(L, record(1).size())));
    e.nePasLire = RecordFile::decodeText(record(2).first(std::min<qsizetype>(L, record(2).size())));
    return e;
}

bool Base::ecrireEnTete(
    const QString &nom, const QString &auteur, bool nePasLire, const QString *nouveauMotDePasse, QString *erreur)
{
    if (!existe(nom)) {
        definir(erreur, baseIntrouvable());
        return false;
    }
    if (!Win1252::canEncode(auteur)) {
        definir(erreur, QStringLiteral("Le nom de l'auteur contient un caractère qui ne peut être enregistré."));
        return false;
    }
    QString digest;
    if (nouveauMotDePasse && !Texte::sansBlancs(*nouveauMotDePasse).isEmpty()) {
        digest = MotDePasse::hacher(*nouveauMotDePasse);
        if (digest.isEmpty()) {
            definir(erreur, QStringLiteral("Le mot de passe n'a pu être enregistré."));
            return false;
        }
    }
    const QString exclusion = nePasLire ? QStringLiteral("1") : QString();
    RecordFile f(chemin(nom), L);
    bool ok;
    if (nouveauMotDePasse) {
        QStringList records = { auteur, digest, exclusion };
        while (records.size() < 9)
            records << QString();
        ok = f.writeTexts(1, records);
    } else {
        ok = f.writeText(1, auteur) && f.writeTexts(3, { exclusion, {}, {}, {}, {}, {}, {} });
    }
    if (!ok)
        definir(erreur, ecritureImpossible(f.errorString()));
    return ok;
}

void Base::parcourir(const QString &nom, const std::function<bool(int, const Fiche &)> &visiteur)
{
    if (!existe(nom))
        return;
    LecteurBase lecteur(chemin(nom));
    while (lecteur.suivant() && !lecteur.estFinFiches())
        if (!visiteur(lecteur.indice(), lecteur.fiche()))
            return;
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
    LecteurBase lecteur(chemin(nom));
    int n = 0;
    while (lecteur.suivant() && !lecteur.estFinFiches())
        ++n;
    return n;
}

std::optional<Fiche> Base::lireFiche(const QString &nom, int k)
{
    if (k < 0 || k >= finFiches(nom))
        return std::nullopt;
    RecordFile f(chemin(nom), L, RecordFile::Mode::ReadOnly);
    QStringList champs;
    const QByteArray raw = f.readRaw(premierEnregistrement(k), Fiche::ChampsDeplaces);
    for (int j = 0; j < Fiche::ChampsDeplaces; ++j) {
        const qsizetype off = qsizetype(j) * L;
        champs << (off < raw.size()
                ? RecordFile::decodeText(QByteArrayView(raw).sliced(off, std::min<qsizetype>(L, raw.size() - off)))
                : QString());
    }
    return Fiche::depuisChamps(champs);
}

namespace
{
// An entry without an answer would become the end slot and hide the later ones;
// a base that vanished is not created again by a write.
bool ficheEcrivable(const QString &nom, const Fiche &fiche, QString *erreur)
{
    if (fiche.estFinFiches()) {
        definir(erreur, QStringLiteral("Une fiche doit avoir une réponse."));
        return false;
    }
    if (!Base::existe(nom)) {
        definir(erreur, baseIntrouvable());
        return false;
    }
    return true;
}
} // namespace

bool Base::ajouterFiche(const QString &nom, const Fiche &fiche, QString *erreur)
{
    if (!ficheEcrivable(nom, fiche, erreur))
        return false;
    const int fin = finFiches(nom);
    RecordFile f(chemin(nom), L);
    if (!f.writeTexts(premierEnregistrement(fin), fiche.champs())) {
        definir(erreur, ecritureImpossible(f.errorString()));
        return false;
    }
    return true;
}

bool Base::reecrireFiche(const QString &nom, int k, const Fiche &fiche, QString *erreur)
{
    if (!ficheEcrivable(nom, fiche, erreur))
        return false;
    if (k < 0 || k >= finFiches(nom)) {
        definir(erreur, QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    RecordFile f(chemin(nom), L);
    if (!f.writeTexts(premierEnregistrement(k), fiche.champs())) {
        definir(erreur, ecritureImpossible(f.errorString()));
        return false;
    }
    return true;
}

bool Base::supprimerFiche(const QString &nom, int k, QString *erreur)
{
    if (!existe(nom)) {
        definir(erreur, baseIntrouvable());
        return false;
    }
    const QString path = QFileInfo(chemin(nom)).canonicalFilePath();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        definir(erreur, in.errorString());
        return false;
    }
    QByteArray data = in.readAll();
    in.close();

    // Walk the bytes in memory to the end slot.
    const qint64 debut = qint64(L) * (PremiereFiche - 1);
    const auto record = [&data](qint64 off) {
        return off < data.size() ? QByteArrayView(data).sliced(off, std::min<qint64>(L, data.size() - off))
                                 : QByteArrayView();
    };
    const auto estFin = [&](int slot) {
        const qint64 b = debut + SlotBytes * slot;
        return LecteurBase::texteBrut(record(b + 3 * L)).isEmpty()
            && LecteurBase::texteBrut(record(b + 4 * L)).isEmpty();
    };
    int fin = 0;
    while (!estFin(fin))
        ++fin;
    if (k < 0 || k >= fin) {
        definir(erreur, QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    QStringList champsSupprimes;
    for (int j : { 4, 6, 10, 11 })
        champsSupprimes << RecordFile::decodeText(record(debut + SlotBytes * k + qint64(j) * L));

    // Fields +0 to +11 of every later slot, the end slot included, move down one.
    const qint64 besoin = debut + SlotBytes * (fin - 1) + qint64(L) * Fiche::ChampsDeplaces;
    if (data.size() < besoin)
        data.append(QByteArray(besoin - data.size(), '\0'));
    for (int j = k + 1; j <= fin; ++j) {
        for (int c = 0; c < Fiche::ChampsDeplaces; ++c) {
            const qint64 src = debut + SlotBytes * j + qint64(c) * L;
            const qint64 dst = src - SlotBytes;
            QByteArray rec = record(src).toByteArray();
            rec.append(QByteArray(L - rec.size(), '\0'));
            data.replace(dst, L, rec);
        }
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        definir(erreur, ecritureImpossible(out.errorString()));
        return false;
    }

    // Side files go only once the entry is gone, and only when nothing else names them.
    QSet<QString> encore = annexesDesAutres(nom);
    for (const Fiche &f : fiches(nom))
        for (const QString &a : f.annexes())
            encore.insert(a.toLower());
    for (const QString &a : champsSupprimes)
        if (!a.isEmpty() && !encore.contains(a.toLower()))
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
    const QString cible = QDir(DossierProgramme::chemin()).filePath(nomFichier(nouveau));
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

    // Every side file gets a fresh name; a file named twice is renamed once.
    const QList<Fiche> liste = fiches(nouveau);
    NomFichierAnnexe noms;
    QHash<QString, QString> renommes;
    RecordFile f(cible, L);
    bool toutOk = true;
    for (int k = 0; k < liste.size(); ++k) {
        Fiche fiche = liste.at(k);
        QList<QPair<QString, QString>> faits;
        bool change = false;
        for (QString *champ : { &fiche.fichierReponse, &fiche.photo1, &fiche.photo2, &fiche.photo3 }) {
            if (champ->isEmpty())
                continue;
            if (const auto it = renommes.constFind(*champ); it != renommes.cend()) {
                *champ = *it;
                change = true;
                continue;
            }
            if (!estAnnexeModifiable(*champ))
                continue;
            const QString neuf = noms.nouveau(champ->right(4).toLower());
            if (neuf.isEmpty()
                || !QFile::rename(DossierProgramme::fichier(*champ), QDir(DossierProgramme::chemin()).filePath(neuf))) {
                toutOk = false;
                continue;
            }
            faits << qMakePair(*champ, neuf);
            renommes.insert(*champ, neuf);
            *champ = neuf;
            change = true;
        }
        if (!change)
            continue;
        // +12 to +14 are left as they are.
        if (!f.writeTexts(premierEnregistrement(k), fiche.champs().mid(0, Fiche::ChampsDeplaces))) {
            toutOk = false;
            for (const auto &[vieux, neuf] : faits) {
                QFile::rename(
                    QDir(DossierProgramme::chemin()).filePath(neuf), QDir(DossierProgramme::chemin()).filePath(vieux));
                renommes.remove(vieux);
            }
        }
    }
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
    const QList<Fiche> liste = fiches(nom);
    const QString path = QFileInfo(chemin(nom)).absoluteFilePath();
    // The base goes first: a failure then leaves spare files, never entries without their files.
    if (!QFile::remove(path)) {
        definir(erreur, QStringLiteral("Impossible d'effacer la base de données."));
        return false;
    }
    const QSet<QString> autres = annexesDesAutres(nom);
    for (const Fiche &f : liste)
        for (const QString &a : f.annexes())
            if (!autres.contains(a.toLower()))
                supprimerAnnexe(a);
    return true;
}

QString Base::versLf(const QString &texte)
{
    QString t = texte;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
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
    if (!nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) || !estAnnexeSure(nom))
        return {};
    QFile f(DossierProgramme::fichier(nom));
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
        if (!digest.isEmpty()) {
            RecordFile f(chemin(nom), L);
            f.writeText(2, digest) && f.flush();
        }
    }
    return ResultatMotDePasse::Accepte;
}

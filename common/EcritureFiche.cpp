#include "EcritureFiche.h"

#include "Base.h"
#include "BaseOuverte.h"
#include "DispositionBase.h"
#include "Disque.h"
#include "DossierProgramme.h"
#include "FinRetenue.h"
#include "NomFichierAnnexe.h"
#include "ParcoursBase.h"
#include "RecordFile.h"
#include "TexteReponse.h"
#include "Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>

namespace
{
constexpr int L = DispositionBase::Longueur;

void definir(QString *erreur, const QString &texte)
{
    if (erreur)
        *erreur = texte;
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
    if (!Win1252::encode(TexteReponse::versCrLf(reponse), attendu))
        return false;
    QFile f(DossierProgramme::fichier(nom));
    return f.open(QIODevice::ReadOnly) && f.size() == attendu.size() && f.readAll() == attendu;
}
} // namespace

bool EcritureFiche::enregistrer(const QString &nom, int k, const Contenu &contenu, Fiche *ecrite, QString *erreur)
{
    if (!Base::existe(nom)) {
        definir(erreur, BaseOuverte::texteIntrouvable());
        return false;
    }
    Fiche f = contenu.fiche;
    // Every line break of a record text is CR LF, as the original's text boxes
    // hold them, whatever form a paste brought.
    for (int c = 0; c < Fiche::ChampsDeplaces; ++c)
        f.champ(Fiche::Champ(c)) = TexteReponse::versCrLf(f.champ(Fiche::Champ(c)));
    const QString reponse = f.reponse;
    const bool longue = TexteReponse::estLongue(reponse);
    // An entry without an answer would become the end slot and hide the later ones.
    if (reponse.isEmpty() && f.fichierReponse.isEmpty()) {
        definir(erreur, QStringLiteral("Une fiche doit avoir une réponse."));
        return false;
    }

    // The base is opened once: the walk that decides, the write and its undoing
    // all go through it. One walk: the end slot, the entry replaced and the
    // side files the others name. A new entry needs only the end slot,
    // remembered from the last save.
    BaseOuverte base(Base::chemin(nom));
    if (!base.estOuverte()) {
        definir(erreur, base.erreur());
        return false;
    }
    int fin = 0;
    QByteArray avant; // the bytes the entry covers, to put back should the write fail
    qint64 tailleAvant = 0;
    Fiche ancienne;
    QSet<QString> autres;
    if (const std::optional<FinRetenue::Fin> retenue = k == Nouvelle ? FinRetenue::lire(base) : std::nullopt) {
        fin = retenue->fin;
        avant = retenue->emplacement;
        tailleAvant = retenue->taille;
    } else {
        ParcoursBase parcours(dupliquer(base), ParcoursBase::lectureAnnexes());
        parcours.parcourir(
            [&](const ParcoursBase::Champs &champs) {
                fin = champs.indice() + 1;
                if (champs.indice() == k)
                    return true;
                champs.annexes([&autres](Fiche::Champ, const QString &n) { autres.insert(n.toLower()); });
                return false;
            },
            [&ancienne](int, const Fiche &f) {
                ancienne = f;
                return true;
            });
        avant = parcours.emplacement(k == Nouvelle ? fin : k);
        tailleAvant = parcours.taille();
        if (!parcours.estOuvert() || parcours.erreurLecture()) {
            // A slot that could not be read is no end slot to write over.
            definir(erreur, lectureImpossible());
            return false;
        }
    }
    if (k != Nouvelle && (k < 0 || k >= fin)) {
        definir(erreur, contenu.emplacement ? texteIntrouvable() : QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    // Slot k must still hold the entry as it was read before the edit; the
    // side files it names are those of the bytes compared.
    if (k != Nouvelle && contenu.emplacement && avant != *contenu.emplacement) {
        definir(erreur, texteIntrouvable());
        return false;
    }
    if (k != Nouvelle)
        ancienne = ParcoursBase::fiche(avant);
    const int emplacement = k == Nouvelle ? fin : k;
    // Side files named by the other bases, read only when needed; one that
    // could not be read keeps every file.
    std::optional<QSet<QString>> ailleurs;
    bool ailleursIncomplet = false;
    const auto nommeAilleurs = [&](const QString &n) {
        if (autres.contains(n.toLower()))
            return true;
        if (!ailleurs)
            ailleurs = Base::annexesNommees(nom, &ailleursIncomplet);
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
            = [&reponse](const QString &n, QString *e) { return TexteReponse::ecrire(n, reponse, e); };
        // An answer saved unchanged keeps its side file.
        if (!tientDeja(f.fichierReponse, reponse) && !ecrireAnnexe(f.fichierReponse, QStringLiteral(".txt"), texte))
            return false;
    } else if (!reponse.isEmpty()) {
        f.reponse = TexteReponse::versCrLf(reponse);
        f.fichierReponse.clear();
    }
    for (int i = 0; i < 3; ++i)
        if (contenu.photos[i]
            && !ecrireAnnexe(f.champ(Fiche::ChampsPhotos[i]), QStringLiteral(".img"), contenu.photos[i]))
            return false;

    QByteArray enregistrements;
    for (const QString &t : f.champs()) {
        QByteArray record;
        if (!RecordFile::encodeText(t, L, record)) {
            defaire();
            definir(erreur, BaseOuverte::texteEcritureImpossible(QStringLiteral("Texte non représentable")));
            return false;
        }
        enregistrements += record;
    }
    if (!ecrits.isEmpty())
        synchroniser(DossierProgramme::chemin()); // their names, before the entry names them
    const qint64 position = qint64(DispositionBase::premierEnregistrement(emplacement) - 1) * L;
    // The entry in one write, on the disk; the base must still be at its name
    // then, or the entry went into a file that is no longer the base.
    QString echec;
    if (!base.ecrire(position, enregistrements) || !base.synchroniser())
        echec = base.erreur();
    else if (!base.estEnPlace())
        echec = k == Nouvelle ? baseChangee() : texteIntrouvable();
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
            Base::supprimerAnnexe(a);
    if (ecrite)
        *ecrite = f;
    return true;
}

bool EcritureFiche::ajouter(const QString &nom, const Fiche &fiche, QString *erreur)
{
    return enregistrer(nom, Nouvelle, { fiche, {} }, nullptr, erreur);
}

bool EcritureFiche::reecrire(const QString &nom, int k, const Fiche &fiche, QString *erreur)
{
    if (k < 0) {
        definir(erreur, QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    return enregistrer(nom, k, { fiche, {} }, nullptr, erreur);
}

bool EcritureFiche::supprimer(const QString &nom, int k, QString *erreur)
{
    return supprimer(nom, k, std::nullopt, erreur);
}

bool EcritureFiche::supprimer(const QString &nom, int k, const std::optional<QByteArray> &attendu, QString *erreur)
{
    if (!Base::existe(nom)) {
        definir(erreur, BaseOuverte::texteIntrouvable());
        return false;
    }
    // Opened for writing too: a base that cannot be written is left as it is.
    // Everything the deletion decides comes from this one read of it.
    BaseOuverte base(QFileInfo(Base::chemin(nom)).canonicalFilePath());
    QByteArray lu;
    if (!base.estOuverte() || !base.lireTout(lu)) {
        definir(erreur, base.erreur());
        return false;
    }
    const int fin = ParcoursBase::finDans(lu);
    if (k < 0 || k >= fin || (attendu && ParcoursBase::emplacementDans(lu, k) != QByteArrayView(*attendu))) {
        definir(erreur, attendu ? texteIntrouvable() : QStringLiteral("Cette fiche n'existe pas."));
        return false;
    }
    const QStringList champsSupprimes = ParcoursBase::fiche(ParcoursBase::emplacementDans(lu, k)).annexes();

    // Fields +0 to +11 of every later slot, the end slot included, move down
    // one; past the end of the file they are empty records.
    const auto position = [](int j) { return qint64(L) * (DispositionBase::premierEnregistrement(j) - 1); };
    constexpr qint64 Deplaces = qint64(L) * Fiche::ChampsDeplaces;
    QByteArray data = lu;
    if (data.size() < position(fin - 1) + Deplaces)
        data.append(QByteArray(position(fin - 1) + Deplaces - data.size(), '\0'));
    for (int j = k + 1; j <= fin; ++j) {
        QByteArray champs = position(j) < lu.size() ? lu.mid(position(j), Deplaces) : QByteArray();
        champs.append(QByteArray(Deplaces - champs.size(), '\0'));
        data.replace(position(j - 1), Deplaces, champs);
    }
    // Put in place only while the file is still the one read: the new base is
    // there before its files go.
    switch (base.remplacer(lu, data)) {
    case BaseOuverte::Remplacement::Fait:
        break;
    case BaseOuverte::Remplacement::Change:
        definir(erreur, texteIntrouvable());
        return false;
    case BaseOuverte::Remplacement::Echec:
        definir(erreur, base.erreur());
        return false;
    }

    // Side files go only once the entry is gone, and only when nothing else
    // names them: not when another base could not be read.
    bool incomplet = false;
    QSet<QString> encore = Base::annexesNommees(nom, &incomplet);
    if (incomplet)
        return true;
    for (int j = 0, finApres = ParcoursBase::finDans(data); j < finApres; ++j)
        for (const QString &a : ParcoursBase::fiche(ParcoursBase::emplacementDans(data, j)).annexes())
            encore.insert(a.toLower());
    for (const QString &a : champsSupprimes)
        if (!encore.contains(a.toLower()))
            Base::supprimerAnnexe(a);
    return true;
}

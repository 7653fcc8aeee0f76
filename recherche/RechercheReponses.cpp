/*
 * Answers a question from the program's bases of entries. preparer turns the question once into
 * lowered Windows-1252 bytes, correspond tests the raw fields of an entry against them, and an
 * entry that answers is handed to donner, which adds it to the result. Text, answers, links and
 * images gather in one ResultatRecherche across the bases, taken in the order of Base::noms(), and
 * the SuiviRecherche callbacks run while the search goes on. The first answer is read in full,
 * kept apart, and may end the search.
 */
#include "RechercheReponses.h"

#include "Base.h"
#include "CompositionReponses.h"
#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "ParcoursBase.h"
#include "Texte.h"
#include "TexteReponse.h"
#include "Win1252.h"

#include <QSet>

#include <array>
#include <cstring>

namespace
{
// Lower case of each Windows-1252 byte, as QChar::toLower gives it.
const std::array<unsigned char, 256> &minuscules()
{
    // Built once, at the first call. For example 0xC9 (É) gives 0xE9 (é); a byte whose lower case
    // has no Windows-1252 code stands for itself.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t {};
        for (int b = 0; b < 256; ++b) {
            const int l = Win1252::toByte(Win1252::toChar(static_cast<unsigned char>(b)).toLower());
            t[b] = static_cast<unsigned char>(l < 0 ? b : l);
        }
        return t;
    }();
    return table;
}

// Lowers the stored side alone: cherche must already be in lower case. This compares without
// decoding the record to a QString.
bool egalMinuscule(QByteArrayView stocke, const QByteArray &cherche)
{
    if (stocke.size() != cherche.size())
        return false;
    const auto &low = minuscules();
    for (qsizetype i = 0; i < stocke.size(); ++i)
        if (low[static_cast<unsigned char>(stocke[i])] != static_cast<unsigned char>(cherche[i]))
            return false;
    return true;
}

bool estMarque(char c)
{
    return c == '.' || c == ',' || c == ':' || c == '!' || c == '?' || c == ';';
}

// One word of the question that is not a stop word: its forms with 0, 1, 2...
// trailing marks removed; no form when the word has no Windows-1252 bytes.
struct Mot {
    // For "chat?!" the forms are "chat?!", "chat?" and "chat", in that order; correspond relies on
    // the index being the number of marks removed.
    QList<QByteArray> formes;
};

struct Question {
    QByteArray entiere; // the lowered question; empty with `entiereValide` false when not encodable
    bool entiereValide = false;
    QList<Mot> mots;
};

// Does the work that depends on the question alone, so that each entry costs byte comparisons and
// no conversion.
Question preparer(const QString &question)
{
    Question q;
    // Compared as stored: a line break is CR LF in a record.
    const QString lowered = TexteReponse::versCrLf(Texte::sansBlancs(question)).toLower();
    q.entiereValide = Win1252::encode(lowered, q.entiere);
    const QStringList &vides = RechercheReponses::motsVides();
    static const QSet<QString> videsSet(vides.cbegin(), vides.cend());
    for (const QString &m : RechercheReponses::mots(question)) {
        // The word is compared with its marks still on: "est" is dropped, "est?" is kept.
        if (videsSet.contains(m))
            continue;
        Mot mot;
        QByteArray bytes;
        if (Win1252::encode(m, bytes)) {
            mot.formes << bytes;
            // A word made of marks alone ends with an empty form: "..." gives "...", "..", "." and
            // "".
            while (!bytes.isEmpty() && estMarque(bytes.back())) {
                bytes.chop(1);
                mot.formes << bytes;
            }
        }
        // Added even without forms, so mots is empty just when nothing but stop words was asked.
        q.mots << mot;
    }
    return q;
}

// The keywords of one entry, cut once at every blank (empty keywords kept).
// A record holds at most 498 bytes, so at most 499 keywords.
class MotsClesFiche
{
public:
    // Stores pointers into texte, which must stay alive and unchanged as long as this object. Two
    // blanks in a row give an empty keyword between them, and a blank at the end gives an empty
    // last one, so the positions that correspond counts are kept. The index is bounded by the
    // record size alone, so the array must grow with it.
    explicit MotsClesFiche(QByteArrayView texte)
    {
        const char *debut = texte.data();
        const char *const fin = debut + texte.size();
        while (true) {
            const char *blanc = static_cast<const char *>(std::memchr(debut, ' ', size_t(fin - debut)));
            const char *finMot = blanc ? blanc : fin;
            m_mots[size_t(m_nombre++)] = { debut, finMot - debut };
            if (!blanc)
                return;
            debut = blanc + 1;
        }
    }
    int nombre() const { return m_nombre; }
    QByteArrayView operator[](int i) const { return QByteArrayView(m_mots[size_t(i)].debut, m_mots[size_t(i)].taille); }

private:
    // Left uninitialised: only the keywords found are written and read.
    struct Mot {
        const char *debut;
        qsizetype taille;
    };
    std::array<Mot, DispositionBase::Longueur> m_mots;
    int m_nombre = 0;
};

// Whether the entry of a slot answers one of the words.
bool correspond(const ParcoursBase::Champs &champs, const Question &q)
{
    // Comes before the whole-question test: a question made of stop words matches nothing, even an
    // entry with the very same question.
    if (q.mots.isEmpty())
        return false;
    // The whole-question test is the same for every word.
    if (q.entiereValide && egalMinuscule(champs.texteBrut(Fiche::Question), q.entiere))
        return true;
    const QByteArrayView texte = champs.texteBrut(Fiche::MotsCles);
    if (texte.isEmpty())
        return false;
    const MotsClesFiche motsCles(texte);
    for (const Mot &mot : q.mots) {
        if (mot.formes.isEmpty())
            continue;
        // Keyword i (from 1) is compared with the word less up to i trailing marks.
        const qsizetype derniere = mot.formes.size() - 1;
        // With "chat?!" the last index is 2: the first keyword is compared with "chat?", the
        // second and the following ones with "chat". The full form at index 0 is used when the
        // word has no trailing mark, as the last index is then 0.
        for (int i = 0; i < motsCles.nombre(); ++i)
            if (egalMinuscule(motsCles[i], mot.formes.at(std::min<qsizetype>(i + 1, derniere))))
                return true;
    }
    return false;
}

// State of one search: the result and the set of answers build up from entry to entry, so an
// object serves for one executer call. Parameters and callbacks are held by reference and must
// outlive it.
class Recherche
{
public:
    Recherche(const Parametres &p, const SuiviRecherche &s)
        : m_p(p)
        , m_suivi(s)
    {
    }

    // False when the search stops (first answer closes the program).
    bool donner(const Fiche &fiche)
    {
        ResultatRecherche &r = m_r;
        const QString reponse = TexteReponse::lire(fiche);
        // An empty answer equals an empty slot of the table: already given.
        if (r.reponsesDonnees.size() >= ResultatRecherche::MaxReponses || reponse.isEmpty()
            || m_donnees.contains(reponse))
            return true;
        // The position has to be taken while the text is being extended, since it is the length
        // before this answer.
        const int position = CompositionReponses::ajouter(r.texte, reponse);
        // Positions have their own limit: past it the answer still joins the text, but without a
        // recorded place for a heading.
        const bool positionNotee = r.positionsReponses.size() < ResultatRecherche::MaxPositions;
        if (positionNotee)
            r.positionsReponses << position;
        r.reponsesDonnees << reponse;
        // Holds the same answers as reponsesDonnees, as a set, to find duplicates without going
        // through the list.
        m_donnees.insert(reponse);

        if (!fiche.question.isEmpty()) {
            r.questions << fiche.question;
            // Kept parallel to questions: -1 fills the place of an answer whose position was not
            // recorded.
            r.positionsQuestions << (positionNotee ? position : -1);
        }
        bool images = true;
        if (!fiche.nomLien.isEmpty()) {
            // A full list or an empty address counts as a link already seen: the link is not
            // added, and imagesDoublon decides whether the entry's images are still shown.
            bool deja = r.liensTrouves.size() >= ResultatRecherche::MaxLiens || fiche.adresseInternet.isEmpty();
            for (const Lien &l : std::as_const(r.liensTrouves))
                deja = deja || l.adresse == fiche.adresseInternet;
            if (deja)
                images = m_p.imagesDoublon == QLatin1String("1");
            else
                r.liensTrouves << Lien { fiche.adresseInternet, fiche.nomLien };
        }
        if (images) {
            for (const QString *photo : { &fiche.photo1, &fiche.photo2, &fiche.photo3 }) {
                // A name leading elsewhere than the program folder is skipped, alone.
                if (photo->isEmpty() || !DossierProgramme::estNomNu(*photo)
                    || r.imagesTrouvees.size() >= ResultatRecherche::MaxImages)
                    continue;
                r.imagesTrouvees << *photo;
                // The number passed on is the count after adding, so the first image is number 1.
                if (m_suivi.imageTrouvee)
                    m_suivi.imageTrouvee(int(r.imagesTrouvees.size()), *photo);
            }
        }
        // Reached by accepted answers alone; an entry refused at the top leaves the part of first
        // answer to a later one.
        if (!m_premiereFaite) {
            m_premiereFaite = true;
            r.premiere = fiche;
            r.fermerApresReponse = fiche.fermeApresReponse();
            if (m_suivi.premiereReponse)
                m_suivi.premiereReponse(fiche, reponse);
            // The text, link and images of this entry are already in the result when the search
            // stops.
            if (r.fermerApresReponse)
                return false;
        }
        return true;
    }

    ResultatRecherche executer(const QString &question)
    {
        const Question q = preparer(question);
        bool baseTrouvee = false;
        for (const QString &nom : Base::noms()) {
            // Announced once, before the first base is opened; without any base there is no
            // announcement.
            if (!m_r.rechercheAnnoncee) {
                m_r.rechercheAnnoncee = true;
                if (m_suivi.annonce)
                    m_suivi.annonce();
            }
            // Set before the exclusion test, so a program whose bases are all excluded reports
            // AucuneReponse together with baseDesactiveeVue, not AucuneBase.
            baseTrouvee = true;
            // Only the question to the keywords of an entry is read, the rest
            // of it when it answers; its face and sound only for the first answer.
            ParcoursBase parcours(Base::chemin(nom),
                { .examines = { Fiche::Question, Fiche::MotsCles }, .differes = { Fiche::Visage, Fiche::Son } });
            if (parcours.enTete().estExclue()) {
                m_r.baseDesactiveeVue = true;
                continue;
            }
            // Goes on to the next base instead of leaving the loop: the headers still have to be
            // read for baseDesactiveeVue.
            if (q.mots.isEmpty())
                continue; // only stop words: nothing can match
            bool arrete = false;
            parcours.parcourir([&q](const ParcoursBase::Champs &champs) { return correspond(champs, q); },
                [this, &arrete, &parcours](int indice, const Fiche &fiche) {
                    // arrete takes the opposite of what donner returns, and the outer negation
                    // gives donner's own value back to the traversal: a stop sets arrete to true
                    // and returns false.
                    if (m_premiereFaite)
                        return !(arrete = !donner(fiche));
                    // The entry received is const and lacks its deferred fields, so a copy is
                    // completed before donner stores it as the first answer.
                    Fiche entiere = fiche;
                    parcours.completer(indice, entiere);
                    return !(arrete = !donner(entiere));
                });
            if (arrete) {
                // donner returns false after adding an answer, so there is at least one to report.
                m_r.issue = ResultatRecherche::Reponses;
                return m_r;
            }
        }
        if (!baseTrouvee)
            m_r.issue = ResultatRecherche::AucuneBase;
        else
            m_r.issue = m_r.reponsesDonnees.isEmpty() ? ResultatRecherche::AucuneReponse : ResultatRecherche::Reponses;
        return m_r;
    }

private:
    const Parametres &m_p;
    const SuiviRecherche &m_suivi;
    ResultatRecherche m_r;
    QSet<QString> m_donnees;
    bool m_premiereFaite = false;
};
} // namespace

ResultatRecherche RechercheReponses::chercher(const QString &question, const Parametres &p)
{
    // The temporary SuiviRecherche lives until the full expression ends, which covers the whole
    // search; its callbacks are tested before each call.
    return chercher(question, p, SuiviRecherche());
}

ResultatRecherche RechercheReponses::chercher(const QString &question, const Parametres &p, const SuiviRecherche &suivi)
{
    return Recherche(p, suivi).executer(question);
}

// The entries must be in lower case, since mots lowers the question before preparer looks its
// words up here. The accented forms are separate words. A repeated entry has no effect, as
// preparer puts the list in a set.
const QStringList &RechercheReponses::motsVides()
{
    static const QStringList mots = {
        QStringLiteral("je"),
        QStringLiteral("tu"),
        QStringLiteral("il"),
        QStringLiteral("nous"),
        QStringLiteral("vous"),
        QStringLiteral("ils"),
        QStringLiteral("et"),
        QStringLiteral("est"),
        QStringLiteral("ou"),
        QStringLiteral("où"),
        QStringLiteral("mais"),
        QStringLiteral("aussi"),
        QStringLiteral("que"),
        QStringLiteral("qu'il"),
        QStringLiteral("qu'elle"),
        QStringLiteral("qu'ils"),
        QStringLiteral("qu'elles"),
        QStringLiteral("qu'est"),
        QStringLiteral("ce"),
        QStringLiteral("se"),
        QStringLiteral("qu'en"),
        QStringLiteral("ne"),
        QStringLiteral("sont"),
        QStringLiteral("ont"),
        QStringLiteral("le"),
        QStringLiteral("la"),
        QStringLiteral("sa"),
        QStringLiteral("c'est"),
        QStringLiteral("s'est"),
        QStringLiteral("n'est"),
        QStringLiteral("n'a"),
        QStringLiteral("n'à"),
        QStringLiteral("s'y"),
        QStringLiteral("n'y"),
        QStringLiteral("s'il"),
        QStringLiteral("si"),
        QStringLiteral("à"),
        QStringLiteral("ces"),
        QStringLiteral("cette"),
        QStringLiteral("d'une"),
        QStringLiteral("d'un"),
        QStringLiteral("au"),
        QStringLiteral("en"),
        QStringLiteral("qu'à"),
        QStringLiteral("qu'a"),
        QStringLiteral("qu'au"),
        QStringLiteral("qu'aux"),
        QStringLiteral("une"),
        QStringLiteral("qu'une"),
        QStringLiteral("des"),
        QStringLiteral("de"),
        QStringLiteral("car"),
        QStringLiteral("ainsi"),
        QStringLiteral("au"),
        QStringLiteral("aux"),
        QStringLiteral("un"),
        QStringLiteral("qu'est-ce"),
        QStringLiteral("quel"),
        QStringLiteral("quelle"),
        QStringLiteral("les"),
        QStringLiteral("?"),
        QStringLiteral("!"),
        QStringLiteral(":"),
        QStringLiteral(";"),
        QStringLiteral("."),
        QStringLiteral("comment"),
        QStringLiteral("quand"),
        QStringLiteral("alors"),
        QStringLiteral("pourquoi"),
        QStringLiteral("quoi"),
        QStringLiteral("ben"),
        QStringLiteral("fait"),
        QStringLiteral("voilà"),
        QStringLiteral("parfois"),
        QStringLiteral("suis"),
        QStringLiteral("me"),
        QStringLiteral("ma"),
        QStringLiteral("moi"),
        QStringLiteral("mon"),
        QStringLiteral("sur"),
    };
    return mots;
}

// Cuts at each single blank, so two blanks in a row inside the question give an empty word. An
// empty question gives no word at all.
QStringList RechercheReponses::mots(const QString &question)
{
    QString reste = Texte::sansBlancs(question).toLower();
    QStringList out;
    if (reste.isEmpty())
        return out;
    while (true) {
        const qsizetype i = reste.indexOf(QLatin1Char(' '));
        if (i < 0) {
            out << reste;
            return out;
        }
        // What follows a blank is cut to 100 characters: a 4-letter word, a blank and 125 more
        // characters leave 100 to split. The rest then only gets shorter, so the cut acts after
        // the first word alone, and that word itself is not limited.
        out << reste.left(i);
        // The question box holds 100 characters.
        reste = reste.mid(i + 1).left(100);
    }
}

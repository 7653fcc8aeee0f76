/*
 * Walks the fixed-size slots of a base in groups, testing a narrow run of fields in each and
 * building entries just for the slots the caller accepts. The constructor turns the requested
 * fields into that run and two bit masks, one for fields read again and one for fields deferred.
 * parcourir gets its groups from lireGroupe or lireBloc, which leave views in m_lus that hold
 * until the next group is read; traiterVoulues then completes the entries and hands them over.
 * enTete, called before the walk, leaves it the first group. The static functions apply the same
 * layout to bytes in memory.
 */
#include "ParcoursBase.h"

#include "DispositionBase.h"
#include "FichierOrdinaire.h"
#include "LectureGroupee.h"
#include "Win1252.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int L = DispositionBase::Longueur;
constexpr qint64 SlotBytes = qint64(L) * Fiche::NombreChamps;
constexpr qint64 Debut = qint64(L) * (DispositionBase::PremiereFiche - 1); // the header before slot 0
constexpr quint32 ChampsFiche = (1u << Fiche::ChampsDeplaces) - 1; // the twelve fields of an entry

// Reads plainly into `dest` the bytes `deja`… `taille` of the range at
// `position`, up to the end of the file or an error, which sets `erreur`;
// gives how many are there.
qint64 lirePlainement(int fd, char *dest, qint64 position, qint64 taille, bool &erreur, qint64 deja = 0)
{
    // pread may give less than asked, so the loop goes on from what has arrived. An interrupted
    // call is tried again; a result of 0 is the end of the file and leaves `erreur` alone.
    while (deja < taille) {
        const ssize_t r = ::pread(fd, dest + deja, size_t(taille - deja), position + deja);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            erreur = true;
        if (r <= 0)
            break;
        deja += r;
    }
    return deja;
}

// Up to `taille` bytes at `position` into `octets`, fewer at the end of the
// file or on an error.
void lireDans(int fd, qint64 position, qint64 taille, QByteArray &octets, bool &erreur)
{
    octets.resize(taille);
    // The buffer is cut to what was really read, so its size tells the callers where the data
    // ends.
    octets.truncate(lirePlainement(fd, octets.data(), position, taille, erreur));
}

QByteArray lireA(int fd, qint64 position, qint64 taille, bool &erreur)
{
    QByteArray octets;
    lireDans(fd, position, taille, octets, erreur);
    return octets;
}

// Reads the ranges in one go where the kernel allows it, each range cut
// short or failed then finished plainly, so that it ends as a plain read
// would: at the end of the file or on its error. False: nothing was read so.
bool lireGroupees(int fd, LectureGroupee::Plage *plages, int nombre, bool &erreur)
{
    if (!LectureGroupee::lire(fd, plages, nombre))
        return false;
    for (int i = 0; i < nombre; ++i) {
        LectureGroupee::Plage &p = plages[i];
        // A range of 1500 bytes that came back with 500 is continued at position + 500 for the
        // other 1000. A negative count, a failed range, becomes 0 and the range is read from its
        // start.
        p.lus = int(lirePlainement(fd, p.destination, p.position, p.taille, erreur, std::max(p.lus, 0)));
    }
    return true;
}

// The bytes of a slot from `debut` on that lie in a file of `taille` bytes, at most `voulu`.
int tailleDans(qint64 taille, qint64 debut, qint64 voulu)
{
    // With a file of 1000 bytes, 300 bytes wanted at 900 give 100, and at 1200 they give 0 rather
    // than a negative size.
    return int(std::clamp<qint64>(taille - debut, 0, voulu));
}

// The Windows-1252 bytes of a record's text (its count clamped to the record).
QByteArrayView texteBrut(QByteArrayView record)
{
    if (record.size() < 2)
        return {};
    const quint16 count = qFromLittleEndian<quint16>(record.data());
    // The first two bytes are a little-endian count. A count larger than the record, as in a
    // damaged or cut file, would otherwise reach past its end.
    return record.sliced(2, std::min<qsizetype>(count, record.size() - 2));
}

// Record n (from 0) of bytes that start at a record: short or empty at their end.
QByteArrayView enregistrementDans(QByteArrayView octets, qint64 n)
{
    const qint64 off = qint64(L) * n;
    // Tested before slicing, since sliced needs an offset inside the view.
    if (n < 0 || off >= octets.size())
        return {};
    return octets.sliced(off, std::min<qint64>(L, octets.size() - off));
}

QString texteDans(QByteArrayView octets, qint64 n)
{
    return Win1252::decode(texteBrut(enregistrementDans(octets, n)));
}

EnTeteBase enTeteDe(QByteArrayView enTete)
{
    EnTeteBase e;
    // The record numbers count from 1 and texteDans counts from 0, hence the - 1.
    e.auteur = texteDans(enTete, EnTeteBase::EnregistrementAuteur - 1);
    e.motDePasse = texteDans(enTete, EnTeteBase::EnregistrementMotDePasse - 1);
    e.nePasLire = texteDans(enTete, EnTeteBase::EnregistrementNePasLire - 1);
    return e;
}

// A base that is no regular file (a pipe would hold the walk) reads as a missing one.
int ouvrirLecture(const QString &chemin)
{
    return FichierOrdinaire::ouvrir(chemin, O_RDONLY);
}

constexpr quint32 bit(int c)
{
    return 1u << c;
}
} // namespace

QByteArrayView ParcoursBase::Champs::texteBrut(Fiche::Champ c) const
{
    Q_ASSERT(c >= m_premier && c <= m_dernier);
    // Outside the run the views were never set. The assertion stops a debug build; a release build
    // gets an empty text.
    if (c < m_premier || c > m_dernier)
        return {};
    return ::texteBrut(m_enregistrements[size_t(c)]);
}

QString ParcoursBase::Champs::texte(Fiche::Champ c) const
{
    return Win1252::decode(texteBrut(c));
}

QList<Fiche::Champ> ParcoursBase::tousLesChamps()
{
    QList<Fiche::Champ> champs;
    for (int c = 0; c < Fiche::ChampsDeplaces; ++c)
        champs << Fiche::Champ(c);
    return champs;
}

ParcoursBase::Lecture ParcoursBase::lectureAnnexes(bool finExaminee)
{
    return { .examines = { std::begin(Fiche::ChampsAnnexes), std::end(Fiche::ChampsAnnexes) },
        .finExaminee = finExaminee };
}

ParcoursBase::ParcoursBase(const QString &chemin)
    : ParcoursBase(chemin, Lecture {})
{
}

ParcoursBase::ParcoursBase(const QString &chemin, const Lecture &lecture)
    : ParcoursBase(ouvrirLecture(chemin), lecture)
{
}

ParcoursBase::ParcoursBase(int fd, const Lecture &lecture)
    : m_finExaminee(lecture.finExaminee)
{
    // A grouped read holds one range per slot and one for the header, and must fit in a single
    // call.
    static_assert(Groupe + 1 <= LectureGroupee::MaxPlages);
    // The run starts as Reponse to FichierReponse and can only widen, so the fields that tell the
    // end slot are in it whatever the caller asks. It has no gaps: fields lying between two
    // examined ones are read too.
    for (const Fiche::Champ c : lecture.examines) {
        Q_ASSERT(c >= 0 && c < Fiche::NombreChamps);
        m_premier = std::min(m_premier, c);
        m_dernier = std::max(m_dernier, c);
    }
    // The mask drops fields past those of an entry, which completer could not store in a Fiche.
    for (const Fiche::Champ c : lecture.differes)
        m_differes |= bit(c) & ChampsFiche;
    // The fields of a wanted entry that the run does not hold are read again.
    for (int c = 0; c < Fiche::ChampsDeplaces; ++c)
        if (!(m_differes & bit(c)) && (c < m_premier || c > m_dernier))
            m_relus |= bit(c);
    if (m_relus) {
        // With bits 3 and 7 set, the range goes from 3 to 7: fields 4 to 6 are read along with
        // them, but the mask keeps them from being decoded.
        m_premierRelu = std::countr_zero(m_relus);
        m_dernierRelu = std::bit_width(m_relus) - 1;
    }
    if (fd < 0)
        return;
    // The descriptor belongs to this object from here on: it is closed at once when it is no
    // regular file, else by the destructor. m_fd is set only after the check, so the other methods
    // need test nothing but its sign.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    // This size bounds later reads, so slots appended during a walk are not seen.
    m_taille = st.st_size;
}

ParcoursBase::~ParcoursBase()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Builds one range per slot, covering just the run m_premier to m_dernier, and lays the results
// end to end in m_tampon. With `enTete` the header takes m_lus[0] and the slots start at 1;
// without it they start at 0.
int ParcoursBase::lireGroupe(int premier, bool enTete)
{
    if (!LectureGroupee::possible())
        return lireBloc(premier, enTete);
    const qint64 debutRun = qint64(L) * m_premier;
    const int longueurRun = L * (m_dernier - m_premier + 1);
    std::array<LectureGroupee::Plage, Groupe + 1> plages;
    int n = 0;
    qint64 total = 0;
    const auto ajouter = [&](qint64 position, int taille) {
        // The destination stays null for now: the buffer can be sized only when the total is
        // known, and resizing it later would move it.
        plages[size_t(n++)] = { position, taille, nullptr };
        total += taille;
    };
    if (enTete)
        ajouter(0, tailleDans(m_taille, 0, Debut));
    int nombre = 0;
    for (; nombre < Groupe; ++nombre) {
        const qint64 debut = Debut + SlotBytes * (premier + nombre);
        if (debut >= m_taille)
            break;
        // A slot that begins inside the file but whose run lies past its end still counts, with a
        // range of 0 bytes. Its fields then read as empty.
        ajouter(debut + debutRun, tailleDans(m_taille, debut + debutRun, longueurRun));
    }
    if (n == 0)
        return 0;
    m_tampon.resize(total);
    char *destination = m_tampon.data();
    for (int i = 0; i < n; ++i) {
        plages[size_t(i)].destination = destination;
        destination += plages[size_t(i)].taille;
    }
    // Refused now (never asked again on this thread): read plainly.
    if (!lireGroupees(m_fd, plages.data(), n, m_erreur))
        return lireBloc(premier, enTete);
    // The view has the length really read, not the length asked for, so a file cut short since it
    // was opened shows no leftover bytes.
    for (int i = 0; i < n; ++i)
        m_lus[size_t(i)] = QByteArrayView(plages[size_t(i)].destination, plages[size_t(i)].lus);
    // Tells traiterVoulues that m_bloc does not hold these slots.
    m_groupees = true;
    return nombre;
}

int ParcoursBase::lireBloc(int premier, bool enTete)
{
    const qint64 debut = enTete ? 0 : Debut + SlotBytes * premier;
    const qint64 premierSlot = Debut + SlotBytes * premier;
    const qint64 fin = std::min(m_taille, premierSlot + SlotBytes * Groupe);
    // Rounds up, so a partial slot at the end of the file counts: two slots and 10 bytes left give
    // 3. The clamp gives 0 when the file ends before `premierSlot`.
    const int nombre = int(std::clamp<qint64>((fin - premierSlot + SlotBytes - 1) / SlotBytes, 0, Groupe));
    if (nombre == 0 && !enTete)
        return 0;
    // Whole slots are read here, not just the runs, so the fields a wanted entry lacks can later
    // be taken from m_bloc without another read.
    lireDans(m_fd, debut, std::max<qint64>(0, fin - debut), m_bloc, m_erreur);
    m_debutBloc = debut;
    int n = 0;
    if (enTete)
        m_lus[size_t(n++)] = blocDe(0, Debut);
    for (int i = 0; i < nombre; ++i)
        m_lus[size_t(n++)]
            = blocDe(premierSlot + SlotBytes * i + qint64(L) * m_premier, qint64(L) * (m_dernier - m_premier + 1));
    m_groupees = false;
    return nombre;
}

QByteArrayView ParcoursBase::blocDe(qint64 position, qint64 taille) const
{
    const QByteArrayView bloc(m_bloc);
    const qint64 debut = std::clamp<qint64>(position - m_debutBloc, 0, bloc.size());
    // Both ends are clamped to the block. For a block of 1000 bytes starting at 5000, 300 bytes at
    // 5800 give the last 200, and a position of 6100 gives an empty view. Callers ask for no
    // position before the block's start.
    return bloc.sliced(debut).first(std::clamp<qint64>(bloc.size() - (position - m_debutBloc), 0, taille));
}

EnTeteBase ParcoursBase::enTete()
{
    if (m_fd < 0)
        return {};
    // Keeping the count lets parcourir use the slots now in m_lus. This call replaces those views
    // and their bytes, so it belongs before a walk and not inside its callbacks.
    m_premierGroupe = lireGroupe(0, true);
    return enTeteDe(m_lus[0]);
}

EnTeteBase ParcoursBase::lireEnTete(const QString &chemin)
{
    const ParcoursBase parcours(chemin);
    if (parcours.m_fd < 0)
        return {};
    // The header is decoded from a buffer of its own, and the temporary walk closes the file on
    // return.
    return enTeteDe(lireA(parcours.m_fd, 0, tailleDans(parcours.m_taille, 0, Debut), parcours.m_erreur));
}

// Each turn examines a group, collects the wanted slots, then hands them over before the next
// group is read. Up to 127 slots after a wanted one may thus be examined before `traiter` sees it.
void ParcoursBase::parcourir(const Examen &examiner, const Traitement &traiter)
{
    if (m_fd < 0)
        return;
    std::array<int, Groupe> voulues;
    std::vector<Fiche> fiches(static_cast<size_t>(Groupe));
    Champs champs;
    champs.m_premier = m_premier;
    champs.m_dernier = m_dernier;
    const int dernierDuRun = std::min<int>(m_dernier, Fiche::ChampsDeplaces - 1);
    for (int premier = 0;; premier += Groupe) {
        // The group read with the header serves when nothing was read since.
        int decalage = 0;
        int nombre;
        if (premier == 0 && m_premierGroupe >= 0) {
            nombre = m_premierGroupe;
            // m_lus[0] is the header in this case, so the run of slot i is at i + 1.
            decalage = 1;
        } else {
            nombre = lireGroupe(premier, false);
        }
        // Cleared once used: a second walk must read its first group again, as m_lus will by then
        // hold a later one.
        m_premierGroupe = -1;
        int nombreVoulues = 0;
        bool fin = false;
        for (int i = 0; i < nombre && !fin; ++i) {
            const QByteArrayView run = m_lus[size_t(decalage + i)];
            champs.m_indice = premier + i;
            for (int c = m_premier; c <= m_dernier; ++c)
                champs.m_enregistrements[size_t(c)] = enregistrementDans(run, c - m_premier);
            // The end test comes before the caller's, so an end slot can never be taken for an
            // entry.
            fin = Fiche::estFin([&champs](Fiche::Champ c) { return champs.texteBrut(c).isEmpty(); });
            if (fin) {
                champs.m_fin = true;
                if (m_finExaminee)
                    examiner(champs);
                continue;
            }
            // Without `traiter` the answer of `examiner` has no effect, and the walk goes on to
            // the end slot.
            if (!examiner(champs) || !traiter)
                continue;
            // The fields of the run that the entry needs come from the run itself.
            Fiche &f = fiches[size_t(nombreVoulues)];
            // The array is reused from group to group. Without this reset, a deferred field would
            // keep the text of an earlier entry.
            f = Fiche();
            // The run may reach past the fields of an entry when such a field is examined;
            // dernierDuRun stops the copy there.
            for (int c = m_premier; c <= dernierDuRun; ++c)
                if (!(m_differes & bit(c)))
                    f.champ(Fiche::Champ(c)) = champs.texte(Fiche::Champ(c));
            voulues[size_t(nombreVoulues++)] = premier + i;
        }
        // The wanted slots found before the end slot are still handed over, and only then does
        // `fin` stop the walk.
        if (!traiterVoulues(voulues.data(), fiches.data(), nombreVoulues, traiter) || fin)
            return;
        // With 300 slots and no end slot, the groups hold 128, 128 and 44, and the end slot is
        // number 300. With exactly 256, a third group of 0 slots leads here and gives 256.
        if (nombre < Groupe) {
            // No slot begins after the last one read: the end slot lies beyond the file.
            if (m_finExaminee) {
                champs.m_indice = premier + nombre;
                champs.m_fin = true;
                // The views still point at the last slot read and must be emptied for a slot that
                // has no bytes.
                champs.m_enregistrements.fill({});
                examiner(champs);
            }
            return;
        }
    }
}

// Adds the fields outside the run to the wanted entries, then passes them on in slot order. False
// means that `traiter` asked to stop.
bool ParcoursBase::traiterVoulues(const int *voulues, Fiche *fiches, int nombre, const Traitement &traiter)
{
    if (nombre == 0)
        return true;
    if (m_relus) {
        const qint64 decalage = qint64(L) * m_premierRelu;
        const int octets = L * (m_dernierRelu - m_premierRelu + 1);
        std::array<LectureGroupee::Plage, Groupe> plages;
        for (int i = 0; i < nombre; ++i) {
            const qint64 debut = Debut + SlotBytes * voulues[i] + decalage;
            plages[size_t(i)] = { debut, tailleDans(m_taille, debut, octets), nullptr };
        }
        // Read plainly, the whole slots are in the block already.
        if (m_groupees) {
            // Each entry has a place of fixed size, so its address follows from i alone. A range
            // cut by the end of the file leaves the rest of its place unused, and p.lus keeps it
            // from being decoded.
            m_relusTampon.resize(qsizetype(octets) * nombre);
            for (int i = 0; i < nombre; ++i)
                plages[size_t(i)].destination = m_relusTampon.data() + qsizetype(octets) * i;
            // The grouped read may be refused here even though it served for the runs; the same
            // ranges are then read one by one.
            if (!lireGroupees(m_fd, plages.data(), nombre, m_erreur))
                for (int i = 0; i < nombre; ++i) {
                    LectureGroupee::Plage &p = plages[size_t(i)];
                    p.lus = int(lirePlainement(m_fd, p.destination, p.position, p.taille, m_erreur));
                }
        }
        // Every entry is decoded before the first is handed over.
        for (int i = 0; i < nombre; ++i) {
            const LectureGroupee::Plage &p = plages[size_t(i)];
            // In the plain case the ranges serve only as positions into m_bloc, which still holds
            // this group.
            const QByteArrayView relus
                = m_groupees ? QByteArrayView(p.destination, p.lus) : blocDe(p.position, p.taille);
            for (int c = m_premierRelu; c <= m_dernierRelu; ++c)
                if (m_relus & bit(c))
                    fiches[i].champ(Fiche::Champ(c)) = texteDans(relus, c - m_premierRelu);
        }
    }
    for (int i = 0; i < nombre; ++i)
        if (!traiter(voulues[i], fiches[i]))
            return false;
    return true;
}

// Makes one read from the first deferred field to the last and sets just the deferred ones,
// leaving the others in `fiche` as they are. It uses its own buffer and not those of the walk, so
// `traiter` may call it.
void ParcoursBase::completer(int indice, Fiche &fiche) const
{
    if (m_fd < 0 || !m_differes || indice < 0)
        return;
    const int premier = std::countr_zero(m_differes);
    const int dernier = std::bit_width(m_differes) - 1;
    const qint64 debut = Debut + SlotBytes * indice + qint64(L) * premier;
    const QByteArray octets
        = lireA(m_fd, debut, tailleDans(m_taille, debut, qint64(L) * (dernier - premier + 1)), m_erreur);
    for (int c = premier; c <= dernier; ++c)
        if (m_differes & bit(c))
            fiche.champ(Fiche::Champ(c)) = texteDans(octets, c - premier);
}

QByteArray ParcoursBase::emplacement(int indice) const
{
    if (m_fd < 0 || indice < 0)
        return {};
    const qint64 debut = Debut + SlotBytes * indice;
    // Bounded by the size at opening, like the walk: a slot past it comes back empty.
    return lireA(m_fd, debut, tailleDans(m_taille, debut, SlotBytes), m_erreur);
}

bool ParcoursBase::estFin(QByteArrayView emplacement)
{
    // A field's value is also its record number within the slot, counted from 0.
    return Fiche::estFin(
        [emplacement](Fiche::Champ c) { return texteBrut(enregistrementDans(emplacement, c)).isEmpty(); });
}

Fiche ParcoursBase::fiche(QByteArrayView emplacement)
{
    Fiche f;
    for (int c = 0; c < Fiche::ChampsDeplaces; ++c)
        f.champ(Fiche::Champ(c)) = texteDans(emplacement, c);
    return f;
}

EnTeteBase ParcoursBase::enTeteDans(QByteArrayView base)
{
    return enTeteDe(base);
}

QByteArrayView ParcoursBase::emplacementDans(QByteArrayView base, int indice)
{
    const qint64 debut = Debut + SlotBytes * indice;
    // The result is a view into `base`, which must outlive it. A negative number or a slot past
    // the bytes gives an empty view, and a last partial slot comes short.
    if (indice < 0 || debut >= base.size())
        return {};
    return base.sliced(debut, std::min<qint64>(SlotBytes, base.size() - debut));
}

int ParcoursBase::finDans(QByteArrayView base)
{
    int j = 0;
    // The bound is tested first, so the loop ends even without an end slot: three full slots give
    // 3. Bytes no longer than the header give 0.
    while (Debut + SlotBytes * j < base.size() && !estFin(emplacementDans(base, j)))
        ++j;
    return j;
}

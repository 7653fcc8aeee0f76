#include "ParcoursBase.h"

#include "DispositionBase.h"
#include "LecteurBase.h"
#include "LectureGroupee.h"
#include "Win1252.h"

#include <QFile>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int L = DispositionBase::Longueur;
constexpr qint64 SlotBytes = qint64(L) * Fiche::NombreChamps;
constexpr qint64 Debut = qint64(L) * (DispositionBase::PremiereFiche - 1); // the header before slot 0
constexpr int OctetsFiche = L * Fiche::ChampsDeplaces; // the twelve fields of an entry

// Up to `taille` bytes at `position` into `octets`, fewer at the end of the
// file or on an error.
void lireDans(int fd, qint64 position, qint64 taille, QByteArray &octets)
{
    octets.resize(taille);
    octets.truncate(LectureGroupee::completer(fd, octets.data(), position, taille));
}

QByteArray lireA(int fd, qint64 position, qint64 taille)
{
    QByteArray octets;
    lireDans(fd, position, taille, octets);
    return octets;
}

// The bytes of a slot from `debut` on that lie in a file of `taille` bytes, at most `voulu`.
int tailleDans(qint64 taille, qint64 debut, int voulu)
{
    return int(std::clamp<qint64>(taille - debut, 0, voulu));
}
} // namespace

QByteArrayView ParcoursBase::Champs::texteBrut(Fiche::Champ c) const
{
    Q_ASSERT(c >= m_premier);
    if (c < m_premier || c >= Fiche::NombreChamps)
        return {};
    return LecteurBase::texteBrut(m_enregistrements[size_t(c)]);
}

QString ParcoursBase::Champs::texte(Fiche::Champ c) const
{
    return Win1252::decode(texteBrut(c));
}

ParcoursBase::ParcoursBase(
    const QString &chemin, Fiche::Champ premier, Fiche::Champ dernier, Fiche::Champ premierEntier)
    : m_premier(premier)
    , m_dernier(dernier)
    , m_premierEntier(premierEntier)
{
    static_assert(qint64(Groupe) * OctetsFiche <= LectureGroupee::MaxOctets);
    static_assert(Groupe + 1 <= LectureGroupee::MaxPlages);
    Q_ASSERT(premier <= Fiche::Reponse && dernier >= Fiche::FichierReponse && dernier < Fiche::NombreChamps);
    Q_ASSERT(premierEntier == Fiche::Visage || (premierEntier >= premier && premierEntier <= dernier + 1));
    const QByteArray natif = QFile::encodeName(chemin);
    if (natif.isEmpty())
        return;
    const int fd = ::open(natif.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_taille = st.st_size;
}

ParcoursBase::~ParcoursBase()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int ParcoursBase::lireGroupe(int premier, bool enTete)
{
    LectureGroupee *groupe = LectureGroupee::duFil();
    if (!groupe)
        return lireBloc(premier, enTete);
    const qint64 debutRun = qint64(L) * m_premier;
    const int longueurRun = L * (m_dernier - m_premier + 1);
    std::array<LectureGroupee::Plage, Groupe + 1> plages;
    int n = 0;
    if (enTete)
        plages[size_t(n++)] = { 0, tailleDans(m_taille, 0, int(Debut)) };
    int nombre = 0;
    for (; nombre < Groupe; ++nombre) {
        const qint64 debut = Debut + SlotBytes * (premier + nombre);
        if (debut >= m_taille)
            break;
        plages[size_t(n++)] = { debut + debutRun, tailleDans(m_taille, debut + debutRun, longueurRun) };
    }
    if (n == 0)
        return 0;
    // Refused now (the reader is then gone for this thread): read plainly.
    if (!groupe->lire(m_fd, plages.data(), n))
        return lireBloc(premier, enTete);
    for (int i = 0; i < n; ++i)
        m_lus[size_t(i)] = groupe->resultat(i);
    m_groupees = true;
    m_generation = groupe->generation();
    return nombre;
}

int ParcoursBase::lireBloc(int premier, bool enTete)
{
    const qint64 debut = enTete ? 0 : Debut + SlotBytes * premier;
    const qint64 premierSlot = Debut + SlotBytes * premier;
    const qint64 fin = std::min(m_taille, premierSlot + SlotBytes * Groupe);
    const int nombre = int(std::clamp<qint64>((fin - premierSlot + SlotBytes - 1) / SlotBytes, 0, Groupe));
    if (nombre == 0 && !enTete)
        return 0;
    lireDans(m_fd, debut, std::max<qint64>(0, fin - debut), m_bloc);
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
    return bloc.sliced(debut).first(std::clamp<qint64>(bloc.size() - (position - m_debutBloc), 0, taille));
}

bool ParcoursBase::lusValides() const
{
    // The grouped reader's buffer serves one group at a time.
    if (!m_groupees)
        return true;
    const LectureGroupee *groupe = LectureGroupee::duFil();
    return groupe && groupe->generation() == m_generation;
}

EnTeteBase ParcoursBase::enTete()
{
    if (m_fd < 0)
        return {};
    // Read with the first group of slots: one call for both.
    m_premierGroupe = lireGroupe(0, true);
    return LecteurBase::enTeteDans(m_lus[0]);
}

void ParcoursBase::parcourir(const Examen &examiner, const Traitement &traiter)
{
    if (m_fd < 0)
        return;
    std::array<int, Groupe> voulues;
    std::vector<Fiche> fiches(static_cast<size_t>(Groupe));
    const Fiche::Champ relu = premierRelu();
    Champs champs;
    champs.m_premier = m_premier;
    for (int premier = 0;; premier += Groupe) {
        // The group read with the header serves when nothing was read since.
        int decalage = 0;
        int nombre;
        if (premier == 0 && m_premierGroupe >= 0 && lusValides()) {
            nombre = m_premierGroupe;
            decalage = 1;
        } else {
            nombre = lireGroupe(premier, false);
        }
        m_premierGroupe = -1;
        // A slot that begins beyond the file is empty: the end slot.
        if (nombre == 0)
            return;
        int nombreVoulues = 0;
        bool fin = false;
        for (int i = 0; i < nombre && !fin; ++i) {
            const QByteArrayView run = m_lus[size_t(decalage + i)];
            champs.m_indice = premier + i;
            for (int c = m_premier; c <= m_dernier; ++c)
                champs.m_enregistrements[size_t(c)] = LecteurBase::enregistrementDans(run, c - m_premier);
            fin = Fiche::estFin([&champs](Fiche::Champ c) { return champs.texteBrut(c).isEmpty(); });
            if (fin || !examiner(champs))
                continue;
            // The fields of the run that the entry needs come from the run itself.
            Fiche &f = fiches[size_t(nombreVoulues)];
            f = Fiche();
            for (int c = m_premierEntier; c < relu; ++c)
                f.champ(Fiche::Champ(c)) = champs.texte(Fiche::Champ(c));
            voulues[size_t(nombreVoulues++)] = premier + i;
        }
        if (!traiterVoulues(voulues.data(), fiches.data(), nombreVoulues, traiter) || fin || nombre < Groupe)
            return;
    }
}

Fiche::Champ ParcoursBase::premierRelu() const
{
    return m_premierEntier == Fiche::Visage ? Fiche::Visage : Fiche::Champ(m_dernier + 1);
}

bool ParcoursBase::traiterVoulues(const int *voulues, Fiche *fiches, int nombre, const Traitement &traiter)
{
    if (nombre == 0)
        return true;
    const Fiche::Champ relu = premierRelu();
    const qint64 decalage = qint64(L) * relu;
    const int octets = std::max(0, L * (Fiche::ChampsDeplaces - relu));
    // Read plainly, the whole slots are in the block already.
    const bool dansLeBloc = !m_groupees;
    std::array<LectureGroupee::Plage, Groupe> plages;
    for (int i = 0; i < nombre; ++i) {
        const qint64 debut = Debut + SlotBytes * voulues[i] + decalage;
        plages[size_t(i)] = { debut, tailleDans(m_taille, debut, octets) };
    }
    // Every entry is decoded before the first is handed over, so that what
    // `traiter` does (a nested walk included) cannot touch the bytes read.
    LectureGroupee *groupe = octets > 0 && !dansLeBloc ? LectureGroupee::duFil() : nullptr;
    const bool groupees = groupe && groupe->lire(m_fd, plages.data(), nombre);
    QByteArray lus;
    for (int i = 0; i < nombre && octets > 0; ++i) {
        const LectureGroupee::Plage &p = plages[size_t(i)];
        QByteArrayView champs;
        if (groupees)
            champs = groupe->resultat(i);
        else if (dansLeBloc)
            champs = blocDe(p.position, p.taille);
        else
            champs = (lus = lireA(m_fd, p.position, p.taille));
        for (int c = relu; c < Fiche::ChampsDeplaces; ++c)
            fiches[i].champ(Fiche::Champ(c))
                = Win1252::decode(LecteurBase::texteBrut(LecteurBase::enregistrementDans(champs, c - relu)));
    }
    for (int i = 0; i < nombre; ++i)
        if (!traiter(voulues[i], fiches[i]))
            return false;
    return true;
}

void ParcoursBase::completer(int indice, Fiche &fiche) const
{
    if (m_fd < 0 || m_premierEntier == Fiche::Visage || indice < 0)
        return;
    const QByteArray octets = lireA(m_fd, Debut + SlotBytes * indice, qint64(L) * m_premierEntier);
    for (int c = 0; c < m_premierEntier; ++c)
        fiche.champ(Fiche::Champ(c))
            = Win1252::decode(LecteurBase::texteBrut(LecteurBase::enregistrementDans(octets, c)));
}

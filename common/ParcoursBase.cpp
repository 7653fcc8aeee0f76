#include "ParcoursBase.h"

#include "DispositionBase.h"
#include "LecteurBase.h"
#include "LectureGroupee.h"
#include "Win1252.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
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
constexpr int Groupe = 128; // slots read in one go
static_assert(qint64(Groupe) * OctetsFiche <= LectureGroupee::MaxOctets);
static_assert(Groupe + 1 <= LectureGroupee::MaxPlages);

// Up to `taille` bytes at `position`, fewer at the end of the file or on an error.
QByteArray lireA(int fd, qint64 position, qint64 taille)
{
    QByteArray octets(taille, Qt::Uninitialized);
    qint64 lu = 0;
    while (lu < taille) {
        const ssize_t r = ::pread(fd, octets.data() + lu, size_t(taille - lu), position + lu);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        lu += r;
    }
    octets.truncate(lu);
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

ParcoursBase::ParcoursBase(const QString &chemin, Fiche::Champ premier, Fiche::Champ dernier)
    : m_chemin(chemin)
    , m_premier(premier)
    , m_dernier(dernier)
{
    Q_ASSERT(premier <= Fiche::Reponse && dernier >= Fiche::FichierReponse && dernier < Fiche::NombreChamps);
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
        return -1;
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
    if (!groupe->lire(m_fd, plages.data(), n))
        return -1;
    return nombre;
}

EnTeteBase ParcoursBase::enTete()
{
    if (m_fd < 0)
        return {};
    // Read with the first group of slots: one call for both.
    m_premierGroupe = lireGroupe(0, true);
    if (m_premierGroupe < 0)
        return LecteurBase::enTeteDans(lireA(m_fd, 0, Debut));
    LectureGroupee *groupe = LectureGroupee::duFil();
    m_generation = groupe->generation();
    return LecteurBase::enTeteDans(groupe->resultat(0));
}

void ParcoursBase::parcourir(const Examen &examiner, const Traitement &traiter)
{
    if (m_fd < 0)
        return;
    std::array<int, Groupe> voulues;
    Champs champs;
    champs.m_premier = m_premier;
    for (int premier = 0;; premier += Groupe) {
        // The group read with the header serves when nothing was read since.
        LectureGroupee *groupe = LectureGroupee::duFil();
        int decalage = 0;
        int nombre;
        if (premier == 0 && m_premierGroupe >= 0 && groupe && groupe->generation() == m_generation) {
            nombre = m_premierGroupe;
            decalage = 1;
        } else {
            nombre = lireGroupe(premier, false);
        }
        m_premierGroupe = -1;
        if (nombre < 0)
            return parcourirPlainement(premier, examiner, traiter);
        // A slot that begins beyond the file is empty: the end slot.
        if (nombre == 0)
            return;
        groupe = LectureGroupee::duFil();
        int nombreVoulues = 0;
        bool fin = false;
        for (int i = 0; i < nombre && !fin; ++i) {
            const QByteArrayView run = groupe->resultat(decalage + i);
            champs.m_indice = premier + i;
            for (int c = m_premier; c <= m_dernier; ++c)
                champs.m_enregistrements[size_t(c)] = LecteurBase::enregistrementDans(run, c - m_premier);
            fin = Fiche::estFin([&champs](Fiche::Champ c) { return champs.texteBrut(c).isEmpty(); });
            if (!fin && examiner(champs))
                voulues[size_t(nombreVoulues++)] = premier + i;
        }
        if (!traiterVoulues(voulues.data(), nombreVoulues, traiter) || fin || nombre < Groupe)
            return;
    }
}

bool ParcoursBase::traiterVoulues(const int *voulues, int nombre, const Traitement &traiter)
{
    if (nombre == 0)
        return true;
    std::array<LectureGroupee::Plage, Groupe> plages;
    for (int i = 0; i < nombre; ++i) {
        const qint64 debut = Debut + SlotBytes * voulues[i];
        plages[size_t(i)] = { debut, tailleDans(m_taille, debut, OctetsFiche) };
    }
    // Every entry is decoded before the first is handed over, so that what
    // `traiter` does (a nested walk included) cannot touch the bytes read.
    std::vector<Fiche> fiches(static_cast<size_t>(nombre));
    LectureGroupee *groupe = LectureGroupee::duFil();
    const bool groupees = groupe && groupe->lire(m_fd, plages.data(), nombre);
    for (int i = 0; i < nombre; ++i) {
        const LectureGroupee::Plage &p = plages[size_t(i)];
        fiches[size_t(i)] = LecteurBase::ficheDans(
            groupees ? groupe->resultat(i) : QByteArrayView(lireA(m_fd, p.position, p.taille)));
    }
    for (int i = 0; i < nombre; ++i)
        if (!traiter(voulues[i], fiches[size_t(i)]))
            return false;
    return true;
}

void ParcoursBase::parcourirPlainement(int depuis, const Examen &examiner, const Traitement &traiter)
{
    LecteurBase lecteur(m_chemin);
    Champs champs;
    champs.m_premier = m_premier;
    while (lecteur.suivant() && !lecteur.estFinFiches()) {
        if (lecteur.indice() < depuis)
            continue;
        champs.m_indice = lecteur.indice();
        for (int c = m_premier; c <= m_dernier; ++c)
            champs.m_enregistrements[size_t(c)] = lecteur.enregistrement(c);
        if (examiner(champs) && !traiter(lecteur.indice(), lecteur.fiche()))
            return;
    }
}

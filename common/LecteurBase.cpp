/*
 * Walks a base file slot by slot over a buffer that holds several slots, and decodes texts from
 * views into that buffer. suivant() moves and refills; the accessors look only at the current
 * slot, so it must be called once before the first of them. The static functions do the same
 * decoding on bytes held by the caller.
 */
#include "LecteurBase.h"

#include "DispositionBase.h"
#include "Win1252.h"

#include <QtEndian>

#include <unistd.h>

namespace
{
constexpr int L = DispositionBase::Longueur;
constexpr int Champs = Fiche::NombreChamps;
constexpr qint64 SlotBytes = qint64(L) * Champs;
constexpr qint64 Debut = qint64(L) * (DispositionBase::PremiereFiche - 1); // the header before slot 0
// The read buffer outlives each walk, so that reading many bases allocates once.
thread_local QByteArray t_reserve;
} // namespace

// resize(0) keeps the capacity, and the swap hands the allocation back to this thread for the next
// reader.
LecteurBase::~LecteurBase()
{
    m_buffer.resize(0);
    t_reserve.swap(m_buffer);
}

LecteurBase::LecteurBase(const QString &chemin, int slotsParLecture)
    : m_file(chemin)
    , m_slotsParLecture(std::max(1, slotsParLecture))
{
    // A second reader alive on the same thread finds the reserve empty and allocates its own
    // buffer.
    m_buffer.swap(t_reserve);
    m_buffer.resize(0);
    if (m_file.open(QIODevice::ReadOnly))
        m_taille = m_file.size();
}

LecteurBase::LecteurBase(int fd, int slotsParLecture)
    : m_slotsParLecture(std::max(1, slotsParLecture))
{
    m_buffer.swap(t_reserve);
    m_buffer.resize(0);
    // The descriptor belongs to the reader even when the opening fails: QFile closes it in one
    // case, the branch below in the other.
    if (fd >= 0 && m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        m_taille = m_file.size();
    else if (fd >= 0)
        ::close(fd);
}

bool LecteurBase::suivant()
{
    if (!m_file.isOpen())
        return false;
    const int next = m_slot + 1;
    // The end is judged by the size taken at opening, so slots appended since then are not walked.
    const qint64 start = Debut + SlotBytes * next;
    if (start >= m_taille) {
        // Beyond the file: an empty slot, which ends every walk.
        m_slot = next;
        m_buffer.resize(0);
        m_premierSlot = next;
        return false;
    }
    const qint64 inBuffer = SlotBytes * (next - m_premierSlot);
    // With 128 slots per read, slots 0 to 127 come from one read; slot 128 would start just past
    // the buffer, so a new read begins there. A slot only partly in the buffer is read again from
    // its own start.
    if (m_slot < 0 || next < m_premierSlot || inBuffer + SlotBytes > m_buffer.size()) {
        if (!m_file.seek(start)) {
            // An unreadable slot ends the walk like one beyond the file.
            m_slot = next;
            m_buffer.resize(0);
            m_premierSlot = next;
            return false;
        }
        // One buffer for the whole walk, never larger than what is left of the file.
        const qint64 voulu = std::min(SlotBytes * m_slotsParLecture, m_taille - start);
        m_buffer.resize(voulu);
        const qint64 lu = m_file.read(m_buffer.data(), voulu);
        // A short read shrinks the buffer, so that no view covers bytes that were not filled; an
        // error's -1 counts as 0.
        m_buffer.resize(std::max<qint64>(0, lu));
        m_premierSlot = next;
    }
    m_slot = next;
    return true;
}

// The view points into m_buffer and is valid only until the next suivant() or the end of the
// reader.
QByteArrayView LecteurBase::enregistrement(int c) const
{
    if (c < 0 || c >= Champs)
        return {};
    return enregistrementDans(emplacement(), c);
}

QByteArrayView LecteurBase::enregistrementDans(QByteArrayView octets, qint64 n)
{
    const qint64 off = qint64(L) * n;
    if (n < 0 || off >= octets.size())
        return {};
    return octets.sliced(off, std::min<qint64>(L, octets.size() - off));
}

QByteArrayView LecteurBase::emplacement() const
{
    // True before the first suivant(), when m_slot is -1.
    if (m_slot < m_premierSlot)
        return {};
    const qint64 off = SlotBytes * (m_slot - m_premierSlot);
    if (off >= m_buffer.size())
        return {};
    return QByteArrayView(m_buffer).sliced(off, std::min<qint64>(SlotBytes, m_buffer.size() - off));
}

QByteArrayView LecteurBase::texteBrut(QByteArrayView record)
{
    if (record.size() < 2)
        return {};
    // The record starts with a two-byte length. A count of 50 with only 20 bytes behind it is cut
    // to 20, so a damaged length cannot read past the record.
    const quint16 count = qFromLittleEndian<quint16>(record.data());
    return record.sliced(2, std::min<qsizetype>(count, record.size() - 2));
}

QString LecteurBase::texte(Fiche::Champ c) const
{
    return Win1252::decode(texteBrut(c));
}

Fiche LecteurBase::fiche() const
{
    return ficheDans(emplacement());
}

Fiche LecteurBase::ficheDans(QByteArrayView emplacement)
{
    Fiche f;
    // Only the first ChampsDeplaces fields are filled; the others keep their defaults.
    for (int c = 0; c < Fiche::ChampsDeplaces; ++c)
        f.champ(Fiche::Champ(c)) = Win1252::decode(texteBrut(enregistrementDans(emplacement, c)));
    return f;
}

EnTeteBase LecteurBase::enTete()
{
    // The flag is set before the attempt, so a failed read is not retried. Moving the file
    // position here does not disturb the walk, since suivant() seeks before each of its reads.
    if (!m_enTeteLu) {
        m_enTeteLu = true;
        if (m_file.isOpen() && m_file.seek(0))
            m_enTete = m_file.read(Debut);
    }
    return enTeteDans(m_enTete);
}

EnTeteBase LecteurBase::enTeteDans(QByteArrayView enTete)
{
    // Header records are numbered from 1, enregistrementDans() counts from 0.
    const auto texte = [enTete](int n) { return Win1252::decode(texteBrut(enregistrementDans(enTete, n - 1))); };
    EnTeteBase e;
    e.auteur = texte(EnTeteBase::EnregistrementAuteur);
    e.motDePasse = texte(EnTeteBase::EnregistrementMotDePasse);
    e.nePasLire = texte(EnTeteBase::EnregistrementNePasLire);
    return e;
}

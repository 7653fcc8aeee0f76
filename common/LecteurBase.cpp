#include "LecteurBase.h"

#include "Win1252.h"

#include <QtEndian>

namespace
{
constexpr int L = 500;
constexpr int Champs = Fiche::NombreChamps;
constexpr qint64 SlotBytes = qint64(L) * Champs;
constexpr qint64 Debut = qint64(L) * 9; // records 1 to 9 are the header
// The read buffer outlives each walk, so that reading many bases allocates once.
thread_local QByteArray t_reserve;
} // namespace

LecteurBase::~LecteurBase()
{
    m_buffer.resize(0);
    t_reserve.swap(m_buffer);
}

LecteurBase::LecteurBase(const QString &chemin, int slotsParLecture)
    : m_file(chemin)
    , m_slotsParLecture(std::max(1, slotsParLecture))
{
    m_buffer.swap(t_reserve);
    m_buffer.resize(0);
    if (m_file.open(QIODevice::ReadOnly))
        m_taille = m_file.size();
}

bool LecteurBase::suivant()
{
    if (!m_file.isOpen())
        return false;
    const int next = m_slot + 1;
    const qint64 start = Debut + SlotBytes * next;
    if (start >= m_taille) {
        // Beyond the file: an empty slot, which ends every walk.
        m_slot = next;
        m_buffer.resize(0);
        m_premierSlot = next;
        return false;
    }
    const qint64 inBuffer = SlotBytes * (next - m_premierSlot);
    if (m_slot < 0 || next < m_premierSlot || inBuffer + SlotBytes > m_buffer.size()) {
        if (!m_file.seek(start)) {
            m_buffer.resize(0);
            return false;
        }
        // One buffer for the whole walk, never larger than what is left of the file.
        const qint64 voulu = std::min(SlotBytes * m_slotsParLecture, m_taille - start);
        m_buffer.resize(voulu);
        const qint64 lu = m_file.read(m_buffer.data(), voulu);
        m_buffer.resize(std::max<qint64>(0, lu));
        m_premierSlot = next;
    }
    m_slot = next;
    return true;
}

QByteArrayView LecteurBase::enregistrement(int j) const
{
    if (j < 0 || j >= Champs || m_slot < m_premierSlot)
        return {};
    const qint64 off = SlotBytes * (m_slot - m_premierSlot) + qint64(L) * j;
    if (off >= m_buffer.size())
        return {};
    return QByteArrayView(m_buffer).sliced(off, std::min<qint64>(L, m_buffer.size() - off));
}

QByteArrayView LecteurBase::texteBrut(QByteArrayView record)
{
    if (record.size() < 2)
        return {};
    const quint16 count = qFromLittleEndian<quint16>(record.data());
    return record.sliced(2, std::min<qsizetype>(count, record.size() - 2));
}

QString LecteurBase::texte(int j) const
{
    return Win1252::decode(texteBrut(j));
}

Fiche LecteurBase::fiche() const
{
    Fiche f;
    QString *champs[Fiche::ChampsDeplaces] = { &f.visage, &f.son, &f.question, &f.reponse, &f.fichierReponse,
        &f.motsCles, &f.photo1, &f.adresseInternet, &f.nomLien, &f.fermerApresReponse, &f.photo2, &f.photo3 };
    for (int j = 0; j < Fiche::ChampsDeplaces; ++j)
        *champs[j] = texte(j);
    return f;
}

QString LecteurBase::enTete(int n)
{
    if (!m_enTeteLu) {
        m_enTeteLu = true;
        if (m_file.isOpen() && m_file.seek(0))
            m_enTete = m_file.read(Debut);
    }
    const qint64 off = qint64(L) * (n - 1);
    if (n < 1 || n > 9 || off >= m_enTete.size())
        return {};
    return Win1252::decode(texteBrut(QByteArrayView(m_enTete).sliced(off, std::min<qint64>(L, m_enTete.size() - off))));
}

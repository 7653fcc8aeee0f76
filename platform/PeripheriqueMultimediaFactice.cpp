/*
 * Plays nothing: it records each setting and command, and tracks only whether the device is open
 * and playing. Lines go to the object's own log and to one shared by all instances, which keeps
 * the order across devices. Playback ends when terminer is called or "Close" arrives.
 */
#include "PeripheriqueMultimediaFactice.h"

#include <QPointer>

namespace
{
QStringList g_journalCommun;
// Becomes null when that device is destroyed, even if older ones still live.
QPointer<PeripheriqueMultimediaFactice> g_dernier;
} // namespace

PeripheriqueMultimediaFactice::PeripheriqueMultimediaFactice(QObject *parent)
    : PeripheriqueMultimedia(parent)
{
    g_dernier = this;
}

PeripheriqueMultimediaFactice::~PeripheriqueMultimediaFactice() = default;

void PeripheriqueMultimediaFactice::noter(const QString &ligne)
{
    m_journal.append(ligne);
    g_journalCommun.append(ligne);
}

void PeripheriqueMultimediaFactice::setTypeAppareil(const QString &type)
{
    PeripheriqueMultimedia::setTypeAppareil(type);
    noter(QStringLiteral("TypeAppareil=") + type);
}

void PeripheriqueMultimediaFactice::setNomFichier(const QString &nomFichier)
{
    PeripheriqueMultimedia::setNomFichier(nomFichier);
    noter(QStringLiteral("FileName=") + nomFichier);
}

void PeripheriqueMultimediaFactice::commande(const QString &commande)
{
    // Logged before it is interpreted, so unknown commands and a "Play" without "Open" appear too.
    noter(commande);
    if (commande == QLatin1String("Open"))
        m_ouvert = true;
    else if (commande == QLatin1String("Play"))
        m_enLecture = m_ouvert;
    else if (commande == QLatin1String("Close"))
        m_ouvert = m_enLecture = false;
}

void PeripheriqueMultimediaFactice::terminer()
{
    if (!m_enLecture)
        return;
    // Cleared before the signal, so a slot that starts playing again keeps its new state.
    m_enLecture = false;
    emit fin();
}

QStringList PeripheriqueMultimediaFactice::journalCommun()
{
    return g_journalCommun;
}

void PeripheriqueMultimediaFactice::viderJournalCommun()
{
    g_journalCommun.clear();
}

PeripheriqueMultimediaFactice *PeripheriqueMultimediaFactice::dernier()
{
    return g_dernier.data();
}

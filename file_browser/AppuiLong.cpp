/*
 * Times a press with a single-shot timer checked against an elapsed clock, and lets the release
 * decide whether it was long.
 */
#include "AppuiLong.h"

AppuiLong::AppuiLong(QObject *parent)
    : QObject(parent)
{
    m_minuterie.setSingleShot(true);
    m_minuterie.setTimerType(Qt::PreciseTimer);
    connect(&m_minuterie, &QTimer::timeout, this, [this] {
        if (!m_enCours)
            return;
        // A timeout at exactly 500 ms still counts as short, so the timer runs 1 ms more.
        if (const qint64 e = m_debut.elapsed(); e <= Seuil) {
            m_minuterie.start(int(Seuil + 1 - e));
            return;
        }
        m_long = true;
        emit appuiLong();
    });
}

void AppuiLong::enfoncer()
{
    m_enCours = true;
    m_long = false;
    m_debut.start();
    m_minuterie.start(Seuil + 1);
}

bool AppuiLong::relacher()
{
    m_minuterie.stop();
    const bool etaitEnCours = m_enCours;
    m_enCours = false;
    const bool longue = etaitEnCours && releaseLongue(m_debut.elapsed(), m_long);
    m_long = false;
    return longue;
}

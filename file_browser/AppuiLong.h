#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The long press of the browser's grids and folder label: a press held more
// than 500 ms sounds the beep (long()), and its release then opens a menu.
// Timed on a monotonic clock, so a press across midnight is timed right.
class AppuiLong : public QObject
{
    Q_OBJECT
public:
    static constexpr int Seuil = 500; // ms

    explicit AppuiLong(QObject *parent = nullptr);

    // DebutAppui: a press begins.
    void enfoncer();
    // FinAppui: true when the release ends a long press; AppuiLong is then
    // back to 0, so the next press starts a new timing.
    bool relacher();
    bool enCours() const { return m_enCours; }
    bool estLong() const { return m_long; }

    // The rule of a release: long when more than 500 ms passed and the beep
    // sounded.
    static bool releaseLongue(qint64 ecouleMs, bool appuiLong) { return ecouleMs > Seuil && appuiLong; }

signals:
    void appuiLong();

private:
    QElapsedTimer m_debut;
    QTimer m_minuterie;
    bool m_enCours = false;
    bool m_long = false;
};

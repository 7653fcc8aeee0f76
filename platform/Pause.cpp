/*
 * Makes the caller wait while the event loop keeps running, with user input swallowed by an
 * application-wide filter. Requests are logged and scaled by a shared factor, and a depth counter
 * tells other code whether a wait is running.
 */
#include "Pause.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <cmath>

namespace
{
double g_echelle = 1.0;
// A counter, not a flag: a timer fired during a wait may start another, and enCours must stay true
// until the outermost ends.
int g_profondeur = 0;
QList<int> g_demandes;

class FiltreSaisie : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};
} // namespace

void Pause::attendre(int ms)
{
    // Logged before the early return, so waits scaled to nothing are still recorded.
    g_demandes.append(ms);
    // 250 ms at scale 0.5 gives 125; at scale 0 the call returns without running any events.
    const qint64 duree = qint64(std::llround(double(ms) * g_echelle));
    auto *app = QCoreApplication::instance();
    if (duree <= 0 || !app)
        return;
    FiltreSaisie filtre;
    app->installEventFilter(&filtre);
    ++g_profondeur;
    QDeadlineTimer fin(duree);
    QEventLoop boucle;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    QObject::connect(&minuterie, &QTimer::timeout, &boucle, &QEventLoop::quit);
    minuterie.start(int(duree));
    boucle.exec();
    // A nested quit (application closing) may end the loop early: finish the wait.
    while (!fin.hasExpired() && !QCoreApplication::closingDown())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(fin.remainingTime()));
    --g_profondeur;
    app->removeEventFilter(&filtre);
}

void Pause::laisserPasser()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void Pause::definirEchelle(double echelle)
{
    // A negative scale counts as 0, meaning no wait.
    g_echelle = echelle < 0 ? 0 : echelle;
}

double Pause::echelle()
{
    return g_echelle;
}

bool Pause::enCours()
{
    return g_profondeur > 0;
}

QList<int> Pause::demandes()
{
    return g_demandes;
}

void Pause::viderDemandes()
{
    g_demandes.clear();
}

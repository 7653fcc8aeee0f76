/*
 * Gives the size of the primary screen in twips and its origin in pixels, and centres a window on
 * its own screen. A valid size given to remplacer takes the place of the real screen in each of
 * these answers, with its origin at 0,0, until an invalid size is given.
 */
#include "Ecran.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace
{
// A default QSize is invalid, which means the real screen.
QSize g_factice;

QScreen *ecranDe(const QWidget *w)
{
    if (w && w->screen())
        return w->screen();
    return QGuiApplication::primaryScreen();
}
} // namespace

int Ecran::largeurTwips()
{
    if (g_factice.isValid())
        return g_factice.width();
    QScreen *e = ecranDe(nullptr);
    return e ? Twips::depuisPixels(e->geometry().width()) : 0;
}

int Ecran::hauteurTwips()
{
    if (g_factice.isValid())
        return g_factice.height();
    QScreen *e = ecranDe(nullptr);
    return e ? Twips::depuisPixels(e->geometry().height()) : 0;
}

QPoint Ecran::originePixels()
{
    if (g_factice.isValid())
        return QPoint();
    QScreen *e = ecranDe(nullptr);
    return e ? e->geometry().topLeft() : QPoint();
}

void Ecran::centrer(QWidget *fenetre)
{
    if (!fenetre)
        return;
    // The frame is counted when its size is known, so the title bar is centred with the rest.
    const QSize t = fenetre->frameSize().isValid() ? fenetre->frameSize() : fenetre->size();
    if (g_factice.isValid()) {
        fenetre->move((Twips::versPixels(g_factice.width()) - t.width()) / 2,
            (Twips::versPixels(g_factice.height()) - t.height()) / 2);
        return;
    }
    QScreen *e = ecranDe(fenetre);
    if (!e)
        return;
    const QRect g = e->geometry();
    // The screen's own origin is added: on a screen 1280 wide starting at 1920, a window of 400
    // goes to 1920 + 440 = 2360.
    fenetre->move(g.x() + (g.width() - t.width()) / 2, g.y() + (g.height() - t.height()) / 2);
}

void Ecran::remplacer(const QSize &twips)
{
    g_factice = twips;
}

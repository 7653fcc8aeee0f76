#include "Ecran.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace
{
QScreen *ecranDe(const QWidget *w)
{
    if (w && w->screen())
        return w->screen();
    return QGuiApplication::primaryScreen();
}
} // namespace

int Ecran::largeurTwips()
{
    QScreen *e = ecranDe(nullptr);
    return e ? Twips::depuisPixels(e->geometry().width()) : 0;
}

int Ecran::hauteurTwips()
{
    QScreen *e = ecranDe(nullptr);
    return e ? Twips::depuisPixels(e->geometry().height()) : 0;
}

void Ecran::centrer(QWidget *fenetre)
{
    if (!fenetre)
        return;
    QScreen *e = ecranDe(fenetre);
    if (!e)
        return;
    const QRect g = e->geometry();
    const QSize t = fenetre->frameSize().isValid() ? fenetre->frameSize() : fenetre->size();
    fenetre->move(g.x() + (g.width() - t.width()) / 2, g.y() + (g.height() - t.height()) / 2);
}

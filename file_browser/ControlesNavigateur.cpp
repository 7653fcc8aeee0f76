/*
 * Builds the labels the browser uses as captions and picture buttons, colours them through their
 * palettes, and sorts the mouse events of labels that act as buttons. A picture label starts out
 * as a caption, so both get the same naming, placing and mouse tracking.
 */
#include "ControlesNavigateur.h"

#include "Couleur.h"
#include "ImagesBoutons.h"

#include <QLabel>
#include <QMouseEvent>

QColor ControlesNavigateur::texteGris()
{
    return QColor(QRgb(Couleur::depuisBgr(0x00808080)));
}

QLabel *ControlesNavigateur::etiquette(QWidget *parent, const QString &nom, const QRect &place)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(place);
    // QLabel guesses the format by default, so a caption holding something like "<b>" would be
    // drawn as markup.
    l->setTextFormat(Qt::PlainText);
    // Without tracking, a widget receives move events only while a button is held down.
    l->setMouseTracking(true);
    return l;
}

QLabel *ControlesNavigateur::image(QWidget *parent, const QString &nom, const QRect &place, const QString &cle)
{
    QLabel *l = etiquette(parent, nom, place);
    l->setAlignment(Qt::AlignCenter);
    // A square picture of 32 x 32 put in a place of 40 x 20 becomes 20 x 20 and is centred there.
    l->setPixmap(ImagesBoutons::image(cle).scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

void ControlesNavigateur::couleurTexte(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void ControlesNavigateur::fond(QWidget *w, const QColor &c)
{
    // A plain child widget lets its parent's background show through; the palette's Window colour
    // is painted only with this on.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

ControlesNavigateur::Souris ControlesNavigateur::clic(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    // In a quick pair of clicks the second press arrives as a double click, so it must be taken
    // like the first.
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
        return Souris::Prise;
    if (t != QEvent::MouseButtonRelease)
        return Souris::Autre;
    auto *m = static_cast<QMouseEvent *>(e);
    // Qt sends the release to the widget that took the press, even once the pointer has left it.
    // Pressing, sliding off and releasing therefore ends here as Prise, without a click.
    const bool dessus = static_cast<QWidget *>(o)->rect().contains(m->position().toPoint());
    return m->button() == Qt::LeftButton && dessus ? Souris::Clic : Souris::Prise;
}

#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QEvent;
class QLabel;
class QObject;
class QWidget;

// The controls the browser's parts build alike: captions, button pictures,
// their colours.
class ControlesNavigateur
{
public:
    // The grey of the captions and grids' texts.
    static QColor texteGris();

    // A plain-text caption that follows the pointer, at its place in pixels.
    static QLabel *etiquette(QWidget *parent, const QString &nom, const QRect &place);
    // A caption that shows the button picture `cle`, centred and fitted.
    static QLabel *image(QWidget *parent, const QString &nom, const QRect &place, const QString &cle);
    static void couleurTexte(QWidget *w, const QColor &c);
    // A background painted by the control itself; its boxes keep theirs.
    static void fond(QWidget *w, const QColor &c);

    // A caption that acts as a button takes its presses and acts on a left
    // button released over it; every other event goes on.
    enum class Souris { Autre, Prise, Clic };
    static Souris clic(QObject *o, QEvent *e);
};

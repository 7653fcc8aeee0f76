/*
 * Builds the wizard's fonts, names its shared colours and paints widgets through a copy of their
 * own palette, so colour roles not set here keep what they had.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

// Fonts and colours of the teaching wizard's designs.
namespace StyleAssistant
{

inline QFont dosis(double points, bool gras = false)
{
    QFont f(QStringLiteral("Dosis"));
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

inline QFont arial(double points, bool gras = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

inline const QColor grisClair { 240, 240, 240 };
inline const QColor bleuAction { 102, 135, 212 };
inline const QColor texteSombre { 64, 64, 64 };
inline const QColor fondCadreAssistant { 192, 192, 255 };

// Window and Base are both set because plain widgets paint their background from the first and
// text entries from the second; a plain child widget paints none without autoFillBackground.
inline void fond(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

inline void couleurs(QWidget *w, const QColor &texte, const QColor &fond_)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Base, fond_);
    p.setColor(QPalette::Window, fond_);
    w->setPalette(p);
}

} // namespace StyleAssistant

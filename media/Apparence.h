#pragma once

#include "Twips.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The look every window shares: the "Dosis" family, the colours of the
// designs and, through Twips.h, the one rule from twips to pixels. Each panel
// sets the fonts and colours of its own controls with it.
class Apparence
{
public:
    static QString famille() { return QStringLiteral("Dosis"); }
    // True when the family can be used. The first call that does not find it
    // loads "dosis.light.ttf" of the program folder.
    static bool dosisDisponible();
    // The family at this size. When it is missing the font matcher picks the
    // nearest family, as it would for any font name.
    static QFont dosis(double points, bool gras = false);
    // The light weight (300) the designs give the grids and lists of the file windows.
    static QFont dosisLegere(double points);
    // At a size in pixels, for pictures drawn at a fixed scale.
    static QFont dosisPixels(int pixels, QFont::Weight graisse = QFont::Normal);
    // Gives a control the family at this size.
    static void appliquerDosis(QWidget *w, double points, bool gras = false);
    // Changes only the size of a control's font.
    static void taillePolice(QWidget *w, double points);

    // Window and base background of a control, painted by the control itself.
    static void fond(QWidget *w, const QColor &couleur);
    // Text and background colours of a box.
    static void couleurs(QWidget *w, const QColor &texte, const QColor &fond);

    static inline const QColor FondFenetre { 0xE0, 0xE0, 0xE0 };
    static inline const QColor Gris { 0x80, 0x80, 0x80 }; // speech line, question box
    static inline const QColor GrisClair { 240, 240, 240 }; // panel backgrounds
    static inline const QColor GrisMoyen { 0xC0, 0xC0, 0xC0 }; // thumbnails, pop-ups
    static inline const QColor BleuAction { 102, 135, 212 };
    static inline const QColor BleuFonce { 0, 0, 160 };
    static inline const QColor TexteSombre { 64, 64, 64 };
};

/*
 * Turns a label into a clickable area. A left press is remembered in m_presse, and the release
 * runs the click action only when it is a left one too and falls inside the label. Places and
 * sizes come in twips and are turned into pixels before they reach Qt.
 */
#include "ZoneClic.h"

#include "Twips.h"

#include <QMouseEvent>

ZoneClic::ZoneClic(const QString &nom, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(nom);
    // Without tracking, Qt sends moves only while a button is held, and m_mouvement would miss
    // plain hovering.
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
}

void ZoneClic::surClic(std::function<void()> action)
{
    m_clic = std::move(action);
    setCursor(Qt::PointingHandCursor);
}

void ZoneClic::placerTwips(int x, int y, int largeur, int hauteur)
{
    setGeometry(Twips::versPixels(x), Twips::versPixels(y), Twips::versPixels(largeur), Twips::versPixels(hauteur));
}

void ZoneClic::deplacerTwips(int x, int y)
{
    move(Twips::versPixels(x), Twips::versPixels(y));
}

void ZoneClic::fond(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
    setAutoFillBackground(true);
}

void ZoneClic::texteCouleur(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
}

void ZoneClic::mousePressEvent(QMouseEvent *event)
{
    m_presse = event->button() == Qt::LeftButton;
    event->accept();
}

void ZoneClic::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = m_presse && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the action runs; the outcome is already held in clic.
    m_presse = false;
    event->accept();
    if (clic && m_clic)
        m_clic();
}

void ZoneClic::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like the first.
    mousePressEvent(event);
}

void ZoneClic::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_mouvement)
        m_mouvement();
}

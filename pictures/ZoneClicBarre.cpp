/*
 * Runs one stored action for a left press and release on the zone, and for a double click.
 */
#include "ZoneClicBarre.h"

#include "ImagesBoutons.h"

#include <QMouseEvent>
#include <QPointer>

ZoneClicBarre::ZoneClicBarre(const QString &nom, const QRect &geometrie, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nom);
    setGeometry(geometrie);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(QCursor(ImagesBoutons::image(QStringLiteral("PointeurMain")), 8, 2));
}

void ZoneClicBarre::cliquer()
{
    // Calling an empty std::function would throw, so a zone without an action does nothing.
    if (m_action)
        m_action();
}

void ZoneClicBarre::mousePressEvent(QMouseEvent *event)
{
    m_presse = event->button() == Qt::LeftButton;
    // A right press is the window's: it closes the viewer.
    event->ignore();
    if (m_presse)
        event->accept();
}

void ZoneClicBarre::mouseReleaseEvent(QMouseEvent *event)
{
    // The release reaches this widget even when the pointer has left it; sliding off before
    // letting go cancels the click.
    const bool clic = m_presse && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_presse = false;
    if (clic)
        cliquer();
}

void ZoneClicBarre::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        cliquer();
}

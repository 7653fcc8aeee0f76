/*
 * Makes a label act as a button: a left press arms it, and a left release inside its bounds runs
 * the action. Entering and moving both underline it and run the hover action; the underline stays
 * until souligner(false) is called.
 */
#include "LibelleCliquable.h"

#include <QMouseEvent>

LibelleCliquable::LibelleCliquable(const QString &nom, const QString &texte, QWidget *parent)
    : QLabel(texte, parent)
{
    setObjectName(nom);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void LibelleCliquable::souligner(bool oui)
{
    // Moves come in a stream; the font is set only when the underline really changes.
    if (font().underline() == oui)
        return;
    QFont f = font();
    f.setUnderline(oui);
    setFont(f);
}

void LibelleCliquable::mousePressEvent(QMouseEvent *event)
{
    m_presse = event->button() == Qt::LeftButton;
}

void LibelleCliquable::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = m_presse && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Disarmed before the action runs, so another release needs a new press first.
    m_presse = false;
    if (clic && m_clic)
        m_clic();
}

void LibelleCliquable::mouseMoveEvent(QMouseEvent *event)
{
    if (m_soulignable)
        souligner(true);
    if (m_survol)
        m_survol();
    event->accept();
}

void LibelleCliquable::enterEvent(QEnterEvent *event)
{
    if (m_soulignable)
        souligner(true);
    if (m_survol)
        m_survol();
    QLabel::enterEvent(event);
}

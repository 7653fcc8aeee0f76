/*
 * Watches the mouse events of a handle widget and moves another window by them. A press records
 * where the pointer and the window are, and each move adds the pointer's whole travel to that
 * start, so errors do not build up.
 */
#include "DeplacementFenetre.h"

#include "Ecran.h"

#include <QMouseEvent>
#include <QWidget>

DeplacementFenetre::DeplacementFenetre(QWidget *poignee, QWidget *fenetre)
    : QObject(poignee)
    , m_fenetre(fenetre)
{
    poignee->setMouseTracking(true);
    poignee->installEventFilter(this);
}

bool DeplacementFenetre::eventFilter(QObject *objet, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::RightButton)
            Ecran::centrer(m_fenetre);
        m_glisse = m->button() == Qt::LeftButton;
        m_pointDepart = m->globalPosition().toPoint();
        m_fenetreDepart = m_fenetre->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        // The test is for the left button alone: pressing another one as well holds the window
        // still.
        if (m_glisse && m->buttons() == Qt::LeftButton)
            m_fenetre->move(m_fenetreDepart + (m->globalPosition().toPoint() - m_pointDepart));
        break; // the handle still shows its hover picture
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        m_glisse = false;
        return true;
    default:
        break;
    }
    return QObject::eventFilter(objet, event);
}

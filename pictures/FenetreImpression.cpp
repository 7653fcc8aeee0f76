/*
 * Sends Escape, the window's close and reject to annuler, and centres the window at its first
 * show.
 */
#include "FenetreImpression.h"

#include "Ecran.h"

#include <QKeyEvent>

FenetreImpression::FenetreImpression(QWidget *parent)
    : QDialog(parent, (parent ? Qt::Dialog : Qt::Tool) | Qt::FramelessWindowHint)
{
}

void FenetreImpression::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        annuler();
        return;
    }
    event->accept(); // Enter has no use here
}

void FenetreImpression::closeEvent(QCloseEvent *event)
{
    annuler();
    QDialog::closeEvent(event);
}

void FenetreImpression::reject()
{
    annuler();
}

void FenetreImpression::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window hidden and shown again, as around the printer choice, keeps the place the user gave
    // it.
    if (!m_centre) {
        m_centre = true;
        Ecran::centrer(this);
    }
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

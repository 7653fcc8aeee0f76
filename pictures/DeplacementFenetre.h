#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// The drag handle of a frameless window: with the left button held the window
// follows the pointer; a right-button press centres it on the screen.
class DeplacementFenetre : public QObject
{
public:
    DeplacementFenetre(QWidget *poignee, QWidget *fenetre);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    QWidget *m_fenetre;
    QPoint m_pointDepart; // global
    QPoint m_fenetreDepart;
    bool m_glisse = false;
};

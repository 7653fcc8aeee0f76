/*
 * Offers the existing bases inside the settings panel. remplir loads the names without showing
 * anything; choosing a row hides the list and then passes the name to the stored action. Pointer
 * moves over the list or its margin run the hover action.
 */
#include "PanneauListeBases.h"

#include "Apparence.h"
#include "Base.h"
#include "PanneauFenetre.h"
#include "ServicesFenetre.h"

#include <QEvent>
#include <QListWidget>

PanneauListeBases::PanneauListeBases(ServicesFenetre &services, QWidget *panneau)
    : QWidget(panneau)
{
    setObjectName(QStringLiteral("Picture26"));
    setGeometry(Twips::rect(1650, 1905, 4815, 2490));
    setMouseTracking(true);
    setAutoFillBackground(true);
    Apparence::fond(this, Apparence::GrisMoyen);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("List4"));
    m_liste->setGeometry(Twips::rect(120, 120, 4575, 2250));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setStyleSheet(QStringLiteral("QListWidget { background: #F0F0F0; color: #000080; }"));
    Apparence::appliquerDosis(m_liste, 12);
    m_liste->setCursor(Qt::PointingHandCursor);
    m_liste->setMouseTracking(true);
    // Moves over the rows go to the list's viewport and not to this widget, so they are caught by
    // a filter; mouseMoveEvent covers the margin around the list.
    m_liste->viewport()->installEventFilter(this);
    connect(
        m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { List4_Click(m_liste->row(item)); });
    // Activating a row, as from the keyboard, takes the same path as a click.
    connect(
        m_liste, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { List4_Click(m_liste->row(item)); });
    hide();

    PanneauFenetre p;
    // Registered so that Escape can hide the list while it shows.
    p.place = PanneauFenetre::Place::Picture26;
    p.affiche = [this] { return affiche(); };
    p.echap = [this] { hide(); };
    // Enter is the settings panel's while it shows; the list, left open in a
    // closed settings panel, never keeps Enter from the question box.
    services.enregistrerPanneau(p);
}

// Returns false when there is no base, leaving the list empty; whether to show it is the caller's
// choice.
bool PanneauListeBases::remplir()
{
    m_liste->clear();
    const QStringList bases = Base::noms();
    m_liste->addItems(bases);
    return !bases.isEmpty();
}

QStringList PanneauListeBases::noms() const
{
    QStringList out;
    for (int i = 0; i < m_liste->count(); ++i)
        out << m_liste->item(i)->text();
    return out;
}

void PanneauListeBases::List4_Click(int ligne)
{
    // Rows outside the list, such as -1, are ignored and leave it open.
    if (ligne < 0 || ligne >= m_liste->count())
        return;
    const QString nom = m_liste->item(ligne)->text();
    // Hidden before the action, which may open something else or fill the list again.
    hide();
    if (m_choix)
        m_choix(nom);
}

bool PanneauListeBases::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_liste->viewport() && event->type() == QEvent::MouseMove && m_survol)
        m_survol();
    // The move is observed and not consumed, so the list still handles it.
    return QWidget::eventFilter(objet, event);
}

void PanneauListeBases::mouseMoveEvent(QMouseEvent *event)
{
    if (m_survol)
        m_survol();
    QWidget::mouseMoveEvent(event);
}

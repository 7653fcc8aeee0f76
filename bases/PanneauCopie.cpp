/*
 * Shows the percentage of a copy job and marks the window busy around it. The calls go in order:
 * CommencerCopie, OuvrirProgression when the total is known, AvancerCopie for each step, then
 * TerminerCopie or InterrompreCopie. Both endings restore the greeting and clear the busy flag
 * through remettreAccueil.
 */
#include "PanneauCopie.h"

#include "Apparence.h"
#include "Dialogues.h"
#include "Programmes.h"
#include "ServicesFenetre.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>

PanneauCopie::PanneauCopie(ServicesFenetre &services, QWidget *fenetre)
    : QWidget(services.zoneParole() ? services.zoneParole() : fenetre)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture37"));
    setGeometry(Twips::rect(5010, 9690, 1590, 1005));
    Apparence::fond(this, Qt::white);

    m_pourcentage = new QLabel(QStringLiteral("100%"), this);
    m_pourcentage->setObjectName(QStringLiteral("Label48"));
    m_pourcentage->setGeometry(Twips::rect(-15, 90, 1470, 795));
    m_pourcentage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Apparence::appliquerDosis(m_pourcentage, 36);
    Apparence::couleurs(m_pourcentage, QColor(0, 192, 192), Qt::white);
    // The percentage is a plain QLabel without a click signal, so its mouse events are caught
    // here.
    m_pourcentage->installEventFilter(this);
    hide();
}

bool PanneauCopie::eventFilter(QObject *objet, QEvent *event)
{
    // The type is tested before the casts, which are valid only for a mouse event. A release
    // outside the label is not a click; a handled one returns true and goes no further.
    if (objet == m_pourcentage && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && m_pourcentage->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        Label48_Click();
        return true;
    }
    return QWidget::eventFilter(objet, event);
}

void PanneauCopie::afficherPourcentage(const QString &texte)
{
    m_pourcentage->setText(texte);
    // Painted now: the copies between two events may be long.
    m_pourcentage->repaint();
}

QString PanneauCopie::pourcentage() const
{
    return m_pourcentage->text();
}

void PanneauCopie::CommencerCopie(const QString &texteOccupe, const QString &texteAttente)
{
    // The speech line keeps its font and size.
    m_services.ecrireParole(texteOccupe);
    m_services.ecrireQuestion(texteAttente);
    m_services.etat().occupe = true;
    m_services.laisserPasser();
}

void PanneauCopie::OuvrirProgression(int total)
{
    // A new counter for each job, so nothing remains of the previous one.
    m_progression = TransfertProgression(total);
    // Written before show(), or the box could appear with the last job's "100%".
    afficherPourcentage(TransfertProgression::texte(0));
    show();
    m_services.laisserPasser();
}

void PanneauCopie::AvancerCopie()
{
    m_progression.avancer();
    afficherPourcentage(m_progression.texte());
    m_services.laisserPasser();
}

void PanneauCopie::remettreAccueil()
{
    // The fixed sentence, at every hour; no change of size or focus.
    m_services.ecrireParole(texteFin());
    m_services.ecrireQuestion(QStringLiteral("Ecris ici !"));
    m_services.etat().occupe = false;
}

// Shows 100% whatever the counter reached, and holds it for a pause before the box goes.
void PanneauCopie::TerminerCopie(const QString &message)
{
    afficherPourcentage(TransfertProgression::texte(100));
    m_services.laisserPasser();
    m_services.pause(1000);
    hide();
    m_services.laisserPasser();
    // Done before the message opens, so the window is no longer marked busy behind the dialog.
    remettreAccueil();
    Dialogues::information(message);
}

void PanneauCopie::InterrompreCopie(const QString &texte)
{
    // Harmless if the job failed before OuvrirProgression, with the box still hidden; no 100% is
    // shown.
    hide();
    remettreAccueil();
    Dialogues::critique(texte);
}

void PanneauCopie::Label48_Click()
{
    // The folder fontconfig reads the user's own fonts from; nothing is created
    // for the click, and a folder that cannot be shown is passed over.
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Qt returns an empty path when it cannot determine the location.
    if (donnees.isEmpty())
        return;
    // A data folder of ~/.local/share gives ~/.local/share/fonts.
    const QString dossier = QDir(donnees).filePath(QStringLiteral("fonts"));
    if (QFileInfo(dossier).isDir())
        Programmes::ouvrirGestionnaireFichiers(dossier);
}

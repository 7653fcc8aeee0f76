#pragma once

#include "TransfertProgression.h"

#include <QWidget>

class QLabel;
class ServicesFenetre;

// The progress box of a copy job (Picture37, in the speech area): its
// percentage Label48, and the job's frame: the busy texts and flag at the
// start, the end and interruption messages.
class PanneauCopie : public QWidget
{
public:
    static QString texteFin() { return QStringLiteral("Bonjour, je m'appelle Zoubiko, quelle est ta demande ?"); }

    PanneauCopie(ServicesFenetre &services, QWidget *fenetre);

    // The speech line and the question box take the job's texts; Occupe is set.
    void CommencerCopie(const QString &texteOccupe, const QString &texteAttente);
    // The count is known: the box shows from 0%.
    void OuvrirProgression(int total);
    void AvancerCopie();
    void TerminerCopie(const QString &message);
    void InterrompreCopie(const QString &texte);
    // A click on the percentage: the user's font folder in the file manager.
    void Label48_Click();

    QString pourcentage() const;
    QLabel *etiquette() const { return m_pourcentage; }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void afficherPourcentage(const QString &texte);
    void remettreAccueil();

    ServicesFenetre &m_services;
    QLabel *m_pourcentage; // Label48
    TransfertProgression m_progression;
};

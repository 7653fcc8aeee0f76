/*
 * Shows a small frameless list of printers and turns the user's pick into an answer in the
 * exchange records. The constructor clears the answer before the list is filled, imprimer() stores
 * the printer and then "Ok", and reject() empties the records. The caller can therefore judge the
 * outcome from the records alone, without the dialog's result code.
 */
#include "ChoixImprimanteProvisoire.h"

#include "Dialogues.h"
#include "EchangeImpression.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "Programmes.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

ChoixImprimanteProvisoire::ChoixImprimanteProvisoire(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_liste(new QListWidget(this))
{
    setObjectName(QStringLiteral("DirectPrint"));
    // Record 1 would ask for the copies controls; this choice has none.
    EchangeImpression::ecrire(QString(), EchangeImpression::lireCopies());

    const QString courante = ImprimanteCourante::nom();
    for (const QString &nom : Imprimantes::noms()) {
        auto *ligne = new QListWidgetItem(nom, m_liste);
        if (nom == courante) {
            QFont gras = ligne->font();
            gras.setBold(true);
            ligne->setFont(gras);
            m_liste->setCurrentItem(ligne);
        }
    }
    // When no listed name matches the current printer, the first row is selected so that
    // "Imprimer" has a row to take.
    if (!m_liste->currentItem() && m_liste->count() > 0)
        m_liste->setCurrentRow(0);

    auto *imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    auto *fermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(imprimer, &QPushButton::clicked, this, &ChoixImprimanteProvisoire::imprimer);
    connect(fermer, &QPushButton::clicked, this, &ChoixImprimanteProvisoire::reject);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &ChoixImprimanteProvisoire::imprimer);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(imprimer);
    boutons->addWidget(fermer);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(m_liste);
    colonne->addLayout(boutons);
    resize(360, 240);
}

void ChoixImprimanteProvisoire::imprimer()
{
    if (m_liste->count() == 0) {
        Dialogues::information(QStringLiteral("Aucune imprimante n'est installée sur votre système."));
        Programmes::ouvrirDossierImprimantes();
        return;
    }
    const QListWidgetItem *ligne = m_liste->currentItem();
    if (!ligne)
        return;
    // The printer is made current before "Ok" is written, since that answer tells the caller
    // ImprimanteCourante is ready to use.
    ImprimanteCourante::choisir(ligne->text());
    EchangeImpression::ecrire(QStringLiteral("Ok"), QStringLiteral("1"));
    accept();
}

// QDialog sends Escape here as well as the button, so both ways out empty the records.
void ChoixImprimanteProvisoire::reject()
{
    EchangeImpression::vider();
    QDialog::reject();
}

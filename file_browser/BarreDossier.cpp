/*
 * Shows the current folder in a bar and turns the mouse on its three active labels into signals.
 * afficher and infobulles each work out for themselves whether the folder is a root, so both have
 * to be called when it changes. The name label reports press and release apart, which lets the
 * receiver time them, while the two pictures report only a finished left click. The bar changes no
 * folder itself.
 */
#include "BarreDossier.h"

#include "Apparence.h"
#include "CheminWindows.h"
#include "ControlesNavigateur.h"
#include "Couleur.h"
#include "ModeleGrille.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>

using C = ControlesNavigateur;

BarreDossier::BarreDossier(QWidget *fenetre)
    : QWidget(fenetre)
{
    setObjectName(QStringLiteral("Picture1"));
    setGeometry(Twips::rect(150, 1515, 2805, 330));
    C::fond(this, Qt::white);
    m_haut = C::image(this, QStringLiteral("Image2"), Twips::rect(45, 15, 240, 210), QStringLiteral("DossierParent"));
    // This box covers the place of m_haut, so afficher shows exactly one of the two.
    m_boiteIcone = new QWidget(this);
    m_boiteIcone->setObjectName(QStringLiteral("Picture8"));
    m_boiteIcone->setGeometry(Twips::rect(45, 0, 240, 300));
    m_icone = C::image(
        m_boiteIcone, QStringLiteral("Image4"), Twips::rect(0, 15, 240, 240), QStringLiteral("LecteurDisque"));
    m_boiteIcone->hide();
    m_repEnCours = C::etiquette(this, QStringLiteral("RepEnCours"), Twips::rect(375, 0, 2040, 285));
    m_repEnCours->setFont(Apparence::dosis(11));
    C::couleurTexte(m_repEnCours, C::texteGris());
    auto *ligne = new QWidget(this);
    ligne->setObjectName(QStringLiteral("Line1"));
    ligne->setGeometry(Twips::rect(75, 300, 2730, 15));
    C::fond(ligne, QColor(QRgb(Couleur::depuisBgr(0x00C0C0C0))));
    auto *boiteMenu = new QWidget(this);
    boiteMenu->setObjectName(QStringLiteral("Picture18"));
    boiteMenu->setGeometry(Twips::rect(2445, 0, 375, 300));
    m_menu
        = C::image(boiteMenu, QStringLiteral("Image18"), Twips::rect(120, 15, 240, 240), QStringLiteral("MenuDossier"));
    // m_icone gets no filter: at a root, a click on the drive icon sends no signal.
    for (QLabel *l : { m_haut, m_repEnCours, m_menu }) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
}

void BarreDossier::afficher(const QString &dossier)
{
    const bool racine = CheminWindows::estRacine(dossier);
    m_haut->setVisible(!racine);
    m_boiteIcone->setVisible(racine);
    // A root "c:\" is shown as "C:\", while "C:\Images\Chats" is shown by its last part alone.
    m_repEnCours->setText(
        racine ? dossier.toUpper() : ModeleGrille::nomAffiche(CheminWindows::dernierComposant(dossier)));
}

QString BarreDossier::texte() const
{
    return m_repEnCours->text();
}

void BarreDossier::definirIcone(const QPixmap &icone)
{
    m_icone->setPixmap(icone);
}

void BarreDossier::infobulles(const QString &dossier, bool optique, int drapeauBullesAide)
{
    const bool racine = CheminWindows::estRacine(dossier);
    const QString creer = QStringLiteral(" Créer un sous-répertoire dans ") + dossier.toUpper() + QLatin1Char(' ');
    // An optical drive clears the menu's tip whatever the flag says. Otherwise a flag other than 1
    // leaves both tips as they were set before.
    if (optique)
        m_menu->setToolTip(QString());
    else if (drapeauBullesAide == 1)
        m_menu->setToolTip(racine ? creer : QStringLiteral(" Créer/Renommer/Effacer le dossier "));
    if (drapeauBullesAide == 1)
        m_repEnCours->setToolTip(racine ? creer : QStringLiteral(" Revenir en arrière "));
}

// The label reports its presses and releases (the long press is the
// browser's); the two pictures act on a left click released over them.
bool BarreDossier::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    // Qt sends the second press of a double click as its own event type; counted as a press, it
    // gives the release that follows a partner.
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        if (o == m_repEnCours)
            emit sourisEnfoncee();
        return true;
    }
    if (t != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(o, e);
    auto *m = static_cast<QMouseEvent *>(e);
    // Sent for any button and wherever the pointer ended, so a press being timed by the receiver
    // also gets its end.
    if (o == m_repEnCours) {
        emit sourisRelachee(m->button());
        return true;
    }
    // Qt sends the release to the label that was pressed even when the pointer has left it, hence
    // the test of the position.
    if (m->button() != Qt::LeftButton || !static_cast<QWidget *>(o)->rect().contains(m->position().toPoint()))
        return true;
    if (o == m_haut)
        emit hautClique();
    else
        emit menuClique();
    return true;
}

/*
 * Offers the sounds or the faces of the program folder in one list and reports the row picked.
 * ouvrir() stores the purpose in m_objet, which List6_Click() reads afterwards to tell a sound
 * from a face. The panel starts hidden and registers callbacks with the window services, one
 * telling whether it is open and one closing it.
 */
#include "ChoixSonVisage.h"

#include "Apparence.h"
#include "DossierProgramme.h"
#include "EnregistrementFiche.h"
#include "PanneauFenetre.h"
#include "ServicesFenetre.h"
#include "Twips.h"

#include <QListWidget>

namespace
{
const QColor Sarcelle(0, 128, 128);

QStringList sansExtensions(const QString &motif)
{
    QStringList out;
    // Dropping four characters fits the patterns used here, a dot and three letters: "cloche.wav"
    // becomes "cloche".
    for (const QString &f : DossierProgramme::lister(motif))
        out << f.chopped(4);
    return out;
}
} // namespace

ChoixSonVisage::ChoixSonVisage(ServicesFenetre &services, QWidget *feuille)
    : QWidget(feuille)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture35"));
    // A subclass of QWidget does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The four thin strips of the frame.
    setStyleSheet(QStringLiteral("#Picture35 { background: rgb(0, 128, 128); border: 2px solid rgb(0, 80, 80); }"));
    resize(Twips::versPixels(QSize(3210, 5310)));

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("List6"));
    m_liste->setGeometry(Twips::rect(165, 165, 2880, 4905));
    m_liste->setFrameShape(QFrame::NoFrame);
    Apparence::couleurs(m_liste, Qt::white, Sarcelle);
    m_liste->setStyleSheet(QStringLiteral("QListWidget { background: rgb(0, 128, 128); color: white; }"));
    Apparence::appliquerDosis(m_liste, 14.25);
    m_liste->setCursor(Qt::PointingHandCursor);
    connect(
        m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { List6_Click(m_liste->row(item)); });
    hide();

    PanneauFenetre p;
    p.place = PanneauFenetre::Place::Picture35;
    // isHidden() tells the panel's own state; isVisible() would also be false whenever the parent
    // sheet is not on screen.
    p.affiche = [this] { return !isHidden(); };
    p.echap = [this] { hide(); };
    services.enregistrerPanneau(p);
}

QStringList ChoixSonVisage::sons()
{
    return QStringList { EnregistrementFiche::pasDeSon() } + sansExtensions(QStringLiteral("*.wav"));
}

QStringList ChoixSonVisage::visages()
{
    return sansExtensions(QStringLiteral("*.ima"));
}

void ChoixSonVisage::ouvrir(Objet objet)
{
    m_objet = objet;
    m_liste->clear();
    m_liste->addItems(objet == Objet::Son ? sons() : visages());
    move(0, Twips::versPixels(objet == Objet::Son ? HautSons : HautVisages));
    show();
    // Brings the list above its sibling widgets on the sheet, which could otherwise cover it.
    raise();
}

void ChoixSonVisage::List6_Click(int ligne)
{
    const QListWidgetItem *item = m_liste->item(ligne);
    if (!item)
        return;
    // Copied before the signal goes out: a slot that calls ouvrir() again clears the list and
    // deletes this item.
    const QString legende = item->text();
    hide();
    emit choisi(m_objet, legende);
    if (m_objet == Objet::Visage)
        return;
    if (legende == EnregistrementFiche::pasDeSon())
        m_services.arreterSon(); // a preview still playing stops
    else if (m_services.etat().parametres.couperTousLesSons != QLatin1String("1"))
        m_services.jouerSon(legende + QStringLiteral(".wav"));
}

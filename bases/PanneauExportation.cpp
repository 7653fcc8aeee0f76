/*
 * Lets the user pick one base to export. ouvrir fills and shows the list, a click on a row closes
 * the panel and passes the name to the action set by surChoix, and Escape only closes. m_affiche
 * follows ouvrir and fermer, and is what the window's panel handling reads.
 */
#include "PanneauExportation.h"

#include "Apparence.h"
#include "PanneauFenetre.h"
#include "ServicesFenetre.h"

#include <QLabel>
#include <QListWidget>

namespace
{
const QColor FondPanneau(224, 224, 224);

} // namespace

// Sits in the speech area when there is one, else in the window itself; that parent owns it.
PanneauExportation::PanneauExportation(ServicesFenetre &services, QWidget *fenetre)
    : QWidget(services.zoneParole() ? services.zoneParole() : fenetre)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture36"));
    resize(Twips::versPixels(QSize(6480, 3270)));
    Apparence::fond(this, FondPanneau);

    m_titre = new QLabel(QStringLiteral("Quelle base souhaites-tu exporter ?"), this);
    m_titre->setObjectName(QStringLiteral("Label47"));
    m_titre->setGeometry(Twips::rect(225, 180, 6030, 450));
    Apparence::appliquerDosis(m_titre, 14.25);
    Apparence::couleurs(m_titre, QColor(0, 64, 64), FondPanneau);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("List7"));
    m_liste->setGeometry(Twips::rect(225, 735, 6030, 2280));
    m_liste->setFrameShape(QFrame::NoFrame);
    Apparence::appliquerDosis(m_liste, 14.25);
    Apparence::couleurs(m_liste, QColor(0, 128, 128), FondPanneau);
    connect(m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item)
            List7_Click(m_liste->row(item));
    });

    // Four thin strips frame the list.
    const QRect l = m_liste->geometry();
    // Each strip is one pixel thick and leaves a one-pixel gap. For a list at left 10 and width
    // 100, right() is 109: the upright strips stand at 8 and 111, and the level ones, 104 wide,
    // run from 8 to 111 and close the corners.
    const QRect bandes[]
        = { { l.left() - 2, l.top() - 2, l.width() + 4, 1 }, { l.left() - 2, l.bottom() + 2, l.width() + 4, 1 },
              { l.left() - 2, l.top() - 2, 1, l.height() + 4 }, { l.right() + 2, l.top() - 2, 1, l.height() + 4 } };
    for (const QRect &b : bandes) {
        auto *bande = new QWidget(this);
        bande->setGeometry(b);
        Apparence::fond(bande, QColor(0, 128, 128));
    }
    hide();

    PanneauFenetre p;
    p.place = PanneauFenetre::Place::Picture36;
    // These callbacks capture this panel, which must live as long as they can be called.
    p.affiche = [this] { return m_affiche; };
    p.echap = [this] { fermer(); };
    p.entree = PanneauFenetre::Entree::Exclusive;
    services.enregistrerPanneau(p);
}

void PanneauExportation::ouvrir(const QStringList &bases)
{
    move(Twips::versPixels(QPoint(60, 5700)));
    // Emptied first, or a second opening would add to the old names.
    m_liste->clear();
    m_liste->addItems(bases);
    m_liste->setCurrentRow(-1);
    m_liste->clearSelection();
    m_affiche = true;
    show();
    // No row looks chosen before a click.
    m_services.focusCache();
}

void PanneauExportation::fermer()
{
    m_affiche = false;
    hide();
}

void PanneauExportation::List7_Click(int ligne)
{
    // With three bases only rows 0 to 2 pass; -1, for no row, is ignored.
    if (ligne < 0 || ligne >= m_liste->count())
        return;
    // Taken before the action runs, which is free to refill the list.
    const QString nom = m_liste->item(ligne)->text();
    fermer();
    if (m_choix)
        m_choix(nom);
}

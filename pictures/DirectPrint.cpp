/*
 * Lets the user pick a printer from a table that a timer refreshes, and answers through the
 * exchange records. m_liste holds the names and the choice; the table is only a view of it,
 * redrawn by afficherListe() after each change. Clicks and timer ticks both update m_liste, then
 * the table, then ImprimanteCourante. The dialog ends through Label2_Click() or Label4_Click(),
 * which write or empty the records, set m_repondu and stop the timer before closing.
 */
#include "DirectPrint.h"

#include "BoutonImage.h"
#include "ChargeurImages.h"
#include "DeplacementFenetre.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "EchangeImpression.h"
#include "HabillageFenetres.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "Programmes.h"
#include "Twips.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>

namespace
{
const QColor CouleurTexte(75, 75, 75); // &H4B4B4B
// In pixels, unlike the window's layout, which is in twips.
constexpr int HauteurLigne = 22;
} // namespace

DirectPrint::DirectPrint(QWidget *parent)
    : FenetreImpression(parent)
    , m_tableau(new QTableWidget(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("DirectPrint"));
    setModal(true);
    setMouseTracking(true);

    // The look is read (and set to 6 when unset) like the other windows, but
    // this dialog always wears the grey one.
    HabillageFenetres::numeroHabillage();
    // Read as any picture is, never waiting on a pipe put under its name.
    QImage fond;
    // If the picture cannot be loaded, m_fond stays null and paintEvent() fills the window with
    // plain grey.
    if (ChargeurImages::charger(DossierProgramme::fichier(QStringLiteral("ImpressionAlu.bmp")), fond))
        m_fond = QPixmap::fromImage(fond);
    setFixedSize(Twips::versPixels(LargeurTwips), Twips::versPixels(HauteurTwips));

    m_tableau->setObjectName(QStringLiteral("Tableau4"));
    m_tableau->setGeometry(Twips::rect(360, 1080, 5250, 2565));
    m_tableau->setColumnCount(2);
    m_tableau->horizontalHeader()->hide();
    m_tableau->verticalHeader()->hide();
    // The fixed row and column are 10 twips: they hardly show.
    m_tableau->horizontalHeader()->setMinimumSectionSize(1);
    // Qt raises a row height to the header's minimum section size, so the one-pixel row 0 needs
    // this lowered first.
    m_tableau->verticalHeader()->setMinimumSectionSize(1);
    m_tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table's own selection is off because the bold line, taken from m_liste, shows the
    // choice.
    m_tableau->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableau->setFocusPolicy(Qt::NoFocus);
    m_tableau->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableau->setFont(QFont(QStringLiteral("Arial"), 11));
    m_tableau->setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: rgb(210,210,210); }"));
    connect(m_tableau, &QTableWidget::cellClicked, this, [this](int ligne, int) { Tableau4_Click(ligne); });

    m_poignee = new BoutonImage(QStringLiteral("Image6"), QStringLiteral("Deplacement"), this);
    m_poignee->setGeometry(Twips::rect(4605, 105, 600, 600));
    // The handle becomes the parent of this filter and deletes it, so no pointer is kept.
    new DeplacementFenetre(m_poignee, this);
    m_fermer = new BoutonImage(QStringLiteral("Image5"), QStringLiteral("Fermer"), this);
    m_fermer->setGeometry(Twips::rect(5280, 105, 600, 600));
    m_fermer->surClic([this] { Label4_Click(); });
    m_reglages = new BoutonImage(QStringLiteral("Image4"), QStringLiteral("ReglageImprimante"), this);
    m_reglages->setGeometry(Twips::rect(4545, 3765, 600, 600));
    m_reglages->surClic([this] { Label1_Click(); });
    m_imprimer = new BoutonImage(QStringLiteral("Image3"), QStringLiteral("Imprimer"), this);
    m_imprimer->setGeometry(Twips::rect(5235, 3765, 600, 600));
    m_imprimer->surClic([this] { Label2_Click(); });

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &DirectPrint::Timer1_Timer);
    m_timer->start();

    // Record 1 would ask for the copies controls, which no caller uses.
    EchangeImpression::ecrire(QString(), EchangeImpression::lireCopies());
    m_nombreCopies = 1;
    // Comes last because it fills the table and may already show the message about missing
    // printers.
    construireListe();
}

void DirectPrint::construireListe()
{
    m_liste.construire(Imprimantes::noms(), ImprimanteCourante::nom());
    afficherListe();
    if (m_liste.vide()) {
        aucuneImprimante();
        return;
    }
    // Opening the dialog can thus set the current printer before any click: the choice the list
    // starts with is stored at once.
    choisirImprimanteCourante();
}

void DirectPrint::afficherListe()
{
    const int n = m_liste.nombre();
    // Row 0 is the thin fixed row, then come the printers and one more line after them. With 3
    // printers there are 5 rows, and the loop below fills rows 1 to 4.
    if (m_tableau->rowCount() != n + 2)
        m_tableau->setRowCount(n + 2);
    m_tableau->setColumnWidth(0, 1);
    m_tableau->setColumnWidth(1, Twips::versPixels(3330));
    m_tableau->setRowHeight(0, 1);
    for (int ligne = 1; ligne <= n + 1; ++ligne) {
        m_tableau->setRowHeight(ligne, HauteurLigne);
        QTableWidgetItem *cellule = m_tableau->item(ligne, 1);
        // This runs every second, so cells are created once and then reused; setItem() gives the
        // table ownership of them.
        if (!cellule) {
            cellule = new QTableWidgetItem;
            cellule->setForeground(CouleurTexte);
            m_tableau->setItem(ligne, 1, cellule);
        }
        // Printer names are shown as they are, never read as markup.
        cellule->setText(m_liste.texte(ligne));
        QFont f = m_tableau->font();
        f.setBold(m_liste.grasse(ligne));
        cellule->setFont(f);
    }
}

void DirectPrint::choisirImprimanteCourante()
{
    const QString nom = m_liste.choisie();
    // With no choice in the list, the current printer is left as it was.
    if (!nom.isEmpty())
        ImprimanteCourante::choisir(nom);
}

void DirectPrint::aucuneImprimante()
{
    Dialogues::information(QStringLiteral("Aucune imprimante n'est installée sur votre système."));
    Programmes::ouvrirDossierImprimantes(); // a failure to open it changes nothing
}

void DirectPrint::Timer1_Timer()
{
    m_liste.actualiser(Imprimantes::noms());
    afficherListe();
    // Stored again at each tick, so that whatever choice the list holds after the update is also
    // the current printer.
    choisirImprimanteCourante();
}

void DirectPrint::Tableau4_Click(int ligne)
{
    // When the list turns the click down, neither the table nor the current printer is touched.
    if (!m_liste.cliquer(ligne))
        return;
    afficherListe();
    choisirImprimanteCourante();
}

void DirectPrint::Label2_Click()
{
    // Only one answer is let through: once the records are written or emptied, a further click
    // cannot change them.
    if (m_repondu)
        return;
    if (m_liste.vide()) {
        aucuneImprimante();
        return;
    }
    // "Ok" only for a printer that is listed now: the list is up to a second old.
    const QString choisie = m_liste.choisie();
    if (choisie.isEmpty() || !Imprimantes::existe(choisie)) {
        // The refresh comes before the message, so the user goes back to an up-to-date table. The
        // copy in choisie still holds the name picked earlier, which lets the message name a
        // printer that has gone.
        Timer1_Timer();
        if (m_liste.vide())
            aucuneImprimante();
        else if (choisie.isEmpty())
            Dialogues::information(QStringLiteral("Choisissez d'abord une imprimante dans la liste."));
        else
            Dialogues::information(QStringLiteral("L'imprimante « ") + choisie
                + QStringLiteral(" » n'est plus disponible : choisissez-en une autre dans la liste."));
        return;
    }
    ImprimanteCourante::choisir(choisie);
    // The records must be complete before done() ends the modal loop, because the caller reads
    // them as soon as exec() returns.
    EchangeImpression::ecrire(QStringLiteral("Ok"), QString::number(m_nombreCopies));
    m_repondu = true;
    m_timer->stop();
    done(QDialog::Accepted);
}

void DirectPrint::Label4_Click()
{
    if (m_repondu)
        return;
    EchangeImpression::vider();
    m_repondu = true;
    m_timer->stop();
    done(QDialog::Rejected);
}

void DirectPrint::Label1_Click()
{
    Programmes::ouvrirDossierImprimantes(); // the timer takes in what changes there
}

void DirectPrint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_fond.isNull())
        p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    else
        p.drawPixmap(rect(), m_fond);
}

void DirectPrint::annuler()
{
    // Takes the same path as the close picture, so the records are emptied and the timer stopped
    // here too.
    Label4_Click();
}

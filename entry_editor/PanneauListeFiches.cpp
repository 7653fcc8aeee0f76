/*
 * Shows the entries of the chosen base as rows and opens one of them in the sheet that it owns.
 * Label27_Click() fills and shows the list, List5_Click() asks for the password if needed and
 * reads the entry afresh, and the sheet's signals bring control back here. After a save, a
 * deletion or a vanished entry, the rows are read again before the sheet is hidden. Whether the
 * sheet is hidden decides what closing means, so the order of these calls matters.
 */
#include "PanneauListeFiches.h"

#include "Apparence.h"
#include "Base.h"
#include "BoutonImage.h"
#include "Dialogues.h"
#include "EcritureFiche.h"
#include "EtatZoubiko.h"
#include "NomBase.h"
#include "PanneauFenetre.h"
#include "PanneauFiche.h"
#include "ParametresFiches.h"
#include "ServicesFenetre.h"
#include "Twips.h"
#include "VerifierMotDePasse.h"

#include <QLabel>
#include <QListWidget>

PanneauListeFiches::PanneauListeFiches(ServicesFenetre &services, ParametresFiches &parametres)
    : QWidget(parametres.conteneur())
    , m_services(services)
    , m_parametres(parametres)
{
    setObjectName(QStringLiteral("Picture27"));
    setGeometry(Twips::rect(135, 1890, 6345, 8700));
    Apparence::fond(this, Apparence::GrisClair);
    setMouseTracking(true);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("List5"));
    m_liste->setGeometry(Twips::rect(225, 165, 5895, 7530));
    Apparence::appliquerDosis(m_liste, 14.25);
    Apparence::couleurs(m_liste, Apparence::TexteSombre, Qt::white);
    m_liste->setCursor(Qt::PointingHandCursor);
    m_liste->setUniformItemSizes(true);
    // The widget's row number is passed on as an index into m_lignes, which RemplirListeFiches()
    // fills in the same order.
    connect(
        m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { List5_Click(m_liste->row(item)); });

    m_barre = new QWidget(this);
    m_barre->setObjectName(QStringLiteral("Shape6"));
    m_barre->setGeometry(Twips::rect(-60, 8145, 6420, 570));
    Apparence::fond(m_barre, Apparence::GrisMoyen);
    m_nombre = new QLabel(this);
    m_nombre->setObjectName(QStringLiteral("Label53"));
    m_nombre->setTextFormat(Qt::PlainText);
    m_nombre->setGeometry(Twips::rect(195, 8220, 4830, 390));
    m_nombre->setFont(Apparence::dosis(14.25));
    m_fermer = new BoutonImage(QStringLiteral("Image79"), QStringLiteral("Fermer"), this);
    m_fermer->setGeometry(Twips::rect(5790, 8160, 525, 525));
    m_fermer->surClic([this] { Image79_Click(); });

    m_fiche = new PanneauFiche(services, this);
    connect(m_fiche, &PanneauFiche::fermetureDemandee, this, &PanneauListeFiches::Image79_Click);
    connect(m_fiche, &PanneauFiche::ficheEnregistree, this, &PanneauListeFiches::apresEnregistrement);
    connect(m_fiche, &PanneauFiche::ficheEffacee, this, &PanneauListeFiches::apresEffacement);
    connect(m_fiche, &PanneauFiche::ficheIntrouvable, this, &PanneauListeFiches::ficheIntrouvable);
    hide();

    PanneauFenetre feuille;
    feuille.place = PanneauFenetre::Place::Picture28;
    // isHidden() tells the state of the sheet alone: it stays false for an open sheet even while a
    // panel around it is hidden.
    feuille.affiche = [this] { return !m_fiche->isHidden(); };
    feuille.echap = [this] { Image79_Click(); };
    // Only while the sheet is really on screen: a sheet left open in a closed
    // settings panel never keeps Enter from the question box.
    feuille.bloqueEntree = [this] {
        const EtatZoubiko &e = m_services.etat();
        return m_fiche->isVisible() && (e.blocageEntreeQuestionFiche == 1 || e.blocageEntreeMotsClesFiche == 1);
    };
    services.enregistrerPanneau(feuille);
    PanneauFenetre liste;
    liste.place = PanneauFenetre::Place::Picture27;
    liste.affiche = [this] { return !isHidden(); };
    // Goes straight to closing the list, where the sheet's own Escape goes through Image79_Click()
    // and returns to the rows.
    liste.echap = [this] { fermerListe(); };
    services.enregistrerPanneau(liste);
}

void PanneauListeFiches::Label27_Click()
{
    const QString base = m_parametres.baseConcernee();
    if (base.isEmpty() || base == NomBase::aucuneBase())
        return;
    m_parametres.masquerListeBases();
    move(Twips::versPixels(QPoint(135, 1890)));
    // Filled before anything is shown: for a base without entries only the message appears, and
    // the base buttons stay as they are.
    if (!RemplirListeFiches()) {
        Dialogues::information(ListeFiches::texteAucuneDonnee());
        return;
    }
    m_fermer->imageNormale();
    // Undone by fermerListe(), which brings these buttons back.
    m_parametres.afficherBoutonsBase(false);
    AfficherNombreFiches();
    show();
    raise();
    // Forgotten at each opening of the list, so a password given earlier does not carry over to
    // another base.
    m_motDePasseDonne = false;
}

// Replaces m_lignes and the widget's rows together. They must keep the same order and length,
// because a clicked row is looked up in m_lignes by its number.
bool PanneauListeFiches::RemplirListeFiches()
{
    m_lignes = ListeFiches::remplir(m_parametres.baseConcernee());
    m_liste->clear();
    QStringList textes;
    textes.reserve(m_lignes.size());
    for (const ListeFiches::Ligne &l : std::as_const(m_lignes))
        textes << l.texte;
    m_liste->addItems(textes);
    return !m_lignes.isEmpty();
}

void PanneauListeFiches::AfficherNombreFiches()
{
    // Counts the rows of the widget, so it must be called after RemplirListeFiches().
    m_nombre->setText(ListeFiches::nombreFiches(m_liste->count()));
}

void PanneauListeFiches::List5_Click(int ligne)
{
    if (ligne < 0 || ligne >= m_lignes.size())
        return;
    const QString base = m_parametres.baseConcernee();
    // A refusal stops here and an accepted password is remembered until the list is opened again.
    // Any other result lets the entry open without being remembered, so the check runs again at
    // the next click.
    if (!m_motDePasseDonne) {
        const ResultatMotDePasse r = VerifierMotDePasse::verifier(base, inviteMotDePasse());
        if (r == ResultatMotDePasse::Refuse)
            return;
        if (r == ResultatMotDePasse::Accepte)
            m_motDePasseDonne = true;
    }
    const ListeFiches::Ligne l = m_lignes.at(ligne);
    QByteArray emplacement;
    // The row may be older than the base, so the entry is read again. Its slot bytes come from the
    // same read and let the sheet detect a later change.
    const std::optional<Fiche> stockee = Base::lireFiche(base, l.fiche, &emplacement);
    if (!stockee) {
        ficheIntrouvable();
        return;
    }
    // The sheet ends 8625 twips down and 6270 across, while the bar runs from 8145 to 8715 and out
    // to 6360: its edges would show around the sheet.
    m_barre->hide();
    m_fermer->hide();
    m_fiche->ouvrir(base, l.fiche, l.texte, *stockee, emplacement);
}

void PanneauListeFiches::ficheIntrouvable()
{
    Dialogues::critique(EcritureFiche::texteIntrouvable());
    // The list as the base is now, the sheet closed.
    const bool reste = RemplirListeFiches();
    AfficherNombreFiches();
    // Also reached from List5_Click() with the sheet still hidden. Image79_Click() would then
    // close the whole list, even when it has rows left.
    if (!m_fiche->isHidden())
        Image79_Click();
    if (!reste)
        fermerListe();
}

// Closes one level per call: an open sheet gives way to the list with its bar and button back, and
// a second call closes the list. The Enter flags are cleared in both cases.
void PanneauListeFiches::Image79_Click()
{
    EtatZoubiko &e = m_services.etat();
    e.blocageEntreeQuestionFiche = 0;
    e.blocageEntreeMotsClesFiche = 0;
    if (!m_fiche->isHidden()) {
        m_fiche->hide();
        m_barre->show();
        m_fermer->show();
        return;
    }
    fermerListe();
}

// Restores the base buttons that Label27_Click() hid and runs the statistics again, whether or not
// an entry was changed.
void PanneauListeFiches::fermerListe()
{
    hide();
    m_parametres.afficherBoutonsBase(true);
    m_parametres.CalculStats_Click();
}

void PanneauListeFiches::ouvertureParametres()
{
    hide();
    m_fiche->hide();
    // List5_Click() hides both for the sheet. Since the sheet is closed here without
    // Image79_Click(), the next list would otherwise lack its count bar and close button.
    m_barre->show();
    m_fermer->show();
    m_fermer->imageNormale();
}

void PanneauListeFiches::apresEnregistrement()
{
    // The question may have been edited, so the row texts are read again while the sheet is still
    // open.
    RemplirListeFiches();
    AfficherNombreFiches();
    Image79_Click();
}

void PanneauListeFiches::apresEffacement()
{
    const bool reste = RemplirListeFiches();
    AfficherNombreFiches();
    // The sheet is still open at this point, so this call only returns to the list; closing the
    // list as well is left to the test on the remaining rows.
    Image79_Click();
    // The last entry gone: the list closes as well.
    if (!reste)
        fermerListe();
}

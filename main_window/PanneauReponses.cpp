/*
 * Shows the result of a search and lets the user move through it. afficher() takes a result, fills
 * the link and question lists, passes the pictures to the linked thumbnails, then writes the text
 * and formats its headings. The two lists share one pop-up, placed by montrerListe(), and a row's
 * index is the key into m_liens or m_positions, so each list must be filled together with its
 * array. Scrolling goes through allerA(), and every change of layout through
 * appliquerDisposition(). Two handlers registered with the services let Escape close the pop-up or
 * the panel.
 */
#include "PanneauReponses.h"

#include "Apparence.h"
#include "BoiteTexteRiche.h"
#include "BoutonImage.h"
#include "CompositionReponses.h"
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "ErreursSysteme.h"
#include "Liens.h"
#include "PanneauVignettes.h"
#include "Pause.h"
#include "ServicesFenetre.h"
#include "TravailImpression.h"
#include "Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace
{

QString &adressePageProduit()
{
    // Built on first use and returned by reference, so the getter and the setter work on the same
    // string for the whole run.
    static QString adresse = PanneauReponses::pageProduitParDefaut();
    return adresse;
}

// The two layouts (twips): panel top and height, text height, buttons top, pop-up top.
struct Disposition {
    int haut, hauteur, hauteurTexte, hautBoutons, hautPopup;
};
// Both layouts end at the same bottom edge: 6600 + 5220 = 11820 and 0 + 11820 = 11820. The text,
// which starts at 200, ends 85 twips above the buttons in each: 200 + 3975 = 4175 against 4260,
// and 200 + 10580 = 10780 against 10865. Change these values together.
constexpr Disposition Petite { 6600, 5220, 3975, 4260, 1755 };
constexpr Disposition Pleine { 0, 11820, 10580, 10865, 8350 };

constexpr int LargeurPanneau = 6600;
// With links, the print button sits just left of the links button: 2850 + 900 = 3750. Without
// links it takes the free place at 3750.
constexpr int GaucheImprimerAvecLiens = 2850;
constexpr int GaucheLiens = 3750;
constexpr int GauchePopupLiens = 1650;
constexpr int GauchePopupQuestions = 105;

const QColor CouleurTexte(60, 60, 60);

QListWidget *nouvelleListe(const QString &nom, QWidget *parent)
{
    auto *liste = new QListWidget(parent);
    liste->setObjectName(nom);
    // Both lists fill the same rectangle of the pop-up, so only one of them may be visible at a
    // time.
    liste->setGeometry(Twips::rect(225, 165, 4365, 2130));
    liste->setFrameShape(QFrame::NoFrame);
    liste->setStyleSheet(QStringLiteral("QListWidget { background: #C0C0C0; color: #0000FF; }"));
    Apparence::appliquerDosis(liste, 12);
    liste->setCursor(Qt::PointingHandCursor);
    liste->setMouseTracking(true);
    return liste;
}

} // namespace

QString PanneauReponses::pageProduit()
{
    return adressePageProduit();
}

void PanneauReponses::definirPageProduit(const QString &adresse)
{
    adressePageProduit() = adresse;
}

PanneauReponses::PanneauReponses(ServicesFenetre &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture16"));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Apparence::GrisClair);
    // The text box is given this palette too; its Base colour then matches the panel's background.
    fond.setColor(QPalette::Base, Apparence::GrisClair);
    setPalette(fond);
    setAutoFillBackground(true);
    setMouseTracking(true);

    m_texte = new BoiteTexteRiche(this);
    m_texte->setObjectName(QStringLiteral("Text6"));
    m_texte->setReadOnly(true);
    m_texte->setFrameShape(QFrame::NoFrame);
    m_texte->setPalette(fond);
    m_texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Apparence::appliquerDosis(m_texte, 13);
    // In a scroll area the mouse events go to the viewport, so tracking and the filter are set
    // there and not on the text box itself.
    m_texte->viewport()->setMouseTracking(true);
    m_texte->viewport()->installEventFilter(this);

    m_questions = new BoutonImage(QStringLiteral("Image102"), QStringLiteral("ListeQuestions"), this);
    m_imprimer = new BoutonImage(QStringLiteral("Image58"), QStringLiteral("Imprimer"), this);
    m_liensBouton = new BoutonImage(QStringLiteral("Image46"), QStringLiteral("ListeLiens"), this);
    m_taille = new BoutonImage(QStringLiteral("Image43"), QStringLiteral("Agrandir"), this);
    m_fermer = new BoutonImage(QStringLiteral("Image40"), QStringLiteral("Fermer"), this);
    m_questions->surClic([this] { Image102_Click(); });
    m_imprimer->surClic([this] { Image58_Click(); });
    m_liensBouton->surClic([this] { Image46_Click(); });
    m_taille->surClic([this] { Image43_Click(); });
    m_fermer->surClic([this] { Image40_Click(); });

    m_popup = new QWidget(this);
    m_popup->setObjectName(QStringLiteral("Picture19"));
    m_popup->setAttribute(Qt::WA_StyledBackground);
    m_popup->setStyleSheet(
        QStringLiteral("#Picture19 { background: #C0C0C0; border: 2px solid #8C8C8C; border-radius: 6px; }"));
    m_popup->resize(Twips::versPixels(4815), Twips::versPixels(2490));
    m_popup->setMouseTracking(true);
    m_popup->installEventFilter(this);
    m_listeLiens = nouvelleListe(QStringLiteral("List3"), m_popup);
    m_listeQuestions = nouvelleListe(QStringLiteral("List8"), m_popup);
    m_listeLiens->viewport()->installEventFilter(this);
    connect(m_listeLiens, &QListWidget::itemClicked, this, [this] { List3_Click(); });
    connect(m_listeQuestions, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *ligne) { List8_Click(m_listeQuestions->row(ligne)); });

    resize(Twips::versPixels(LargeurPanneau), Twips::versPixels(Petite.hauteur));
    // Must come after the text box, the buttons and the pop-up are created, since it places them
    // all.
    appliquerDisposition(false);
    m_popup->hide();
    hide();

    PanneauFenetre popup;
    popup.place = PanneauFenetre::Place::Picture19;
    popup.affiche = [this] { return m_listeAffichee && m_affiche; };
    popup.echap = [this] { fermerListe(); };
    services.enregistrerPanneau(popup);
    PanneauFenetre panneau;
    panneau.place = PanneauFenetre::Place::Picture16;
    panneau.affiche = [this] { return m_affiche; };
    panneau.echap = [this] {
        fermer();
        m_services.fermerApprentissage();
    };
    panneau.entree = PanneauFenetre::Entree::Boite;
    services.enregistrerPanneau(panneau);
}

void PanneauReponses::lierVignettes(PanneauVignettes *vignettes)
{
    // The thumbnails are not owned here and may be null: each use tests the pointer, and without
    // them the print menu simply opens nothing.
    m_vignettes = vignettes;
    if (m_vignettes)
        connect(m_vignettes, &PanneauVignettes::fermeture, this, &PanneauReponses::imagesNormales);
}

void PanneauReponses::appliquerDisposition(bool pleinePage)
{
    m_pleinePage = pleinePage;
    const Disposition &d = pleinePage ? Pleine : Petite;
    // Only the vertical place follows the layout. The panel keeps its x, and so do the print
    // button, whose x depends on the links, and the pop-up, whose x depends on the list shown.
    setGeometry(x(), Twips::versPixels(d.haut), Twips::versPixels(LargeurPanneau), Twips::versPixels(d.hauteur));
    m_texte->setGeometry(Twips::rect(240, 200, 6120, d.hauteurTexte));
    const int haut = Twips::versPixels(d.hautBoutons);
    const int cote = Twips::versPixels(900);
    m_questions->setGeometry(Twips::versPixels(150), haut, cote, cote);
    m_imprimer->move(m_imprimer->x(), haut);
    m_imprimer->resize(cote, cote);
    m_liensBouton->setGeometry(Twips::versPixels(GaucheLiens), haut, cote, cote);
    m_taille->setGeometry(Twips::versPixels(4650), haut, cote, cote);
    m_fermer->setGeometry(Twips::versPixels(5550), haut, cote, cote);
    m_popup->move(m_popup->x(), Twips::versPixels(d.hautPopup));
}

void PanneauReponses::afficher(const ResultatRecherche &resultat)
{
    // The text stays hidden while it is replaced and formatted, and is shown again at the end.
    m_texte->hide();
    fermerListe();
    appliquerDisposition(false);

    // The cut comes before the rows are added, so row n of the list is entry n of m_liens.
    m_liens = resultat.liensTrouves.mid(0, ResultatRecherche::MaxLiens);
    m_listeLiens->clear();
    for (const Lien &lien : std::as_const(m_liens))
        m_listeLiens->addItem(lien.nom);

    // One row per question, each with its own answer's position, so that a
    // missing question text or answers beyond the 100th cannot shift them.
    m_listeQuestions->clear();
    m_positions.clear();
    for (int i = 0; i < resultat.questions.size(); ++i) {
        m_listeQuestions->addItem(resultat.questions.at(i));
        // A question without a recorded position gets -1, which keeps the rows and m_positions the
        // same length; List8_Click() tests for it.
        m_positions.append(i < resultat.positionsQuestions.size() ? resultat.positionsQuestions.at(i) : -1);
    }

    const bool avecLiens = !m_liens.isEmpty();
    // An empty first entry counts as no pictures, in line with the thumbnails, which stop at the
    // first empty name.
    const bool avecImages = !resultat.imagesTrouvees.isEmpty() && !resultat.imagesTrouvees.first().isEmpty();
    m_liensBouton->setVisible(avecLiens);
    m_imprimer->move(Twips::versPixels(avecLiens ? GaucheImprimerAvecLiens : GaucheLiens), m_imprimer->y());
    m_imprimer->setVisible(avecImages);
    imagesNormales();
    if (m_vignettes)
        m_vignettes->charger(resultat.imagesTrouvees);

    QTextDocument *doc = m_texte->document();
    // The text is put in with the cursor's format: the last search left it on
    // a heading, so it starts again from the box's own format.
    m_texte->setCurrentCharFormat(QTextCharFormat());
    m_texte->setPlainText(resultat.texte);
    QTextCursor tout(doc);
    tout.select(QTextCursor::Document);
    QTextCharFormat gris;
    gris.setForeground(CouleurTexte);
    tout.mergeCharFormat(gris);
    // The count includes the final paragraph mark, so this is the last position a cursor may take;
    // an empty text gives 1 - 1 = 0.
    const int fin = doc->characterCount() - 1;
    for (const TitreReponse &titre : CompositionReponses::titres(resultat.texte, resultat.positionsReponses)) {
        // Headings are cut to the text, as an invalid position would leave the cursor where it
        // was. With fin at 50, a heading at 45 of length 10 covers 45 to 50; one at 60 becomes 50
        // to 50 and is skipped.
        const int debut = std::clamp(titre.debut, 0, fin);
        const int finTitre = std::clamp(titre.debut + titre.longueur, debut, fin);
        if (finTitre == debut)
            continue;
        QTextCursor c(doc);
        c.setPosition(debut);
        c.setPosition(finTitre, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setFontPointSize(titre.taillePoints);
        f.setForeground(Apparence::BleuAction);
        // Merging changes only the weight, size and colour set above; the rest of the format
        // stays.
        c.mergeCharFormat(f);
    }

    m_affiche = true;
    show();
    m_texte->show();
    allerA(0);
}

void PanneauReponses::fermer()
{
    fermerListe();
    m_affiche = false;
    hide();
}

void PanneauReponses::fermerListe()
{
    m_listeAffichee = false;
    m_popup->hide();
}

void PanneauReponses::imagesNormales()
{
    for (BoutonImage *b : { m_questions, m_imprimer, m_liensBouton, m_taille, m_fermer })
        b->imageNormale();
}

void PanneauReponses::allerA(int position)
{
    QTextDocument *doc = m_texte->document();
    position = std::clamp(position, 0, std::max(0, doc->characterCount() - 1));
    // A later answer's position is where its two line breaks begin: skip them.
    while (position < doc->characterCount() - 1 && doc->characterAt(position) == QChar::ParagraphSeparator)
        ++position;
    QTextCursor c(doc);
    c.setPosition(position);
    m_texte->setTextCursor(c);
    const QRectF bloc = doc->documentLayout()->blockBoundingRect(doc->findBlock(position));
    // Set after the cursor, because placing the cursor may scroll by itself. The scroll bar limits
    // the value to its maximum, so an answer near the end may appear lower than the top of the
    // box.
    m_texte->verticalScrollBar()->setValue(position == 0 ? 0 : qRound(bloc.top()));
}

void PanneauReponses::Image43_Click()
{
    // List8_Click() also uses this to enlarge; the return to the top is then overridden by its own
    // scroll.
    appliquerDisposition(!m_pleinePage);
    allerA(0);
}

void PanneauReponses::montrerListe(bool liens)
{
    m_popup->move(Twips::versPixels(liens ? GauchePopupLiens : GauchePopupQuestions), m_popup->y());
    m_listeLiens->setVisible(liens);
    m_listeQuestions->setVisible(!liens);
    m_popup->show();
    m_popup->raise();
    m_listeAffichee = true;
}

void PanneauReponses::Image102_Click()
{
    montrerListe(false);
}

void PanneauReponses::Image46_Click()
{
    montrerListe(true);
}

void PanneauReponses::List8_Click(int ligne)
{
    if (ligne < 0 || ligne >= m_positions.size())
        return;
    if (!m_pleinePage)
        Image43_Click();
    // Read after the switch to the full layout, so a row without an answer still enlarges the
    // panel but leaves the text at the top.
    const int position = m_positions.at(ligne);
    if (position < 0)
        return; // no answer recorded for this row
    // Positions 0 and 1 both mean the start of the text.
    allerA(position <= 1 ? 0 : position);
}

void PanneauReponses::List3_Click()
{
    const int ligne = m_listeLiens->currentRow();
    QString adresse = ligne >= 0 && ligne < m_liens.size() ? m_liens.at(ligne).adresse : QString();
    EtatZoubiko &etat = m_services.etat();
    // The request is used up at once: the product page replaces the row's address for this call
    // only, and the next click opens its link again.
    const bool pageProduitDemandee = etat.ouvrirPageProduit;
    if (pageProduitDemandee) {
        etat.ouvrirPageProduit = false;
        adresse = pageProduit();
    }
    if (adresse.isEmpty())
        return;
    // Only web addresses open. An answer's link that fails says nothing; the
    // product page says why, as the system words it: no browser was found,
    // or the one found failed.
    if (!pageProduitDemandee) {
        Liens::ouvrir(adresse);
        return;
    }
    Liens::ouvrir(adresse, this, [] { Dialogues::rapportErreurNumero(ErreursSysteme::FichierIntrouvable, true); });
}

void PanneauReponses::Image58_Click()
{
    const int choix = Dialogues::choix({ QStringLiteral("Afficher / Imprimer les images"),
                                           QStringLiteral("Imprimer le texte"), QString(), QString(), QString() },
        QString());
    Pause::laisserPasser();
    if (choix == 0)
        return;
    // 0 is the cancelled menu and 2 the text; any other answer goes on to the pictures.
    if (choix == 2) {
        imprimerTexte();
        return;
    }
    // The thumbnails cover the list: put it away, or Escape would close it unseen.
    fermerListe();
    if (m_vignettes)
        m_vignettes->ouvrir();
}

void PanneauReponses::imprimerTexte()
{
    if (!DialoguesImages::choisirImprimante())
        return;
    // The part the user selected, else the whole text.
    const QTextCursor curseur = m_texte->textCursor();
    // A scratch document receives only the selected fragment, with its formatting. It takes the
    // default font of the displayed text, so that parts without a font of their own print alike.
    QTextDocument selection;
    selection.setDefaultFont(m_texte->document()->defaultFont());
    if (curseur.hasSelection())
        QTextCursor(&selection).insertFragment(curseur.selection());
    QString erreur;
    if (!TravailImpression::imprimerDocument(
            curseur.hasSelection() ? selection : *m_texte->document(), QStringLiteral("Zoubiko"), &erreur))
        Dialogues::information(erreur);
}

void PanneauReponses::Image40_Click()
{
    fermer();
    // Escape on the panel runs the same steps except this one: the close button also puts the
    // thumbnails away.
    if (m_vignettes)
        m_vignettes->fermer();
    m_services.fermerApprentissage();
}

bool PanneauReponses::eventFilter(QObject *objet, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (objet == m_texte->viewport()) {
            // Moving onto the text dismisses the pop-up, while moving within the pop-up only
            // resets the buttons. The event is passed on in both cases, so selecting text still
            // works.
            fermerListe();
            imagesNormales();
        } else if (objet == m_popup || objet == m_listeLiens->viewport()) {
            imagesNormales();
        }
    }
    return QWidget::eventFilter(objet, event);
}

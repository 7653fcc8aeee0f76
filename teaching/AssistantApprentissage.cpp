/*
 * Runs a four-step wizard in one widget that collects a face, a sound, an answer with keywords and
 * some actions for a question that got no answer, then writes them as a new entry in a chosen
 * base. m_etape says which step is on: the same preview, caption, arrows and list serve both faces
 * and sounds, and each click handler branches on it. The continue button moves m_etape forward
 * until the last step, where it starts the save. Closing is the common reset, used by the close
 * button, both restart buttons and a successful save, so whatever must outlive it has to be read
 * beforehand. The Enter-key flags and the current base live in the state shared through
 * ServicesFenetre.
 */
#include "AssistantApprentissage.h"

#include "Apparence.h"
#include "Base.h"
#include "BoutonImage.h"
#include "ChargeurImages.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "EmplacementImage.h"
#include "EnregistrementApprentissage.h"
#include "EtapeActions.h"
#include "EtapeTexte.h"
#include "FichierNpa.h"
#include "ImagesBoutons.h"
#include "Pause.h"
#include "ServicesFenetre.h"
#include "TableSons.h"
#include "TableVisages.h"
#include "Twips.h"
#include "VerifierMotDePasse.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopeGuard>

namespace
{

// Cuts at the last dot, so "a.b.wav" gives "a.b". A name without a dot, or whose only dot comes
// first, is returned whole instead of becoming empty.
QString sansExtension(const QString &fichier)
{
    const qsizetype point = fichier.lastIndexOf(QLatin1Char('.'));
    return point > 0 ? fichier.left(point) : fichier;
}

// Returns a null pixmap when the file cannot be loaded. afficherApercu tests for that, while
// allerAuSon hands the result straight to the thumbnail, which then stays blank.
QPixmap chargerMedia(const QString &fichier)
{
    QImage image;
    if (!ChargeurImages::charger(DossierProgramme::fichier(fichier), image))
        return {};
    return QPixmap::fromImage(image);
}

// Plain text format matters because one of these labels shows the user's own question: markup
// typed there must appear as typed and not be rendered. The parent widget owns the label.
QLabel *libelle(const QString &nom, QWidget *parent, const QFont &police)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(police);
    return l;
}

const QString kInviteVisage = QStringLiteral(
    "Apprends-moi ! Quelle réponse souhaites-tu que je donne à ta demande ? Pour commencer, quelle expression "
    "dois-je associer à ta demande ?");
const QString kInviteSon = QStringLiteral(
    "Maintenant, dis-moi quel son dois-je associer à ta demande et à l'expression que tu as choisies ?");
const QString kInviteTexte
    = QStringLiteral("Maintenant, dis-moi quel texte et quels mots clés dois-je associer à ta demande ?");
const QString kInviteActions
    = QStringLiteral("Indique-moi quelles actions supplémentaires souhaiterais-tu ajouter à ta réponse :");
} // namespace

// Builds every widget once and leaves the wizard hidden; ouvrir only refills and shows them. The
// services object is kept by reference and the registered panel hooks capture this, so the
// services must outlive the wizard and the hooks must not be called after it is gone.
AssistantApprentissage::AssistantApprentissage(ServicesFenetre &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture3"));
    setFixedSize(Twips::versPixels(Largeur), Twips::versPixels(Hauteur));
    Apparence::fond(this, Qt::white);
    setMouseTracking(true);

    m_titre = libelle(QStringLiteral("Label2"), this, Apparence::dosis(12));
    m_titre->setText(QStringLiteral("Tu m'as fait la demande suivante, mais je n'ai pas trouvé de réponse : "));
    m_titre->setGeometry(Twips::rect(120, 90, 5700, 600));

    m_fermer = new BoutonImage(
        QStringLiteral("Image18"), QStringLiteral("Fermer"), this, BoutonImage::DoubleClic::CommeClic);
    m_fermer->move(Twips::versPixels(Largeur) - m_fermer->width() - Twips::versPixels(90), Twips::versPixels(90));
    m_fermer->surClic([this] { Image18_Click(); });

    m_question = libelle(QStringLiteral("Label4"), this, Apparence::dosis(14.25, true));
    m_question->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    m_question->setGeometry(Twips::rect(120, 690, 6360, 780));

    m_invite = libelle(QStringLiteral("Label3"), this, Apparence::dosis(13));
    m_invite->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64);"));
    m_invite->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_invite->setGeometry(Twips::rect(120, 1530, 5715, 2100));

    m_vignette = new QLabel(this);
    m_vignette->setObjectName(QStringLiteral("Picture7"));
    m_vignette->setScaledContents(true); // stretched to the box, proportions not kept
    m_vignette->setGeometry(Twips::rect(5160, 1950, 1320, 1260));
    m_vignette->hide();

    m_apercu = new QLabel(this);
    m_apercu->setObjectName(QStringLiteral("Image15"));
    m_apercu->setAlignment(Qt::AlignCenter);
    m_apercu->setGeometry(0, Twips::versPixels(3735), Twips::versPixels(6600), Twips::versPixels(6300));
    // Without tracking, Qt delivers move events only while a button is held, and the hover
    // handling in eventFilter would not see a plain pass of the mouse.
    m_apercu->setMouseTracking(true);
    m_apercu->installEventFilter(this);

    m_legende = libelle(QStringLiteral("Label5"), this, Apparence::dosis(16, true));
    m_legende->setAlignment(Qt::AlignCenter);
    m_legende->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64);"));
    m_legende->setGeometry(0, Twips::versPixels(10080), Twips::versPixels(6600), Twips::versPixels(540));
    m_legende->setMouseTracking(true);
    m_legende->installEventFilter(this);

    m_panneauListe = new QWidget(this);
    m_panneauListe->setObjectName(QStringLiteral("Picture5"));
    m_panneauListe->setGeometry(0, Twips::versPixels(4530), Twips::versPixels(6600), Twips::versPixels(5500));
    Apparence::fond(m_panneauListe, Qt::white);
    m_liste = new QListWidget(m_panneauListe);
    m_liste->setObjectName(QStringLiteral("List1"));
    m_liste->setFont(Apparence::dosis(14.25));
    m_liste->setGeometry(m_panneauListe->rect());
    // The handler takes a row number counted from 0, while faces and sounds are numbered from 1;
    // List1_Click does the conversion.
    connect(
        m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { List1_Click(m_liste->row(item)); });
    m_panneauListe->hide();

    m_etapeTexte = new EtapeTexte(services.etat(), this);
    m_etapeTexte->move(0, Twips::versPixels(3735));
    m_etapeTexte->hide();
    m_etapeActions = new EtapeActions(services, this);
    m_etapeActions->move(0, Twips::versPixels(3735));
    m_etapeActions->hide();

    m_avertissement = libelle(QStringLiteral("Label9"), this, Apparence::dosis(11, true));
    m_avertissement->setText(QStringLiteral("Tu dois indiquer une réponse et au moins un mot clé !"));
    m_avertissement->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    m_avertissement->setGeometry(Twips::rect(1245, 10980, 3750, 780));
    m_avertissement->hide();
    // The warning shown by allerAuxActions goes away as soon as the text step signals new input,
    // without waiting for another try at continuing.
    connect(m_etapeTexte, &EtapeTexte::saisie, m_avertissement, &QWidget::hide);

    m_precedent = new BoutonImage(
        QStringLiteral("Image16"), QStringLiteral("Precedent"), this, BoutonImage::DoubleClic::CommeClic);
    m_precedent->move(Twips::versPixels(120), Twips::versPixels(11100));
    m_precedent->surClic([this] { Image16_Click(); });
    m_suivant = new BoutonImage(
        QStringLiteral("Image17"), QStringLiteral("Suivant"), this, BoutonImage::DoubleClic::CommeClic);
    m_suivant->move(Twips::versPixels(840), Twips::versPixels(11100));
    m_suivant->surClic([this] { Image17_Click(); });
    m_boutonListe
        = new BoutonImage(QStringLiteral("Image28"), QStringLiteral("Bas"), this, BoutonImage::DoubleClic::CommeClic);
    m_boutonListe->move(Twips::versPixels(1560), Twips::versPixels(11100));
    m_boutonListe->surClic([this] { Image28_Click(); });
    m_recommencerSon = new BoutonImage(
        QStringLiteral("Image88"), QStringLiteral("Recommencer"), this, BoutonImage::DoubleClic::CommeClic);
    m_recommencerSon->move(Twips::versPixels(6480) - m_recommencerSon->width(), Twips::versPixels(3855));
    m_recommencerSon->surClic([this] { Image88_Click(); });
    m_recommencer = new BoutonImage(
        QStringLiteral("Image91"), QStringLiteral("Recommencer"), this, BoutonImage::DoubleClic::CommeClic);
    // Same spot as the previous button. The two do not clash because allerAuTexte hides that one
    // when it shows this one, and closing hides this one again.
    m_recommencer->move(Twips::versPixels(120), Twips::versPixels(11100));
    m_recommencer->surClic([this] { Image91_Click(); });
    m_etapeSuivante = new BoutonImage(
        QStringLiteral("Image25"), QStringLiteral("Continuer"), this, BoutonImage::DoubleClic::CommeClic);
    m_etapeSuivante->move(Twips::versPixels(6480) - m_etapeSuivante->width(), Twips::versPixels(11100));
    m_etapeSuivante->surClic([this] { Image25_Click(); });

    // A button's own hover puts its neighbours back to normal.
    const QList<BoutonImage *> rangee = { m_precedent, m_suivant, m_etapeSuivante, m_fermer };
    // Each handler holds its own copy of the list, since the local one is gone once the
    // constructor returns. The pointers in it stay valid because the buttons are children of the
    // wizard.
    for (BoutonImage *b : rangee)
        b->surSurvol([b, rangee] {
            for (BoutonImage *autre : rangee)
                if (autre != b)
                    autre->imageNormale();
        });
    m_boutonListe->surSurvol([this] { m_recommencerSon->imageNormale(); });
    m_recommencerSon->surSurvol([this] { m_boutonListe->imageNormale(); });

    m_recommencerSon->hide();
    m_recommencer->hide();
    hide();
    // The wizard filters its own events too, so that moves over its bare background pass through
    // the same eventFilter as those over the preview and caption.
    installEventFilter(this);

    // The list is registered as a panel of its own, with an Escape action that just folds it,
    // whereas the wizard's Escape action closes everything and drops the input.
    PanneauFenetre liste;
    liste.place = PanneauFenetre::Place::Picture5;
    liste.affiche = [this] { return m_affiche && listeAffichee(); };
    liste.echap = [this] { masquerListe(); };
    services.enregistrerPanneau(liste);
    PanneauFenetre assistant;
    assistant.place = PanneauFenetre::Place::Picture3;
    assistant.affiche = [this] { return m_affiche; };
    assistant.echap = [this] { Image18_Click(); };
    assistant.entree = PanneauFenetre::Entree::Boite;
    // Enter in the keyword box of the text step must not break the line.
    assistant.bloqueEntree = [this] { return etapeTexteAffichee() && m_services.etat().blocageEntreeMotsCles == 1; };
    services.enregistrerPanneau(assistant);
}

QString AssistantApprentissage::question() const
{
    return m_question->text();
}

// isVisible is also false when a parent is hidden, so a closed wizard reports no list whatever the
// panel's own flag says.
bool AssistantApprentissage::listeAffichee() const
{
    return m_panneauListe->isVisible();
}

void AssistantApprentissage::masquerListe()
{
    m_panneauListe->hide();
}

bool AssistantApprentissage::etapeTexteAffichee() const
{
    return m_affiche && m_etapeTexte->isVisible();
}

// The prompt starts at 120 twips and the face thumbnail at 5160. At 5715 wide the prompt would end
// at 5835 and run under the thumbnail; at 4065 it ends at 4185 and leaves it free.
void AssistantApprentissage::largeurInvite(int twips)
{
    m_invite->setFixedWidth(Twips::versPixels(twips));
}

void AssistantApprentissage::afficherApercu(const QString &fichier)
{
    const QPixmap p = chargerMedia(fichier);
    // Clearing on failure keeps the previous picture from staying on screen above the caption of
    // the newly chosen entry.
    if (p.isNull()) {
        m_apercu->clear();
        return;
    }
    m_apercu->setPixmap(p.scaled(m_apercu->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The question is set here and not in ouvrirApprentissage, so that a restart, which calls only the
// latter, keeps the question already shown.
void AssistantApprentissage::ouvrir(const QString &question)
{
    m_question->setText(question);
    ouvrirApprentissage();
}

// Puts the face step on screen with face 1. It does not hide the thumbnail, the text step or the
// actions step; it counts on Image18_Click having done so if the wizard was used before. m_son is
// left alone too, as allerAuSon sets it.
void AssistantApprentissage::ouvrirApprentissage()
{
    largeurInvite(5715);
    m_invite->setText(kInviteVisage);
    afficherApercu(TableVisages::fichier(1));
    m_legende->setText(TableVisages::legende(1));
    // These are the widgets allerAuTexte hides, plus the continue and close buttons. The casts
    // give the braced list a single element type, which the range loop needs to deduce it.
    for (QWidget *w : { static_cast<QWidget *>(m_boutonListe), static_cast<QWidget *>(m_apercu),
             static_cast<QWidget *>(m_precedent), static_cast<QWidget *>(m_legende), static_cast<QWidget *>(m_suivant),
             static_cast<QWidget *>(m_etapeSuivante), static_cast<QWidget *>(m_fermer) })
        w->show();
    m_panneauListe->move(0, Twips::versPixels(4530));
    m_panneauListe->hide();
    m_affiche = true;
    show();
    m_visage = 1;
    m_apercu->unsetCursor();
    m_etape = Etape::Visage;
}

void AssistantApprentissage::Image25_Click()
{
    // enregistrer opens dialogs and waits while it is still running. A click that gets in during
    // that time would otherwise start a second save of the same answer.
    if (m_enregistrement)
        return;
    // The step is changed inside the called methods and not here, because a move can be refused:
    // allerAuxActions leaves m_etape at Texte when something is missing.
    switch (m_etape) {
    case Etape::Visage:
        allerAuSon();
        break;
    case Etape::Son:
        allerAuTexte();
        break;
    case Etape::Texte:
        allerAuxActions();
        break;
    case Etape::Actions:
        enregistrer();
        break;
    }
}

// Freezes the chosen face as a thumbnail and turns the preview into a sound button. The face
// picture is loaded from m_visage, which stays untouched from here until the save reads it.
void AssistantApprentissage::allerAuSon()
{
    m_vignette->hide();
    m_vignette->setPixmap(chargerMedia(TableVisages::fichier(m_visage)));
    m_vignette->show();
    largeurInvite(4065);
    afficherApercu(QStringLiteral("note_musique.bmp"));
    m_legende->setText(TableSons::legende(1));
    m_recommencerSon->show();
    // The button sits at 3855 twips, inside the preview that starts at 3735, so it has to be above
    // it to be seen and clicked.
    m_recommencerSon->raise();
    m_invite->setText(kInviteSon);
    // Sound 1 is the "Pas de son" choice of the list, so going on without choosing saves no sound.
    // It must agree with the caption set above.
    m_son = 1;
    m_apercu->setCursor(QCursor(ImagesBoutons::image(QStringLiteral("PointeurMain")), 8, 2));
    m_etape = Etape::Son;
    m_panneauListe->hide();
}

// Stops any sound still playing, then swaps the widgets shared by faces and sounds for the text
// step. The continue button stays, as it also leads out of this step.
void AssistantApprentissage::allerAuTexte()
{
    m_services.arreterSon();
    m_panneauListe->hide();
    m_invite->setText(kInviteTexte);
    for (QWidget *w :
        { static_cast<QWidget *>(m_boutonListe), static_cast<QWidget *>(m_apercu), static_cast<QWidget *>(m_precedent),
            static_cast<QWidget *>(m_legende), static_cast<QWidget *>(m_suivant) })
        w->hide();
    m_etapeTexte->move(0, Twips::versPixels(3735));
    m_etapeTexte->remettreInvites();
    m_avertissement->move(Twips::versPixels(1245), Twips::versPixels(10980));
    m_avertissement->hide();
    // The wizard's bloqueEntree hook holds Enter back only when this flag is 1, so Enter is not
    // blocked on arrival in the step.
    m_services.etat().blocageEntreeMotsCles = 0;
    m_etapeTexte->show();
    m_etapeTexte->raise(); // covers the sound step's restart button
    m_recommencer->show();
    m_etape = Etape::Texte;
}

// The one forward move that can be refused: both an answer and at least one keyword are required.
// On refusal the text step stays as it is, with its input, and the warning is raised above it.
void AssistantApprentissage::allerAuxActions()
{
    // Cleared before the check, so the Enter block is lifted even when the move is refused.
    m_services.etat().blocageEntreeMotsCles = 0;
    if (!m_etapeTexte->reponseDonnee() || !m_etapeTexte->motsClesDonnes()) {
        m_avertissement->show();
        m_avertissement->raise();
        return;
    }
    m_etapeTexte->hide();
    m_etapeActions->move(0, Twips::versPixels(3735));
    m_etapeActions->preparer();
    m_etapeActions->show();
    m_etapeActions->raise();
    m_invite->setText(kInviteActions);
    m_etape = Etape::Actions;
}

// Takes a number from 1 to TableVisages::Nombre and does not check it; the callers test the range
// first. Picture, caption and m_visage change together so that what is shown is what gets saved.
void AssistantApprentissage::montrerVisage(int ligne)
{
    m_visage = ligne;
    afficherApercu(TableVisages::fichier(ligne));
    m_legende->setText(TableVisages::legende(ligne));
}

// Changes the number and caption without playing anything; each caller decides about playback. The
// preview keeps its music note. The range, from 1, is checked by the callers.
void AssistantApprentissage::montrerSon(int ligne)
{
    m_son = ligne;
    m_legende->setText(TableSons::legende(ligne));
}

// Steps back by one and stops at 1 without wrapping round. In the text and actions steps neither
// branch applies, so apart from folding the list nothing happens.
void AssistantApprentissage::Image16_Click()
{
    m_panneauListe->hide();
    if (m_etape == Etape::Son) {
        if (m_son <= 1)
            return;
        montrerSon(m_son - 1);
        // montrerSon has already updated m_son, so this plays the newly selected sound. An empty
        // file name marks an entry with nothing to play.
        if (!TableSons::fichier(m_son).isEmpty())
            m_services.jouerSon(TableSons::fichier(m_son));
    } else if (m_etape == Etape::Visage) {
        if (m_visage <= 1)
            return;
        montrerVisage(m_visage - 1);
    }
}

void AssistantApprentissage::Image17_Click()
{
    m_panneauListe->hide();
    if (m_etape == Etape::Son) {
        // Numbers run from 1 to Nombre inclusive, so the last entry is Nombre itself and the step
        // is refused there.
        if (m_son >= TableSons::Nombre)
            return;
        montrerSon(m_son + 1);
        if (!TableSons::fichier(m_son).isEmpty())
            m_services.jouerSon(TableSons::fichier(m_son));
    } else if (m_etape == Etape::Visage) {
        if (m_visage >= TableVisages::Nombre)
            return;
        montrerVisage(m_visage + 1);
    }
}

// Plays the current sound, or silences playback when the entry has no file. It serves both a click
// on the preview and a choice in the list, and does nothing outside the sound step.
void AssistantApprentissage::Image15_Click()
{
    if (m_etape != Etape::Son)
        return;
    if (TableSons::fichier(m_son).isEmpty())
        m_services.arreterSon();
    else
        m_services.jouerSon(TableSons::fichier(m_son));
}

void AssistantApprentissage::Image28_Click()
{
    if (m_panneauListe->isVisible()) {
        m_panneauListe->hide();
        return;
    }
    // The list is refilled at each opening because the same widget shows faces in one step and
    // sounds in the other.
    m_liste->clear();
    if (m_etape == Etape::Son) {
        // Sound 1 gets a fixed label in place of a file name, and the loop starts at 2. Row 0 is
        // thus sound 1, row 1 is sound 2 and so on, the same offset as for faces.
        m_liste->addItem(QStringLiteral("Pas de son"));
        for (int i = 2; i <= TableSons::Nombre; ++i)
            m_liste->addItem(sansExtension(TableSons::fichier(i)));
    } else {
        for (int i = 1; i <= TableVisages::Nombre; ++i)
            m_liste->addItem(sansExtension(TableVisages::fichier(i)));
    }
    m_panneauListe->show();
    m_panneauListe->raise();
}

// Turns a row into a number by adding 1: row 3 selects face or sound 4. The bounds also reject -1,
// which QListWidget::row returns for an item it does not find. The list stays open after a choice.
void AssistantApprentissage::List1_Click(int ligne)
{
    if (m_etape == Etape::Visage && ligne >= 0 && ligne < TableVisages::Nombre) {
        montrerVisage(ligne + 1);
    } else if (m_etape == Etape::Son && ligne >= 0 && ligne < TableSons::Nombre) {
        montrerSon(ligne + 1);
        Image15_Click();
    }
}

// The order counts: the wizard is hidden and m_affiche cleared before the signal goes out, so a
// directly connected slot already sees it closed. The input is emptied after that, and the
// greeting comes last. The question label, m_visage and m_son are not reset here; recommencer
// relies on the first, and the other two are set again when their steps open.
void AssistantApprentissage::Image18_Click()
{
    m_services.arreterSon();
    EtatZoubiko &etat = m_services.etat();
    // Back to 1, where the text step had set it to 0. The flags are shared state, so they keep
    // these values after the wizard closes.
    etat.blocageEntreeMotsCles = 1;
    etat.blocageEntreeQuestionFiche = 1;
    etat.blocageEntreeMotsClesFiche = 1;

    hide();
    m_affiche = false;
    m_panneauListe->hide();
    m_vignette->hide();
    m_etapeTexte->hide();
    m_etapeTexte->masquerAide();
    m_etapeActions->hide();
    emit reinitialisation();

    m_recommencerSon->hide();
    m_recommencer->hide();
    m_recommencer->imageNormale();

    m_etapeActions->reinitialiser();
    m_etapeTexte->remettreInvites();
    m_avertissement->hide();
    m_etape = Etape::Visage;
    m_apercu->unsetCursor();

    m_services.afficherAccueil();
}

// Closing first is what clears the typed text, the chosen actions and the later panels, since
// reopening alone does not. Closing also shows the greeting, and the wizard then reappears at face
// 1 with the same question.
void AssistantApprentissage::recommencer()
{
    Image18_Click();
    ouvrirApprentissage();
}

void AssistantApprentissage::Image88_Click()
{
    recommencer();
}

void AssistantApprentissage::Image91_Click()
{
    recommencer();
}

// Checks, confirms, writes, then closes. Every refusal before the write, and a failed write,
// returns false with the wizard still open and the step unchanged, so the user can correct the
// input and press continue again.
bool AssistantApprentissage::enregistrer()
{
    m_enregistrement = true;
    // Lowers the flag on every way out, including the early returns; one missed return would leave
    // the continue button dead. The flag stays up through the celebration as well.
    const auto fin = qScopeGuard([this] { m_enregistrement = false; });
    EtapeActions &actions = *m_etapeActions;

    // A link needs both address and name, or neither. The two tests are separate so that the
    // message lands in the box that is still empty.
    if (actions.adresseDonnee() && !actions.nomLienDonne()) {
        EtapeActions::messageTemporaire(
            actions.boiteNomLien(), QStringLiteral("Tu dois taper un nom pour ce lien !"), 3000);
        return false;
    }
    if (actions.nomLienDonne() && !actions.adresseDonnee()) {
        EtapeActions::messageTemporaire(
            actions.boiteAdresse(), QStringLiteral("Tu dois taper une adresse internet !"), 3000);
        return false;
    }

    const QString base = actions.baseCible();
    if (base.isEmpty()) {
        Dialogues::information(
            QStringLiteral("Il n'y a aucune base de données dans laquelle enregistrer ta réponse !"));
        return false;
    }
    // Having a name selected does not prove that the base is there, so this is checked before
    // asking for a password or a confirmation.
    if (!Base::existe(base)) {
        Dialogues::information(QStringLiteral("La base de données « ") + base
            + QStringLiteral(" » est introuvable. Choisis une autre base pour enregistrer ta réponse."));
        return false;
    }
    if (!VerifierMotDePasse::autorise(base, VerifierMotDePasse::inviteEnregistrement()))
        return false;
    const bool oui = Dialogues::questionNpa(FichierNpa::base(),
        QStringLiteral("Es-tu sûr d'avoir sélectionné la bonne base pour l'enregistrement de cette réponse ?\n\n[ ")
            + base + QStringLiteral(" ]"));
    Pause::laisserPasser();
    if (!oui)
        return false;

    actions.rangerListeBases();

    // Gathers the input from all four steps. This has to happen before Image18_Click, which
    // empties the text and actions steps.
    EnregistrementApprentissage::Donnees d;
    d.base = base;
    d.visage = m_visage;
    d.son = m_son;
    d.question = question();
    d.reponse = m_etapeTexte->reponse();
    d.motsCles = m_etapeTexte->motsCles();
    // An empty slot leaves its writer unset. For a filled one the lambda holds a pointer to the
    // slot, not a copy of the picture, so the slot must keep its content until ecrire has run.
    for (int i = 0; i < 3; ++i) {
        const EmplacementImage *e = actions.emplacement(i);
        if (!e->estVide())
            d.images[i] = [e](const QString &nom, QString *erreur) { return e->ecrireAnnexe(nom, erreur); };
    }
    d.adresse = actions.adresse();
    d.nomLien = actions.nomLien();
    d.fermer = actions.fermetureDemandee();

    QString erreur;
    // On failure the error text is shown and the wizard is not closed, so nothing typed is lost.
    if (!EnregistrementApprentissage::ecrire(d, nullptr, &erreur)) {
        Dialogues::critique(erreur);
        return false;
    }

    // Safe for the data only at this point, once the entry is written. It also brings the main
    // view back before the celebration starts.
    Image18_Click();

    // The two signals must stay paired around the celebration: without the second one, whatever
    // the first one hid would remain hidden.
    emit celebration(true);
    m_services.celebrer(texteSucces(), 24, 3000);
    emit celebration(false);
    m_services.direAccueil();

    // Reached only after a successful write, so a cancelled or failed save does not switch the
    // current base here.
    m_services.etat().baseCourante = base;
    return true;
}

// Receives events of the wizard itself, the preview and the caption. It only reacts to them and
// passes them on to the base class, so they still reach their widgets.
bool AssistantApprentissage::eventFilter(QObject *objet, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        // A left release on the preview counts as a click in any step; Image15_Click itself
        // ignores it outside the sound step.
        if (objet == m_apercu && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            Image15_Click();
        break;
    case QEvent::MouseMove:
        if (objet == this) {
            // Pictures go back to normal here because a button's own hover handler resets its
            // neighbours but not itself when the mouse leaves for the background.
            for (BoutonImage *b :
                { m_precedent, m_suivant, m_etapeSuivante, m_fermer, m_boutonListe, m_recommencerSon, m_recommencer })
                b->imageNormale();
        } else if (objet == m_legende) {
            for (BoutonImage *b : { m_precedent, m_suivant, m_etapeSuivante, m_fermer })
                b->imageNormale();
        } else if (objet == m_apercu) {
            m_boutonListe->imageNormale();
            m_recommencerSon->imageNormale();
            // The open list covers the preview from 4530 twips down, so moves over the list do not
            // arrive here. Moving onto the uncovered strip above it, from 3735 to 4530, folds the
            // list.
            m_panneauListe->hide();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objet, e);
}

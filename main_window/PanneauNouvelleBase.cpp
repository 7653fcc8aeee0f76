/*
 * Turns a search that found no base into the creation of one. proposer() shows the yes and no
 * buttons; yes swaps them for the name box, and no goes back to the home display. Enter in the box
 * leads to CreerBaseNommee(), which checks the name, creates the base and passes the question held
 * by the services to the teaching wizard. A refused name goes through refuserNom(), which leaves
 * the box open for another try. The busy flag in the shared state holds back the buttons and Enter
 * while other work runs.
 */
#include "PanneauNouvelleBase.h"

#include "Apparence.h"
#include "Base.h"
#include "BoutonImage.h"
#include "GardeOccupation.h"
#include "LigneTexte.h"
#include "NomBase.h"
#include "ServicesFenetre.h"
#include "Texte.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

PanneauNouvelleBase::PanneauNouvelleBase(ServicesFenetre &services, QWidget *fenetre)
    : QWidget(fenetre)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture2"));
    // Over the question box.
    setGeometry(Twips::rect(1050, 8655, 5250, 2160));
    m_oui = new BoutonImage(QStringLiteral("Image1"), QStringLiteral("OuiBase"), this);
    m_non = new BoutonImage(QStringLiteral("Image10"), QStringLiteral("NonBase"), this);
    // The pair is centred in the 5250 twips of the panel: (1275 + 3975) / 2 = 2625. The name box
    // below covers the same area, so the buttons must be hidden before it is shown.
    m_oui->setGeometry(Twips::rect(1275, 540, 900, 900));
    m_non->setGeometry(Twips::rect(3075, 540, 900, 900));
    m_oui->surClic([this] { Image1_Click(); });
    m_non->surClic([this] { Image10_Click(); });

    m_nom = new LigneTexte(this);
    m_nom->setObjectName(QStringLiteral("Text2"));
    m_nom->setGeometry(Twips::rect(150, 420, 4950, 1320));
    m_nom->setAlignment(Qt::AlignCenter);
    m_nom->setFrame(false);
    m_nom->setStyleSheet(QStringLiteral("#Text2 { background: #FFFFFF; color: #808080; }"));
    Apparence::appliquerDosis(m_nom, 18);
    // At most 30 characters a record can hold: a longer name cannot even be typed.
    m_nom->limiter(NomBase::LongueurMax);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter() would
    // miss plain hovering.
    m_nom->setMouseTracking(true);
    m_nom->installEventFilter(this);
    m_nom->hide();
    connect(m_nom, &QLineEdit::textChanged, this, [this] { m_services.reveiller(); });
    hide();

    PanneauFenetre p;
    p.place = PanneauFenetre::Place::Text2;
    // Escape and Enter are routed by this flag rather than by isVisible(), which also depends on
    // the parent being visible.
    p.affiche = [this] { return m_nomAffiche; };
    p.echap = [this] {
        fermer();
        m_services.afficherAccueil();
    };
    p.entree = PanneauFenetre::Entree::Action;
    p.valider = [this] { CreerBaseNommee(); };
    services.enregistrerPanneau(p);
}

void PanneauNouvelleBase::montrerNom(bool visible)
{
    m_nom->setVisible(visible);
    m_nomAffiche = visible;
}

void PanneauNouvelleBase::proposer()
{
    m_services.direTexte(QStringLiteral("Il n'y a aucune base de données dans laquelle je peux me référer pour te "
                                        "répondre. Veux-tu créer une nouvelle base ?"),
        16);
    m_services.visageTemporaire(QStringLiteral("Surpris.ima"), QString(), 3000);
    m_services.jouerSon(QStringLiteral("Ho ho.wav"), true);
    m_oui->show();
    m_non->show();
    montrerNom(false);
    // The hint is loaded while the box is still hidden, so Image1_Click() only has to reveal it.
    m_nom->charger(invitationNomBase());
    show();
    m_affiche = true;
}

void PanneauNouvelleBase::fermer()
{
    hide();
    m_affiche = false;
    montrerNom(false);
}

void PanneauNouvelleBase::Image1_Click()
{
    if (m_services.etat().travail)
        return;
    m_services.visageTemporaire(QStringLiteral("Content.ima"), QStringLiteral("Content.wav"), 2000);
    m_services.direTexte(QStringLiteral("Quel est le nom de cette nouvelle et merveilleuse base de données ?"), 20);
    m_oui->hide();
    m_non->hide();
    montrerNom(true);
}

void PanneauNouvelleBase::Image10_Click()
{
    if (m_services.etat().travail)
        return;
    m_services.visageTemporaire(QStringLiteral("Triste.ima"), QStringLiteral("Déçu.wav"), 3000);
    hide();
    m_affiche = false;
    m_services.afficherAccueil();
}

void PanneauNouvelleBase::CreerBaseNommee()
{
    // The celebration lets events run: keys and clicks wait meanwhile.
    GardeOccupation garde(m_services.etat().travail);
    // Not acquired means other work already holds the flag: a second Enter during the celebration
    // stops here instead of creating again.
    if (!garde.acquis())
        return;
    const QString saisi = m_nom->text();
    // The box still showing its hint counts as empty.
    if (Texte::sansBlancs(saisi).isEmpty() || Texte::estInvite(saisi, invitationNomBase()))
        return;
    // From here on the stripped name is the one checked, looked up and created, never the raw
    // text.
    const QString nom = Texte::sansBlancs(saisi);
    const QString raison = NomBase::verifier(nom);
    if (!raison.isEmpty()) {
        // Reached only for a name already rejected; it just picks the wording. "a?b" or a name
        // holding a tab (code 9, below 32) gets the message about signs, other names get the
        // reason from verifier().
        const bool signe = std::any_of(nom.cbegin(), nom.cend(),
            [](QChar c) { return QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32; });
        refuserNom(signe ? QStringLiteral("Ton nom de base ne doit comporter aucun signe ! Je t'invite à recommencer !")
                         : raison + QStringLiteral(" Je t'invite à recommencer !"));
        return;
    }
    // An existing base keeps its header (author, password, search switch).
    if (Base::existe(nom)) {
        refuserNom(QStringLiteral("Cette base existe déjà ! Je t'invite à choisir un autre nom !"));
        return;
    }
    QString erreur;
    if (!Base::creer(nom, true, &erreur)) {
        refuserNom(erreur.isEmpty() ? QStringLiteral("Je n'ai pas pu créer cette base ! Je t'invite à recommencer !")
                                    : erreur);
        return;
    }
    m_services.focusCache();
    m_services.celebrer(
        QStringLiteral("Ta base est maintenant créée et tu vas pouvoir répondre à ta demande !"), 18, 5000);
    // The name box goes away only once the celebration has returned, and the guard is still held
    // while the wizard opens.
    montrerNom(false);
    m_services.ouvrirApprentissage(Texte::sansBlancs(m_services.question()));
}

void PanneauNouvelleBase::refuserNom(const QString &texte)
{
    m_services.direTexte(texte, 17);
    // The rejected name is replaced by the hint, so pressing Enter again without typing counts as
    // empty and does nothing.
    m_nom->charger(invitationNomBase());
    m_services.focusCache();
    m_services.visageTemporaire(QStringLiteral("Neutre.ima"), QStringLiteral("Ah ben non.wav"), 3000);
}

bool PanneauNouvelleBase::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_nom) {
        // Both cases fall through to the base class, so the box still receives the event: the
        // press that clears the hint also places the cursor. A name already typed is not cleared.
        if (event->type() == QEvent::MouseMove)
            m_services.reveiller();
        else if (event->type() == QEvent::MouseButtonPress && Texte::sansBlancs(m_nom->text()) == invitationNomBase())
            m_nom->charger(QString());
    }
    return QWidget::eventFilter(objet, event);
}

void PanneauNouvelleBase::paintEvent(QPaintEvent *)
{
    // A white box with rounded corners.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 210, 230), 2));
    p.setBrush(Qt::white);
    // A pen 2 pixels wide spreads 1 pixel to each side of its path; the inset of 1 keeps the whole
    // border inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
}

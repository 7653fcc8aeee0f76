/*
 * Builds the wizard step that gathers an entry's optional parts and answers questions about them.
 * Clicks on the switch, the list button, the list rows and the text boxes change its state;
 * accessors such as adresse() and baseCible() read it back, with the hint texts hidden from the
 * caller. The constructor ends with reinitialiser(), but the list of bases and the proposed target
 * come from preparer(), which must run before baseCible() has a base to give. eventFilter()
 * watches the boxes and the area around the list button without swallowing events.
 */
#include "EtapeActions.h"

#include "Apparence.h"
#include "Base.h"
#include "BoutonImage.h"
#include "DossierMemorise.h"
#include "EmplacementImage.h"
#include "Pause.h"
#include "ServicesFenetre.h"
#include "Texte.h"
#include "Twips.h"
#include "VerifierMotDePasse.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace
{
// Background of the picture slots.
const QColor FondCadreImage(192, 192, 255);

QLabel *libelle(const QString &nom, const QString &texte, QWidget *parent, const QRect &geo, double points = 14.25)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Apparence::dosis(points, true));
    l->setGeometry(geo);
    return l;
}

// Blanks around the text are ignored, then the hint counts as nothing typed: the hint with a
// trailing blank gives "" too.
QString donne(const QLineEdit *boite, const QString &invite)
{
    const QString t = Texte::sansBlancs(boite->text());
    return t == invite ? QString() : t;
}
} // namespace

EtapeActions::EtapeActions(ServicesFenetre &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture10"));
    setFixedSize(Twips::versPixels(6600), Twips::versPixels(7200));
    Apparence::fond(this, Apparence::GrisClair);
    // Moves with no button held arrive only with tracking on; eventFilter() needs them to reset
    // the list button's picture. The two labels near that button need it too, as they receive the
    // moves made over them.
    setMouseTracking(true);

    libelle(QStringLiteral("Label10"), QStringLiteral("Actions supplémentaires :"), this,
        Twips::rect(120, 60, 6360, 420), 16);
    libelle(QStringLiteral("Label11"), QStringLiteral("Ajouter des images :"), this, Twips::rect(120, 1290, 2520, 420));

    // One memo for the three slots: a folder chosen in one is offered in the others.
    const std::array<EmplacementImage::Membre, 3> membres = { {
        { QStringLiteral("Picture15"), QStringLiteral("Picture11"), QStringLiteral("Label12"),
            DossierMemorise::apprentissage(), FondCadreImage },
        { QStringLiteral("Picture17"), QStringLiteral("Picture18"), QStringLiteral("Label19"),
            DossierMemorise::apprentissage(), FondCadreImage },
        { QStringLiteral("Picture23"), QStringLiteral("Picture24"), QStringLiteral("Label20"),
            DossierMemorise::apprentissage(), FondCadreImage },
    } };
    const std::array<int, 3> x = { 2715, 3930, 5145 };
    for (int i = 0; i < 3; ++i) {
        // Each slot writes its path straight into m_photos[i], so photo(i) is current without any
        // signal. The slot keeps a reference: the array must not become a container that moves its
        // elements.
        m_emplacements[i] = new EmplacementImage(membres[i], m_photos[i], this);
        m_emplacements[i]->move(Twips::versPixels(x[i]), Twips::versPixels(915));
    }

    libelle(QStringLiteral("Label13"), QStringLiteral("Ajouter une adresse internet :"), this,
        Twips::rect(120, 2280, 6360, 420));
    m_barre = new QWidget(this);
    m_barre->setObjectName(QStringLiteral("Shape3"));
    m_barre->setGeometry(Twips::rect(120, 2760, 120, 420));
    m_adresse = new LigneTexte(this);
    m_adresse->setObjectName(QStringLiteral("Text5"));
    m_adresse->setFrame(false);
    m_adresse->setFont(Apparence::dosis(14.25));
    m_adresse->setGeometry(Twips::rect(240, 2760, 6240, 420));
    m_adresse->limiter(MaxAdresse);
    m_adresse->installEventFilter(this);

    libelle(QStringLiteral("Label17"), QStringLiteral("Nom du lien :"), this, Twips::rect(120, 3360, 1680, 420));
    m_nomLien = new LigneTexte(this);
    m_nomLien->setObjectName(QStringLiteral("Text7"));
    m_nomLien->setFrame(false);
    m_nomLien->setFont(Apparence::dosis(14.25));
    m_nomLien->setGeometry(Twips::rect(1800, 3360, 4680, 420));
    m_nomLien->limiter(MaxNomLien);
    m_nomLien->installEventFilter(this);

    libelle(QStringLiteral("Label15"), QStringLiteral("Dois-je me fermer suite à cette question ?"), this,
        Twips::rect(120, 4080, 5160, 420));
    m_interrupteur = new BoutonImage(
        QStringLiteral("Image34"), QStringLiteral("InterrupteurArret"), this, BoutonImage::DoubleClic::CommeClic);
    m_interrupteur->move(Twips::versPixels(5520), Twips::versPixels(4080));
    m_interrupteur->surClic([this] { Image34_Click(); });

    m_libelleBase
        = libelle(QStringLiteral("Label14"), QStringLiteral("Dans quelle base dois-je enregistrer cette réponse ?"),
            this, Twips::rect(120, 4740, 6360, 420));
    m_libelleBase->setMouseTracking(true);
    m_libelleBase->installEventFilter(this);
    m_cible = libelle(QStringLiteral("Label16"), QString(), this, Twips::rect(120, 5220, 5400, 480), 14.25);
    m_cible->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    m_cible->setMouseTracking(true);
    m_cible->installEventFilter(this);
    m_boutonListe
        = new BoutonImage(QStringLiteral("Image37"), QStringLiteral("Bas"), this, BoutonImage::DoubleClic::CommeClic);
    m_boutonListe->move(Twips::versPixels(5700), Twips::versPixels(5160));
    m_boutonListe->surClic([this] { Image37_Click(); });

    // The panel spans 3495 to 5145 twips from the top, just above the list button at 5160, and
    // lies over the link name box (3360 to 3780): hence hidden at first and raised when shown.
    m_panneauListe = new QWidget(this);
    m_panneauListe->setObjectName(QStringLiteral("Picture12"));
    m_panneauListe->setGeometry(Twips::rect(1700, 3495, 4500, 1650));
    Apparence::fond(m_panneauListe, Qt::white);
    m_listeBases = new QListWidget(m_panneauListe);
    m_listeBases->setObjectName(QStringLiteral("List2"));
    m_listeBases->setFont(Apparence::dosis(12));
    m_listeBases->setGeometry(0, 0, Twips::versPixels(4500), Twips::versPixels(1650));
    connect(m_listeBases, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { List2_Click(m_listeBases->row(item)); });
    m_panneauListe->hide();

    reinitialiser();
    installEventFilter(this);
}

bool EtapeActions::adresseDonnee() const
{
    return !adresse().isEmpty();
}

bool EtapeActions::nomLienDonne() const
{
    return !nomLien().isEmpty();
}

QString EtapeActions::adresse() const
{
    return donne(m_adresse, inviteAdresse());
}

QString EtapeActions::nomLien() const
{
    return donne(m_nomLien, inviteNomLien());
}

QString EtapeActions::baseCible() const
{
    return m_cible->text();
}

bool EtapeActions::listeBasesAffichee() const
{
    // isVisible() is also false while the step itself is hidden, even if the list was left open.
    return m_panneauListe->isVisible();
}

void EtapeActions::preparer()
{
    Apparence::fond(this, Apparence::GrisClair);
    Apparence::couleurs(m_adresse, Qt::white, Apparence::BleuAction);
    Apparence::fond(m_barre, Apparence::BleuAction);
    Apparence::couleurs(m_nomLien, QColor(0, 0, 255), Apparence::GrisClair);
    for (EmplacementImage *e : m_emplacements)
        e->definirFond(Apparence::BleuAction);

    const QStringList noms = Base::noms();
    m_listeBases->clear();
    m_listeBases->addItems(noms);
    const QString courante = m_services.etat().baseCourante;
    // The current base is proposed if the folder still has it, with the same case; otherwise the
    // first one. value(0) gives "" on an empty list, where at(0) would be out of range.
    if (!courante.isEmpty() && noms.contains(courante, Qt::CaseSensitive))
        m_cible->setText(courante);
    else
        m_cible->setText(noms.value(0));
}

// Leaves the target base and the list's rows alone; preparer() sets those. The path strings are
// emptied through the slots' vider(), and the slots get back their resting colour until preparer()
// runs.
void EtapeActions::reinitialiser()
{
    for (EmplacementImage *e : m_emplacements) {
        e->vider();
        e->definirFond(FondCadreImage);
    }
    m_fermeture = false;
    m_interrupteur->definirImage(QStringLiteral("InterrupteurArret"));
    m_adresse->charger(inviteAdresse());
    m_adresse->setCursorPosition(0);
    m_nomLien->charger(inviteNomLien());
    m_nomLien->setCursorPosition(0);
    m_panneauListe->hide();
}

void EtapeActions::rangerListeBases()
{
    m_panneauListe->hide();
    // Must stay equal to the position given in the constructor.
    m_panneauListe->move(Twips::versPixels(1700), Twips::versPixels(3495));
}

void EtapeActions::Image34_Click()
{
    // The flag is the state and the picture follows it. A double click counts as two clicks, so
    // the flag goes false, true, false and ends where it began.
    m_fermeture = !m_fermeture;
    m_interrupteur->definirImage(m_fermeture ? QStringLiteral("Interrupteur") : QStringLiteral("InterrupteurArret"));
}

void EtapeActions::Image37_Click()
{
    if (m_panneauListe->isVisible()) {
        m_panneauListe->hide();
    } else {
        m_panneauListe->show();
        m_panneauListe->raise();
    }
}

void EtapeActions::List2_Click(int ligne)
{
    // item() returns null for a row outside the list; that ends like an empty name, with nothing
    // changed.
    const QString nom = m_listeBases->item(ligne) ? m_listeBases->item(ligne)->text() : QString();
    if (nom.isEmpty())
        return;
    // A refused password keeps the old target and leaves the list open for another choice.
    if (!VerifierMotDePasse::autorise(nom, VerifierMotDePasse::inviteEnregistrement()))
        return;
    m_cible->setText(nom);
    m_panneauListe->hide();
}

void EtapeActions::Text5_Click()
{
    if (Texte::estInvite(m_adresse->text(), inviteAdresse()))
        m_adresse->charger(QString());
}

void EtapeActions::Text7_Click()
{
    if (Texte::estInvite(m_nomLien->text(), inviteNomLien()))
        m_nomLien->charger(QString());
}

void EtapeActions::messageTemporaire(LigneTexte *boite, const QString &message, int millisecondes)
{
    const QString avant = boite->text();
    const int position = boite->cursorPosition();
    const int maximum = boite->maxLength();
    // Until the method returns, listeners to the box's signals do not see the message as typed
    // text.
    const QSignalBlocker bloque(boite);
    // Text beyond maxLength() is cut: with a limit of 50, a message of 70 characters would lose
    // its last 20.
    boite->setMaxLength(std::max(maximum, int(message.size())));
    boite->charger(message);
    Pause::laisserPasser();
    Pause::attendre(millisecondes);
    boite->charger(avant);
    boite->setMaxLength(maximum);
    // Comes last, because changing the text or the limit can move the cursor.
    boite->setCursorPosition(position);
}

bool EtapeActions::eventFilter(QObject *objet, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // Any button: the hint goes before the context menu opens.
        if (objet == m_adresse)
            Text5_Click();
        else if (objet == m_nomLien)
            Text7_Click();
        break;
    case QEvent::FocusIn:
        // With the hint selected, the first key typed replaces it; a focus gained by Tab brings no
        // click to clear it.
        if (objet == m_adresse && Texte::estInvite(m_adresse->text(), inviteAdresse()))
            m_adresse->selectAll();
        else if (objet == m_nomLien && Texte::estInvite(m_nomLien->text(), inviteNomLien()))
            m_nomLien->selectAll();
        break;
    case QEvent::MouseMove:
        if (objet == this || objet == m_libelleBase || objet == m_cible)
            m_boutonListe->imageNormale();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objet, e);
}

#include "EtapeActions.h"

#include "Base.h"
#include "BoutonImage.h"
#include "DossierMemorise.h"
#include "EmplacementImage.h"
#include "Pause.h"
#include "SaisieLimitee.h"
#include "ServicesFenetre.h"
#include "StyleAssistant.h"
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
constexpr int px(int twips)
{
    return Twips::versPixels(twips);
}

QLabel *libelle(const QString &nom, const QString &texte, QWidget *parent, const QRect &geo, double points = 14.25)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFont(StyleAssistant::dosis(points, true));
    l->setGeometry(geo);
    return l;
}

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
    setFixedSize(px(6600), px(7200));
    StyleAssistant::fond(this, StyleAssistant::grisClair);
    setMouseTracking(true);

    libelle(QStringLiteral("Label10"), QStringLiteral("Actions supplémentaires :"), this,
        QRect(px(120), px(60), px(6360), px(420)), 16);
    libelle(QStringLiteral("Label11"), QStringLiteral("Ajouter des images :"), this,
        QRect(px(120), px(1290), px(2520), px(420)));

    const std::array<EmplacementImage::Membre, 3> membres = { {
        { QStringLiteral("Picture15"), QStringLiteral("Picture11"), QStringLiteral("Label12"),
            DossierMemorise::apprentissage(), StyleAssistant::fondCadreAssistant },
        { QStringLiteral("Picture17"), QStringLiteral("Picture18"), QStringLiteral("Label19"),
            DossierMemorise::apprentissage(), StyleAssistant::fondCadreAssistant },
        { QStringLiteral("Picture23"), QStringLiteral("Picture24"), QStringLiteral("Label20"),
            DossierMemorise::apprentissage(), StyleAssistant::fondCadreAssistant },
    } };
    const std::array<int, 3> x = { 2715, 3930, 5145 };
    for (int i = 0; i < 3; ++i) {
        m_emplacements[i] = new EmplacementImage(membres[i], m_photos[i], this);
        m_emplacements[i]->move(px(x[i]), px(915));
    }

    libelle(QStringLiteral("Label13"), QStringLiteral("Ajouter une adresse internet :"), this,
        QRect(px(120), px(2280), px(6360), px(420)));
    m_barre = new QWidget(this);
    m_barre->setObjectName(QStringLiteral("Shape3"));
    m_barre->setGeometry(px(120), px(2760), px(120), px(420));
    m_adresse = new QLineEdit(this);
    m_adresse->setObjectName(QStringLiteral("Text5"));
    m_adresse->setFrame(false);
    m_adresse->setFont(StyleAssistant::dosis(14.25));
    m_adresse->setGeometry(px(240), px(2760), px(6240), px(420));
    SaisieLimitee::appliquer(m_adresse, MaxAdresse);
    m_adresse->installEventFilter(this);

    libelle(
        QStringLiteral("Label17"), QStringLiteral("Nom du lien :"), this, QRect(px(120), px(3360), px(1680), px(420)));
    m_nomLien = new QLineEdit(this);
    m_nomLien->setObjectName(QStringLiteral("Text7"));
    m_nomLien->setFrame(false);
    m_nomLien->setFont(StyleAssistant::dosis(14.25));
    m_nomLien->setGeometry(px(1800), px(3360), px(4680), px(420));
    SaisieLimitee::appliquer(m_nomLien, MaxNomLien);
    m_nomLien->installEventFilter(this);

    libelle(QStringLiteral("Label15"), QStringLiteral("Dois-je me fermer suite à cette question ?"), this,
        QRect(px(120), px(4080), px(5160), px(420)));
    m_interrupteur = new BoutonImage(
        QStringLiteral("Image34"), QStringLiteral("InterrupteurArret"), this, BoutonImage::DoubleClic::CommeClic);
    m_interrupteur->move(px(5520), px(4080));
    m_interrupteur->surClic([this] { Image34_Click(); });

    m_libelleBase
        = libelle(QStringLiteral("Label14"), QStringLiteral("Dans quelle base dois-je enregistrer cette réponse ?"),
            this, QRect(px(120), px(4740), px(6360), px(420)));
    m_libelleBase->setMouseTracking(true);
    m_libelleBase->installEventFilter(this);
    m_cible = libelle(QStringLiteral("Label16"), QString(), this, QRect(px(120), px(5220), px(5400), px(480)), 14.25);
    m_cible->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    m_cible->setMouseTracking(true);
    m_cible->installEventFilter(this);
    m_boutonListe
        = new BoutonImage(QStringLiteral("Image37"), QStringLiteral("Bas"), this, BoutonImage::DoubleClic::CommeClic);
    m_boutonListe->move(px(5700), px(5160));
    m_boutonListe->surClic([this] { Image37_Click(); });

    m_panneauListe = new QWidget(this);
    m_panneauListe->setObjectName(QStringLiteral("Picture12"));
    m_panneauListe->setGeometry(px(1700), px(3495), px(4500), px(1650));
    StyleAssistant::fond(m_panneauListe, Qt::white);
    m_listeBases = new QListWidget(m_panneauListe);
    m_listeBases->setObjectName(QStringLiteral("List2"));
    m_listeBases->setFont(StyleAssistant::dosis(12));
    m_listeBases->setGeometry(0, 0, px(4500), px(1650));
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
    return m_panneauListe->isVisible();
}

void EtapeActions::preparer()
{
    StyleAssistant::fond(this, StyleAssistant::grisClair);
    StyleAssistant::couleurs(m_adresse, Qt::white, StyleAssistant::bleuAction);
    StyleAssistant::fond(m_barre, StyleAssistant::bleuAction);
    StyleAssistant::couleurs(m_nomLien, QColor(0, 0, 255), StyleAssistant::grisClair);
    for (EmplacementImage *e : m_emplacements)
        e->definirFond(StyleAssistant::bleuAction);

    const QStringList noms = Base::noms();
    m_listeBases->clear();
    m_listeBases->addItems(noms);
    const QString courante = m_services.etat().baseCourante;
    if (!courante.isEmpty() && noms.contains(courante, Qt::CaseSensitive))
        m_cible->setText(courante);
    else
        m_cible->setText(noms.value(0));
}

void EtapeActions::reinitialiser()
{
    for (EmplacementImage *e : m_emplacements) {
        e->vider();
        e->definirFond(StyleAssistant::fondCadreAssistant);
    }
    m_fermeture = false;
    m_interrupteur->definirImage(QStringLiteral("InterrupteurArret"));
    m_adresse->setText(inviteAdresse());
    m_adresse->setCursorPosition(0);
    m_nomLien->setText(inviteNomLien());
    m_nomLien->setCursorPosition(0);
    m_panneauListe->hide();
}

void EtapeActions::rangerListeBases()
{
    m_panneauListe->hide();
    m_panneauListe->move(px(1700), px(3495));
}

void EtapeActions::Image34_Click()
{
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
    const QString nom = m_listeBases->item(ligne) ? m_listeBases->item(ligne)->text() : QString();
    if (nom.isEmpty())
        return;
    if (!VerifierMotDePasse::autorise(nom, VerifierMotDePasse::inviteEnregistrement()))
        return;
    m_cible->setText(nom);
    m_panneauListe->hide();
}

void EtapeActions::Text5_Click()
{
    if (Texte::estInvite(m_adresse->text(), inviteAdresse()))
        m_adresse->clear();
}

void EtapeActions::Text7_Click()
{
    if (Texte::estInvite(m_nomLien->text(), inviteNomLien()))
        m_nomLien->clear();
}

void EtapeActions::messageTemporaire(QLineEdit *boite, const QString &message, int millisecondes)
{
    const QString avant = boite->text();
    const int position = boite->cursorPosition();
    const int maximum = boite->maxLength();
    const QSignalBlocker bloque(boite);
    boite->setMaxLength(std::max(maximum, int(message.size())));
    boite->setText(message);
    Pause::laisserPasser();
    Pause::attendre(millisecondes);
    boite->setText(avant);
    boite->setMaxLength(maximum);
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

#include "PanneauLecteur.h"

#include "Apparence.h"
#include "CheminWindows.h"
#include "ChoisirLecteur.h"
#include "ControlesNavigateur.h"
#include "Dialogues.h"
#include "GardeBoite.h"
#include "ImagesBoutons.h"
#include "Lecteurs.h"
#include "ServicesNavigateur.h"
#include "TextesOperations.h"
#include "Twips.h"
#include "TypesLecteur.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

using C = ControlesNavigateur;

PanneauLecteur::PanneauLecteur(ServicesNavigateur &services, QWidget *fenetre)
    : QWidget(fenetre)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture30"));
    setGeometry(Twips::rect(90, 960, 2715, 375));
    C::fond(this, Qt::white);
    m_icone
        = C::image(this, QStringLiteral("Image21"), Twips::rect(105, 60, 240, 240), QStringLiteral("LecteurDisque"));
    m_libelle = C::etiquette(this, QStringLiteral("ChoixLecteurAvant"), Twips::rect(435, 45, 2175, 285));
    m_libelle->setFont(Apparence::dosis(11));
    C::couleurTexte(m_libelle, C::texteGris());
    m_libelle->setText(QStringLiteral("C:  Lecteur C"));
    m_retourC = C::image(
        fenetre, QStringLiteral("Image20"), Twips::rect(2955, 945, 450, 450), QStringLiteral("RetourLecteurC"));
    for (QLabel *l : { m_icone, m_libelle, m_retourC }) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &PanneauLecteur::Timer1_Timer);
}

void PanneauLecteur::charger(int drapeauBullesAide, const QString &dossier)
{
    m_drapeauBullesAide = drapeauBullesAide;
    // Drive C: its volume name, or "Disque dur".
    const auto c = Lecteurs::lecteur(QStringLiteral("C"));
    const QString volumeC = c && c->racineLisible ? c->nomVolume.trimmed() : QString();
    m_libelleDisqueC = QStringLiteral("C:  ") + (volumeC.isEmpty() ? QStringLiteral("Disque dur") : volumeC);
    m_libelle->setText(m_libelleDisqueC);
    definirIcone(QStringLiteral("1"));
    identifier(dossier);
    m_timer1->start();
}

void PanneauLecteur::identifier(const QString &dossier)
{
    const auto l = Lecteurs::lecteur(CheminWindows::lecteur(dossier));
    if (!l)
        return;
    m_lecteur = LecteurChoisi(*l);
    if (l->lettre == QLatin1Char('C')) {
        m_libelle->setText(m_libelleDisqueC);
        definirIcone(QStringLiteral("1"));
        return;
    }
    m_libelle->setText(TypesLecteur::libelle(*l));
    definirIcone(TypesLecteur::identifier(*l).code);
}

void PanneauLecteur::definirIcone(const QString &code)
{
    const QString cle = TypesLecteur::icone(code);
    if (cle.isEmpty())
        return; // a code the table does not know leaves the icon
    m_codeLecteur = code;
    m_icone->setPixmap(ImagesBoutons::image(cle));
    emit iconeChangee(m_icone->pixmap());
}

void PanneauLecteur::ChoixLecteurAvant_Click()
{
    if (m_services.occupe())
        return;
    ChoisirLecteur::Choix c;
    {
        GardeBoite g(m_services);
        c = ChoisirLecteur::choisir();
    }
    const EchangeLecteur::Reponse &r = c.reponse;
    // Cancelled, or an answer that names no drive: nothing changes.
    if (r.libelle.isEmpty() || !CheminWindows::estCheminWindows(r.libelle.left(2)))
        return;
    // From here on the browser works on the mount the user clicked.
    m_lecteur = c.lecteur;
    int erreur = m_lecteur.verifier();
    if (!erreur)
        erreur = m_services.changerDossier(r.libelle.left(2) + QLatin1Char('\\'));
    if (erreur) {
        // A drive gone, or whose root cannot be opened: its report, then C:,
        // with the label of C:, so that label and panes agree.
        critique(TextesOperations::rapport(erreur));
        retourC(false);
        return;
    }
    m_libelle->setText(r.libelle);
    definirIcone(r.code);
}

void PanneauLecteur::retourC(bool signaler)
{
    m_lecteur = LecteurChoisi::actuel(QStringLiteral("C:"));
    const int erreur = m_services.imposerDossier(QStringLiteral("C:\\"));
    m_libelle->setText(m_libelleDisqueC);
    definirIcone(QStringLiteral("1"));
    if (erreur && signaler)
        critique(TextesOperations::rapport(erreur));
}

void PanneauLecteur::Label19_Click()
{
    if (m_services.occupe())
        return;
    retourC(true);
}

void PanneauLecteur::Timer1_Timer()
{
    // Never while a box of the browser is open or one of its long jobs runs:
    // the folder is checked again once they are over.
    if (m_services.travailEnCours() || m_services.boiteAffichee() || m_surveillanceArretee)
        return;
    // The folder, on the very mount its drive was chosen as.
    const QString dossier = m_services.dossier();
    RacineOuverte racine;
    int erreur = m_lecteur.ouvrir(racine);
    if (!erreur)
        erreur = racine.verifierLecture(dossier, CheminWindows::Noms::Exacts);
    if (!erreur) {
        m_dossierSignale.clear();
        return;
    }
    if (dossier == m_dossierSignale)
        return; // reported already, and going back did not help
    m_dossierSignale = dossier;
    critique(TextesOperations::inaccessible(erreur));
    Label19_Click();
}

void PanneauLecteur::arreterSurveillance()
{
    m_surveillanceArretee = true;
    m_timer1->stop();
}

void PanneauLecteur::critique(const QString &texte)
{
    GardeBoite g(m_services);
    Dialogues::critique(texte);
}

bool PanneauLecteur::survol(QWidget *sous)
{
    if (sous == m_retourC) {
        m_retourC->setPixmap(ImagesBoutons::image(QStringLiteral("RetourLecteurC"), true));
        return true;
    }
    if (sous == this) {
        m_libelle->setToolTip(m_drapeauBullesAide == 1 ? QStringLiteral(" Chercher un lecteur ") : QString());
        return true;
    }
    return false;
}

void PanneauLecteur::imagesNormales()
{
    m_retourC->setPixmap(ImagesBoutons::image(QStringLiteral("RetourLecteurC")));
}

// The label, the icon and the button act on a left click released over them.
bool PanneauLecteur::eventFilter(QObject *o, QEvent *e)
{
    const ControlesNavigateur::Souris souris = ControlesNavigateur::clic(o, e);
    if (souris == ControlesNavigateur::Souris::Autre)
        return QWidget::eventFilter(o, e);
    if (souris == ControlesNavigateur::Souris::Clic) {
        if (o == m_retourC)
            Label19_Click();
        else
            ChoixLecteurAvant_Click();
    }
    return true;
}

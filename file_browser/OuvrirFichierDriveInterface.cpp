#include "OuvrirFichierDriveInterface.h"

#include "Apparence.h"
#include "CadreApercu.h"
#include "ChargeurImages.h"
#include "CheminWindows.h"
#include "ChoisirLecteur.h"
#include "Couleur.h"
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "DossierProgramme.h"
#include "DrapeauBullesAide.h"
#include "EchangeMessage.h"
#include "EchangeOuvrir.h"
#include "EffacementDossier.h"
#include "ErreursSysteme.h"
#include "FichierSysteme.h"
#include "GrilleFlex.h"
#include "ImagesBoutons.h"
#include "InformationFichier.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "LectureSon.h"
#include "MenuDossier.h"
#include "ModeleGrille.h"
#include "MotsClesRecherche.h"
#include "NomSaisi.h"
#include "OperationsFichiers.h"
#include "ParcoursDossiers.h"
#include "Pause.h"
#include "PeripheriqueMultimedia.h"
#include "ProtectionsDossier.h"
#include "RecordFile.h"
#include "ResultatsRecherche.h"
#include "Texte.h"
#include "TextesOperations.h"
#include "TextesTaille.h"
#include "Twips.h"
#include "TypesLecteur.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QWheelEvent>

#include <algorithm>

class OuvrirFichierDriveInterface::GardeBoite
{
public:
    explicit GardeBoite(int &n)
        : m_n(n)
    {
        ++m_n;
    }
    ~GardeBoite() { --m_n; }
    GardeBoite(const GardeBoite &) = delete;
    GardeBoite &operator=(const GardeBoite &) = delete;

private:
    int &m_n;
};

namespace
{
const QColor kTexteGris = QColor(QRgb(Couleur::depuisBgr(0x00808080)));

// A place of fractional twips (a fitted preview), in whole pixels; never
// smaller than one pixel.
QRect enPixels(const QRectF &twips)
{
    QRect r = Twips::versPixels(twips.toRect());
    r.setSize(r.size().expandedTo(QSize(1, 1)));
    return r;
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QRect &place)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(place);
    l->setTextFormat(Qt::PlainText);
    l->setMouseTracking(true);
    return l;
}

QLabel *image(QWidget *parent, const QString &nom, const QRect &place, const QString &cle)
{
    QLabel *l = etiquette(parent, nom, place);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(ImagesBoutons::image(cle).scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

void couleurTexte(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void fond(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// The kinds of files by their name alone, letter case ignored.
bool estImage(const QString &chemin)
{
    return InformationFichier::estImage(chemin);
}

bool estIcone(const QString &chemin)
{
    return chemin.right(4).toLower() == QLatin1String(".ico");
}

QString texteErreur(int numero)
{
    return ErreursSysteme::texte(numero) + QLatin1Char('.');
}

QFont arial(qreal points, bool gras = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

const QChar kLf(10);

QString texteAide1()
{
    return QStringLiteral("Pour ouvrir un fichier, Cliquez deux fois dessus. Pour renommer ou effacer un fichier, "
                          "maintenez le bouton gauche de la souris enfoncé dessus une seconde.");
}

QString texteAide2()
{
    return QStringLiteral("Pour créer, renommer ou effacer un dossier, procédez comme ci-dessus.");
}
} // namespace

OuvrirFichierDriveInterface::OuvrirFichierDriveInterface(QWidget *parent)
    : BoiteMessage(QStringLiteral("OuvrirFichierDriveInterface"), QColor(QRgb(Couleur::depuisBgr(0x00C0C0C0))), parent)
{
    setWindowTitle(QStringLiteral("Chercher le fichier du scanner"));
    m_peripherique = PeripheriqueMultimedia::creer(this);
    creerControles();

    // The grids are hooked before the window is first shown, so the wheel
    // scrolls them at once.
    SousClasseur::poserCrochet(m_crochetDossiers, this, m_tableau->viewport());
    SousClasseur::poserCrochet(m_crochetFichiers, this, m_tableau2->viewport());

    connect(&m_appui, &AppuiLong::appuiLong, this, &OuvrirFichierDriveInterface::bip);
    m_finBip.setSingleShot(true);
    connect(&m_finBip, &QTimer::timeout, this, [this] { m_peripherique->commande(QStringLiteral("Close")); });
    connect(m_peripherique, &PeripheriqueMultimedia::fin, m_arret, &QWidget::hide);
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &OuvrirFichierDriveInterface::Timer1_Timer);

    charger();
    m_timer1.start();
}

OuvrirFichierDriveInterface::~OuvrirFichierDriveInterface()
{
    m_timer1.stop();
    SousClasseur::oterCrochet(m_crochetDossiers);
    SousClasseur::oterCrochet(m_crochetFichiers);
}

void OuvrirFichierDriveInterface::creerControles()
{
    setFixedSize(Twips::versPixels(LargeurTwips), Twips::versPixels(HauteurTwips));
    setFont(Apparence::dosis(12));

    // The frame pictures of the shared box frame, at this window's places.
    m_deplacement->setObjectName(QStringLiteral("Image9"));
    m_deplacement->setGeometry(Twips::rect(5355, 105, 600, 600));
    m_fermer->setObjectName(QStringLiteral("Image11"));
    m_fermer->setGeometry(Twips::rect(6030, 105, 600, 600));
    m_aide = image(this, QStringLiteral("Image12"), Twips::rect(4665, 105, 600, 600), QStringLiteral("Aide"));

    m_titre = etiquette(this, QStringLiteral("Label8"), Twips::rect(7005, 240, 4000, 300));
    m_titre->hide(); // beyond the visible width; the frame shows the title

    m_boiteLecteur = new QWidget(this);
    m_boiteLecteur->setObjectName(QStringLiteral("Picture30"));
    m_boiteLecteur->setGeometry(Twips::rect(90, 960, 2715, 375));
    fond(m_boiteLecteur, Qt::white);
    m_iconeLecteur = image(
        m_boiteLecteur, QStringLiteral("Image21"), Twips::rect(105, 60, 240, 240), QStringLiteral("LecteurDisque"));
    m_libelleLecteur = etiquette(m_boiteLecteur, QStringLiteral("ChoixLecteurAvant"), Twips::rect(435, 45, 2175, 285));
    m_libelleLecteur->setFont(Apparence::dosis(11));
    couleurTexte(m_libelleLecteur, kTexteGris);
    m_libelleLecteur->setText(QStringLiteral("C:  Lecteur C"));
    m_retourC
        = image(this, QStringLiteral("Image20"), Twips::rect(2955, 945, 450, 450), QStringLiteral("RetourLecteurC"));

    m_tableau = new GrilleFlex(QStringLiteral("Tableau"), this);
    m_tableau->setGeometry(Twips::rect(150, 1575, 3180, 3480));
    m_modeleDossiers = new ModeleGrille(ModeleGrille::Genre::Dossiers, this);
    m_tableau->setModel(m_modeleDossiers);
    m_tableau->setFont(Apparence::dosisLegere(12));
    m_tableau->definirHauteurs(Twips::versPixels(350), Twips::versPixels(270));
    m_tableau->definirCouleurs(Qt::white, kTexteGris, Qt::white);
    m_tableau->setColumnWidth(0, Twips::versPixels(350));
    m_tableau->setColumnWidth(1, Twips::versPixels(2500));

    // The path bar over the top of the folder grid.
    m_barre = new QWidget(this);
    m_barre->setObjectName(QStringLiteral("Picture1"));
    m_barre->setGeometry(Twips::rect(150, 1515, 2805, 330));
    fond(m_barre, Qt::white);
    m_haut = image(m_barre, QStringLiteral("Image2"), Twips::rect(45, 15, 240, 210), QStringLiteral("DossierParent"));
    m_boiteIcone = new QWidget(m_barre);
    m_boiteIcone->setObjectName(QStringLiteral("Picture8"));
    m_boiteIcone->setGeometry(Twips::rect(45, 0, 240, 300));
    m_iconeBarre
        = image(m_boiteIcone, QStringLiteral("Image4"), Twips::rect(0, 15, 240, 240), QStringLiteral("LecteurDisque"));
    m_boiteIcone->hide();
    m_repEnCours = etiquette(m_barre, QStringLiteral("RepEnCours"), Twips::rect(375, 0, 2040, 285));
    m_repEnCours->setFont(Apparence::dosis(11));
    couleurTexte(m_repEnCours, kTexteGris);
    m_repEnCours->setCursor(Qt::PointingHandCursor);
    auto *ligne = new QWidget(m_barre);
    ligne->setObjectName(QStringLiteral("Line1"));
    ligne->setGeometry(Twips::rect(75, 300, 2730, 15));
    fond(ligne, QColor(QRgb(Couleur::depuisBgr(0x00C0C0C0))));
    auto *boiteMenu = new QWidget(m_barre);
    boiteMenu->setObjectName(QStringLiteral("Picture18"));
    boiteMenu->setGeometry(Twips::rect(2445, 0, 375, 300));
    m_menuDossier
        = image(boiteMenu, QStringLiteral("Image18"), Twips::rect(120, 15, 240, 240), QStringLiteral("MenuDossier"));

    // The preview area.
    m_apercu = etiquette(this, QStringLiteral("Picture2"), Twips::rect(3570, 990, 3030, 3690));
    fond(m_apercu, QColor(QRgb(Couleur::depuisBgr(0x00E0E0E0))));
    m_apercu->setScaledContents(true);
    m_apercu->hide();
    m_notice = etiquette(this, QStringLiteral("Label2"), Twips::rect(3915, 1695, 2220, 705));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    couleurTexte(m_notice, kTexteGris);
    m_notice->hide();
    m_taille = etiquette(this, QStringLiteral("Label5"), Twips::rect(4050, 4755, 2500, 300));
    m_taille->setFont(Apparence::dosis(10));
    couleurTexte(m_taille, kTexteGris);
    m_taille->hide();
    m_audio = image(this, QStringLiteral("Audio"), Twips::rect(4020, 1770, 480, 480), QStringLiteral("IconeSon"));
    m_midi = image(this, QStringLiteral("Midi"), Twips::rect(4020, 1770, 480, 480), QStringLiteral("IconeMidi"));
    m_video = image(this, QString::fromUtf8("Vidéo"), Twips::rect(4095, 1830, 330, 330), QStringLiteral("IconeVideo"));
    for (QLabel *b : { m_audio, m_midi, m_video })
        b->hide();
    m_arret = etiquette(this, QString::fromUtf8("Arrêt"), Twips::rect(7005, 5205, 700, 200));
    m_arret->setText(QString::fromUtf8("< Arrêt >"));
    m_arret->hide();

    m_patientez = etiquette(this, QStringLiteral("Label13"), Twips::rect(2940, 6180, 1500, 300));
    m_patientez->setText(QStringLiteral("Patientez..."));
    couleurTexte(m_patientez, kTexteGris);

    m_tableau2 = new GrilleFlex(QStringLiteral("Tableau2"), this);
    m_tableau2->setGeometry(Twips::rect(150, 5385, 6330, 3420));
    m_modeleFichiers = new ModeleGrille(ModeleGrille::Genre::Fichiers, this);
    m_tableau2->setModel(m_modeleFichiers);
    m_tableau2->setFont(Apparence::dosisLegere(12));
    m_tableau2->definirHauteurs(Twips::versPixels(350), Twips::versPixels(300));
    m_tableau2->definirCouleurs(Apparence::GrisClair, kTexteGris, Apparence::GrisClair);
    m_tableau2->setColumnWidth(0, Twips::versPixels(350));
    m_tableau2->setColumnWidth(1, Twips::versPixels(5150));

    m_ligneFichiers = new QWidget(this);
    m_ligneFichiers->setObjectName(QStringLiteral("Picture3"));
    m_ligneFichiers->setGeometry(Twips::rect(210, 5370, 5880, 300));
    fond(m_ligneFichiers, Apparence::GrisClair);
    m_nbFichiers = etiquette(m_ligneFichiers, QStringLiteral("NbFichiers"), QRect(0, 0, 392, 20));
    m_nbFichiers->setFont(Apparence::dosis(10));
    couleurTexte(m_nbFichiers, kTexteGris);

    m_panneauAide = new QWidget(this);
    m_panneauAide->setObjectName(QStringLiteral("Picture4"));
    m_panneauAide->setGeometry(Twips::rect(3060, 765, 3615, 2895));
    fond(m_panneauAide, QColor(QRgb(Couleur::depuisBgr(0x00E0E0E0))));
    for (const auto &[nom, texte, y, h] : { std::tuple(QStringLiteral("Label1"), texteAide1(), 150, 1500),
             std::tuple(QStringLiteral("Label12"), texteAide2(), 1800, 900) }) {
        QLabel *l = etiquette(m_panneauAide, nom, Twips::rect(150, y, 3315, h));
        l->setWordWrap(true);
        l->setFont(Apparence::dosis(11));
        couleurTexte(l, QColor(QRgb(Couleur::depuisBgr(0x00404040))));
        l->setText(texte);
    }
    m_panneauAide->hide();

    // Beyond the visible width: the stop picture of the long jobs and the
    // search assistant's button.
    m_arretImage = image(this, QStringLiteral("Arret"), Twips::rect(7650, 4965, 330, 330), QStringLiteral("Arret"));
    m_arretImage->hide();
    m_assistant
        = image(this, QStringLiteral("Image24"), Twips::rect(7125, 270, 240, 240), QStringLiteral("RechercheFichiers"));
    m_assistant->hide();
    creerPanneauRecherche();

    // What takes a click, with the hand pointer.
    for (QWidget *w :
        std::initializer_list<QWidget *> { m_retourC, m_libelleLecteur, m_iconeLecteur, m_haut, m_menuDossier, m_apercu,
            m_audio, m_midi, m_video, m_arret, m_arretImage, m_assistant, m_ok, m_stopRecherche, m_fermerRecherche })
        w->setCursor(Qt::PointingHandCursor);

    m_barre->raise();
    m_ligneFichiers->raise();
    m_recherche->raise();
    m_panneauAide->raise();

    connect(m_tableau, &GrilleFlex::sourisEnfoncee, this, &OuvrirFichierDriveInterface::Tableau_MouseDown);
    connect(m_tableau, &GrilleFlex::sourisRelachee, this, &OuvrirFichierDriveInterface::Tableau_MouseUp);
    connect(m_tableau, &GrilleFlex::sourisDeplacee, this, &OuvrirFichierDriveInterface::Tableau_MouseMove);
    connect(m_tableau2, &GrilleFlex::celluleEntree, this, &OuvrirFichierDriveInterface::Tableau2_EnterCell);
    connect(m_tableau2, &GrilleFlex::sourisEnfoncee, this, &OuvrirFichierDriveInterface::Tableau2_MouseDown);
    connect(m_tableau2, &GrilleFlex::sourisRelachee, this, &OuvrirFichierDriveInterface::Tableau2_MouseUp);
    connect(m_tableau2, &GrilleFlex::sourisDeplacee, this, &OuvrirFichierDriveInterface::Tableau2_MouseMove);
    connect(m_tableau2, &GrilleFlex::doubleClic, this, &OuvrirFichierDriveInterface::Tableau2_DblClick);
}

// The search assistant's panel. The design puts it beyond the visible
// width, where its hits could never be seen nor clicked: it shows over the
// lower part of the window instead.
void OuvrirFichierDriveInterface::creerPanneauRecherche()
{
    m_recherche = new QWidget(this);
    m_recherche->setObjectName(QStringLiteral("Picture11"));
    m_recherche->setGeometry(Twips::rect(30, 3405, 6675, 5550));
    fond(m_recherche, Apparence::GrisClair);
    QWidget *p = m_recherche;

    m_invite = etiquette(p, QStringLiteral("Label6"), Twips::rect(150, 90, 5955, 540));
    m_invite->setWordWrap(true);
    m_invite->setFont(arial(6.75, true));
    m_invite->setText(QStringLiteral("Pour rechercher votre application, tapez un ou plusieurs mots clés contenu "
                                     "dans le nom du logiciel :"));
    m_fermerRecherche = image(p, QStringLiteral("Command3"), Twips::rect(6240, 60, 300, 300), QStringLiteral("Fermer"));

    m_text4 = new QLineEdit(p);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setGeometry(Twips::rect(150, 690, 4305, 375));
    m_text4->setMaxLength(30);
    m_text4->setFont(arial(8.25, true));
    m_ok = etiquette(p, QStringLiteral("Command2"), Twips::rect(4590, 690, 750, 375));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setAlignment(Qt::AlignCenter);
    m_ok->setFont(arial(8.25, true));
    fond(m_ok, Qt::white);
    m_stopRecherche = image(p, QStringLiteral("Image10"), Twips::rect(5475, 705, 345, 345), QStringLiteral("Arret"));
    m_stopRecherche->hide();

    QLabel *echec = etiquette(p, QStringLiteral("Label11"), Twips::rect(150, 1170, 2250, 300));
    echec->setFont(arial(8.25));
    echec->setText(QString::fromUtf8("Recherche en cas d'échec :"));
    m_parDefaut = new QRadioButton(QStringLiteral("Par défaut"), p);
    m_parDefaut->setObjectName(QStringLiteral("Option3"));
    m_parDefaut->setGeometry(Twips::rect(2430, 1140, 1450, 330));
    m_niveau1 = new QRadioButton(QStringLiteral("Niveau 1"), p);
    m_niveau1->setObjectName(QStringLiteral("Option1"));
    m_niveau1->setGeometry(Twips::rect(3930, 1140, 1200, 330));
    m_niveau2 = new QRadioButton(QStringLiteral("Niveau 2"), p);
    m_niveau2->setObjectName(QStringLiteral("Option2"));
    m_niveau2->setGeometry(Twips::rect(5190, 1140, 1200, 330));
    auto *niveaux = new QButtonGroup(p);
    for (QRadioButton *b : { m_parDefaut, m_niveau1, m_niveau2 }) {
        b->setFont(arial(8.25));
        niveaux->addButton(b);
    }
    m_parDefaut->setChecked(true);
    m_disqueEntier = new QCheckBox(QStringLiteral("Rechercher sur l'ensemble du disque dur"), p);
    m_disqueEntier->setObjectName(QStringLiteral("Check1"));
    m_disqueEntier->setGeometry(Twips::rect(150, 1500, 5000, 330));
    m_disqueEntier->setFont(arial(8.25));

    m_etat = etiquette(p, QStringLiteral("Label10"), Twips::rect(150, 1905, 3900, 300));
    m_etat->setFont(arial(8.25, true));
    m_etat->setText(QStringLiteral("Recherche..."));
    m_etat->hide();
    m_nombre = etiquette(p, QStringLiteral("Label155"), Twips::rect(4500, 1905, 900, 300));
    m_nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nombre->setFont(arial(8.25));
    m_nombre->setText(QStringLiteral("0"));
    m_nombre->hide();
    m_nom = etiquette(p, QStringLiteral("Label144"), Twips::rect(5460, 1905, 1050, 300));
    m_nom->setFont(arial(8.25));
    m_nom->setText(QStringLiteral("fichiers"));
    m_nom->hide();

    m_ligne2 = new QWidget(p);
    m_ligne2->setObjectName(QStringLiteral("Line2"));
    m_ligne2->setGeometry(Twips::rect(150, 2235, 6375, 15));
    m_ligne3 = new QWidget(p);
    m_ligne3->setObjectName(QStringLiteral("Line3"));
    m_ligne3->setGeometry(Twips::rect(150, 5070, 6375, 15));
    for (QWidget *l : { m_ligne2, m_ligne3 }) {
        fond(l, QColor(QRgb(Couleur::depuisBgr(0x00808080))));
        l->hide();
    }

    QLabel *patientez = etiquette(p, QStringLiteral("Label9"), Twips::rect(2550, 3450, 1575, 300));
    patientez->setFont(arial(8.25, true));
    patientez->setAlignment(Qt::AlignCenter);
    patientez->setText(QStringLiteral("Patientez..."));
    m_dossierExamine = etiquette(p, QStringLiteral("Label36"), Twips::rect(150, 4770, 6375, 270));
    m_dossierExamine->setFont(arial(6.75));
    m_dossierExamine->setText(QStringLiteral("Dossiers..."));
    couleurTexte(m_dossierExamine, kTexteGris);
    m_dossierExamine->hide();

    m_tableauRecherche = new GrilleFlex(QStringLiteral("TableauRecherche"), p);
    m_tableauRecherche->setGeometry(Twips::rect(150, 2265, 6375, 2790));
    m_modeleRecherche = new ModeleGrille(ModeleGrille::Genre::Resultats, this);
    m_tableauRecherche->setModel(m_modeleRecherche);
    m_tableauRecherche->setFont(arial(8.25));
    m_tableauRecherche->definirHauteurs(Twips::versPixels(300), Twips::versPixels(240));
    m_tableauRecherche->definirCouleurs(Qt::white, Qt::black, Qt::white);
    m_tableauRecherche->setColumnWidth(0, Twips::versPixels(350));
    m_tableauRecherche->setColumnWidth(1, Twips::versPixels(5000));

    QLabel *cliquez = etiquette(p, QStringLiteral("Label7"), Twips::rect(150, 5145, 6375, 300));
    cliquez->setFont(arial(8.25));
    cliquez->setText(QStringLiteral("Cliquez sur le fichier pour l'ouvrir"));
    couleurTexte(cliquez, kTexteGris);

    m_recherche->hide();
    connect(m_tableauRecherche, &GrilleFlex::sourisRelachee, this, [this](Qt::MouseButton, const QPoint &point) {
        if (m_tableauRecherche->ligneA(point) != 0)
            TableauRecherche_Click();
    });
}

void OuvrirFichierDriveInterface::dessinerFond()
{
    QPixmap pm(size());
    pm.fill(QColor(QRgb(Couleur::depuisBgr(0x00C0C0C0))));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cadre = QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(226, 229, 233));
    degrade.setColorAt(0.12, QColor(238, 240, 243));
    degrade.setColorAt(1, QColor(230, 232, 235));
    p.setPen(QPen(QColor(150, 155, 162), 1));
    p.setBrush(degrade);
    p.drawRoundedRect(cadre, 8, 8);
    // The title band with the mode's title.
    p.setPen(QColor(70, 74, 84));
    p.setFont(Apparence::dosis(14, true));
    p.drawText(QRect(14, 4, 290, 48), Qt::AlignLeft | Qt::AlignVCenter, m_mode.titre);
    p.setPen(QPen(QColor(200, 204, 210), 1));
    p.drawLine(QPointF(10, 56.5), QPointF(width() - 10, 56.5));
    // The preview's frame, and the file pane's ground.
    p.setPen(QPen(QColor(214, 216, 220), 1));
    p.setBrush(QColor(246, 246, 247));
    p.drawRoundedRect(QRectF(Twips::rect(3570, 990, 3030, 3690)).adjusted(-3.5, -3.5, 3.5, 3.5), 5, 5);
    p.setBrush(Apparence::GrisClair);
    p.drawRoundedRect(QRectF(Twips::rect(150, 5370, 6330, 3435)).adjusted(-3.5, -3.5, 3.5, 3.5), 5, 5);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(Twips::rect(150, 1515, 3180, 3540)).adjusted(-3.5, -3.5, 3.5, 3.5), 5, 5);
    m_fond = pm;
    update();
}

// The load: the request, the mode, the drive label and the first panes.
void OuvrirFichierDriveInterface::charger()
{
    m_rechercheProposee = false;
    m_drapeauBullesAide = int(DrapeauBullesAide::lire(RecordFile::Mode::ReadOnly));

    const EchangeOuvrir::Requete requete = EchangeOuvrir::lireRequete();
    m_mode = ModesOuvrir::mode(requete.filtre);
    m_titre->setText(m_mode.titre);
    // The search assistant's button lies beyond the visible width, in every mode.
    m_assistant->show();
    if (!m_mode.executable)
        m_invite->setText(QStringLiteral("Pour rechercher votre fichier, tapez un ou plusieurs mots clés contenu "
                                         "dans celui-ci :"));
    dessinerFond();

    // Drive C: its volume name, or "Disque dur".
    const auto c = Lecteurs::lecteur(QStringLiteral("C"));
    const QString volumeC = c && c->racineLisible ? c->nomVolume.trimmed() : QString();
    m_libelleDisqueC = QStringLiteral("C:  ") + (volumeC.isEmpty() ? QStringLiteral("Disque dur") : volumeC);
    m_libelleLecteur->setText(m_libelleDisqueC);
    definirIcone(QStringLiteral("1"));

    // The start folder: the request's, else the root of the program folder's
    // drive; the label names the drive of the folder shown.
    QString depart;
    if (m_mode.executable)
        depart = QStringLiteral("C:\\Program Files");
    else
        depart = CheminWindows::normaliser(requete.dossierDepart);
    const QString racine = CheminWindows::depuisNatif(DossierProgramme::chemin()).left(3);
    if (depart.isEmpty() || changerDossier(depart) != 0) {
        if (racine.isEmpty() || changerDossier(racine) != 0) {
            if (changerDossier(QStringLiteral("C:\\")) != 0)
                m_dossier = QStringLiteral("C:\\");
        }
    }
    identifierLecteur(m_dossier);
}

void OuvrirFichierDriveInterface::identifierLecteur(const QString &dossier)
{
    const auto l = Lecteurs::lecteur(CheminWindows::lecteur(dossier));
    if (!l)
        return;
    m_lecteur = LecteurChoisi(*l);
    if (l->lettre == QLatin1Char('C')) {
        m_libelleLecteur->setText(m_libelleDisqueC);
        definirIcone(QStringLiteral("1"));
        return;
    }
    m_libelleLecteur->setText(TypesLecteur::libelle(*l));
    definirIcone(TypesLecteur::identifier(*l).code);
}

void OuvrirFichierDriveInterface::definirIcone(const QString &code)
{
    const QString cle = TypesLecteur::icone(code);
    if (cle.isEmpty())
        return; // a code the table does not know leaves the icon
    m_codeLecteur = code;
    m_iconeLecteur->setPixmap(ImagesBoutons::image(cle));
    m_iconeBarre->setPixmap(ImagesBoutons::image(cle));
}

int OuvrirFichierDriveInterface::changerDossier(const QString &dossier)
{
    const QString d = CheminWindows::normaliser(dossier);
    if (d.isEmpty())
        return ErreursSysteme::CheminIntrouvable;

    // "Patientez..." shows under the file grid while a large folder is read.
    const bool visible = isVisible() && m_tableau2->isVisible();
    if (visible) {
        m_tableau2->hide();
        repaint();
    }
    QStringList dossiers;
    QStringList fichiers;
    const int erreur = OperationsFichiers::lireDossier(d, m_mode.motifs, &dossiers, &fichiers);
    if (erreur) {
        if (visible)
            m_tableau2->show();
        return erreur;
    }
    // A name whose path the answer could not carry is not listed.
    const auto tropLong
        = [&](const QString &nom) { return CheminWindows::joindre(d, nom).size() > CheminWindows::LongueurMax; };
    dossiers.removeIf(tropLong);
    fichiers.removeIf(tropLong);

    if (d != m_dossier) {
        // The preview of the former folder disappears.
        cacherApercu();
        m_dossier = d;
    }

    m_tableau->hide();
    m_nbFichiers->hide();
    m_modeleDossiers->remplir(dossiers);
    m_tableau->show();

    const bool racine = CheminWindows::estRacine(m_dossier);
    m_haut->setVisible(!racine);
    m_boiteIcone->setVisible(racine);
    m_repEnCours->setText(
        racine ? m_dossier.toUpper() : ModeleGrille::nomAffiche(CheminWindows::dernierComposant(m_dossier)));
    m_iconeBarre->setPixmap(m_iconeLecteur->pixmap());

    m_tableau2->hide();
    m_modeleFichiers->remplir(fichiers);
    // The total size only when "Système.osc" names a system that shows it.
    const bool avecTaille = FichierSysteme::avecTailleTotale();
    qint64 total = 0;
    if (avecTaille) {
        const QString natif = CheminWindows::versNatif(m_dossier);
        for (const QString &f : std::as_const(fichiers))
            total += std::max<qint64>(0, QFileInfo(natif + QLatin1Char('/') + f).size());
    }
    m_nbFichiers->setText(TextesTaille::nombreFichiers(fichiers.size(), total, avecTaille));
    m_nbFichiers->adjustSize();
    m_nbFichiers->show();
    m_tableau2->show();
    return 0;
}

int OuvrirFichierDriveInterface::Formate_Click()
{
    const int erreur = changerDossier(m_dossier);
    if (erreur) {
        m_modeleDossiers->vider();
        m_modeleFichiers->vider();
        m_nbFichiers->hide();
    }
    return erreur;
}

bool OuvrirFichierDriveInterface::occupe()
{
    if (m_travailEnCours)
        m_demandeArret = true;
    return m_travailEnCours;
}

void OuvrirFichierDriveInterface::cacherBoutonsMedia()
{
    m_audio->hide();
    m_video->hide();
    m_midi->hide();
}

void OuvrirFichierDriveInterface::cacherApercu()
{
    cacherBoutonsMedia();
    m_taille->hide();
    m_apercu->hide();
    m_notice->hide();
}

void OuvrirFichierDriveInterface::echecOuverture(int erreur)
{
    if (erreur == ErreursSysteme::AutorisationObjetRefusee) {
        {
            GardeBoite g(m_boitesOuvertes);
            Dialogues::critique(QStringLiteral("Vous n'avez pas la permission d'utiliser ce dossier."));
        }
        Formate_Click();
        return;
    }
    {
        GardeBoite g(m_boitesOuvertes);
        Dialogues::critique(erreur == ErreursSysteme::PeripheriqueNonDisponible
                ? QStringLiteral("Le périphérique n'est plus disponible.")
                : texteErreur(erreur));
    }
    Label19_Click();
}

void OuvrirFichierDriveInterface::retourC(bool signaler)
{
    m_lecteur = LecteurChoisi::actuel(QStringLiteral("C:"));
    const int erreur = changerDossier(QStringLiteral("C:\\"));
    m_libelleLecteur->setText(m_libelleDisqueC);
    definirIcone(QStringLiteral("1"));
    if (!erreur)
        return;
    m_dossier = QStringLiteral("C:\\");
    m_modeleDossiers->vider();
    m_modeleFichiers->vider();
    m_nbFichiers->hide();
    if (signaler) {
        GardeBoite g(m_boitesOuvertes);
        Dialogues::critique(texteErreur(erreur));
    }
}

void OuvrirFichierDriveInterface::Label19_Click()
{
    if (occupe())
        return;
    retourC(true);
}

void OuvrirFichierDriveInterface::Timer1_Timer()
{
    // Never while a box of the browser is open or one of its long jobs runs:
    // the folder is checked again once they are over.
    if (m_travailEnCours || m_boitesOuvertes > 0 || m_reponseEcrite)
        return;
    // The folder, on the very mount its drive was chosen as.
    RacineOuverte racine;
    int erreur = m_lecteur.ouvrir(racine);
    if (!erreur)
        erreur = OperationsFichiers::lireDossier(racine.natif(m_dossier), QString(), nullptr, nullptr);
    if (!erreur) {
        m_dossierSignale.clear();
        return;
    }
    if (m_dossier == m_dossierSignale)
        return; // reported already, and going back did not help
    m_dossierSignale = m_dossier;
    {
        GardeBoite g(m_boitesOuvertes);
        Dialogues::critique(
            erreur == ErreursSysteme::PeripheriqueNonDisponible ? TextesOperations::perdu() : texteErreur(erreur));
    }
    Label19_Click();
}

void OuvrirFichierDriveInterface::ChoixLecteurAvant_Click()
{
    if (occupe())
        return;
    ChoisirLecteur::Choix c;
    {
        GardeBoite g(m_boitesOuvertes);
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
        erreur = changerDossier(r.libelle.left(2) + QLatin1Char('\\'));
    if (erreur) {
        // A drive gone, or whose root cannot be opened: its report, then C:,
        // with the label of C:, so that label and panes agree.
        {
            GardeBoite g(m_boitesOuvertes);
            Dialogues::critique(texteErreur(erreur));
        }
        retourC(false);
        return;
    }
    m_libelleLecteur->setText(r.libelle);
    definirIcone(r.code);
    m_iconeBarre->setPixmap(m_iconeLecteur->pixmap());
}

void OuvrirFichierDriveInterface::Image2_Click()
{
    if (occupe())
        return;
    if (CheminWindows::estRacine(m_dossier)) {
        if (!lecteurOptique())
            Label14_Click();
        return;
    }
    const int erreur = changerDossier(CheminWindows::parent(m_dossier));
    if (erreur)
        echecOuverture(erreur);
}

void OuvrirFichierDriveInterface::Image18_Click()
{
    if (lecteurOptique())
        return;
    if (occupe())
        return;
    if (MenuDossier::estRacineC(m_dossier)) {
        Label14_Click();
        return;
    }
    menuDossier();
}

void OuvrirFichierDriveInterface::menuDossier()
{
    int numero = 0;
    {
        GardeBoite g(m_boitesOuvertes);
        numero = Dialogues::choix(MenuDossier::choix(m_dossier), MenuDossier::intitule());
    }
    switch (MenuDossier::action(m_dossier, numero)) {
    case MenuDossier::Action::Aucune:
        m_tableau2->setFocus();
        break;
    case MenuDossier::Action::Creer:
        Label14_Click();
        break;
    case MenuDossier::Action::Renommer:
        Label15_Click();
        break;
    case MenuDossier::Action::Effacer:
    case MenuDossier::Action::EffacerLecteur:
        Label16_Click();
        break;
    }
}

void OuvrirFichierDriveInterface::critique(const QString &texte)
{
    GardeBoite g(m_boitesOuvertes);
    Dialogues::critique(texte);
}

bool OuvrirFichierDriveInterface::pomper()
{
    Pause::laisserPasser();
    return m_demandeArret;
}

bool OuvrirFichierDriveInterface::ouvrirLecteur(RacineOuverte &racine)
{
    if (m_lecteur.ouvrir(racine) == 0)
        return true;
    critique(TextesOperations::perdu());
    Label19_Click();
    return false;
}

void OuvrirFichierDriveInterface::echecOperation(int erreur, const QString &texte)
{
    critique(texte);
    if (erreur == ErreursSysteme::PeripheriqueNonDisponible)
        Label19_Click();
}

bool OuvrirFichierDriveInterface::cibleChangee(const QString &cible, bool dossier, const QString &natif)
{
    // The folder shown may have moved (the watchdog, a drive pulled) or the
    // target vanished while the box was open: nothing is done then.
    if (m_dossier != cible) {
        critique(QString::fromUtf8("Le répertoire affiché a changé : l'opération n'a pas été faite."));
        return true;
    }
    const bool present = !natif.isEmpty()
        && (dossier ? OperationsFichiers::estDossier(natif)
                    : (OperationsFichiers::existe(natif) && !OperationsFichiers::estDossier(natif)));
    if (!present) {
        critique(dossier ? QString::fromUtf8("Ce répertoire n'est plus disponible : l'opération n'a pas été faite.")
                         : QString::fromUtf8("Ce fichier n'est plus disponible : l'opération n'a pas été faite."));
        if (Formate_Click() != 0)
            Label19_Click();
        return true;
    }
    return false;
}

// Creation of a subfolder of the current folder.
void OuvrirFichierDriveInterface::Label14_Click()
{
    if (occupe())
        return;
    const QString dossier = m_dossier;
    const QString montre = CheminWindows::estRacine(dossier) ? dossier.left(2) + QLatin1Char('\\')
                                                             : CheminWindows::dernierComposant(dossier).trimmed();
    QString saisi;
    bool valide = false;
    {
        GardeBoite g(m_boitesOuvertes);
        valide = Dialogues::validation(
            QStringLiteral("040Quel sous-répertoire souhaitez-vous créer dans le répertoire suivant : ") + kLf + kLf
                + QStringLiteral("[ ") + montre + QStringLiteral(" ]"),
            saisi);
    }
    const QString nom = saisi.trimmed();
    if (!valide || nom.isEmpty())
        return;
    // The drive as it was chosen, held open until the folder is made.
    RacineOuverte racine;
    if (!ouvrirLecteur(racine) || cibleChangee(dossier, true, racine.natif(dossier)))
        return;
    const QString nouveau = CheminWindows::joindre(dossier, nom);
    // A typed name never leads elsewhere: no separator, no "..", nothing Windows refuses.
    if (!NomSaisi::valide(nom) || nouveau.size() > CheminWindows::LongueurMax) {
        critique(TextesOperations::nomDossierIncorrect());
        return;
    }
    const int erreur = OperationsFichiers::creerDossier(racine.natif(nouveau));
    if (erreur) {
        echecOperation(erreur, TextesOperations::creationDossier(erreur));
        return;
    }
    if (Formate_Click() != 0)
        Label19_Click();
}

// Renaming of the current folder.
void OuvrirFichierDriveInterface::Label15_Click()
{
    if (occupe())
        return;
    const QString dossier = m_dossier;
    if (CheminWindows::estRacine(dossier))
        return;
    const QString nom = CheminWindows::dernierComposant(dossier).trimmed();
    QString refus = ProtectionsDossier::refusRenommage(dossier);
    if (!refus.isEmpty()) {
        critique(refus);
        return;
    }
    QString saisi;
    bool valide = false;
    {
        GardeBoite g(m_boitesOuvertes);
        valide = Dialogues::validation(QStringLiteral("050L'ancien nom de répertoire est :") + kLf + kLf
                + QStringLiteral("[ ") + nom + QStringLiteral(" ]") + kLf + kLf
                + QStringLiteral("Tapez le nouveau nom du répertoire :"),
            saisi, QStringLiteral("Titre->") + nom);
        EchangeMessage::effacerTexteSaisi();
    }
    if (!valide || saisi.isEmpty())
        return;
    if (saisi.compare(nom, Qt::CaseInsensitive) == 0) {
        critique(TextesOperations::identiques());
        return;
    }
    RacineOuverte racine;
    if (!ouvrirLecteur(racine) || cibleChangee(dossier, true, racine.natif(dossier)))
        return;
    const QString nouveau = CheminWindows::joindre(CheminWindows::parent(dossier), saisi);
    if (!NomSaisi::valide(saisi) || nouveau.size() > CheminWindows::LongueurMax) {
        critique(TextesOperations::renommageDossier(ErreursSysteme::NomFichierIncorrect));
        return;
    }
    refus = ProtectionsDossier::refusRenommage(dossier);
    if (!refus.isEmpty()) {
        critique(refus);
        return;
    }
    const int erreur = OperationsFichiers::renommer(racine.natif(dossier), racine.natif(nouveau));
    if (erreur) {
        echecOperation(erreur, TextesOperations::renommageDossier(erreur));
        return;
    }
    if (changerDossier(nouveau) != 0)
        Label19_Click();
}

// Deletion of the current folder, or at a drive root of the drive's content.
void OuvrirFichierDriveInterface::Label16_Click()
{
    if (occupe())
        return;
    const QString cible = m_dossier;
    // A drive gone since it was chosen is said as such, not refused as another kind of drive.
    if (RacineOuverte avant; !ouvrirLecteur(avant))
        return;
    QString refus = ProtectionsDossier::refusEffacement(cible);
    if (!refus.isEmpty()) {
        critique(refus);
        return;
    }
    bool oui = false;
    {
        GardeBoite g(m_boitesOuvertes);
        oui = Dialogues::questionOui(EffacementDossier::question(cible));
    }
    if (!oui)
        return;
    // The target as it was asked about, on the mount it was chosen on, tested
    // again now that the box is closed; that mount stays held until the end.
    RacineOuverte racine;
    if (!ouvrirLecteur(racine) || cibleChangee(cible, true, racine.natif(cible)))
        return;
    refus = ProtectionsDossier::refusEffacement(cible);
    if (!refus.isEmpty()) {
        critique(refus);
        return;
    }

    m_travailEnCours = true;
    m_demandeArret = false;
    m_arretImage->show();
    m_tableau2->hide(); // "Patientez..." shows in its place
    Pause::laisserPasser();
    const EffacementDossier::Resultat r = EffacementDossier::effacer(racine, cible, [this] { return pomper(); });

    // The browser shows the parent folder (the root for a drive), whether the
    // target is gone or not.
    m_travailEnCours = false;
    m_demandeArret = false;
    m_arretImage->hide();
    const QString suivant = CheminWindows::estRacine(cible) ? cible : CheminWindows::parent(cible);
    if (changerDossier(suivant) != 0)
        retourC(false);
    m_tableau2->show();
    if (const QString fin = EffacementDossier::texteFin(r); !fin.isEmpty())
        critique(fin);
}

void OuvrirFichierDriveInterface::Arret_Click()
{
    m_demandeArret = true;
    Pause::laisserPasser();
}

// The file menu of a long press on a file.
void OuvrirFichierDriveInterface::MenuFichier()
{
    const QString nom = m_tableau2->texteCourant();
    int numero = 0;
    {
        GardeBoite g(m_boitesOuvertes);
        numero = Dialogues::choix({ QStringLiteral("Renommer ce fichier"), QStringLiteral("Effacer ce fichier"),
                                      QStringLiteral("Vous informer sur ce fichier") },
            QStringLiteral("Vous souhaitez :"));
    }
    switch (numero) {
    case 1:
        Label17_Click();
        break;
    case 2:
        Label18_Click();
        break;
    case 3: {
        const QString natif = CheminWindows::versNatif(CheminWindows::joindre(m_dossier, nom));
        const QString texte = InformationFichier::texte(nom, InformationFichier::lire(nom, natif));
        GardeBoite g(m_boitesOuvertes);
        Dialogues::information(texte);
        break;
    }
    default:
        m_tableau2->setFocus();
        break;
    }
}

// Renaming of a file; its extension stays.
void OuvrirFichierDriveInterface::Label17_Click()
{
    m_finBip.stop();
    m_peripherique->commande(QStringLiteral("Close"));
    const QString nom = m_tableau2->texteCourant();
    if (nom.isEmpty())
        return;
    const QString dossier = m_dossier;
    const QString chemin = CheminWindows::joindre(dossier, nom);
    const NomSaisi::Parties parties = NomSaisi::separer(nom);
    QString saisi;
    bool valide = false;
    {
        GardeBoite g(m_boitesOuvertes);
        // Line feeds: the input box breaks lines at them, never at a carriage return.
        valide = Dialogues::validation(QStringLiteral("050L'ancien nom du fichier est :") + kLf + kLf
                + QStringLiteral("[ ") + parties.base + QStringLiteral(" ]") + kLf + kLf
                + QStringLiteral("Tapez le nouveau nom du fichier :"),
            saisi, QStringLiteral("Titre->") + parties.base);
        EchangeMessage::effacerTexteSaisi();
    }
    if (!valide || saisi.isEmpty())
        return;
    const QString nouveauNom = saisi + parties.extension;
    if (nouveauNom.compare(nom, Qt::CaseInsensitive) == 0) {
        critique(TextesOperations::identiques());
        return;
    }
    RacineOuverte racine;
    if (!ouvrirLecteur(racine) || cibleChangee(dossier, false, racine.natif(chemin)))
        return;
    const QString nouveau = CheminWindows::joindre(dossier, nouveauNom);
    if (!NomSaisi::valide(saisi) || !NomSaisi::valide(nouveauNom) || nouveau.size() > CheminWindows::LongueurMax) {
        critique(TextesOperations::formatFichier());
        return;
    }
    const int erreur = OperationsFichiers::renommer(racine.natif(chemin), racine.natif(nouveau));
    if (erreur) {
        echecOperation(erreur, TextesOperations::renommageFichier(erreur));
        return;
    }
    if (Formate_Click() != 0)
        Label19_Click();
}

// Deletion of a file after "Oui".
void OuvrirFichierDriveInterface::Label18_Click()
{
    if (occupe())
        return;
    m_finBip.stop();
    m_peripherique->commande(QStringLiteral("Close"));
    const QString nom = m_tableau2->texteCourant();
    if (nom.isEmpty())
        return;
    const QString dossier = m_dossier;
    const QString chemin = CheminWindows::joindre(dossier, nom);
    bool oui = false;
    {
        GardeBoite g(m_boitesOuvertes);
        oui = Dialogues::questionOui(QStringLiteral("Souhaitez-vous effacer définitivement le fichier suivant :") + kLf
            + kLf + QStringLiteral("[ ") + nom + QStringLiteral(" ]"));
    }
    if (!oui)
        return;
    RacineOuverte racine;
    if (!ouvrirLecteur(racine) || cibleChangee(dossier, false, racine.natif(chemin)))
        return;
    const int erreur = OperationsFichiers::supprimer(racine.natif(chemin));
    if (erreur) {
        echecOperation(erreur, TextesOperations::effacementFichier(erreur));
        return;
    }
    if (Formate_Click() != 0)
        Label19_Click();
}

// The search assistant's question: the panel, and once per opening the
// name to look for.
void OuvrirFichierDriveInterface::Image24_Click()
{
    if (occupe())
        return;
    m_recherche->show();
    m_recherche->raise();
    m_text4->setFocus();
    if (m_rechercheProposee)
        return;
    m_rechercheProposee = true;
    QString invite;
    if (m_mode.executable)
        invite = QStringLiteral("030Quel est le nom de l'application (programme) que vous recherchez ?") + kLf + kLf
            + QStringLiteral("Si vous ne trouvez pas cette application, vous pouvez augmenter le niveau de recherche.");
    else
        invite = QStringLiteral("030Quel est le nom du fichier que vous souhaitez rechercher dans le dossier [")
            + m_repEnCours->text() + QStringLiteral("] ?") + kLf + kLf
            + QStringLiteral("Si vous ne trouvez pas ce fichier, vous pouvez augmenter le niveau de recherche.");
    QString saisi;
    bool valide = false;
    {
        GardeBoite g(m_boitesOuvertes);
        valide = Dialogues::validation(invite, saisi);
    }
    if (!valide || saisi.trimmed().isEmpty())
        return;
    m_text4->setText(saisi.trimmed());
    Command2_Click();
}

void OuvrirFichierDriveInterface::Image24_MouseMove()
{
    if (m_drapeauBullesAide == 0)
        m_assistant->setToolTip(QString());
    else if (m_drapeauBullesAide == 1)
        m_assistant->setToolTip(m_mode.executable
                ? QStringLiteral(" Assistant de recherche d'une application (programme) ")
                : QStringLiteral(" Assistant de recherche d'un fichier "));
}

// The search: the files of the current folder and of its subfolders, down
// to 21 levels, whose names hold a keyword.
void OuvrirFichierDriveInterface::Command2_Click()
{
    if (occupe())
        return; // a second "Ok" stops the running search
    const QString texte = m_text4->text().trimmed();
    if (texte.isEmpty())
        return;
    // Busy from the first pending events on, so that nothing started then
    // (a key, the close picture) acts instead of asking the search to stop.
    m_travailEnCours = true;
    m_demandeArret = false; // a request left over from earlier work is not this search's
    m_tableauRecherche->hide();
    Pause::laisserPasser();
    m_dossierExamine->show();
    const MotsClesRecherche::Niveau niveau = m_niveau2->isChecked() ? MotsClesRecherche::Niveau2
        : m_niveau1->isChecked()                                    ? MotsClesRecherche::Niveau1
                                                                    : MotsClesRecherche::ParDefaut;
    const QStringList motsCles = MotsClesRecherche::depuisTexte(texte, niveau);
    if (m_disqueEntier->isChecked() && changerDossier(m_dossier.left(2) + QLatin1Char('\\')) != 0)
        changerDossier(m_dossier);
    m_modeleRecherche->remplir({ QString() });

    m_nombre->setText(QStringLiteral("0"));
    m_nom->setText(QStringLiteral("fichiers"));
    for (QWidget *w : std::initializer_list<QWidget *> { m_nombre, m_nom, m_stopRecherche, m_etat, m_ligne2, m_ligne3 })
        w->show();
    m_etat->setText(QStringLiteral("Recherche en cours..."));

    int n = 0;
    QStringList trouves;
    {
        ResultatsRecherche resultats;
        QElapsedTimer horloge;
        horloge.start();
        const auto compter = [&] {
            m_nombre->setText(QString::number(n));
            m_nom->setText(n == 1 ? QStringLiteral("fichier") : QStringLiteral("fichiers"));
        };
        // The count moves and the window paints while the walk goes on.
        const auto parfois = [&] {
            if (horloge.elapsed() >= 15) {
                horloge.restart();
                compter();
                Pause::laisserPasser();
            }
        };
        ParcoursDossiers::Rappels rappels;
        rappels.dossier = [&](const QString &d) {
            m_dossierExamine->setText(d.size() <= 60 ? d : d.left(60) + QStringLiteral("..."));
            parfois();
        };
        rappels.fichier = [&](const QString &d, const QString &nom) {
            if (MotsClesRecherche::correspond(motsCles, nom)) {
                ++n;
                resultats.ecrire(n, CheminWindows::joindre(d, nom));
                trouves.append(nom);
            }
            parfois();
        };
        rappels.continuer = [&] { return !m_demandeArret; };
        ParcoursDossiers::parcourir(m_dossier, m_mode.motifs, 21, rappels);
        compter();
    }

    m_modeleRecherche->remplir(trouves.isEmpty() ? QStringList { QString() } : trouves);
    m_tableauRecherche->definirLigneHaut(1);
    m_etat->setText(n > 0 ? QStringLiteral("Recherche terminée") : QStringLiteral("Aucune application trouvée"));
    jouerFin();
    m_stopRecherche->hide();
    m_travailEnCours = false;
    m_demandeArret = false;
    m_dossierExamine->hide();
    m_tableauRecherche->show();
    Pause::laisserPasser();
}

// "Rapide.wav" at the end of every search, whatever the sound settings.
void OuvrirFichierDriveInterface::jouerFin()
{
    m_finBip.stop();
    LectureSon::jouer(*m_peripherique, QStringLiteral("Rapide.wav"));
    Pause::laisserPasser();
    Pause::attendre(1000);
    m_peripherique->commande(QStringLiteral("Close"));
}

void OuvrirFichierDriveInterface::Command3_Click()
{
    if (occupe())
        return;
    m_recherche->hide();
}

void OuvrirFichierDriveInterface::Image10_Click()
{
    m_demandeArret = true;
}

// A hit of the search: its name and folder are the answer.
void OuvrirFichierDriveInterface::TableauRecherche_Click()
{
    if (occupe())
        return;
    const int ligne = m_tableauRecherche->ligneCourante();
    if (ligne < 1)
        return;
    const QString chemin = ResultatsRecherche::lire(ligne);
    const ResultatsRecherche::Reponse r = ResultatsRecherche::separer(chemin);
    repondre(!r.nom.isEmpty() && selectionInutilisable(chemin) ? QString() : r.nom, r.dossier);
}

// The folder grid: a short release opens the pressed folder; a long one
// opens it and offers the folder menu.
void OuvrirFichierDriveInterface::Tableau_MouseDown(Qt::MouseButton, const QPoint &point)
{
    m_appuiSurDossier = false;
    if (occupe())
        return;
    if (m_tableau->ligneA(point) == 0)
        return;
    m_appuiSurDossier = true;
    if (!lecteurOptique())
        m_appui.enfoncer();
}

void OuvrirFichierDriveInterface::Tableau_MouseUp(Qt::MouseButton, const QPoint &)
{
    if (occupe())
        return;
    const bool longue = m_appui.relacher();
    if (!m_appuiSurDossier)
        return; // a release without its press on a row (the end of a double click)
    m_appuiSurDossier = false;
    const QString nom = m_modeleDossiers->nom(m_tableau->ligneCourante());
    if (nom.isEmpty())
        return;
    const int erreur = changerDossier(CheminWindows::joindre(m_dossier, nom));
    if (erreur) {
        echecOuverture(erreur);
        return;
    }
    if (longue && !lecteurOptique())
        menuDossier();
}

void OuvrirFichierDriveInterface::Tableau_MouseMove()
{
    SousClasseur::poserCrochet(m_crochetDossiers, this, m_tableau->viewport());
    if (lecteurOptique()) {
        m_tableau->setToolTip(QString());
        return;
    }
    m_panneauAide->hide();
    if (m_drapeauBullesAide == 1)
        m_tableau->setToolTip(QStringLiteral(" Bouton enfoncé 1 sec = Créer/Renommer/Effacer le dossier "));
}

void OuvrirFichierDriveInterface::RepEnCours_MouseDown()
{
    if (lecteurOptique())
        return;
    if (occupe())
        return;
    m_appui.enfoncer();
}

void OuvrirFichierDriveInterface::RepEnCours_MouseUp(Qt::MouseButton bouton)
{
    if (occupe())
        return;
    if (!lecteurOptique() && m_appui.relacher()) {
        menuDossier();
        return;
    }
    if (bouton == Qt::LeftButton)
        Image2_Click();
}

// The file grid.
void OuvrirFichierDriveInterface::Tableau2_EnterCell()
{
    if (occupe())
        return;
    const QString nom = m_tableau2->texteCourant();
    if (nom.isEmpty())
        return;
    m_taille->hide();
    const QString chemin = CheminWindows::joindre(m_dossier, nom);
    if (estImage(chemin)) {
        apercuImage(chemin);
    } else if (estIcone(chemin)) {
        apercuIcone(chemin);
    } else {
        m_apercu->hide();
        m_notice->hide();
    }
}

void OuvrirFichierDriveInterface::apercuImage(const QString &chemin)
{
    cacherBoutonsMedia();
    m_imageApercue = chemin;
    m_apercu->hide();
    m_notice->hide();
    QImage lue;
    QSize naturelle;
    const QString natif = CheminWindows::versNatif(chemin);
    const QSize maximum = enPixels(CadreApercu::cadre()).size() * devicePixelRatioF();
    // A picture that cannot be read shows nothing: no box, no size line.
    if (natif.isEmpty() || !ChargeurImages::chargerApercu(natif, maximum, lue, &naturelle))
        return;
    montrerApercu(lue, naturelle, false, natif);
}

void OuvrirFichierDriveInterface::apercuIcone(const QString &chemin)
{
    m_imageApercue = chemin;
    m_notice->hide();
    QImage lue;
    QSize naturelle;
    const QString natif = CheminWindows::versNatif(chemin);
    if (natif.isEmpty()
        || !ChargeurImages::chargerApercu(natif, enPixels(CadreApercu::cadre()).size(), lue, &naturelle)) {
        // An icon file that holds no icon: the notice replaces the preview.
        m_apercu->hide();
        m_taille->hide();
        m_notice->setText(QString::fromUtf8("Icône non reconnu."));
        m_notice->show();
        return;
    }
    montrerApercu(lue, naturelle, true, natif);
}

void OuvrirFichierDriveInterface::montrerApercu(
    const QImage &image, const QSize &naturelle, bool icone, const QString &natif)
{
    const QSizeF twips(Twips::depuisPixels(naturelle.width()), Twips::depuisPixels(naturelle.height()));
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(1);
    m_apercu->setPixmap(pm);
    m_apercu->setGeometry(enPixels(icone ? CadreApercu::icone(twips) : CadreApercu::image(twips)));
    m_apercu->show();
    m_taille->setText(QStringLiteral("%1 x %2 pixels - ").arg(naturelle.width()).arg(naturelle.height())
        + TextesTaille::apercu(QFileInfo(natif).size()));
    m_taille->adjustSize();
    m_taille->move(enPixels(CadreApercu::cadre()).center().x() - m_taille->width() / 2, Twips::versPixels(4755));
    m_taille->show();
}

void OuvrirFichierDriveInterface::Tableau2_MouseDown(Qt::MouseButton, const QPoint &point)
{
    m_appuiSurFichier = false;
    if (lecteurOptique() || m_tableau2->ligneA(point) == 0 || m_tableau2->texteCourant().isEmpty())
        return;
    if (occupe())
        return;
    m_appuiSurFichier = true;
    m_appui.enfoncer();
}

void OuvrirFichierDriveInterface::Tableau2_MouseUp(Qt::MouseButton, const QPoint &point)
{
    if (m_travailEnCours) {
        if (m_tableau2->ligneA(point) != 0)
            m_demandeArret = true;
        return;
    }
    if (lecteurOptique()) {
        if (m_tableau2->ligneA(point) != 0)
            clicCourtFichier();
        return;
    }
    if (!m_appuiSurFichier)
        return;
    m_appuiSurFichier = false;
    if (m_appui.relacher())
        MenuFichier();
    else
        clicCourtFichier();
}

void OuvrirFichierDriveInterface::clicCourtFichier()
{
    const QString nom = m_tableau2->texteCourant();
    if (nom.isEmpty()) {
        m_taille->hide();
        return;
    }
    const QString chemin = CheminWindows::joindre(m_dossier, nom);
    if (estImage(chemin)) {
        const int ligne = m_tableau2->ligneCourante();
        if (ligne == 1 || ligne == m_tableau2->nombreLignes()) {
            m_taille->hide();
            apercuImage(chemin);
        }
        return;
    }
    cacherBoutonsMedia();
    m_apercu->hide();
    m_notice->hide();
    m_finBip.stop();
    m_peripherique->commande(QStringLiteral("Close"));
    m_arret->hide();
    const QString fin = nom.right(3).toLower();
    if (fin == QLatin1String("wav"))
        m_audio->show();
    else if (fin == QLatin1String("avi"))
        m_video->show();
    else if (fin == QLatin1String("mid"))
        m_midi->show();
    else if (fin == QLatin1String("ico"))
        apercuIcone(chemin);
}

void OuvrirFichierDriveInterface::Tableau2_MouseMove()
{
    SousClasseur::poserCrochet(m_crochetFichiers, this, m_tableau2->viewport());
    if (lecteurOptique())
        m_tableau2->setToolTip(QString());
    else if (m_drapeauBullesAide == 1)
        m_tableau2->setToolTip(QStringLiteral(" Bouton enfoncé 1 sec = Renommer ou effacer le fichier "));
}

void OuvrirFichierDriveInterface::Tableau2_DblClick(const QPoint &point)
{
    if (occupe())
        return;
    const int ligne = m_tableau2->ligneA(point);
    if (ligne == 0)
        return; // away from the files: nothing chosen, nothing closed
    const QString nom = m_modeleFichiers->nom(ligne);
    const QString chemin = CheminWindows::joindre(m_dossier, nom);
    const QString natif = CheminWindows::versNatif(chemin);
    if (natif.isEmpty() || !QFileInfo(natif).isFile()) {
        // Gone since the listing: said, and the panes show what is there now.
        {
            GardeBoite g(m_boitesOuvertes);
            Dialogues::critique(texteErreur(
                natif.isEmpty() ? ErreursSysteme::PeripheriqueNonDisponible : ErreursSysteme::FichierIntrouvable));
        }
        if (Formate_Click() != 0)
            Label19_Click();
        return;
    }
    repondre(selectionInutilisable(chemin) ? QString() : nom, m_dossier);
}

bool OuvrirFichierDriveInterface::selectionInutilisable(const QString &chemin) const
{
    if (!estIcone(chemin))
        return false;
    QImage lue;
    const QString natif = CheminWindows::versNatif(chemin);
    return natif.isEmpty() || !ChargeurImages::chargerApercu(natif, QSize(256, 256), lue);
}

void OuvrirFichierDriveInterface::repondre(const QString &fichier, const QString &dossier)
{
    m_reponseEcrite = true;
    m_timer1.stop();
    EchangeOuvrir::ecrireReponse({ fichier, dossier });
    m_finBip.stop();
    m_peripherique->commande(QStringLiteral("Close"));
    fermerBoite(true);
}

void OuvrirFichierDriveInterface::Command1_Click()
{
    if (occupe())
        return;
    repondre(QString(), QString());
}

void OuvrirFichierDriveInterface::Picture2_Click()
{
    // No viewer over a running job: the click asks it to stop.
    if (occupe() || m_imageApercue.isEmpty())
        return;
    const QString natif = CheminWindows::versNatif(m_imageApercue);
    if (natif.isEmpty())
        return;
    GardeBoite g(m_boitesOuvertes);
    DialoguesImages::agrandir(natif);
}

void OuvrirFichierDriveInterface::jouer(const QString &type)
{
    m_arret->show();
    const QString nom = m_tableau2->texteCourant();
    m_finBip.stop();
    if (nom.isEmpty()) {
        LectureSon::arreter(*m_peripherique);
        return; // nothing to play; the stop label stays, as after any failure
    }
    LectureSon::jouer(*m_peripherique, CheminWindows::joindre(m_dossier, nom), type);
}

void OuvrirFichierDriveInterface::Audio_Click()
{
    jouer(LectureSon::audio());
}

void OuvrirFichierDriveInterface::Midi_Click()
{
    jouer(LectureSon::midi());
}

void OuvrirFichierDriveInterface::Video_Click()
{
    jouer(LectureSon::video());
}

void OuvrirFichierDriveInterface::bip()
{
    LectureSon::jouer(*m_peripherique, QStringLiteral("Beep2.son"));
    m_finBip.start(1000);
}

bool OuvrirFichierDriveInterface::WindowProc(QObject *fenetre, QEvent *message)
{
    CrochetFenetre *crochet = nullptr;
    GrilleFlex *grille = nullptr;
    int *roue = nullptr;
    if (fenetre == m_crochetDossiers.fenetre) {
        crochet = &m_crochetDossiers;
        grille = m_tableau;
        roue = &m_roueDossiers;
    } else if (fenetre == m_crochetFichiers.fenetre) {
        crochet = &m_crochetFichiers;
        grille = m_tableau2;
        roue = &m_roueFichiers;
    } else {
        return false;
    }
    const bool resultat = SousClasseur::transmettreMessage(*crochet, fenetre, message);
    if (message->type() != QEvent::Wheel)
        return resultat;
    // Three rows a notch; a touchpad's small turns add up to notches.
    *roue += static_cast<QWheelEvent *>(message)->angleDelta().y();
    while (*roue >= 120 || *roue <= -120) {
        const int sens = *roue > 0 ? 1 : -1;
        *roue -= 120 * sens;
        grille->definirLigneHaut(std::max(1, grille->ligneHaut() - 3 * sens));
    }
    return true; // the grid's own wheel handling would add to it
}

void OuvrirFichierDriveInterface::sortieAnnulation()
{
    Command1_Click();
}

bool OuvrirFichierDriveInterface::touche(QKeyEvent *e)
{
    // While a long job runs every key asks it to stop.
    if (occupe())
        return e->key() == Qt::Key_Escape;
    const bool panneau = m_recherche->isVisible();
    if (e->key() == Qt::Key_Escape) {
        if (panneau)
            m_recherche->hide();
        else
            Command1_Click();
        return true;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && panneau && !m_text4->text().trimmed().isEmpty()) {
        Command2_Click();
        return true;
    }
    return false;
}

void OuvrirFichierDriveInterface::imagesNormales()
{
    BoiteMessage::imagesNormales();
    m_aide->setPixmap(ImagesBoutons::image(QStringLiteral("Aide")));
    m_retourC->setPixmap(ImagesBoutons::image(QStringLiteral("RetourLecteurC")));
}

void OuvrirFichierDriveInterface::survol(QWidget *sous)
{
    if (sous == m_aide) {
        BoiteMessage::imagesNormales();
        m_aide->setPixmap(ImagesBoutons::image(QStringLiteral("Aide"), true));
        m_panneauAide->show();
        return;
    }
    if (sous == m_fermer || sous == m_deplacement) {
        BoiteMessage::survol(sous);
        m_aide->setPixmap(ImagesBoutons::image(QStringLiteral("Aide")));
        if (sous == m_deplacement)
            m_panneauAide->hide();
        return;
    }
    if (sous == m_retourC) {
        m_retourC->setPixmap(ImagesBoutons::image(QStringLiteral("RetourLecteurC"), true));
        return;
    }
    if (sous == m_boiteLecteur) {
        m_libelleLecteur->setToolTip(m_drapeauBullesAide == 1 ? QStringLiteral(" Chercher un lecteur ") : QString());
        return;
    }
    if (sous == m_barre) {
        infobulles();
        return;
    }
    if (sous == m_apercu || sous == m_panneauAide) {
        m_panneauAide->hide();
        return;
    }
    if (sous == this) {
        m_panneauAide->hide();
        imagesNormales();
    }
}

void OuvrirFichierDriveInterface::infobulles()
{
    const bool racine = CheminWindows::estRacine(m_dossier);
    const QString creer = QStringLiteral(" Créer un sous-répertoire dans ") + m_dossier.toUpper() + QLatin1Char(' ');
    if (lecteurOptique())
        m_menuDossier->setToolTip(QString());
    else if (m_drapeauBullesAide == 1)
        m_menuDossier->setToolTip(racine ? creer : QStringLiteral(" Créer/Renommer/Effacer le dossier "));
    if (m_drapeauBullesAide == 1)
        m_repEnCours->setToolTip(racine ? creer : QStringLiteral(" Revenir en arrière "));
}

bool OuvrirFichierDriveInterface::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (o == m_repEnCours) {
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
            RepEnCours_MouseDown();
            return true;
        }
        if (t == QEvent::MouseButtonRelease) {
            RepEnCours_MouseUp(static_cast<QMouseEvent *>(e)->button());
            return true;
        }
    }
    // The picture controls act on a left click released over them.
    static const auto cliquable = [](QObject *objet, const std::initializer_list<QObject *> &liste) {
        return std::find(liste.begin(), liste.end(), objet) != liste.end();
    };
    if (cliquable(o,
            { m_retourC, m_libelleLecteur, m_iconeLecteur, m_haut, m_menuDossier, m_apercu, m_audio, m_midi, m_video,
                m_arretImage, m_assistant, m_ok, m_stopRecherche, m_fermerRecherche })) {
        if (t == QEvent::MouseMove && o == m_assistant)
            Image24_MouseMove();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            return true;
        if (t == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(e);
            auto *w = static_cast<QWidget *>(o);
            if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
                if (o == m_retourC)
                    Label19_Click();
                else if (o == m_libelleLecteur || o == m_iconeLecteur)
                    ChoixLecteurAvant_Click();
                else if (o == m_haut)
                    Image2_Click();
                else if (o == m_menuDossier)
                    Image18_Click();
                else if (o == m_apercu)
                    Picture2_Click();
                else if (o == m_audio)
                    Audio_Click();
                else if (o == m_midi)
                    Midi_Click();
                else if (o == m_video)
                    Video_Click();
                else if (o == m_arretImage)
                    Arret_Click();
                else if (o == m_assistant)
                    Image24_Click();
                else if (o == m_ok)
                    Command2_Click();
                else if (o == m_stopRecherche)
                    Image10_Click();
                else if (o == m_fermerRecherche)
                    Command3_Click();
            }
            return true;
        }
    }
    // The grids and the search panel's boxes keep every pointer event (scroll
    // bars, selection, the level buttons); only the keys go through the window first.
    if (t != QEvent::KeyPress && o->isWidgetType() && m_tableau && m_tableau2 && m_recherche
        && (o == m_tableau || o == m_tableau2 || m_tableau->isAncestorOf(static_cast<QWidget *>(o))
            || m_tableau2->isAncestorOf(static_cast<QWidget *>(o))
            || m_recherche->isAncestorOf(static_cast<QWidget *>(o))))
        return QDialog::eventFilter(o, e);
    return BoiteMessage::eventFilter(o, e);
}

void OuvrirFichierDriveInterface::showEvent(QShowEvent *e)
{
    BoiteMessage::showEvent(e);
    // Painted and given the keyboard at once, also without a window manager.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        m_tableau2->setFocus();
    });
}

bool OuvrirFichierDriveInterface::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_rechercheProposee && m_mode.titre == ModesOuvrir::titreExecutable())
        Image24_Click();
    return BoiteMessage::event(e);
}

void OuvrirFichierDriveInterface::closeEvent(QCloseEvent *e)
{
    if (occupe()) {
        e->ignore();
        return;
    }
    BoiteMessage::closeEvent(e);
}

void OuvrirFichierDriveInterface::reject()
{
    if (occupe())
        return;
    BoiteMessage::reject();
}

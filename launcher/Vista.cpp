/*
 * Drives the launcher from the screen check to its exit. formLoad() shows the small-screen notice,
 * starts the main program at once, or shows the start screen. A confirmed choice there is saved by
 * choisir() and goes on to policeDosisClic(), which starts the main program or shows the font
 * guide. The exits coded here end in terminer(), which emits termine() once. The controls exist
 * only after creerControles(), so the handlers and policeDosisClic() need formLoad() to have built
 * them.
 */
#include "Vista.h"

#include "CopiePolice.h"
#include "Couleur.h"
#include "DessinsLanceur.h"
#include "DossierProgramme.h"
#include "FichiersLanceur.h"
#include "ProgrammePrincipal.h"
#include "ServicesLanceur.h"
#include "StyleBoite.h"
#include "Twips.h"
#include "VerificationEcran.h"
#include "ZoneClic.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
const QColor kGris(Couleur::depuisBgr(0x00E0E0E0));
const QColor kOrange(Couleur::rgb(248, 134, 0));
const QColor kBande(Couleur::rgb(239, 235, 229));
const QColor kLien(Couleur::depuisBgr(0x00808000));
const QColor kResol(Couleur::depuisBgr(0x00C0C000));

// Where the panels open over the start screen.
constexpr int PanneauX = 375;
constexpr int PanneauY = 3400;
// Where the guide's step and warning panels lie in the guide picture.
constexpr int EtapesX = 135;
// Twips inside the guide picture: 135 / 15 = 9 pixels across and 4095 / 15 = 273 down. Both panels
// use this place, so label49Clic() hides one when it shows the other.
constexpr int EtapesY = 4095;

QFont policeEtapes()
{
    QFont f;
    f.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans") });
    // A size in pixels does not follow the screen's dots per inch, so the labels keep fitting the
    // fixed places around them.
    f.setPixelSize(16); // 12 points
    f.setBold(true);
    return f;
}

const QString TexteComptes = QStringLiteral(
    "Pour une raison inconnue, la fenêtre des comptes d'utilisateurs ne s'est pas lancée. Veuillez procéder "
    "manuellement, en cliquant sur l'icône 'Comptes d'utilisateurs' dans le panneau de configuration.");
const QString TexteSecurite = QStringLiteral(
    "Pour une raison inconnue, la fenêtre du centre de sécurité ne s'est pas lancée. Veuillez procéder "
    "manuellement, en cliquant sur l'icône 'Centre de sécurité' dans le panneau de configuration.");
} // namespace

// Sets up the bare window. The controls wait for creerControles(), so a direct start does without
// them.
Vista::Vista(ServicesLanceur &services, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("Vista"));
    setWindowTitle(QStringLiteral("Vista"));
    QPalette p = palette();
    p.setColor(QPalette::Window, kGris);
    setPalette(p);
    setAutoFillBackground(true);
}

ZoneClic *Vista::zone(const QString &nom, QWidget *parent, int x, int y, int largeur, int hauteur)
{
    auto *z = new ZoneClic(nom, parent);
    z->placerTwips(x, y, largeur, hauteur);
    return z;
}

// Like zone(), but the text decides the size: font and text must be set before adjustSize()
// measures them.
ZoneClic *Vista::etiquette(const QString &nom, QWidget *parent, const QString &texte, int x, int y)
{
    auto *z = new ZoneClic(nom, parent);
    z->setFont(policeEtapes());
    z->setText(texte);
    z->adjustSize();
    z->deplacerTwips(x, y);
    return z;
}

void Vista::creerControles()
{
    // formLoad() can run more than once; a second build would stack a new set of controls over the
    // old one.
    if (m_fenStart)
        return;
    // Siblings are made from back to front: a later one lies in front.
    m_fenStart = zone(QStringLiteral("FenStart"), this, 0, 0, 26685, 13500);
    // The label is 1779 x 900 pixels and its picture 600 x 900: the picture must sit at the top
    // left, where the click zones are placed.
    m_fenStart->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fenStart->setPixmap(DessinsLanceur::ecranDemarrage());
    m_fenStart->surMouvement([this] { survolFenStart(); });

    auto *label5 = zone(QStringLiteral("Label5"), m_fenStart, 255, 2430, 870, 840);
    label5->setToolTip(QStringLiteral(" Quitter "));
    label5->surClic([this] { terminer(0); });

    auto *label9 = zone(QStringLiteral("Label9"), m_fenStart, 0, 0, 2910, 840);
    label9->setCursor(Qt::PointingHandCursor);

    // Row i here goes with row i of marqueursY below and with marquer(i): LabelVista, row 1 at y
    // 5625, gets the marker at y 5580. Keep both tables in the same order.
    const struct {
        const char *nom;
        int x, y, l, h;
    } noms[] = {
        { "LabelXP", 1080, 5055, 2280, 525 },
        { "LabelVista", 1065, 5625, 2715, 525 },
        { "LabelSeven", 1095, 6210, 2085, 525 },
        { "LabelWindows8", 1125, 6795, 2625, 540 },
        { "Label10", 1125, 7395, 2145, 525 },
    };
    QList<ZoneClic *> zonesNoms;
    for (int i = 0; i < 5; ++i) {
        ZoneClic *z = zone(QString::fromLatin1(noms[i].nom), m_fenStart, noms[i].x, noms[i].y, noms[i].l, noms[i].h);
        z->surMouvement([this, i] { marquer(i); });
        zonesNoms << z;
    }
    // XP, Windows 8 and Windows 10 go straight to the question; Vista and Seven first open a panel
    // whose confirm button calls choisir(). The panels do not exist yet, which works because the
    // lambdas read the members through this at click time.
    zonesNoms[0]->surClic([this] { choisir(ChoixSysteme::XP); });
    zonesNoms[1]->surClic([this] { afficherPanneau(m_fenVista); });
    zonesNoms[2]->surClic([this] { afficherPanneau(m_fenSeven); });
    zonesNoms[3]->surClic([this] { choisir(ChoixSysteme::Windows8); });
    zonesNoms[4]->surClic([this] { choisir(ChoixSysteme::Windows10); });

    const int marqueursY[] = { 4995, 5580, 6165, 6750, 7320 };
    for (int i = 0; i < 5; ++i) {
        ZoneClic *m = zone(QStringLiteral("Image%1").arg(i + 1), m_fenStart, 495, marqueursY[i], 600, 600);
        m->setPixmap(DessinsLanceur::marqueur());
        m->hide();
        m_marqueurs << m;
    }

    // Ends at 2310 + 1050 = 3360 twips, just above PanneauY (3400), so an open panel does not
    // cover the button that closes it.
    m_image6 = zone(QStringLiteral("Image6"), m_fenStart, 180, 2310, 1050, 1050);
    m_image6->surClic([this] { image6Clic(); });
    // Nothing here reacts to the pointer leaving: the normal picture comes back when it next moves
    // over m_fenStart or one of the two system panels.
    m_image6->surMouvement([this] { m_image6->setPixmap(m_image9->pixmap()); });

    auto *label11 = zone(QStringLiteral("Label11"), m_fenStart, 5595, 9750, 495, 345);
    label11->surClic([this] { afficherPanneau(m_image7); });

    m_image7 = zone(QStringLiteral("Image7"), m_fenStart, 0, 0, 8625, 7050);
    m_image7->setPixmap(DessinsLanceur::aideAffichage());
    m_image7->hide();

    // Stores of the button pictures, beyond the visible width.
    m_image8 = zone(QStringLiteral("Image8"), m_fenStart, 9600, 0, 1050, 1050);
    m_image8->setPixmap(DessinsLanceur::boutonRetour(false));
    m_image9 = zone(QStringLiteral("Image9"), m_fenStart, 10800, 0, 1050, 1050);
    m_image9->setPixmap(DessinsLanceur::boutonRetour(true));
    m_image11 = zone(QStringLiteral("Image11"), m_fenStart, 12000, 0, 1050, 1050);
    m_image11->setPixmap(DessinsLanceur::boutonValider(true));
    m_image12 = zone(QStringLiteral("Image12"), m_fenStart, 13200, 0, 1050, 1050);
    m_image12->setPixmap(DessinsLanceur::boutonValider(false));
    // The back button was made before its picture stores, so it gets its first picture only now.
    m_image6->setPixmap(m_image8->pixmap());

    // Made before m_quitter and m_resol, so that both lie in front of the notice.
    m_resolution = zone(QStringLiteral("Résolution"), m_fenStart, 0, 0, 9000, 6000);
    m_resolution->setPixmap(DessinsLanceur::ecranTropPetit());
    m_resolution->hide();

    m_quitter = zone(QStringLiteral("Quitter"), m_fenStart, 0, 0, 1035, 375);
    m_quitter->surClic([this] { terminer(0); });
    m_quitter->hide();

    m_resol = new ZoneClic(QStringLiteral("Resol"), m_fenStart);
    QFont arial;
    arial.setFamilies({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans") });
    arial.setPixelSize(16); // 12 points
    m_resol->setFont(arial);
    m_resol->texteCouleur(kResol);
    m_resol->fond(kGris);
    // A starting text; formLoad() puts in the measured size before it shows the label.
    m_resol->setText(QStringLiteral("(1920 x 1080)"));
    m_resol->adjustSize();
    m_resol->hide();

    auto *policeDosis = new ZoneClic(QStringLiteral("PoliceDosis"), m_fenStart);
    policeDosis->surClic([this] { policeDosisClic(); });
    policeDosis->hide();

    m_fenVista = zone(QStringLiteral("FenVista"), m_fenStart, 0, 0, 8625, 7050);
    m_fenVista->setPixmap(DessinsLanceur::panneauVista());
    // Moving over the panel itself means the pointer has left its buttons: confirm and back return
    // to their normal pictures.
    m_fenVista->surMouvement([this] {
        m_image10->setPixmap(m_image12->pixmap());
        m_image6->setPixmap(m_image8->pixmap());
    });
    m_image10 = zone(QStringLiteral("Image10"), m_fenVista, 6930, 5835, 1050, 1050);
    m_image10->setPixmap(m_image12->pixmap());
    m_image10->surClic([this] { choisir(ChoixSysteme::Vista); });
    m_image10->surMouvement([this] { m_image10->setPixmap(m_image11->pixmap()); });
    auto *label1 = zone(QStringLiteral("Label1"), m_fenVista, 3705, 1290, 1395, 360);
    label1->setToolTip(QStringLiteral(" Cliquez ici "));
    label1->surClic([this] { applet(TexteComptes); });
    auto *label2 = zone(QStringLiteral("Label2"), m_fenVista, 960, 4500, 1335, 360);
    label2->setToolTip(QStringLiteral(" Cliquez ici "));
    label2->surClic([this] { applet(TexteSecurite); });
    m_fenVista->hide();

    m_fenSeven = zone(QStringLiteral("FenSeven"), m_fenStart, 0, 0, 8625, 7050);
    m_fenSeven->setPixmap(DessinsLanceur::panneauSeven());
    m_fenSeven->surMouvement([this] {
        m_image13->setPixmap(m_image12->pixmap());
        m_image6->setPixmap(m_image8->pixmap());
    });
    m_image13 = zone(QStringLiteral("Image13"), m_fenSeven, 6435, 5130, 1050, 1050);
    m_image13->setPixmap(m_image12->pixmap());
    m_image13->surClic([this] { choisir(ChoixSysteme::Seven); });
    m_image13->surMouvement([this] { m_image13->setPixmap(m_image11->pixmap()); });
    auto *label7 = zone(QStringLiteral("Label7"), m_fenSeven, 3750, 2475, 1350, 360);
    label7->setToolTip(QStringLiteral(" Cliquez ici "));
    label7->surClic([this] { applet(TexteComptes); });
    m_fenSeven->hide();

    // The font guide: its picture, the close link, the folder link, then the
    // warning and the five steps that cover the picture's own steps.
    m_picture37 = zone(QStringLiteral("Picture37"), m_fenStart, 0, 0, 9000, 6000);
    m_picture37->setPixmap(DessinsLanceur::guidePolice());
    m_picture37->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *label49 = zone(QStringLiteral("Label49"), m_picture37, 7815, 5550, 1170, 420);
    label49->surClic([this] { label49Clic(); });
    // m_picture2, when shown, covers this link; its own "ici" (Label6) opens the same folder.
    auto *label48 = zone(QStringLiteral("Label48"), m_picture37, 2250, 4260, 615, 435);
    label48->surClic([this] { ouvrirDossierPolices(); });

    m_picture1 = zone(QStringLiteral("Picture1"), m_picture37, 0, 0, 8745, 1500);
    m_picture1->fond(kGris);
    m_label3 = zone(QStringLiteral("Label3"), m_picture1, 525, 105, 7800, 1260);
    m_label3->setFont(policeEtapes());
    m_label3->setWordWrap(true);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label3->setText(QStringLiteral(
        "ATTENTION : Relancez impérativement votre ordinateur avant d'ouvrir à nouveau Zoubiko. Dans le cas "
        "contraire, la police par défaut que Zoubiko affichera sera grossière et les textes seront coupés ou "
        "inexistants et ne s'afficheront pas correctement !"));
    m_label3->setToolTip(QStringLiteral(" Revenir en arrière "));
    m_label3->surClic([this] { formLoad(); });
    m_picture1->hide();

    m_picture2 = zone(QStringLiteral("Picture2"), m_picture37, 0, 0, 8745, 1500);
    m_picture2->fond(kGris);
    auto *label4 = etiquette(QStringLiteral("Label4"), m_picture2, QStringLiteral("Etape 1 : Cliquez"), 150, 150);
    label4->setToolTip(QStringLiteral(" Lancer le programme "));
    auto *label6 = etiquette(QStringLiteral("Label6"), m_picture2, QStringLiteral("ici"), 2295, 150);
    QFont souligne = policeEtapes();
    souligne.setUnderline(true);
    label6->setFont(souligne);
    // etiquette() measured the label with the plain font, so the underlined one needs a new
    // measure.
    label6->adjustSize();
    label6->texteCouleur(kLien);
    label6->setToolTip(QStringLiteral(" Revenir en arrière "));
    // No Control Panel here: the link opens the user's font folder.
    label6->surClic([this] { ouvrirDossierPolices(); });
    auto *label8 = etiquette(QStringLiteral("Label8"), m_picture2,
        QStringLiteral("Etape 2 : Cliquez deux fois sur l'icone \"Polices\""), 2820, 150);
    label8->setToolTip(QStringLiteral(" Lancer le programme "));
    auto *label12 = etiquette(QStringLiteral("Label12"), m_picture2,
        QStringLiteral("Etape 3 : Cliquez sur \"Fichier\" puis \"Installer une nouvelle police\""), 150, 465);
    auto *label13 = etiquette(QStringLiteral("Label13"), m_picture2,
        QStringLiteral("Etape 4 : Cliquez 2x sur c:\\ puis 2x sur \"Police Zoubiko\""), 150, 780);
    auto *label14 = etiquette(QStringLiteral("Label14"), m_picture2,
        QStringLiteral("Etape 5 : Cliquez 1x sur \"Dosis Light\" puis sur \"Ok\" ou \"Installer\""), 150, 1110);
    // Label6 is left out on purpose: policeDosisClic() turns this list orange, and the link keeps
    // its own colour.
    m_etapes = { label4, label8, label12, label13, label14 };
    m_picture2->hide();
    m_picture37->hide();
}

void Vista::tailleTwips(int largeur, int hauteur)
{
    // 15 twips make a pixel: 9000 x 13500 becomes 600 x 900. The window is centred again because
    // its size changed.
    setFixedSize(Twips::versPixels(largeur), Twips::versPixels(hauteur));
    m_services.centrer(this);
}

void Vista::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show centres the window; a later one leaves it where it stands.
    if (!m_centre) {
        m_centre = true;
        m_services.centrer(this);
    }
}

// On a direct start terminer() runs before this returns, so a caller must connect termine()
// beforehand or test estTermine() afterwards.
void Vista::formLoad()
{
    const QSize ecran = m_services.ecranTwips();
    if (!VerificationEcran::suffisant(ecran.width(), ecran.height())) {
        // Nothing is read or started on such a screen, whatever the files say.
        creerControles();
        m_fenStart->move(0, 0);
        m_fenStart->show();
        // Both controls were made at 0, 0 and move to their places on the notice. A 1366 x 768
        // screen, 20490 x 11520 twips, gets the caption "(1366 x 768)".
        m_quitter->deplacerTwips(7950, 5650);
        m_resol->deplacerTwips(7155, 3510);
        // Lets the notice show through behind the text.
        m_resol->setAutoFillBackground(false);
        m_resol->setText(VerificationEcran::legende(ecran.width(), ecran.height()));
        m_resol->adjustSize();
        m_quitter->show();
        m_resol->show();
        tailleTwips(9000, 6000);
        m_resolution->move(0, 0);
        m_resolution->show();
        return;
    }
    const bool direct = FichiersLanceur::lancementDirect();
    // A set-up done starts the main program at once: the screens it never
    // shows are not even drawn.
    if (direct && !m_fenStart) {
        lancerProgrammePrincipal();
        return;
    }
    creerControles();
    tailleTwips(9000, 13500);
    m_fenStart->show();
    m_fenVista->hide();
    m_fenSeven->hide();
    m_fenStart->move(0, 0);
    m_fenVista->move(0, 0);
    m_fenSeven->move(0, 0);
    // Reached when the screens already exist, as after a click on the guide's warning (m_label3):
    // the saved set-up then starts the main program.
    if (direct)
        lancerProgrammePrincipal();
}

void Vista::afficherPanneau(ZoneClic *panneau)
{
    // An open panel spans 375 to 9000 twips across and 3400 to 10450 down. It covers the system
    // names and Label11, so a second panel cannot be clicked open over it.
    panneau->deplacerTwips(PanneauX, PanneauY);
    panneau->show();
}

// One click closes one panel; with none open it ends the launcher. isHidden() looks at the panel's
// own state, whether or not its parents are visible.
void Vista::image6Clic()
{
    if (!m_image7->isHidden())
        m_image7->hide();
    else if (!m_fenVista->isHidden())
        m_fenVista->hide();
    else if (!m_fenSeven->isHidden())
        m_fenSeven->hide();
    else
        terminer(0);
}

void Vista::choisir(ChoixSysteme::Systeme systeme)
{
    const ChoixSysteme &choix = ChoixSysteme::de(systeme);
    if (boite(choix.texte, choix.style, choix.titre) != StyleBoite::ReponseOui)
        return;
    // The system is written before the "set-up done" flag. If the first write fails, the flag is
    // not touched, so a first run that breaks off here asks again next time instead of starting
    // without a saved code.
    if (!FichiersLanceur::ecrireSysteme(choix.nom, choix.code)) {
        erreurEcriture(FichiersLanceur::SystemeStart);
        return;
    }
    if (!FichiersLanceur::ecrireLancementDirect()) {
        erreurEcriture(FichiersLanceur::LanceProgramme);
        return;
    }
    policeDosisClic();
}

void Vista::policeDosisClic()
{
    m_picture1->fond(kBande);
    m_picture2->fond(kBande);
    // The code comes from the file, not from a parameter, so ecrireSysteme() must have succeeded
    // before.
    if (ChoixSysteme::guideEnCinqEtapes(FichiersLanceur::codeSysteme())) {
        m_picture2->deplacerTwips(EtapesX, EtapesY);
        for (ZoneClic *e : std::as_const(m_etapes))
            e->texteCouleur(kOrange);
        // m_picture37 is still hidden on the first pass, so the steps appear with it, or not at
        // all if the main program starts below.
        m_picture2->show();
    }
    // This flag says that the guide was closed, not that the font was copied.
    if (FichiersLanceur::policeInstallee()) {
        lancerProgrammePrincipal();
        return;
    }
    // The guide is shown whether or not the copy worked: its first step
    // opens the folder, where the user sees what is there.
    CopiePolice::copier(m_services.dossierPolices());
    tailleTwips(9000, 6000);
    m_picture37->move(0, 0);
    m_picture37->show();
}

// Closing takes two clicks: the first swaps the steps for the restart warning, the second finds
// m_picture1 shown, saves the flag and ends.
void Vista::label49Clic()
{
    m_picture1->deplacerTwips(EtapesX, EtapesY);
    m_label3->texteCouleur(kOrange);
    if (!m_picture1->isHidden()) {
        // A failed write is reported but does not stop the exit. The code stays 0, since 1 stands
        // for a main program that could not start.
        if (!FichiersLanceur::ecrirePoliceInstallee())
            erreurEcriture(FichiersLanceur::PolicePasse);
        // The main program is not started here, in keeping with the warning to restart first;
        // after a saved choice the next run starts it.
        terminer(0);
        return;
    }
    m_picture1->show();
    m_picture2->hide();
}

void Vista::ouvrirDossierPolices()
{
    const QString dossier = m_services.dossierPolices();
    if (!dossier.isEmpty())
        QDir().mkpath(dossier);
    // The file manager fails only after it has started: the box comes then.
    m_services.ouvrirDossier(dossier, this, [this, dossier] {
        // The callback runs after this method has returned, hence the copy of dossier. Passing
        // this as contexte covers a deleted window; m_termine covers one that has ended but still
        // exists.
        if (!m_termine)
            boite(QStringLiteral("Le dossier des polices n'a pas pu être ouvert.") + QStringLiteral("\n\n") + dossier,
                StyleBoite::Information, QStringLiteral("Information"));
    });
}

// ErreurInconnue is 320 = 64 + 256: an information icon and OK alone. The 256 asks for a second
// button, so StyleBoite::boutonParDefaut() falls back to 0.
void Vista::applet(const QString &texte)
{
    // This system has neither the user-accounts nor the security-centre
    // window: the user gets the report of a failed start.
    boite(texte, StyleBoite::ErreurInconnue, QStringLiteral("Erreur inconnue"));
}

// Shows at most one marker: marquer(2) shows Image3 and hides the other four.
void Vista::marquer(int ligne)
{
    for (int i = 0; i < m_marqueurs.size(); ++i)
        m_marqueurs[i]->setVisible(i == ligne);
}

// Reaching the bare start screen means the pointer has left the names and buttons, so the hover
// marks of both are undone here.
void Vista::survolFenStart()
{
    m_image6->setPixmap(m_image8->pixmap());
    for (ZoneClic *m : std::as_const(m_marqueurs))
        m->hide();
    m_image10->setPixmap(m_image12->pixmap());
    m_image13->setPixmap(m_image12->pixmap());
}

void Vista::lancerProgrammePrincipal()
{
    const QString chemin = ProgrammePrincipal::chemin();
    QString probleme = ProgrammePrincipal::probleme(chemin);
    // The start is tried only when the file passed the check, so the box names the precise cause
    // where there is one. Either failure ends with code 1.
    if (probleme.isEmpty() && !m_services.demarrerProgramme(chemin, {}))
        probleme = ProgrammePrincipal::echecDemarrage(chemin);
    if (!probleme.isEmpty()) {
        boite(probleme, StyleBoite::Critique, QStringLiteral("Zoubiko"));
        terminer(1);
        return;
    }
    // An event handled here may itself call terminer(); the call below then does nothing and the
    // first code stands.
    QCoreApplication::processEvents();
    terminer(0);
}

int Vista::boite(const QString &texte, int style, const QString &titre)
{
    // On a direct start the window has not been shown yet, so the box gets no parent rather than a
    // hidden one.
    return m_services.boiteMessage(isVisible() ? this : nullptr, texte, style, titre);
}

void Vista::erreurEcriture(const QString &fichier)
{
    boite(QStringLiteral("Le choix n'a pas pu être enregistré dans le fichier :") + QStringLiteral("\n\n")
            + DossierProgramme::fichier(fichier) + QStringLiteral("\n\n")
            + QStringLiteral("Vérifiez que le dossier de Zoubiko n'est pas protégé en écriture, puis recommencez."),
        StyleBoite::Critique, QStringLiteral("Zoubiko"));
}

void Vista::terminer(int code)
{
    // The first call wins: later ones neither change the code nor emit the signal again.
    if (m_termine)
        return;
    // State is set before the signal, so a slot that reads estTermine() or codeSortie() sees the
    // final values.
    m_termine = true;
    m_code = code;
    hide();
    emit termine(code);
}

/*
 * Runs the browser window, in which the folder pane, the file pane, the path bar and the preview
 * follow one current folder, m_dossier. changerDossier() reads a folder first and touches the
 * panes only once the reading has succeeded, so its callers can choose where to go after an error.
 * Mouse events on the grids pass through m_clics, and the file operations hand back an Issue that
 * conclure() turns into a warning and a change of folder. While a long job runs, occupe() turns
 * user actions into a request to stop it. Cancelling goes through repondre(), which writes the
 * answer before the box closes.
 */
#include "OuvrirFichierDriveInterface.h"

#include "ApercuFichier.h"
#include "Apparence.h"
#include "BarreDossier.h"
#include "CheminWindows.h"
#include "ContenuDossier.h"
#include "ControlesNavigateur.h"
#include "Couleur.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "DrapeauBullesAide.h"
#include "EchangeOuvrir.h"
#include "ErreursSysteme.h"
#include "GardeBoite.h"
#include "GrilleFlex.h"
#include "ImagesBoutons.h"
#include "MenuDossier.h"
#include "ModeleGrille.h"
#include "PanneauLecteur.h"
#include "PanneauRecherche.h"
#include "Pause.h"
#include "RecordFile.h"
#include "TextesOperations.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

using C = ControlesNavigateur;

namespace
{
const QColor kTexteGris = ControlesNavigateur::texteGris();
} // namespace

// The order is fixed: creerControles() makes the grids, the preview and the drive panel that the
// hooks, the connection and charger() then use. The first folder is read here, before the window
// is visible, so changerDossier() skips its waiting display on that first pass.
OuvrirFichierDriveInterface::OuvrirFichierDriveInterface(QWidget *parent)
    : BoiteMessage(QStringLiteral("OuvrirFichierDriveInterface"), QColor(QRgb(Couleur::depuisBgr(0x00C0C0C0))), parent)
{
    setWindowTitle(QStringLiteral("Chercher le fichier du scanner"));
    creerControles();

    // The grids are hooked before the window is first shown, so the wheel
    // scrolls them at once.
    SousClasseur::poserCrochet(m_crochetDossiers, this, m_tableau->viewport());
    SousClasseur::poserCrochet(m_crochetFichiers, this, m_tableau2->viewport());

    connect(&m_clics.appui(), &AppuiLong::appuiLong, m_apercu, &ApercuFichier::bip);
    charger();
}

// The grids are child widgets, deleted by the QWidget base only after this class's members are
// gone. The hooks are such members and name this window as their receiver, so they must come off
// here, while both sides still exist.
OuvrirFichierDriveInterface::~OuvrirFichierDriveInterface()
{
    m_lecteurs->arreterSurveillance();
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
    m_aide = C::image(this, QStringLiteral("Image12"), Twips::rect(4665, 105, 600, 600), QStringLiteral("Aide"));

    m_titre = C::etiquette(this, QStringLiteral("Label8"), Twips::rect(7005, 240, 4000, 300));
    m_titre->hide(); // beyond the visible width; the frame shows the title

    m_lecteurs = new PanneauLecteur(*this, this);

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
    m_barre = new BarreDossier(this);

    m_apercu = new ApercuFichier(*this, this);

    // Nothing here shows or hides this label. It is created before Tableau2 and lies inside that
    // grid's area (6180 falls between 5385 and 8805 twips), so the grid covers it and hiding the
    // grid uncovers it.
    m_patientez = C::etiquette(this, QStringLiteral("Label13"), Twips::rect(2940, 6180, 1500, 300));
    m_patientez->setText(QStringLiteral("Patientez..."));
    C::couleurTexte(m_patientez, kTexteGris);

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
    C::fond(m_ligneFichiers, Apparence::GrisClair);
    // The same size as its parent strip, in pixels: 5880 by 300 twips at 15 twips a pixel gives
    // 392 by 20. changerDossier() later fits the label to its text.
    m_nbFichiers = C::etiquette(m_ligneFichiers, QStringLiteral("NbFichiers"), QRect(0, 0, 392, 20));
    m_nbFichiers->setFont(Apparence::dosis(10));
    C::couleurTexte(m_nbFichiers, kTexteGris);

    m_panneauAide = new QWidget(this);
    m_panneauAide->setObjectName(QStringLiteral("Picture4"));
    m_panneauAide->setGeometry(Twips::rect(3060, 765, 3615, 2895));
    C::fond(m_panneauAide, QColor(QRgb(Couleur::depuisBgr(0x00E0E0E0))));
    const QString aide1 = QStringLiteral("Pour ouvrir un fichier, Cliquez deux fois dessus. Pour renommer ou effacer "
                                         "un fichier, maintenez le bouton gauche de la souris enfoncé dessus une "
                                         "seconde.");
    const QString aide2 = QStringLiteral("Pour créer, renommer ou effacer un dossier, procédez comme ci-dessus.");
    // The second text starts 150 twips below the end of the first: 150 + 1500 + 150 = 1800. A
    // longer first text needs a larger height and the second one moved down by as much.
    for (const auto &[nom, texte, y, h] : { std::tuple(QStringLiteral("Label1"), aide1, 150, 1500),
             std::tuple(QStringLiteral("Label12"), aide2, 1800, 900) }) {
        QLabel *l = C::etiquette(m_panneauAide, nom, Twips::rect(150, y, 3315, h));
        l->setWordWrap(true);
        l->setFont(Apparence::dosis(11));
        C::couleurTexte(l, QColor(QRgb(Couleur::depuisBgr(0x00404040))));
        l->setText(texte);
    }
    m_panneauAide->hide();

    // Beyond the visible width: the stop picture of the long jobs.
    m_arretImage = C::image(this, QStringLiteral("Arret"), Twips::rect(7650, 4965, 330, 330), QStringLiteral("Arret"));
    m_arretImage->hide();
    m_recherche = new PanneauRecherche(*this, this);

    m_arretImage->setCursor(Qt::PointingHandCursor);

    // Each raise() puts its widget above all its siblings, so the last call wins. The path bar and
    // the file count must lie over the tops of the grids, and the help panel over everything it
    // overlaps. A control created or raised after these lines would cover them.
    m_barre->raise();
    m_ligneFichiers->raise();
    m_recherche->raise();
    m_panneauAide->raise();

    // The signals are connected before charger() runs, so an icon change during the first load
    // already reaches the bar.
    connect(m_lecteurs, &PanneauLecteur::iconeChangee, m_barre, &BarreDossier::definirIcone);
    connect(m_barre, &BarreDossier::hautClique, this, &OuvrirFichierDriveInterface::Image2_Click);
    connect(m_barre, &BarreDossier::menuClique, this, &OuvrirFichierDriveInterface::Image18_Click);
    connect(m_barre, &BarreDossier::sourisEnfoncee, this, [this] { m_clics.barreEnfoncee(); });
    connect(m_barre, &BarreDossier::sourisRelachee, this, [this](Qt::MouseButton b) { m_clics.barreRelachee(b); });
    // The grids' presses, releases and double clicks are handed to m_clics unprocessed; its
    // appui() is what emits the long press connected in the constructor.
    connect(m_tableau, &GrilleFlex::sourisEnfoncee, this,
        [this](Qt::MouseButton, const QPoint &p) { m_clics.dossierEnfonce(p); });
    connect(m_tableau, &GrilleFlex::sourisRelachee, this, [this] { m_clics.dossierRelache(); });
    connect(m_tableau, &GrilleFlex::sourisDeplacee, this, &OuvrirFichierDriveInterface::Tableau_MouseMove);
    connect(m_tableau2, &GrilleFlex::celluleEntree, this, &OuvrirFichierDriveInterface::Tableau2_EnterCell);
    connect(m_tableau2, &GrilleFlex::sourisEnfoncee, this,
        [this](Qt::MouseButton, const QPoint &p) { m_clics.fichierEnfonce(p); });
    connect(m_tableau2, &GrilleFlex::sourisRelachee, this,
        [this](Qt::MouseButton, const QPoint &p) { m_clics.fichierRelache(p); });
    connect(m_tableau2, &GrilleFlex::sourisDeplacee, this, &OuvrirFichierDriveInterface::Tableau2_MouseMove);
    connect(m_tableau2, &GrilleFlex::doubleClic, this, [this](const QPoint &p) { m_clics.fichierDoubleClic(p); });
}

// Paints the whole background once into m_fond. The mode's title is part of the picture, so this
// must run again after any change of m_mode.
void OuvrirFichierDriveInterface::dessinerFond()
{
    QPixmap pm(size());
    pm.fill(QColor(QRgb(Couleur::depuisBgr(0x00C0C0C0))));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels; without it half of
    // the border would fall outside the pixmap.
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
    // The two grounds begin above their grids but end level with them: 1515 + 3540 and 1575 + 3480
    // both make 5055 twips, and for the files 5370 + 3435 and 5385 + 3420 both make 8805. Moving a
    // grid means changing its rectangle here too.
    p.drawRoundedRect(QRectF(Twips::rect(150, 1515, 3180, 3540)).adjusted(-3.5, -3.5, 3.5, 3.5), 5, 5);
    m_fond = pm;
    update();
}

// The load: the request, the mode, the drive label and the first panes.
void OuvrirFichierDriveInterface::charger()
{
    // Read first because the search panel and the drive panel both receive it below.
    m_drapeauBullesAide = int(DrapeauBullesAide::lire(RecordFile::Mode::ReadOnly));

    const EchangeOuvrir::Requete requete = EchangeOuvrir::lireRequete();
    // The mode must be set before dessinerFond(), which draws its title, and before the first
    // changerDossier(), which filters the files by its patterns.
    m_mode = ModesOuvrir::mode(requete.filtre);
    m_titre->setText(m_mode.titre);
    m_recherche->preparer(m_mode, m_drapeauBullesAide);
    dessinerFond();

    // The start folder: the request's, else the root of the program folder's
    // drive; the drive box names the drive of the folder shown. A folder
    // given as text is shown under the names the disk has.
    QString depart;
    // The executable mode ignores the folder of the request and starts in the programs folder.
    if (m_mode.executable)
        depart = CheminWindows::commeSurLeDisque(QStringLiteral("C:\\Program Files"));
    else
        depart = CheminWindows::commeSurLeDisque(requete.dossierDepart);
    // The first three characters are the drive's root: "D:\Outils\Scan" gives "D:\".
    const QString racine = CheminWindows::depuisNatif(DossierProgramme::chemin()).left(3);
    // Each attempt runs only if the one before it failed: the start folder, the program's drive,
    // then C:. If even C: cannot be read, m_dossier is still set to it, so the drive panel has a
    // folder to work from.
    if (depart.isEmpty() || changerDossier(depart) != 0) {
        if (racine.isEmpty() || changerDossier(racine) != 0) {
            if (changerDossier(QStringLiteral("C:\\")) != 0)
                m_dossier = QStringLiteral("C:\\");
        }
    }
    // Comes last because the panel needs the folder really reached, which may not be the one
    // requested.
    m_lecteurs->charger(m_drapeauBullesAide, m_dossier);
}

// Returns 0 or the error number of the failed reading. After an error m_dossier, the preview and
// the content of both panes are as before, and no message has been shown; that is left to the
// caller.
int OuvrirFichierDriveInterface::changerDossier(const QString &dossier)
{
    const QString d = CheminWindows::normaliser(dossier);
    if (d.isEmpty())
        return ErreursSysteme::CheminIntrouvable;

    // "Patientez..." shows under the file grid while a large folder is read.
    const bool visible = isVisible() && m_tableau2->isVisible();
    // Hiding the grid uncovers the waiting label. repaint() draws at once, where update() would
    // wait for the event loop, which does not run during the reading below.
    if (visible) {
        m_tableau2->hide();
        repaint();
    }
    const ContenuDossier contenu = ContenuDossier::lire(d, m_mode.motifs);
    if (contenu.erreur) {
        // The success path shows the grid again at its end; this early return has to do it itself.
        if (visible)
            m_tableau2->show();
        return contenu.erreur;
    }

    // Reading the same folder again, as Formate_Click() does, leaves the preview alone.
    if (d != m_dossier) {
        // The preview of the former folder disappears.
        m_apercu->cacher();
        m_dossier = d;
    }

    // The grid stays hidden while its model is refilled, so no half-filled state is painted; the
    // file grid gets the same treatment below.
    m_tableau->hide();
    m_nbFichiers->hide();
    m_modeleDossiers->remplir(contenu.dossiers);
    m_tableau->show();

    m_barre->afficher(m_dossier);

    m_tableau2->hide();
    m_modeleFichiers->remplir(contenu.fichiers);
    m_nbFichiers->setText(contenu.resume);
    m_nbFichiers->adjustSize();
    m_nbFichiers->show();
    m_tableau2->show();
    return 0;
}

// Reads the current folder again. If that fails the panes are emptied, because their rows may no
// longer exist, but m_dossier stays and the caller decides whether to leave for C:.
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

// Unlike changerDossier(), this takes the folder as current even when it cannot be read, and then
// leaves the panes empty rather than showing the rows of the former folder.
int OuvrirFichierDriveInterface::imposerDossier(const QString &dossier)
{
    const int erreur = changerDossier(dossier);
    if (erreur) {
        m_dossier = dossier;
        m_modeleDossiers->vider();
        m_modeleFichiers->vider();
        m_nbFichiers->hide();
    }
    return erreur;
}

// More than a question: when a job is running, the call also asks it to stop. Call it only where a
// user action should have that effect; a plain test of the state must read m_travailEnCours
// instead.
bool OuvrirFichierDriveInterface::occupe()
{
    if (m_travailEnCours)
        m_demandeArret = true;
    return m_travailEnCours;
}

// A refused permission concerns one folder only, so the browser stays where it was and reads that
// folder again. Any other error may mean the drive itself is gone, hence the return to C:.
void OuvrirFichierDriveInterface::echecOuverture(int erreur)
{
    if (erreur == ErreursSysteme::AutorisationObjetRefusee) {
        critique(QStringLiteral("Vous n'avez pas la permission d'utiliser ce dossier."));
        Formate_Click();
        return;
    }
    critique(TextesOperations::inaccessible(erreur));
    Label19_Click();
}

void OuvrirFichierDriveInterface::Label19_Click()
{
    m_lecteurs->Label19_Click();
}

void OuvrirFichierDriveInterface::Timer1_Timer()
{
    m_lecteurs->Timer1_Timer();
}

const LecteurChoisi &OuvrirFichierDriveInterface::lecteurChoisi() const
{
    return m_lecteurs->lecteurChoisi();
}

QString OuvrirFichierDriveInterface::codeLecteur() const
{
    return m_lecteurs->codeLecteur();
}

bool OuvrirFichierDriveInterface::lecteurOptique() const
{
    return m_lecteurs->optique();
}

// A root has no parent to go up to, so there the click leads to Label14_Click(), except on an
// optical drive, where it does nothing.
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

// Optical drives get no folder menu. The root of C: goes to Label14_Click() instead; the roots of
// other drives do reach the menu, whose delete entry then empties the drive.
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

// The guard is held for as long as the message is on screen and is released on leaving the scope,
// so its effect cannot outlast the box.
void OuvrirFichierDriveInterface::critique(const QString &texte)
{
    GardeBoite g(*this);
    Dialogues::critique(texte);
}

// Interrupts nothing by itself: the flag is the same one occupe() sets, and the running job has to
// look at it.
void OuvrirFichierDriveInterface::Arret_Click()
{
    m_demandeArret = true;
    Pause::laisserPasser();
}

// The name is taken from the current row before the operation asks its question. Label17_Click()
// and Label18_Click() do the same for renaming and deleting.
void OuvrirFichierDriveInterface::MenuFichier()
{
    conclure(m_operations.menuFichier(m_tableau2->texteCourant()));
}

void OuvrirFichierDriveInterface::Label17_Click()
{
    conclure(m_operations.renommerFichier(m_tableau2->texteCourant()));
}

void OuvrirFichierDriveInterface::Label18_Click()
{
    conclure(m_operations.effacerFichier(m_tableau2->texteCourant()));
}

// The follow-up runs exactly once, before or after the warning depending on suiteDAbord. The
// warning is modal, so this order decides which panes the user sees behind it.
void OuvrirFichierDriveInterface::conclure(const OperationsNavigateur::Issue &issue)
{
    using Suite = OperationsNavigateur::Issue::Suite;
    // The first three cases return at once, as they cannot fail here. Only Rafraichir and Ouvrir
    // reach the error test after the switch, since only they read a folder.
    const auto suivre = [&] {
        int erreur = 0;
        switch (issue.suite) {
        case Suite::Aucune:
            return;
        case Suite::RendreMain:
            m_tableau2->setFocus();
            return;
        case Suite::RetourC:
            Label19_Click();
            return;
        case Suite::Rafraichir:
            erreur = Formate_Click();
            break;
        case Suite::Ouvrir:
            erreur = changerDossier(issue.dossier);
            break;
        }
        // A folder that cannot be shown: back to C:, said unless a warning follows.
        if (erreur && issue.suiteDAbord)
            m_lecteurs->retourC(false);
        else if (erreur)
            Label19_Click();
    };
    // For example, with Rafraichir, a warning and suiteDAbord set, the panes are read again first
    // and the message then appears over the new content. If that reading fails, the return to C:
    // stays silent, since the warning is about to speak.
    if (issue.suiteDAbord)
        suivre();
    if (!issue.avertissement.isEmpty())
        critique(issue.avertissement);
    if (!issue.suiteDAbord)
        suivre();
}

void OuvrirFichierDriveInterface::Tableau_MouseMove()
{
    // Repeated on every mouse move although the constructor has already placed the hook, so
    // poserCrochet() must accept one that is in place.
    SousClasseur::poserCrochet(m_crochetDossiers, this, m_tableau->viewport());
    if (lecteurOptique()) {
        m_tableau->setToolTip(QString());
        return;
    }
    m_panneauAide->hide();
    // The flag is an int and only the value 1 turns the tips on. An optical drive clears the tip
    // instead, as these operations are not offered there.
    if (m_drapeauBullesAide == 1)
        m_tableau->setToolTip(QStringLiteral(" Bouton enfoncé 1 sec = Créer/Renommer/Effacer le dossier "));
}

// The file grid.
void OuvrirFichierDriveInterface::Tableau2_EnterCell()
{
    if (occupe())
        return;
    const QString nom = m_tableau2->texteCourant();
    if (nom.isEmpty())
        return;
    // The preview needs a full path, while the grid holds bare names; the folder is always the one
    // currently shown.
    m_apercu->entrer(CheminWindows::joindre(m_dossier, nom));
}

void OuvrirFichierDriveInterface::Tableau2_MouseMove()
{
    SousClasseur::poserCrochet(m_crochetFichiers, this, m_tableau2->viewport());
    if (lecteurOptique())
        m_tableau2->setToolTip(QString());
    else if (m_drapeauBullesAide == 1)
        m_tableau2->setToolTip(QStringLiteral(" Bouton enfoncé 1 sec = Renommer ou effacer le fichier "));
}

// Anything other than Dossiers means the file pane. nom() makes the same choice between the two
// models, so a third pane would have to be added in both places.
GrilleFlex *OuvrirFichierDriveInterface::grille(Grille g) const
{
    return g == Grille::Dossiers ? m_tableau : m_tableau2;
}

int OuvrirFichierDriveInterface::ligneA(Grille g, const QPoint &point) const
{
    return grille(g)->ligneA(point);
}

int OuvrirFichierDriveInterface::ligneCourante(Grille g) const
{
    return grille(g)->ligneCourante();
}

int OuvrirFichierDriveInterface::nombreLignes(Grille g) const
{
    return grille(g)->nombreLignes();
}

QString OuvrirFichierDriveInterface::nom(Grille g, int ligne) const
{
    return (g == Grille::Dossiers ? m_modeleDossiers : m_modeleFichiers)->nom(ligne);
}

void OuvrirFichierDriveInterface::apercevoir(const QString &chemin, bool auBord)
{
    m_apercu->cliquer(chemin, auBord);
}

void OuvrirFichierDriveInterface::fichierDisparu(int erreur)
{
    // Said, and the panes show what is there now.
    critique(TextesOperations::rapport(erreur));
    // By now a failed reading has already emptied the panes; with the folder gone as well as the
    // file, only C: is left to show.
    if (Formate_Click() != 0)
        Label19_Click();
}

// An empty file name means no choice. A file whose icon cannot be read is answered the same way,
// but its folder is still passed on.
void OuvrirFichierDriveInterface::repondre(const QString &fichier, const QString &dossier)
{
    // Stopped first, so the drive watch cannot act on the window while the answer is written and
    // the box closes.
    m_lecteurs->arreterSurveillance();
    const bool illisible
        = !fichier.isEmpty() && ApercuFichier::iconeIllisible(CheminWindows::joindre(dossier, fichier));
    // Must come before fermerBoite(): the caller reads the answer as soon as exec() returns, and
    // would otherwise find its own request.
    EchangeOuvrir::ecrireReponse({ illisible ? QString() : fichier, dossier });
    m_apercu->arreterSon();
    fermerBoite(true);
}

// During a long job the first click only asks for the stop; cancelling takes another click once
// the job has ended.
void OuvrirFichierDriveInterface::Command1_Click()
{
    if (occupe())
        return;
    repondre(QString(), QString());
}

bool OuvrirFichierDriveInterface::assistantLance() const
{
    return m_recherche->assistantLance();
}

QString OuvrirFichierDriveInterface::dossierAffiche() const
{
    return m_barre->texte();
}

void OuvrirFichierDriveInterface::afficherTravail(bool enCours)
{
    m_arretImage->setVisible(enCours);
    m_tableau2->setVisible(!enCours); // "Patientez..." shows in its place
}

QString OuvrirFichierDriveInterface::fichierCourant() const
{
    return m_tableau2->texteCourant();
}

// A count rather than a flag, because one box can open over another. Every call with true needs
// its call with false, or the count never returns to zero.
void OuvrirFichierDriveInterface::boiteOuverte(bool oui)
{
    m_boitesOuvertes += oui ? 1 : -1;
}

void OuvrirFichierDriveInterface::jouerSon(const QString &fichier)
{
    m_apercu->jouerSon(fichier);
}

void OuvrirFichierDriveInterface::arreterSon()
{
    m_apercu->arreterSon();
}

// Receives the events of both hooked viewports and tells them apart by the hook's window. An
// object that belongs to neither is left unhandled.
bool OuvrirFichierDriveInterface::WindowProc(QObject *fenetre, QEvent *message)
{
    CrochetFenetre *crochet = nullptr;
    GrilleFlex *grille = nullptr;
    // Each grid keeps its own remainder, so a part turn over one does not scroll the other.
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
    // The message is passed on whatever its type; for anything but the wheel, that result is the
    // final one.
    const bool resultat = SousClasseur::transmettreMessage(*crochet, fenetre, message);
    if (message->type() != QEvent::Wheel)
        return resultat;
    // Three rows a notch; a touchpad's small turns add up to notches.
    *roue += static_cast<QWheelEvent *>(message)->angleDelta().y();
    // Two touchpad turns of 70 make 140: one notch is used and 20 stay for the next event. Turning
    // back works the same way with negative values.
    while (*roue >= 120 || *roue <= -120) {
        const int sens = *roue > 0 ? 1 : -1;
        *roue -= 120 * sens;
        // A positive turn goes towards the top, hence the minus sign. The top row never goes below
        // 1: from row 2, one notch up would give -1 and is held at 1.
        grille->definirLigneHaut(std::max(1, grille->ligneHaut() - 3 * sens));
    }
    return true; // the grid's own wheel handling would add to it
}

void OuvrirFichierDriveInterface::sortieAnnulation()
{
    Command1_Click();
}

// True means the key has been used up. During a job only Escape is, so other keys continue on
// their way even though they have asked for the stop.
bool OuvrirFichierDriveInterface::touche(QKeyEvent *e)
{
    // While a long job runs every key asks it to stop.
    if (occupe())
        return e->key() == Qt::Key_Escape;
    // The search panel comes before the Escape test, so an Escape it uses itself does not also
    // close the window.
    if (m_recherche->touche(e))
        return true;
    if (e->key() == Qt::Key_Escape) {
        Command1_Click();
        return true;
    }
    return false;
}

void OuvrirFichierDriveInterface::imagesNormales()
{
    BoiteMessage::imagesNormales();
    m_aide->setPixmap(ImagesBoutons::image(QStringLiteral("Aide")));
    m_lecteurs->imagesNormales();
}

// Takes the control under the pointer and tests the cases in order, the first match ending the
// call. The help panel opens over its picture and stays open over the close picture, so leaving it
// that way does not hide it.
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
    // The drive panel reports whether the control was one of its own; if so, nothing below
    // applies.
    if (m_lecteurs->survol(sous))
        return;
    if (sous == m_barre) {
        m_barre->infobulles(m_dossier, lecteurOptique(), m_drapeauBullesAide);
        return;
    }
    if (sous == m_apercu || sous == m_panneauAide) {
        m_panneauAide->hide();
        return;
    }
    // Only the bare background resets every picture, which is how a highlighted button goes back
    // to normal once the pointer leaves it.
    if (sous == this) {
        m_panneauAide->hide();
        imagesNormales();
    }
}

bool OuvrirFichierDriveInterface::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    // The preview area's empty parts are the window's background.
    if (o == m_apercu && t == QEvent::MouseMove) {
        // Handled as the window itself rather than as the preview, so the highlighted pictures are
        // reset too. Consuming the event keeps the base class from treating it a second time.
        survol(this);
        return true;
    }
    // The picture controls act on a left click released over them.
    QLabel *assistant = m_recherche ? m_recherche->bouton() : nullptr;
    // Events can arrive while the controls are still being created, which is why the panel is
    // tested for null above and again before the grids are compared below.
    static const auto cliquable = [](QObject *objet, const std::initializer_list<QObject *> &liste) {
        return std::find(liste.begin(), liste.end(), objet) != liste.end();
    };
    if (cliquable(o, { m_arretImage, assistant })) {
        if (t == QEvent::MouseMove && o == assistant)
            m_recherche->Image24_MouseMove();
        const ControlesNavigateur::Souris souris = ControlesNavigateur::clic(o, e);
        if (souris == ControlesNavigateur::Souris::Clic) {
            if (o == m_arretImage)
                Arret_Click();
            else if (o == assistant)
                m_recherche->Image24_Click();
        }
        // Whatever clic() recognises as part of a click is consumed, even when it is not yet the
        // full click; Autre lets the event go on to the tests below.
        if (souris != ControlesNavigateur::Souris::Autre)
            return true;
    }
    // The grids and the search panel's boxes keep every pointer event (scroll
    // bars, selection, the level buttons); only the keys go through the window first.
    if (t != QEvent::KeyPress && o->isWidgetType() && m_tableau && m_tableau2 && m_recherche
        && (o == m_tableau || o == m_tableau2 || m_tableau->isAncestorOf(static_cast<QWidget *>(o))
            || m_tableau2->isAncestorOf(static_cast<QWidget *>(o))
            || m_recherche->isAncestorOf(static_cast<QWidget *>(o))))
        return QDialog::eventFilter(o, e);
    // Key presses from any control end up here, which is how the window sees them first. The
    // branch above calls QDialog directly to bypass this handling for the grids and the search
    // panel.
    return BoiteMessage::eventFilter(o, e);
}

void OuvrirFichierDriveInterface::showEvent(QShowEvent *e)
{
    BoiteMessage::showEvent(e);
    // Painted and given the keyboard at once, also without a window manager.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after the show event has been dealt with. The file grid takes
        // the focus so the keyboard works in it straight away. With this window as context, the
        // call is dropped if the window is destroyed first.
        activateWindow();
        m_tableau2->setFocus();
    });
}

// In the executable mode the assistant starts by itself when the window becomes active.
// assistantLance() keeps later activations, such as the one after a message box closes, from
// starting it again.
bool OuvrirFichierDriveInterface::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_recherche->assistantLance()
        && m_mode.titre == ModesOuvrir::titreExecutable())
        m_recherche->Image24_Click();
    return BoiteMessage::event(e);
}

// During a job the close is refused and becomes a request to stop; the user has to close again
// afterwards.
void OuvrirFichierDriveInterface::closeEvent(QCloseEvent *e)
{
    if (occupe()) {
        e->ignore();
        return;
    }
    BoiteMessage::closeEvent(e);
}

// QDialog can also be dismissed through reject() without a close event, so the same guard is
// needed here.
void OuvrirFichierDriveInterface::reject()
{
    if (occupe())
        return;
    BoiteMessage::reject();
}

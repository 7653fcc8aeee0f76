/*
 * Searches the current folder, or its whole drive, for files whose names match typed keywords, and
 * answers the browser with the hit that is clicked. The assistant button opens the panel and, the
 * first time, asks for the keywords in a box; the search then runs to its end inside one call,
 * letting window events through as it walks. Each hit gets a number that is both its grid row and
 * its record in ResultatsRecherche, which is how a click finds its path again. The busy and stop
 * flags live in ServicesNavigateur, shared with the browser's other long jobs, and are reset on
 * leaving the search.
 */
#include "PanneauRecherche.h"

#include "Apparence.h"
#include "CheminWindows.h"
#include "ControlesNavigateur.h"
#include "Couleur.h"
#include "Dialogues.h"
#include "GardeBoite.h"
#include "GrilleFlex.h"
#include "LigneTexte.h"
#include "ModeleGrille.h"
#include "MotsClesRecherche.h"
#include "ParcoursDossiers.h"
#include "Pause.h"
#include "ResultatsRecherche.h"
#include "ServicesNavigateur.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

using C = ControlesNavigateur;

namespace
{
// The line feed, used twice in a row to put a blank line between the two sentences of the
// question.
const QChar kLf(10);

// Sizes such as 6.75 and 8.25 need setPointSizeF, since the integer point size would lose the
// fraction.
QFont arial(qreal points, bool gras = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}
} // namespace

// The explicit hide() matters: Qt shows a child widget along with its parent unless it was hidden,
// so the panel would otherwise appear with the window instead of waiting for Image24_Click.
PanneauRecherche::PanneauRecherche(ServicesNavigateur &services, QWidget *fenetre)
    : QWidget(fenetre)
    , m_services(services)
{
    creerControles();
    hide();
}

// The design puts the panel beyond the visible width, where its hits could
// never be seen nor clicked: it shows over the lower part of the window
// instead. Its button stays beyond the visible width.
void PanneauRecherche::creerControles()
{
    setObjectName(QStringLiteral("Picture11"));
    setGeometry(Twips::rect(30, 3405, 6675, 5550));
    C::fond(this, Apparence::GrisClair);

    // A child of the window, not of this panel, so hiding the panel leaves the button alone and it
    // needs its own hide() and show().
    m_assistant = C::image(parentWidget(), QStringLiteral("Image24"), Twips::rect(7125, 270, 240, 240),
        QStringLiteral("RechercheFichiers"));
    m_assistant->hide();

    m_invite = C::etiquette(this, QStringLiteral("Label6"), Twips::rect(150, 90, 5955, 540));
    m_invite->setWordWrap(true);
    m_invite->setFont(arial(6.75, true));
    m_invite->setText(QStringLiteral("Pour rechercher votre application, tapez un ou plusieurs mots clés contenu "
                                     "dans le nom du logiciel :"));
    m_fermerRecherche
        = C::image(this, QStringLiteral("Command3"), Twips::rect(6240, 60, 300, 300), QStringLiteral("Fermer"));

    m_text4 = new LigneTexte(this);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setGeometry(Twips::rect(150, 690, 4305, 375));
    m_text4->setMaxLength(30);
    m_text4->setFont(arial(8.25, true));
    m_ok = C::etiquette(this, QStringLiteral("Command2"), Twips::rect(4590, 690, 750, 375));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setAlignment(Qt::AlignCenter);
    m_ok->setFont(arial(8.25, true));
    C::fond(m_ok, Qt::white);
    m_stopRecherche
        = C::image(this, QStringLiteral("Image10"), Twips::rect(5475, 705, 345, 345), QStringLiteral("Arret"));
    m_stopRecherche->hide();

    QLabel *echec = C::etiquette(this, QStringLiteral("Label11"), Twips::rect(150, 1170, 2250, 300));
    echec->setFont(arial(8.25));
    echec->setText(QString::fromUtf8("Recherche en cas d'échec :"));
    m_parDefaut = new QRadioButton(QStringLiteral("Par défaut"), this);
    m_parDefaut->setObjectName(QStringLiteral("Option3"));
    m_parDefaut->setGeometry(Twips::rect(2430, 1140, 1450, 330));
    m_niveau1 = new QRadioButton(QStringLiteral("Niveau 1"), this);
    m_niveau1->setObjectName(QStringLiteral("Option1"));
    m_niveau1->setGeometry(Twips::rect(3930, 1140, 1200, 330));
    m_niveau2 = new QRadioButton(QStringLiteral("Niveau 2"), this);
    m_niveau2->setObjectName(QStringLiteral("Option2"));
    m_niveau2->setGeometry(Twips::rect(5190, 1140, 1200, 330));
    // The group is exclusive by default and "Par défaut" starts checked, so one level holds at all
    // times.
    auto *niveaux = new QButtonGroup(this);
    for (QRadioButton *b : { m_parDefaut, m_niveau1, m_niveau2 }) {
        b->setFont(arial(8.25));
        niveaux->addButton(b);
    }
    m_parDefaut->setChecked(true);
    m_disqueEntier = new QCheckBox(QStringLiteral("Rechercher sur l'ensemble du disque dur"), this);
    m_disqueEntier->setObjectName(QStringLiteral("Check1"));
    m_disqueEntier->setGeometry(Twips::rect(150, 1500, 5000, 330));
    m_disqueEntier->setFont(arial(8.25));

    m_etat = C::etiquette(this, QStringLiteral("Label10"), Twips::rect(150, 1905, 3900, 300));
    m_etat->setFont(arial(8.25, true));
    m_etat->setText(QStringLiteral("Recherche..."));
    m_etat->hide();
    m_nombre = C::etiquette(this, QStringLiteral("Label155"), Twips::rect(4500, 1905, 900, 300));
    m_nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nombre->setFont(arial(8.25));
    m_nombre->setText(QStringLiteral("0"));
    m_nombre->hide();
    m_nom = C::etiquette(this, QStringLiteral("Label144"), Twips::rect(5460, 1905, 1050, 300));
    m_nom->setFont(arial(8.25));
    m_nom->setText(QStringLiteral("fichiers"));
    m_nom->hide();

    m_ligne2 = new QWidget(this);
    m_ligne2->setObjectName(QStringLiteral("Line2"));
    m_ligne2->setGeometry(Twips::rect(150, 2235, 6375, 15));
    m_ligne3 = new QWidget(this);
    m_ligne3->setObjectName(QStringLiteral("Line3"));
    m_ligne3->setGeometry(Twips::rect(150, 5070, 6375, 15));
    for (QWidget *l : { m_ligne2, m_ligne3 }) {
        // QColor(QRgb) ignores the alpha byte, so the lines are opaque whatever that byte holds.
        C::fond(l, QColor(QRgb(Couleur::depuisBgr(0x00808080))));
        l->hide();
    }

    // This label and the examined folder below lie inside the area of the results grid (from 2265
    // to 5055 twips), which is created after them and so stacked above. Hiding the grid during a
    // search uncovers them; creating them after the grid would draw them over the hits.
    QLabel *patientez = C::etiquette(this, QStringLiteral("Label9"), Twips::rect(2550, 3450, 1575, 300));
    patientez->setFont(arial(8.25, true));
    patientez->setAlignment(Qt::AlignCenter);
    patientez->setText(QStringLiteral("Patientez..."));
    m_dossierExamine = C::etiquette(this, QStringLiteral("Label36"), Twips::rect(150, 4770, 6375, 270));
    m_dossierExamine->setFont(arial(6.75));
    m_dossierExamine->setText(QStringLiteral("Dossiers..."));
    C::couleurTexte(m_dossierExamine, C::texteGris());
    m_dossierExamine->hide();

    m_tableauRecherche = new GrilleFlex(QStringLiteral("TableauRecherche"), this);
    m_tableauRecherche->setGeometry(Twips::rect(150, 2265, 6375, 2790));
    m_modeleRecherche = new ModeleGrille(ModeleGrille::Genre::Resultats, this);
    m_tableauRecherche->setModel(m_modeleRecherche);
    m_tableauRecherche->setFont(arial(8.25));
    m_tableauRecherche->definirHauteurs(Twips::versPixels(300), Twips::versPixels(240));
    m_tableauRecherche->definirCouleurs(Qt::white, Qt::black, Qt::white);
    m_tableauRecherche->setColumnWidth(0, Twips::versPixels(350));
    m_tableauRecherche->setColumnWidth(1, Twips::versPixels(5000));

    QLabel *cliquez = C::etiquette(this, QStringLiteral("Label7"), Twips::rect(150, 5145, 6375, 300));
    cliquez->setFont(arial(8.25));
    cliquez->setText(QStringLiteral("Cliquez sur le fichier pour l'ouvrir"));
    C::couleurTexte(cliquez, C::texteGris());

    // The picture controls act on a left click released over them.
    for (QLabel *b : { m_assistant, m_ok, m_stopRecherche, m_fermerRecherche })
        b->setCursor(Qt::PointingHandCursor);
    // m_assistant is left out because eventFilter has no branch for it: its click has to reach
    // Image24_Click by another way.
    for (QLabel *b : { m_ok, m_stopRecherche, m_fermerRecherche })
        b->installEventFilter(this);
    // A release on row 0, which holds no hit, is ignored. The point serves just for this test; the
    // click handler then takes the grid's current row.
    connect(m_tableauRecherche, &GrilleFlex::sourisRelachee, this, [this](Qt::MouseButton, const QPoint &point) {
        if (m_tableauRecherche->ligneA(point) != 0)
            TableauRecherche_Click();
    });
}

// Has to run before the button is used: it supplies the file patterns of the search and the
// wording. Clearing m_rechercheProposee makes the next opening ask its question again.
void PanneauRecherche::preparer(const ModeOuvrir &mode, int drapeauBullesAide)
{
    m_mode = mode;
    m_drapeauBullesAide = drapeauBullesAide;
    m_rechercheProposee = false;
    // The button lies beyond the visible width, in every mode.
    m_assistant->show();
    // The wording for applications was set at creation, so it is replaced just for the other
    // modes.
    if (!m_mode.executable)
        m_invite->setText(QStringLiteral("Pour rechercher votre fichier, tapez un ou plusieurs mots clés contenu "
                                         "dans celui-ci :"));
}

// Shows the panel, and on the first opening since preparer() also asks for the keywords and starts
// the search with them. Later openings stop after giving the focus to the text box.
void PanneauRecherche::Image24_Click()
{
    if (m_services.occupe())
        return;
    show();
    raise();
    m_text4->setFocus();
    if (m_rechercheProposee)
        return;
    // Set before the box opens, so a cancelled or empty answer counts as asked too and the user is
    // left with the panel.
    m_rechercheProposee = true;
    QString invite;
    if (m_mode.executable)
        invite = QStringLiteral("030Quel est le nom de l'application (programme) que vous recherchez ?") + kLf + kLf
            + QStringLiteral("Si vous ne trouvez pas cette application, vous pouvez augmenter le niveau de recherche.");
    else
        invite = QStringLiteral("030Quel est le nom du fichier que vous souhaitez rechercher dans le dossier [")
            + m_services.dossierAffiche() + QStringLiteral("] ?") + kLf + kLf
            + QStringLiteral("Si vous ne trouvez pas ce fichier, vous pouvez augmenter le niveau de recherche.");
    QString saisi;
    bool valide = false;
    {
        // The braces end the guard together with the box, before Command2_Click starts the search.
        // While a box counts as open, the drive watchdog skips its check of the folder.
        GardeBoite g(m_services);
        valide = Dialogues::validation(invite, saisi);
    }
    if (!valide || saisi.trimmed().isEmpty())
        return;
    // Command2_Click takes its keywords from the text box, so the answer has to be put there
    // first.
    m_text4->charger(saisi.trimmed());
    Command2_Click();
}

// 0 removes the tool tip and 1 sets the one of the mode; another value leaves it as it is.
void PanneauRecherche::Image24_MouseMove()
{
    if (m_drapeauBullesAide == 0)
        m_assistant->setToolTip(QString());
    else if (m_drapeauBullesAide == 1)
        m_assistant->setToolTip(m_mode.executable
                ? QStringLiteral(" Assistant de recherche d'une application (programme) ")
                : QStringLiteral(" Assistant de recherche d'un fichier "));
}

// Runs the search and returns once its results are displayed. Events are handled meanwhile through
// Pause::laisserPasser, so other handlers can run in the middle of this method; the busy flag is
// what holds them back.
void PanneauRecherche::Command2_Click()
{
    if (m_services.occupe())
        return; // a second "Ok" stops the running search
    // Blank text must leave here, before the busy flag is set, since the flag is cleared at the
    // end of the method alone.
    const QString texte = m_text4->text().trimmed();
    if (texte.isEmpty())
        return;
    // Busy from the first pending events on, so that nothing started then
    // (a key, the close picture) acts instead of asking the search to stop.
    m_services.definirTravailEnCours(true);
    m_services.definirDemandeArret(false); // a request left over from earlier work is not this search's
    m_tableauRecherche->hide();
    Pause::laisserPasser();
    m_dossierExamine->show();
    // With neither level 1 nor level 2 checked, the default level applies.
    const MotsClesRecherche::Niveau niveau = m_niveau2->isChecked() ? MotsClesRecherche::Niveau2
        : m_niveau1->isChecked()                                    ? MotsClesRecherche::Niveau1
                                                                    : MotsClesRecherche::ParDefaut;
    const QStringList motsCles = MotsClesRecherche::depuisTexte(texte, niveau);
    // From "C:\Images", left(2) gives "C:" and the search moves to "C:\". If that root cannot be
    // opened, the browser's current folder is loaded again and the search runs from there. An
    // unchecked box skips both calls.
    if (m_disqueEntier->isChecked() && m_services.changerDossier(m_services.dossier().left(2) + QLatin1Char('\\')) != 0)
        m_services.changerDossier(m_services.dossier());
    // One empty string gives a single blank row, in place of the hits of an earlier search.
    m_modeleRecherche->remplir({ QString() });

    m_nombre->setText(QStringLiteral("0"));
    m_nom->setText(QStringLiteral("fichiers"));
    for (QWidget *w : std::initializer_list<QWidget *> { m_nombre, m_nom, m_stopRecherche, m_etat, m_ligne2, m_ligne3 })
        w->show();
    m_etat->setText(QStringLiteral("Recherche en cours..."));

    int n = 0;
    QStringList trouves;
    {
        // The block destroys the results object before the grid is filled and before a click can
        // read a hit back with lire().
        ResultatsRecherche resultats;
        QElapsedTimer horloge;
        horloge.start();
        const auto compter = [&] {
            m_nombre->setText(QString::number(n));
            m_nom->setText(n == 1 ? QStringLiteral("fichier") : QStringLiteral("fichiers"));
        };
        // The count moves and the window paints while the walk goes on.
        const auto parfois = [&] {
            // Painting at each file would slow the walk, so at least 15 ms pass between two
            // refreshes. These refreshes are also when a click on the stop picture gets handled.
            if (horloge.elapsed() >= 15) {
                horloge.restart();
                compter();
                Pause::laisserPasser();
            }
        };
        ParcoursDossiers::Rappels rappels;
        rappels.dossier = [&](const QString &d) {
            // A path of 75 characters is shown as its first 60 followed by "...", 63 in all.
            m_dossierExamine->setText(d.size() <= 60 ? d : d.left(60) + QStringLiteral("..."));
            parfois();
        };
        rappels.fichier = [&](const QString &d, const QString &nom) {
            if (MotsClesRecherche::correspond(motsCles, nom)) {
                // The counter, the record and the list must advance together: the third hit is
                // record 3 and the third name in the list, hence grid row 3.
                ++n;
                resultats.ecrire(n, CheminWindows::joindre(d, nom));
                trouves.append(nom);
            }
            parfois();
        };
        // Asked by the walk to know whether to go on. A stopped search keeps the hits found so far
        // and ends through the same steps as a complete one.
        rappels.continuer = [&] { return !m_services.demandeArret(); };
        ParcoursDossiers::parcourir(m_services.dossier(), m_mode.motifs, 21, rappels);
        // Hits found since the last timed refresh are not displayed yet; this call shows the final
        // count.
        compter();
    }

    m_modeleRecherche->remplir(trouves.isEmpty() ? QStringList { QString() } : trouves);
    m_tableauRecherche->definirLigneHaut(1);
    m_etat->setText(n > 0 ? QStringLiteral("Recherche terminée") : QStringLiteral("Aucune application trouvée"));
    // The sound and its wait come while the busy flag is still set, so handlers that ask occupe()
    // first do not act during them. A stop asked for in that time is cleared just after.
    jouerFin();
    m_stopRecherche->hide();
    m_services.definirTravailEnCours(false);
    m_services.definirDemandeArret(false);
    m_dossierExamine->hide();
    m_tableauRecherche->show();
    Pause::laisserPasser();
}

// Starts the sound, lets pending events through, then waits before stopping it; without the wait
// the sound would be cut at once.
void PanneauRecherche::jouerFin()
{
    m_services.jouerSon(QStringLiteral("Rapide.wav"));
    Pause::laisserPasser();
    Pause::attendre(1000);
    m_services.arreterSon();
}

// Hides the panel without clearing anything, so the text and the hits are there again at the next
// opening. During a search the panel stays.
void PanneauRecherche::Command3_Click()
{
    if (m_services.occupe())
        return;
    hide();
}

// Sets the request and returns; the walk ends when it next asks rappels.continuer.
void PanneauRecherche::Image10_Click()
{
    m_services.definirDemandeArret(true);
}

// A hit of the search: its name and folder are the answer.
void PanneauRecherche::TableauRecherche_Click()
{
    if (m_services.occupe())
        return;
    // Rows of hits start at 1, the numbering used when they were recorded: row 3 reads record 3,
    // which separer() splits into the name and folder to answer.
    const int ligne = m_tableauRecherche->ligneCourante();
    if (ligne < 1)
        return;
    const ResultatsRecherche::Reponse r = ResultatsRecherche::separer(ResultatsRecherche::lire(ligne));
    m_services.repondre(r.nom, r.dossier);
}

// Returns true when the key was used here. A hidden panel takes no key, and Enter with a blank
// text box is left to the caller.
bool PanneauRecherche::touche(QKeyEvent *e)
{
    if (!isVisible())
        return false;
    if (e->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    // Return and the keypad's Enter are distinct keys in Qt, hence both tests. During a search
    // this has the effect of a second "Ok".
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !m_text4->text().trimmed().isEmpty()) {
        Command2_Click();
        return true;
    }
    return false;
}

bool PanneauRecherche::eventFilter(QObject *o, QEvent *e)
{
    const ControlesNavigateur::Souris souris = ControlesNavigateur::clic(o, e);
    if (souris == ControlesNavigateur::Souris::Autre)
        return QWidget::eventFilter(o, e);
    if (souris == ControlesNavigateur::Souris::Clic) {
        if (o == m_ok)
            Command2_Click();
        else if (o == m_stopRecherche)
            Image10_Click();
        else if (o == m_fermerRecherche)
            Command3_Click();
    }
    // Mouse events that clic() recognises are consumed even when they do not complete a click, so
    // they go no further than the label.
    return true;
}

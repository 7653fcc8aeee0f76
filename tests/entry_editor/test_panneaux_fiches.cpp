// The entry list, the entry sheet and its sound and face list, driven as a
// parent would with the mouse, inside a stand-in for the settings panel.
#include "Base.h"
#include "ChoixSonVisage.h"
#include "DialoguesFactices.h"
#include "DispositionBase.h"
#include "DossierMemorise.h"
#include "DossierProgramme.h"
#include "EchangeOuvrir.h"
#include "EcritureFiche.h"
#include "EmplacementImage.h"
#include "LimiteTailleFichiers.h"
#include "MotDePasseEnClair.h"
#include "NomBase.h"
#include "OuvrirFichier.h"
#include "PanneauFiche.h"
#include "PanneauListeFiches.h"
#include "ParametresFiches.h"
#include "Pause.h"
#include "PressePapiers.h"
#include "ServicesFactices.h"
#include "ServicesFenetre.h"
#include "TestSupport.h"
#include "TexteReponse.h"
#include "Twips.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QtTest>

#include <cstdio>

namespace
{
// Name of the base that init() creates afresh for each test. On disk it is "Animaux.bsg" in the
// temporary program folder, the file base() reads back.
const QString Animaux = QStringLiteral("Animaux");

// The settings panel as the entry list sees it.
class ParametresFactices : public ParametresFiches
{
public:
    // Top of the widget tree under test: the list is built as its child, and controle() looks for
    // controls by name from here. Destroying it therefore destroys the list and the sheet too.
    QWidget panneau;
    // What baseConcernee() answers. A test changes it before Label27_Click() to play no base at
    // all or a base whose file does not exist.
    QString base = Animaux;
    // Last value the list handed over. It starts true, so a false seen later can come only from a
    // call by the code under test.
    bool boutons = true;
    // Counts calls and not mere occurrence, so a test can tell one recalculation from two, or show
    // that a path makes none.
    int calculs = 0;
    int masquages = 0;

    // Twips become pixels at 15 to 1, as the picture of 2400 x 1200 twips drawn at 160 x 80 shows
    // further down, so the panel measures 440 x 713 pixels.
    ParametresFactices() { panneau.resize(Twips::versPixels(QSize(6600, 10695))); }
    QString baseConcernee() const override { return base; }
    void afficherBoutonsBase(bool visibles) override { boutons = visibles; }
    void CalculStats_Click() override { ++calculs; }
    void masquerListeBases() override { ++masquages; }
    QWidget *conteneur() override { return &panneau; }
};

// Makes a picture of one colour, so that a single pixel is enough to tell which picture a slot or
// a side file holds.
QImage couleurUnie(QColor c, QSize s)
{
    // A QImage built from a size has undefined pixels until fill() runs, so the two lines belong
    // together.
    QImage img(s, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Larger than the message boxes' exchange files, smaller than a picture a slot takes.
constexpr int LimiteEcriture = 16 * 1024;

// Gives a path of the test machine the form the file browser's answer uses: "/tmp/x" becomes
// "D:\tmp\x". The copy is needed because replace() changes the string it is called on and the
// parameter is const.
QString cheminWindows(const QString &natif)
{
    return QStringLiteral("D:") + QString(natif).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Clicks 4 pixels in from the top left corner and not at the centre, QTest's default. The event
// goes straight to the given widget, so for a text box the caller must pass the viewport.
void cliquer(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
}
} // namespace

// Runs the list and the sheet against fake services, fake dialogs and real files in a temporary
// folder. QtTest calls init() before and cleanup() after each test, and each row of a "_data"
// function, so tests share nothing. Most tests prepare entries straight in the base, act through
// clicks or the panels' own click methods, then compare the screen, the messages and the bytes on
// disk.
class TestPanneauxFiches : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_dir;
    // Handed to the list by reference, so it has to outlive the panel that owns the list;
    // cleanup() keeps that order.
    std::unique_ptr<ServicesFactices> m_services;
    std::unique_ptr<ParametresFactices> m_parametres;
    std::unique_ptr<DialoguesFactices> m_dialogues;
    // Not owned here: it is a child of the panel in m_parametres and is deleted with it. Between
    // cleanup() and the next init() the pointer is stale.
    PanneauListeFiches *m_liste = nullptr;

    // The sheet belongs to the list, so it is asked for each time and never kept in a member.
    PanneauFiche *feuille() const { return m_liste->fiche(); }
    // Finds a control by object name at whatever depth below the panel. The type has to match too:
    // asking for a QLabel under the name of a text box finds nothing.
    template <typename T> T *controle(const char *nom) const
    {
        // A wrong name ends the whole run with the name in the message, so callers can use the
        // result without testing it for null.
        T *w = m_parametres->panneau.findChild<T *>(QLatin1String(nom));
        if (!w)
            qFatal("no control %s", nom);
        return w;
    }
    QString texte(const char *nom) const { return controle<QLabel>(nom)->text(); }
    QPlainTextEdit *boite(const char *nom) const { return controle<QPlainTextEdit>(nom); }
    // The raw bytes of the base file. Comparing them before and after an action proves that
    // nothing was written, more strictly than comparing the entries read from it.
    QByteArray base() const { return m_dir->read(QStringLiteral("Animaux.bsg")); }
    // Reads from disk and not from the sheet. value() returns a default Fiche when k is past the
    // end, so a lost entry shows up as a failed comparison and not as a crash.
    Fiche fiche(int k) const { return Base::fiches(Animaux).value(k); }
    // Names of the side files, pictures and long answers, present in the folder. QDir lists them
    // by name, which makes the result comparable with a fixed list.
    QStringList annexes() const
    {
        // "Temporaire.img" is taken out because it belongs to no entry; left in, it would upset
        // the comparisons with the entries' own files.
        QStringList out = QDir(m_dir->path()).entryList({ QStringLiteral("*.img"), QStringLiteral("*.txt") });
        out.removeAll(QStringLiteral("Temporaire.img"));
        return out;
    }
    // Writes an entry directly to the base without passing through the sheet. A list already open
    // does not learn of it until it is filled again. The result is returned so that the caller can
    // put it in QVERIFY.
    bool ajouter(const QString &question, const QString &reponse = QStringLiteral("Une réponse."))
    {
        return EcritureFiche::ajouter(Animaux, ficheDeTest(question, reponse, QStringLiteral("mot")));
    }
    // Opens the list, then the entry of row `ligne`.
    void ouvrirLigne(int ligne)
    {
        // The list is opened only when closed: a second opening would fill it again and start a
        // new round of the password question, which motDePasseUneFoisParOuverture() has to tell
        // apart from a second row.
        if (m_liste->isHidden())
            m_liste->Label27_Click();
        // A failure here leaves this helper, not the test that called it: the test is marked as
        // failed but its next lines still run.
        QVERIFY(!m_liste->isHidden());
        QListWidget *l = m_liste->liste();
        // visualItemRect() answers in the viewport's coordinates and the viewport is what receives
        // the mouse, so this takes the same road as a real click on the row.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
    }

private slots:
    // The order counts: the folder comes first because the base is created in it, and the services
    // and the panel exist before the list that is given both. The base is created last and is
    // empty, which the "no entry" case of ouvertureDeLaListe() relies on.
    void init()
    {
        // Scales the program's pauses to zero, so that the tests do not spend real time in them.
        Pause::definirEchelle(0);
        m_dir = std::make_unique<TempProgramFolder>();
        m_services = std::make_unique<ServicesFactices>();
        m_services->attendreLesPauses = true;
        m_parametres = std::make_unique<ParametresFactices>();
        m_liste = new PanneauListeFiches(*m_services, *m_parametres);
        // The panel has to be shown: a sheet inside a hidden panel does not count as holding
        // Enter, as drapeauxEtFermetures() checks.
        m_parametres->panneau.show();
        m_dialogues = std::make_unique<DialoguesFactices>();
        QVERIFY(Base::creer(Animaux, true));
    }
    // Undoes init() in a set order. The panel goes before the services because the list, deleted
    // with the panel, was built with a reference to them.
    void cleanup()
    {
        // The replacements installed by the picture tests capture local variables of the test by
        // reference. One kept past the end of its test would refer to objects that no longer
        // exist.
        OuvrirFichier::remplacer(nullptr);
        m_dialogues.reset();
        m_parametres.reset();
        m_services.reset();
        m_dir.reset();
        // Comes last, once the widgets are gone: a test that leaves an action waiting fails here
        // and does not disturb the next one.
        QCOMPARE(abandonnerActionsEnAttente(), 0);
    }

    // Building the list is enough to register three panels with the window services: the pop-up,
    // the sheet and the list itself. This is checked before anything has been opened.
    void inscriptionDansLOrdreDEchap()
    {
        QCOMPARE(m_services->panneaux.size(), 3);
        for (auto place :
            { PanneauFenetre::Place::Picture35, PanneauFenetre::Place::Picture28, PanneauFenetre::Place::Picture27 }) {
            // A copy of the registration. Both functions are tested for being set before affiche
            // is called, since calling an empty std::function throws. The three panels start
            // closed although their parent is on screen.
            const PanneauFenetre p = *m_services->panneau(place);
            QVERIFY(p.affiche && p.echap);
            QVERIFY(!p.affiche());
            QCOMPARE(p.entree, PanneauFenetre::Entree::Ignoree);
        }
        QCOMPARE(m_liste->parentWidget(), &m_parametres->panneau);
    }

    // Goes through the states a base can be in: none chosen, empty, without a file, one entry, two
    // entries. The order matters, because masquages and calculs are running totals.
    void ouvertureDeLaListe()
    {
        // No base concerned: nothing at all.
        m_parametres->base = NomBase::aucuneBase();
        // With no base the click stops before its first visible effect: the list of bases is not
        // even hidden, which is why masquages stays 0.
        m_liste->Label27_Click();
        QVERIFY(m_liste->isHidden());
        QCOMPARE(m_parametres->masquages, 0);
        QVERIFY(m_dialogues->textes().isEmpty());

        // No entry, also for a base that vanished: the message and no list.
        for (const QString &nom : { Animaux, QStringLiteral("Disparue") }) {
            m_parametres->base = nom;
            // Empties the record of messages so that the comparison below sees this turn's message
            // alone.
            m_dialogues->vider();
            m_liste->Label27_Click();
            QCOMPARE(m_dialogues->textes(), QStringList { QStringLiteral("Il n'y a aucune donnée à afficher !") });
            QVERIFY(m_liste->isHidden());
            QVERIFY(m_parametres->boutons);
        }
        // One for each turn of the loop: the list of bases is hidden even when there turns out to
        // be nothing to show.
        QCOMPARE(m_parametres->masquages, 2);
        // Looking into a base that does not exist must not create its file as a side effect.
        QVERIFY(!QFileInfo::exists(m_dir->file(QStringLiteral("Disparue.bsg"))));

        // One entry, then two: the count caption.
        m_parametres->base = Animaux;
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        m_liste->Label27_Click();
        QCOMPARE(texte("Label53"), QStringLiteral("1 donnée"));
        QVERIFY(!m_liste->isHidden());
        // 135 x 1890 twips, which is 9 x 126 pixels at 15 twips to the pixel.
        QCOMPARE(m_liste->pos(), Twips::versPixels(QPoint(135, 1890)));
        QVERIFY(!m_parametres->boutons);
        // Closing the list gives the buttons back and makes the statistics again once; the opening
        // before it made none.
        m_liste->Image79_Click();
        QVERIFY(m_liste->isHidden());
        QVERIFY(m_parametres->boutons);
        QCOMPARE(m_parametres->calculs, 1);

        QVERIFY(ajouter(QStringLiteral("Le chien ?")));
        // The new entry was written while the list was closed. This opening reads the base again,
        // hence the second row and the plural caption.
        m_liste->Label27_Click();
        QCOMPARE(texte("Label53"), QStringLiteral("2 données"));
        QCOMPARE(m_liste->liste()->count(), 2);
        QCOMPARE(m_liste->liste()->item(1)->text(), QStringLiteral("Le chien ?"));
        saveGrab(&m_parametres->panneau, QStringLiteral("entry_editor_list"));
    }

    // Loads one entry that uses nearly every field and compares each control with it, then a
    // second one for the limits of the captions.
    void ouvertureDUneFiche()
    {
        // Pictures of 2400 x 1200 twips and a missing one.
        QVERIFY(couleurUnie(Qt::red, QSize(160, 80)).save(m_dir->file(QStringLiteral("11111111111111111.img")), "BMP"));
        // The accents and the euro sign show that the side file is read back in the encoding it
        // was written in, and the line break that it reaches the box as a plain "\n".
        TexteReponse::ecrire(QStringLiteral("22222222222222222.txt"), QStringLiteral("Très long\n€ et é"));
        Fiche f = ficheDeTest(QStringLiteral("Pourquoi le ciel est-il bleu le jour ?"), QString(),
            QStringLiteral("ciel bleu"), QStringLiteral("Petit sourire.ima"), QStringLiteral("Content.wav"));
        f.fichierReponse = QStringLiteral("22222222222222222.txt");
        f.photo1 = QStringLiteral("11111111111111111.img");
        // No file of this name is written: the slot has to keep the name without a picture and
        // without a message.
        f.photo3 = QStringLiteral("33333333333333333.img");
        f.adresseInternet = QStringLiteral("https://example.org/ciel");
        f.nomLien = QStringLiteral("Le ciel");
        f.fermerApresReponse = QStringLiteral("1");
        // An entry placed before the tested one, so that row 1 is opened. With a single entry, a
        // sheet that took entry 0 whatever the row would pass unnoticed.
        QVERIFY(ajouter(QStringLiteral("Avant")));
        QVERIFY(EcritureFiche::ajouter(Animaux, f));

        ouvrirLigne(1);
        QVERIFY(!feuille()->isHidden());
        QCOMPARE(feuille()->numeroFiche(), 1);
        // The question has 38 characters. The caption keeps the first 35, up to "jou", and adds
        // three dots.
        QCOMPARE(texte("Label33"), QStringLiteral("Pourquoi le ciel est-il bleu le jou..."));
        // The stored names are "Content.wav" and "Petit sourire.ima"; the captions show them
        // without their extensions.
        QCOMPARE(texte("Label41"), QStringLiteral("Content"));
        QCOMPARE(texte("Label50"), QStringLiteral("Petit sourire"));
        QCOMPARE(boite("Text11")->toPlainText(), f.question);
        QCOMPARE(boite("Text10")->toPlainText(), QStringLiteral("Très long\n€ et é"));
        QCOMPARE(boite("Text12")->toPlainText(), f.motsCles);
        QCOMPARE(controle<QLineEdit>("Text13")->text(), f.adresseInternet);
        QCOMPARE(controle<QLineEdit>("Text14")->text(), f.nomLien);
        QVERIFY(feuille()->fermetureActive());
        // Slot 1 drawn and covering, slot 2 empty, slot 3 keeps its name without a picture.
        QCOMPARE(feuille()->emplacement(0)->tailleDessin(), QSize(160, 80));
        // isVisibleTo() asks about the label within the sheet, whatever the state of the windows
        // above. The label of a slot shows only while the slot has no name: slot 3 has a name, so
        // its label is hidden although nothing could be drawn.
        QVERIFY(!controle<QLabel>("Label34")->isVisibleTo(feuille()));
        QVERIFY(controle<QLabel>("Label35")->isVisibleTo(feuille()));
        QVERIFY(!controle<QLabel>("Label36")->isVisibleTo(feuille()));
        QCOMPARE(feuille()->photo(0), f.photo1);
        QCOMPARE(feuille()->photo(1), QString());
        QCOMPARE(feuille()->photo(2), f.photo3);
        // While the sheet is open, these two controls of the list are hidden; closing the sheet
        // brings them back.
        QVERIFY(controle<QWidget>("Shape6")->isHidden());
        QVERIFY(controle<QWidget>("Image79")->isHidden());
        QVERIFY(m_dialogues->textes().isEmpty());
        saveGrab(&m_parametres->panneau, QStringLiteral("entry_editor_sheet"));

        // 35 characters stand whole; no sound reads "Pas de son".
        QVERIFY(EcritureFiche::reecrire(Animaux, 0, ficheDeTest(QString(35, QLatin1Char('q')), QStringLiteral("R"))));
        feuille()->Label40_Click();
        // The entry was rewritten directly in the base while the list was open. ouvrirLigne() does
        // not reopen a visible list, so it has to be filled again by hand.
        m_liste->RemplirListeFiches();
        ouvrirLigne(0);
        QCOMPARE(texte("Label33"), QString(35, QLatin1Char('q')));
        QCOMPARE(texte("Label41"), QStringLiteral("Pas de son"));
        QVERIFY(!feuille()->fermetureActive());
    }

    // Follows the two flags that tell the question box to leave Enter alone, and the three ways of
    // closing: the buttons, Escape, and a new opening of the settings panel.
    void drapeauxEtFermetures()
    {
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        // Set beforehand so that the 0 below proves that opening a sheet clears the flag, and not
        // merely that nobody touched it.
        m_services->e.blocageEntreeQuestionFiche = 1;
        ouvrirLigne(0);
        EtatZoubiko &e = m_services->e;
        QCOMPARE(e.blocageEntreeQuestionFiche, 0);
        QCOMPARE(e.blocageEntreeMotsClesFiche, 0);
        // A copy, yet its functions go on reading the live sheet and flags, so it is used again
        // after each step below.
        const PanneauFenetre p28 = *m_services->panneau(PanneauFenetre::Place::Picture28);
        QVERIFY(!p28.bloqueEntree());

        // A box to click and the two flags expected afterwards. The answer box comes between the
        // others and expects 0 for both, which shows that entering it clears the flag the question
        // box had set.
        struct Cas {
            const char *boite;
            int question, motsCles;
        };
        for (const Cas &c : { Cas { "Text11", 1, 0 }, Cas { "Text10", 0, 0 }, Cas { "Text12", 0, 1 } }) {
            cliquer(boite(c.boite)->viewport());
            QCOMPARE(e.blocageEntreeQuestionFiche, c.question);
            QCOMPARE(e.blocageEntreeMotsClesFiche, c.motsCles);
            // Enter is held back as soon as one of the two flags is set; in the answer box neither
            // is.
            QCOMPARE(p28.bloqueEntree(), c.question + c.motsCles > 0);
        }
        // A sheet left open in a closed settings panel keeps no Enter from the question box.
        m_parametres->panneau.hide();
        // The last box clicked was the keywords box, so its flag is still 1 here: it is the hidden
        // panel alone that makes the answer false.
        QVERIFY(!p28.bloqueEntree());
        m_parametres->panneau.show();

        // "Annuler": back to the list, flags cleared; the close button then closes the list.
        cliquer(controle<QLabel>("Label40"));
        QVERIFY(feuille()->isHidden());
        QVERIFY(!m_liste->isHidden());
        QVERIFY(!controle<QWidget>("Shape6")->isHidden());
        QVERIFY(!controle<QWidget>("Image79")->isHidden());
        QCOMPARE(e.blocageEntreeMotsClesFiche, 0);
        // Leaving the sheet does not make the statistics again; that happens when the list closes,
        // a few lines below.
        QCOMPARE(m_parametres->calculs, 0);
        cliquer(controle<QWidget>("Image79"));
        QVERIFY(m_liste->isHidden());
        QVERIFY(m_parametres->boutons);
        QCOMPARE(m_parametres->calculs, 1);

        // Escape: the pop-up, then the sheet, then the list, which leaves the flags.
        ouvrirLigne(0);
        feuille()->Image61_Click();
        // Opening the sheet cleared the flags, so this click sets the keywords flag again and
        // gives the Escape on the sheet something to clear.
        cliquer(boite("Text12")->viewport());
        const PanneauFenetre p35 = *m_services->panneau(PanneauFenetre::Place::Picture35);
        const PanneauFenetre p27 = *m_services->panneau(PanneauFenetre::Place::Picture27);
        QVERIFY(p35.affiche() && p28.affiche() && p27.affiche());
        // The three registrations are called from the topmost panel down, and each closes its own
        // panel while the one below stays open.
        p35.echap();
        QVERIFY(!p35.affiche() && p28.affiche());
        p28.echap();
        QVERIFY(!p28.affiche() && p27.affiche());
        QCOMPARE(e.blocageEntreeMotsClesFiche, 0);
        // Escape on the sheet has just cleared the flag. It is set by hand to show that closing
        // the list leaves it as it is.
        e.blocageEntreeMotsClesFiche = 1;
        p27.echap();
        QVERIFY(!p27.affiche());
        QCOMPARE(e.blocageEntreeMotsClesFiche, 1);
        QVERIFY(m_parametres->boutons);
        // One from the close button earlier and one from this Escape: both ways of closing the
        // list make the statistics again.
        QCOMPARE(m_parametres->calculs, 2);

        // A new opening of the settings panel hides the list and the sheet.
        ouvrirLigne(0);
        // Called with the sheet open over the list. The list's hidden controls must come back too,
        // or the next opening would show the list without its close button.
        m_liste->ouvertureParametres();
        QVERIFY(m_liste->isHidden() && feuille()->isHidden());
        QVERIFY(!controle<QWidget>("Shape6")->isHidden() && !controle<QWidget>("Image79")->isHidden());
    }

    // The password is asked when a row is clicked, not when the list opens. Once accepted it holds
    // until the list is closed.
    void motDePasseUneFoisParOuverture()
    {
        QVERIFY(ajouter(QStringLiteral("Un")));
        QVERIFY(ajouter(QStringLiteral("Deux")));
        const QString secret = QStringLiteral("Secret");
        // The password is set once the two entries are in, so these are written and listed without
        // it.
        QVERIFY(Base::ecrireEnTete(Animaux, QString(), false, &secret));

        // Cancelled or blank: nothing opens, nothing said.
        m_dialogues->annulerValidation();
        ouvrirLigne(0);
        m_dialogues->repondreValidation(QStringLiteral("  "));
        ouvrirLigne(0);
        QVERIFY(feuille()->isHidden());
        // Exactly two boxes, both of them the question itself: neither a cancelled nor a blank
        // answer earns a message.
        QCOMPARE(m_dialogues->boites(),
            (QStringList { QStringLiteral("MessageValidation"), QStringLiteral("MessageValidation") }));
        QCOMPARE(m_dialogues->requetes().first().texte, QStringLiteral("040") + PanneauListeFiches::inviteMotDePasse());
        // Wrong, then right; the next rows open without a question.
        m_dialogues->repondreValidation(QStringLiteral("secret"));
        // "secret" against the stored "Secret": letter case counts, so this is a wrong password.
        ouvrirLigne(0);
        QCOMPARE(m_dialogues->textes().last(), QStringLiteral("Ce mot de passe est invalide !"));
        QVERIFY(feuille()->isHidden());
        m_dialogues->vider();
        m_dialogues->repondreValidation(secret);
        ouvrirLigne(0);
        QVERIFY(!feuille()->isHidden());
        feuille()->Label40_Click();
        ouvrirLigne(1);
        QVERIFY(!feuille()->isHidden());
        // Two rows opened, one question. The record was emptied just before the right answer, so
        // this box is the one for row 0.
        QCOMPARE(m_dialogues->boites(), QStringList { QStringLiteral("MessageValidation") });

        // The list closed and opened again asks again.
        feuille()->Label40_Click();
        m_liste->Image79_Click();
        m_dialogues->vider();
        m_dialogues->annulerValidation();
        ouvrirLigne(1);
        QVERIFY(feuille()->isHidden());
        QCOMPARE(m_dialogues->boites(), QStringList { QStringLiteral("MessageValidation") });
        // Looks through the program folder for both typed passwords, the right one and the wrong
        // one: neither may be left there as readable text.
        for (const char *mdp : { "Secret", "secret" })
            ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(m_dir->path(), QString::fromLatin1(mdp));
    }

    // The sound and face list is one pop-up used for two purposes. The test goes through its
    // opening rules, then what a pick does, then what "Valider" stores.
    void sonsEtVisages()
    {
        // Empty files are enough, since the list is made from their names. The mixed case of
        // "A.WAV" shows that the extension is recognised in capitals too.
        for (const char *n : { "b.wav", "A.WAV", "Déterminé.wav", "Déçu.wav", "x.ima", "Joie.ima" })
            m_dir->write(QString::fromUtf8(n), "");
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        ouvrirLigne(0);
        ChoixSonVisage *choix = feuille()->choix();
        QListWidget *l6 = choix->liste();
        // Reads the rows afresh at each call, because the same list widget is refilled with sounds
        // or faces.
        const auto lignes = [l6] {
            QStringList out;
            for (int i = 0; i < l6->count(); ++i)
                out << l6->item(i)->text();
            return out;
        };
        // The folder listing's order, letter case ignored.
        const QStringList sons = { QStringLiteral("Pas de son"), QStringLiteral("A"), QStringLiteral("b"),
            QStringLiteral("Déterminé"), QStringLiteral("Déçu") };

        // Sound, sound: open, closed. Faces open, sound: the sounds at once.
        cliquer(controle<QWidget>("Image61"));
        QVERIFY(!choix->isHidden());
        QCOMPARE(lignes(), sons);
        // 1275 twips, or 85 pixels, for the sounds; the faces open lower, at 1980 twips or 132
        // pixels. The place moves with the purpose.
        QCOMPARE(choix->pos(), QPoint(0, Twips::versPixels(1275)));
        cliquer(controle<QWidget>("Image61"));
        QVERIFY(choix->isHidden());
        cliquer(controle<QWidget>("Image84"));
        QCOMPARE(lignes(), (QStringList { QStringLiteral("Joie"), QStringLiteral("x") }));
        QCOMPARE(choix->pos(), QPoint(0, Twips::versPixels(1980)));
        // The two buttons do not behave alike. With the faces open, the sound button goes straight
        // to the sounds; with the sounds open, the face button only closes the list and a second
        // click is needed.
        cliquer(controle<QWidget>("Image61"));
        QVERIFY(!choix->isHidden());
        QCOMPARE(lignes(), sons);
        // Sounds open, face: closed; face again: the faces.
        cliquer(controle<QWidget>("Image84"));
        QVERIFY(choix->isHidden());
        cliquer(controle<QWidget>("Image84"));
        QCOMPARE(choix->objet(), ChoixSonVisage::Objet::Visage);

        // A face is not heard; a sound is; "Pas de son" stops the preview.
        choix->List6_Click(1);
        QCOMPARE(texte("Label50"), QStringLiteral("x"));
        QVERIFY(choix->isHidden());
        QVERIFY(m_services->journal.isEmpty());
        feuille()->Image61_Click();
        choix->List6_Click(2);
        QCOMPARE(texte("Label41"), QStringLiteral("b"));
        feuille()->Image61_Click();
        choix->List6_Click(0);
        QCOMPARE(texte("Label41"), QStringLiteral("Pas de son"));
        // The journal holds the preview of "b" and the stop caused by "Pas de son". The face
        // picked earlier added nothing.
        QCOMPARE(m_services->journal, (QStringList { QStringLiteral("son b.wav"), QStringLiteral("arret") }));
        m_services->e.parametres.couperTousLesSons = QStringLiteral("1");
        feuille()->Image61_Click();
        choix->List6_Click(1);
        QCOMPARE(texte("Label41"), QStringLiteral("A"));
        // With all sounds turned off the pick still changes the caption, but the journal keeps its
        // two lines: the choice is made without being heard.
        QCOMPARE(m_services->journal.size(), 2);

        // The switch: a click toggles; a double click, as a mouse gives it (a
        // click, a double-click press and its release), toggles twice.
        QWidget *interrupteur = controle<QWidget>("Image83");
        cliquer(interrupteur);
        QVERIFY(feuille()->fermetureActive());
        // Second click, so the switch is off again. It also serves as the first half of the double
        // click: the press and release sent next must turn the switch back on.
        cliquer(interrupteur);
        // Built by hand to send the double-click press alone. A switch that ignored this event
        // would stay off and fail the check below.
        QMouseEvent double_(QEvent::MouseButtonDblClick, QPointF(4, 4), interrupteur->mapToGlobal(QPointF(4, 4)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(interrupteur, &double_);
        QTest::mouseRelease(interrupteur, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(feuille()->fermetureActive());

        // What was picked is stored.
        boite("Text11")->setPlainText(QStringLiteral("  Le chat ?  "));
        cliquer(controle<QLabel>("Label42"));
        QVERIFY(feuille()->isHidden());
        const Fiche f = fiche(0);
        QCOMPARE(f.visage, QStringLiteral("x.ima"));
        // The file is "A.WAV", but the stored name is the row's text followed by ".wav" in small
        // letters.
        QCOMPARE(f.son, QStringLiteral("A.wav"));
        // The spaces typed around the question are removed when it is stored.
        QCOMPARE(f.question, QStringLiteral("Le chat ?"));
        QCOMPARE(f.fermerApresReponse, QStringLiteral("1"));
    }

    // Covers the checks made by "Valider" in their order, what a save changes on screen and on
    // disk, and the limits the boxes apply while text goes in.
    void validation()
    {
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        QVERIFY(ajouter(QStringLiteral("Le chien ?")));
        ouvrirLigne(1);
        const QByteArray avant = base();

        // The first failing check only, the sheet as typed.
        boite("Text11")->setPlainText(QStringLiteral("   "));
        // Question and answer are both wrong at this point. The single message below proves that
        // checking stops at the first fault.
        boite("Text10")->clear();
        cliquer(controle<QLabel>("Label42"));
        QCOMPARE(m_dialogues->textes(), QStringList { QStringLiteral("Tu dois indiquer une question !") });
        QVERIFY(!feuille()->isHidden());
        QCOMPARE(base(), avant);
        boite("Text11")->setPlainText(QStringLiteral("Le loup ?"));
        // A link name without an address prepares the third check, which is reached only once the
        // question and the answer are there.
        controle<QLineEdit>("Text14")->setText(QStringLiteral("Le loup"));
        cliquer(controle<QLabel>("Label42"));
        QCOMPARE(m_dialogues->textes().last(), QStringLiteral("Tu dois indiquer une réponse !"));
        boite("Text10")->setPlainText(QStringLiteral("Il hurle.\nLa nuit."));
        cliquer(controle<QLabel>("Label42"));
        QCOMPARE(m_dialogues->textes().last(), QStringLiteral("Tu dois ajouter une adresse internet !"));
        QCOMPARE(base(), avant);

        // Saved: the list again in base order, the sheet closed, no row selected.
        controle<QLineEdit>("Text13")->setText(QStringLiteral("https://example.org/loup"));
        cliquer(controle<QLabel>("Label42"));
        QVERIFY(feuille()->isHidden());
        QVERIFY(!m_liste->isHidden());
        QCOMPARE(m_liste->liste()->item(1)->text(), QStringLiteral("Le loup ?"));
        QVERIFY(m_liste->liste()->selectedItems().isEmpty());
        QCOMPARE(texte("Label53"), QStringLiteral("2 données"));
        const Fiche f = fiche(1);
        // The box holds "\n"; the record stores "\r\n". This is why a line break counts two
        // against the limits.
        QCOMPARE(f.reponse, QStringLiteral("Il hurle.\r\nLa nuit."));
        QCOMPARE(f.nomLien, QStringLiteral("Le loup"));
        QCOMPARE(fiche(0).question, QStringLiteral("Le chat ?"));

        // The boxes count a line break twice and keep what a record can hold.
        ouvrirLigne(0);
        QPlainTextEdit *motsCles = boite("Text12");
        motsCles->setPlainText(QString(489, QLatin1Char('m')) + QStringLiteral("\nx"));
        // The keywords box takes 490. After 489 letters a line break would bring the count to 491,
        // so the text is cut there and the "x" behind it goes too, although it would have fitted
        // alone.
        QCOMPARE(motsCles->toPlainText().size(), 489);
        boite("Text11")->setPlainText(QStringLiteral("Œil ∞"));
        // The infinity sign does not exist in Windows-1252 and is left out; "Œ" does and stays.
        QCOMPARE(boite("Text11")->toPlainText(), QStringLiteral("Œil "));

        // Typed at the start of a full question: refused there, the question
        // stored whole.
        const QString pleine = QStringLiteral("Deuxième question ") + QString(82, QLatin1Char('x'));
        QPlainTextEdit *question = boite("Text11");
        question->setPlainText(pleine);
        // Puts ordinary keywords back before the entry is stored at the end of the test.
        motsCles->setPlainText(QStringLiteral("chat"));
        question->moveCursor(QTextCursor::Start);
        QTest::keyClicks(question, QStringLiteral("AB"));
        // Had the box let the letters in and then cut the end, the text would start with "AB" and
        // have lost its last two letters. Refusing at the cursor keeps what was already there.
        QCOMPARE(question->toPlainText(), pleine);
        QCOMPARE(question->textCursor().position(), 0);
        cliquer(controle<QLabel>("Label42"));
        QVERIFY(feuille()->isHidden());
        QCOMPARE(fiche(0).question, pleine);
    }

    // A paste that does not fit whole keeps its part that fits, where it was
    // pasted, even at the start of a line (where the document reports the
    // whole line as changed); the rest of the box stays, and is what
    // "Valider" stores. "|" stands for a line break, which counts two.
    void collageQuiNeTientPasEnEntier_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("debut"); // selection start, cursor when nothing is selected
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("collage");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("curseur");
        // 9 characters and 89 more make 98, leaving room for two.
        const QString q98 = QStringLiteral("Pourquoi ") + QString(89, QLatin1Char('z'));
        const QString q100 = q98 + QStringLiteral("z?");
        // 8 letters, 2 for the line break and 88 letters make 98. The position after the break is
        // nevertheless 9, because the cursor counts a break as one.
        const QString lignes = QStringLiteral("Pourquoi|") + QString(88, QLatin1Char('z')); // counts 98 of 100
        // Two places are free, so "XY" goes in, "Z" is left out and the cursor stands after the
        // "Y".
        QTest::newRow("question, at the very start") << "Text11" << q98 << 0 << 0 << "XYZ"
                                                     << "XY" + q98 << 2;
        QTest::newRow("full question, at the very start") << "Text11" << q100 << 0 << 0 << "XY" << q100 << 0;
        QTest::newRow("question, at the start of the second line")
            << "Text11" << lignes << 9 << 9 << "XYZ" << QStringLiteral("Pourquoi|XY") + lignes.mid(9) << 11;
        // The selection gives back 9 of the 100 places, so the first 9 characters of the paste,
        // "Comment c", take them.
        QTest::newRow("question, at the start over a selection") << "Text11" << q100 << 0 << 9 << "Comment chez "
                                                                 << "Comment c" + q100.mid(9) << 9;
        const QString m486 = QString(486, QLatin1Char('m'));
        // 486 letters leave 4 places: "a", a break for two, and "b" fill them. The cursor ends at
        // 3 because it counts the break as one.
        QTest::newRow("keywords, lines at the very start") << "Text12" << m486 << 0 << 0 << "a|b|c"
                                                           << "a|b" + m486 << 3;
        // 4 letters, a break for two and 483 letters make 489, so a single character of "xyz" goes
        // in.
        QTest::newRow("keywords, at the start of the second line") << "Text12"
                                                                   << "chat|" + m486.left(483) << 5 << 5 << "xyz"
                                                                   << "chat|x" + m486.left(483) << 6;
        const QString r = QString(63998, QLatin1Char('r'));
        QTest::newRow("answer, at the very start") << "Text10" << r << 0 << 0 << "XYZ"
                                                   << "XY" + r << 2;
        // The text counts 63998, and 63996 without the two selected letters. "A|B" uses the last 4
        // places; the second break in the expected text is the one that was already there.
        QTest::newRow("answer, lines at the start over a selection") << "Text10"
                                                                     << "Il|" + r.left(63994) << 0 << 2 << "A|B|C"
                                                                     << "A|B|" + r.left(63994) << 3;
    }

    // Pastes, undoes, pastes again, then saves, and compares the box or the record with the row at
    // each stage.
    void collageQuiNeTientPasEnEntier()
    {
        QFETCH(QString, nom);
        QFETCH(QString, avant);
        QFETCH(int, debut);
        QFETCH(int, fin);
        QFETCH(QString, collage);
        QFETCH(QString, apres);
        QFETCH(int, curseur);
        // Takes its argument by value, since replace() changes the string in place and the row's
        // own text is used again later.
        const auto texte = [](QString t) { return t.replace(QLatin1Char('|'), QLatin1Char('\n')); };
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        ouvrirLigne(0);
        QPlainTextEdit *b = boite(nom.toLatin1().constData());
        b->setPlainText(texte(avant));
        // Shows that the starting text fits whole, so that whatever is cut later is due to the
        // paste.
        QCOMPARE(b->toPlainText(), texte(avant));
        // Called twice, so it sets the selection again each time: the first paste and the undo
        // have moved the cursor. The anchor is put at the start and the cursor at the end.
        const auto coller = [&] {
            QTextCursor c = b->textCursor();
            c.setPosition(debut);
            c.setPosition(fin, QTextCursor::KeepAnchor);
            b->setTextCursor(c);
            QGuiApplication::clipboard()->setText(texte(collage));
            QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        };
        coller();
        QCOMPARE(b->toPlainText(), texte(apres));
        QCOMPARE(b->textCursor().position(), curseur);
        QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
        // A single undo brings back the whole text, the replaced selection included, so the paste
        // and its shortening form one step.
        QCOMPARE(b->toPlainText(), texte(avant));
        coller();
        QCOMPARE(b->toPlainText(), texte(apres));

        cliquer(controle<QLabel>("Label42"));
        QVERIFY(feuille()->isHidden());
        const Fiche f = fiche(0);
        // A question or keywords are read from the record. The answer goes through
        // TexteReponse::lire() because a long one lives in a side file.
        const QString stocke = nom == QLatin1String("Text11") ? f.question
            : nom == QLatin1String("Text12")                  ? f.motsCles
                                                              : TexteReponse::lire(f);
        QCOMPARE(QString(stocke).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), texte(apres));
    }

    // An entry opened after another is loaded, not typed: each box shows the
    // beginning of its stored text, cut at the box's limit as the message
    // says, whatever the entry opened before held (here the same ending), and
    // undo does not bring that one back. "Valider" stores what it shows.
    void ficheOuverteApresUneAutre_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("ecart"); // the long entry's text against the limit
        QTest::addColumn<bool>("longueEnPremier");
        const std::pair<const char *, int> boites[] = { { "Text11", PanneauFiche::MaxQuestion },
            { "Text10", PanneauFiche::MaxReponse }, { "Text12", PanneauFiche::MaxMotsCles },
            { "Text13", PanneauFiche::MaxAdresse }, { "Text14", PanneauFiche::MaxNomLien } };
        // Five boxes, three lengths and two orders make 30 rows. The lengths are one below the
        // limit, exactly at it, and 8 above it, where the text is cut.
        for (const auto &[nom, maximum] : boites)
            for (const int ecart : { -1, 0, 8 })
                for (const bool longueEnPremier : { false, true })
                    QTest::addRow("%s, %+d, %s", nom, ecart, longueEnPremier ? "long one first" : "short one first")
                        << QString::fromLatin1(nom) << maximum << ecart << longueEnPremier;
    }
    void ficheOuverteApresUneAutre()
    {
        QFETCH(QString, nom);
        QFETCH(int, maximum);
        QFETCH(int, ecart);
        QFETCH(bool, longueEnPremier);
        // Both texts end alike on purpose: an entry that replaces another with the same ending
        // must not be mistaken for a small edit in the middle of the old text.
        const QString fin = QStringLiteral(" ?");
        const QString courte = QStringLiteral("Quelle heure est-il") + fin;
        // 9 characters in front and 2 behind are taken off the count, so the text measures exactly
        // maximum + ecart. For a question 8 over, that is 97 z and 108 characters in all.
        const QString longue = QStringLiteral("Pourquoi ") + QString(maximum + ecart - 9 - 2, QLatin1Char('z')) + fin;
        // Fills all the fields so that "Valider" meets no failing check, then replaces the one
        // under test.
        const auto faire = [&](const QString &texte) {
            Fiche f
                = ficheDeTest(QStringLiteral("Une question ?"), QStringLiteral("Une réponse."), QStringLiteral("mot"));
            f.adresseInternet = QStringLiteral("https://example.org/");
            f.nomLien = QStringLiteral("Un lien");
            QString *champ = nom == QLatin1String("Text11") ? &f.question
                : nom == QLatin1String("Text12")            ? &f.motsCles
                : nom == QLatin1String("Text13")            ? &f.adresseInternet
                : nom == QLatin1String("Text14")            ? &f.nomLien
                                                            : &f.reponse;
            *champ = texte;
            // A long answer goes to a side file and the record keeps its name. The last digit of
            // the size gives that name: 63999 characters end in 9, 64000 in 0 and 64008 in 8.
            if (champ == &f.reponse && TexteReponse::estLongue(texte)) {
                f.reponse.clear();
                f.fichierReponse = QStringLiteral("1000000000000000%1.txt").arg(texte.size() % 10);
                TexteReponse::ecrire(f.fichierReponse, texte);
            }
            return f;
        };
        QVERIFY(EcritureFiche::ajouter(Animaux, faire(courte)));
        QVERIFY(EcritureFiche::ajouter(Animaux, faire(longue)));
        // The short entry is row 0 and the long one row 1. The row opened first is only a
        // predecessor; the checks are about the other one.
        const int premiere = longueEnPremier ? 1 : 0;
        ouvrirLigne(premiere);
        cliquer(controle<QLabel>("Label40"));
        ouvrirLigne(1 - premiere);

        // When the long entry is 8 over, the cut takes the " ?" and six z with it, so the shown
        // text no longer has the common ending.
        const QString attendu = longueEnPremier ? courte : longue.left(maximum);
        QWidget *b = controle<QWidget>(nom.toLatin1().constData());
        auto *lignes = qobject_cast<QPlainTextEdit *>(b);
        // Two of the five boxes are line edits. A null result from qobject_cast marks them and
        // selects the second branch.
        const auto contenu = [&] { return lignes ? lignes->toPlainText() : static_cast<QLineEdit *>(b)->text(); };
        QCOMPARE(contenu(), attendu);
        // Loading must leave nothing to undo: otherwise Ctrl+Z would put the previous entry's text
        // into this one, and "Valider" would store it there.
        QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(contenu(), attendu);

        cliquer(controle<QLabel>("Label42"));
        QVERIFY(feuille()->isHidden());
        const Fiche f = fiche(1 - premiere);
        const QString stocke = nom == QLatin1String("Text11") ? f.question
            : nom == QLatin1String("Text12")                  ? f.motsCles
            : nom == QLatin1String("Text13")                  ? f.adresseInternet
            : nom == QLatin1String("Text14")                  ? f.nomLien
                                                              : TexteReponse::lire(f);
        QCOMPARE(stocke, attendu);
    }

    // A drag from outside the program, dropped into a box of the sheet: it
    // is decided before anything goes in. What fits whole comes in as the
    // drag proposed; what fits in part comes in as a copy of that part (the
    // source keeps all of it); a drop of which nothing fits is refused. A
    // drop lands at its point, next to a selection, never in its place.
    // "|" stands for a line break, which counts two.
    void depotVenuDAilleurs_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("selection"); // characters selected on each side of the drop point
        QTest::addColumn<int>("point"); // the drop point, -1 the end
        QTest::addColumn<QString>("depose");
        QTest::addColumn<int>("proposee"); // the action the drag proposes
        QTest::addColumn<int>("possibles");
        QTest::addColumn<QString>("entre"); // what comes in, at the point
        QTest::addColumn<int>("action"); // what the drag gets back
        // 100 characters, a full question; its first 95 leave room for 5, which is why "Repon"
        // comes back in the rows below.
        const QString q100 = QStringLiteral("Pourquoi ") + QString(91, QLatin1Char('z'));
        const QString q95 = q100.left(95);
        const QString longue = QStringLiteral("Reponse longue.");
        const int deux = int(Qt::CopyAction | Qt::MoveAction);
        const int copie = int(Qt::CopyAction);
        const int rien = int(Qt::IgnoreAction);
        const int deplace = int(Qt::MoveAction);
        QTest::newRow("full question") << "Text11" << q100 << 0 << 9 << longue << deplace << deux << "" << rien;
        QTest::newRow("partly free question: a copy of what fits")
            << "Text11" << q95 << 0 << 9 << longue << deplace << deux << "Repon" << copie;
        // Characters 9 to 21 are selected around the drop point 15. They stay, and they free no
        // room: still just 5 characters go in.
        QTest::newRow("over a selection")
            << "Text11" << q95 << 6 << 15 << longue << deplace << deux << "Repon" << copie;
        QTest::newRow("room for it all: a move")
            << "Text11"
            << "Le chat ?" << 0 << 3 << longue << deplace << deux << longue << deplace;
        QTest::newRow("room for it all: a copy") << "Text11"
                                                 << "Le chat ?" << 0 << 3 << longue << copie << deux << longue << copie;
        // Five characters would fit, but the source offers a move alone. It would then delete the
        // whole text while the box took a part, so the drop is refused.
        QTest::newRow("partly free, a move offered only")
            << "Text11" << q95 << 0 << 9 << longue << deplace << deplace << "" << rien;
        // The two characters at the ends have no place in Windows-1252. What remains is a part, so
        // the drop becomes a copy although there is room enough.
        QTest::newRow("characters outside Windows-1252 left out")
            << "Text11"
            << "Le chat ?" << 0 << 3 << QStringLiteral("\u263A ok \u0101") << deplace << deux << " ok " << copie;
        // 63995 and 4 for "a|b" make 63999. The next break would need two and only one is left, so
        // the cut falls before it.
        QTest::newRow("answer, lines that fit")
            << "Text10" << QString(63995, QLatin1Char('r')) << 0 << 3 << "a|b|c|d" << deplace << deux << "a|b" << copie;
        QTest::newRow("full keywords") << "Text12" << QString(490, QLatin1Char('m')) << 0 << 3 << "chat" << deplace
                                       << deux << "" << rien;
        QTest::newRow("full link name") << "Text14" << QString(50, QLatin1Char('n')) << 0 << -1 << longue << deplace
                                        << deux << "" << rien;
        // 8 characters are there and the name holds 50, so 42 of the 60 go in.
        QTest::newRow("partly free link name") << "Text14"
                                               << "Le site " << 0 << -1 << QString(60, QLatin1Char('x')) << deplace
                                               << deux << QString(42, QLatin1Char('x')) << copie;
        QTest::newRow("address, room for it all")
            << "Text13"
            << "" << 0 << -1 << "https://example.org/" << deplace << deux << "https://example.org/" << deplace;
    }
    // Drops text from a simulated outside drag and checks three things: the text of the box, the
    // action given back to the source, and that the box still works afterwards.
    void depotVenuDAilleurs()
    {
        QFETCH(QString, nom);
        QFETCH(QString, avant);
        QFETCH(int, selection);
        QFETCH(int, point);
        QFETCH(QString, depose);
        QFETCH(int, proposee);
        QFETCH(int, possibles);
        QFETCH(QString, entre);
        QFETCH(int, action);
        const auto texte = [](QString t) { return t.replace(QLatin1Char('|'), QLatin1Char('\n')); };
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        ouvrirLigne(0);
        // Kept to check later that a drop into another box left the answer alone.
        const QString reponse = boite("Text10")->toPlainText();
        QWidget *b = controle<QWidget>(nom.toLatin1().constData());
        auto *lignes = qobject_cast<QPlainTextEdit *>(b);
        auto *ligne = qobject_cast<QLineEdit *>(b);
        const auto contenu = [&] { return lignes ? lignes->toPlainText() : ligne->text(); };
        QPoint ou;
        int position = point < 0 ? int(avant.size()) : point;
        if (lignes) {
            lignes->setPlainText(avant);
            QTextCursor c(lignes->document());
            c.setPosition(point - selection);
            c.setPosition(point + selection, QTextCursor::KeepAnchor);
            lignes->setTextCursor(c);
            // Moves this local cursor only. The box received its own copy with setTextCursor() and
            // keeps the selection made above.
            c.setPosition(point);
            ou = lignes->cursorRect(c).center();
            // Checks that the pixel leads back to the intended character; otherwise a wrong drop
            // point would look like a fault of the drop itself.
            QCOMPARE(lignes->cursorForPosition(ou).position(), point);
        } else {
            ligne->setText(avant);
            // Near the right edge, past the end of a text that does not fill the line. This is
            // what -1 stands for in the rows, and position then equals the text's length.
            ou = QPoint(ligne->width() - 3, ligne->height() / 2);
        }
        QCOMPARE(contenu(), avant);

        const Depot d = deposerDAilleurs(
            lignes ? lignes->viewport() : b, ou, texte(depose), Qt::DropAction(proposee), Qt::DropActions(possibles));
        // Nothing is taken out of the old text, even with a selection: the part that came in
        // simply stands at the drop point.
        const QString apres = avant.left(position) + texte(entre) + avant.mid(position);
        QCOMPARE(contenu(), apres);
        QCOMPARE(int(d.action), action);
        // A refused drop must be refused on both sides, in the action and in the acceptance, and
        // already when the drag enters the box.
        QCOMPARE(d.accepte, action != int(Qt::IgnoreAction));
        QCOMPARE(d.entreeAcceptee, action != int(Qt::IgnoreAction));
        if (nom != QLatin1String("Text10"))
            QCOMPARE(boite("Text10")->toPlainText(), reponse);
        // The box goes on taking what is typed.
        b->setFocus();
        // In a text box of several lines End goes to the end of the line, so Ctrl is needed to
        // reach the end of the text.
        QTest::keyClick(b, Qt::Key_End, lignes ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(contenu(), apres.chopped(1));
    }

    // Follows pictures through the slots: chosen from a file, failing to be stored, emptied and
    // cancelled, replaced and added. The slot's menu answers used here are 1 for the browser, 2
    // for a paste and 3 to empty it.
    void imagesDesEmplacements()
    {
        QVERIFY(couleurUnie(Qt::red, QSize(40, 40)).save(m_dir->file(QStringLiteral("11111111111111111.img")), "BMP"));
        Fiche f = ficheDeTest(QStringLiteral("Le chat ?"), QStringLiteral("Miaou"), QStringLiteral("chat"));
        f.photo1 = QStringLiteral("11111111111111111.img");
        QVERIFY(EcritureFiche::ajouter(Animaux, f));
        // A folder apart from the program's, so annexes() does not list the source picture and the
        // memorised folder can be recognised.
        QTemporaryDir ailleurs;
        const QString source = QDir(ailleurs.path()).filePath(QStringLiteral("bleu.bmp"));
        QVERIFY(couleurUnie(Qt::blue, QSize(90, 180)).save(source, "BMP"));
        // Takes the place of the file browser: it writes the answer the browser would give, a file
        // name and its folder in Windows form.
        OuvrirFichier::remplacer([&] {
            EchangeOuvrir::ecrireReponse({ QStringLiteral("bleu.bmp"), cheminWindows(ailleurs.path()) });
        });

        // Slot 2 through the browser: the sheet's own remembered folder.
        ouvrirLigne(0);
        m_dialogues->repondreChoix(1);
        cliquer(controle<QWidget>("Picture32"));
        QCOMPARE(feuille()->photo(1), cheminWindows(source));
        // The sheet and the learning part each remember a folder of their own: choosing a picture
        // here must leave the other one empty.
        QCOMPARE(DossierMemorise::lire(DossierMemorise::editeur()), cheminWindows(ailleurs.path()));
        QCOMPARE(DossierMemorise::lire(DossierMemorise::apprentissage()), QString());

        // Its side file cannot be written at "Valider": said, nothing changed, the sheet stays.
        const QByteArray avant = base();
        // A guard for the test itself: with a smaller picture the write would fit under the limit
        // and nothing would fail.
        QVERIFY(QFileInfo(source).size() > LimiteEcriture);
        {
            // The inner block ends the limit right after the click, so the reads and writes that
            // follow run without it.
            LimiteTailleFichiers limite(LimiteEcriture);
            QVERIFY(limite.active());
            cliquer(controle<QLabel>("Label42"));
        }
        QCOMPARE(m_dialogues->boites().last(), QStringLiteral("MessageCritique"));
        QVERIFY(m_dialogues->textes().last().startsWith(QStringLiteral("La fiche n'a pas pu être enregistrée.")));
        QVERIFY(!feuille()->isHidden());
        QCOMPARE(base(), avant);
        // Only the old picture is there: the failed save left no partly written side file behind.
        QCOMPARE(annexes(), QStringList { f.photo1 });

        // Slot 1 emptied, then "Annuler": the stored picture stays.
        m_dialogues->repondreChoix(3);
        cliquer(controle<QLabel>("Label34"));
        // The slot is emptied at once on the sheet, while the base and the file wait for
        // "Valider". That is why "Annuler" can still keep them.
        QCOMPARE(feuille()->photo(0), QString());
        feuille()->Label40_Click();
        QCOMPARE(base(), avant);
        QCOMPARE(annexes(), QStringList { f.photo1 });

        // Slot 1 replaced by a paste, slot 3 pasted: two new side files, the old one gone.
        ouvrirLigne(0);
        PressePapiers::ecrire(couleurUnie(Qt::green, QSize(20, 20)));
        m_dialogues->repondreChoix(2);
        cliquer(controle<QLabel>("Label34"));
        m_dialogues->repondreChoix(2);
        cliquer(controle<QLabel>("Label36"));
        cliquer(controle<QLabel>("Label42"));
        QVERIFY(feuille()->isHidden());
        const Fiche apres = fiche(0);
        // A replaced picture gets a new name and is not written over the old file, whose removal
        // is checked next.
        QVERIFY(apres.photo1 != f.photo1);
        QVERIFY(!QFileInfo::exists(m_dir->file(f.photo1)));
        QCOMPARE(QImage(m_dir->file(apres.photo1)).pixelColor(2, 2), QColor(Qt::green));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{18}\\.img$")).match(apres.photo3).hasMatch());
        QCOMPARE(annexes().size(), 2);
    }

    // The file a slot took is changed by another program before "Valider":
    // the side file holds what the slot read and shows.
    void fichierChangeAvantValider_data()
    {
        QTest::addColumn<QString>("changement");
        QTest::newRow("overwritten with text") << "texte";
        QTest::newRow("truncated") << "tronque";
        QTest::newRow("removed") << "supprime";
        QTest::newRow("replaced by another picture") << "autre";
    }
    void fichierChangeAvantValider()
    {
        QFETCH(QString, changement);
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        QTemporaryDir ailleurs;
        const QString source = QDir(ailleurs.path()).filePath(QStringLiteral("chat.gif"));
        // The exact bytes are kept in order to compare them with the side file later.
        const QByteArray octets = gifUni(QSize(60, 30), Qt::blue);
        QVERIFY(ecrireFichier(source, octets));
        OuvrirFichier::remplacer([&] {
            EchangeOuvrir::ecrireReponse({ QStringLiteral("chat.gif"), cheminWindows(ailleurs.path()) });
        });
        ouvrirLigne(0);
        m_dialogues->repondreChoix(1);
        cliquer(controle<QLabel>("Label34"));
        QCOMPARE(feuille()->photo(0), cheminWindows(source));
        // Taken before the source changes, as the reference for what the user saw.
        const QImage montree = feuille()->findChild<EmplacementImage *>(QStringLiteral("Picture29"))->image();
        QCOMPARE(montree.size(), QSize(60, 30));
        QCOMPARE(montree.pixelColor(5, 5), QColor(Qt::blue));

        if (changement == QLatin1String("supprime"))
            QVERIFY(QFile::remove(source));
        else if (changement == QLatin1String("autre"))
            QVERIFY(ecrireFichier(source, gifUni(QSize(30, 60), Qt::red)));
        else
            QVERIFY(
                ecrireFichier(source, changement == QLatin1String("texte") ? QByteArray(660, 't') : octets.left(20)));

        m_dialogues->vider();
        cliquer(controle<QLabel>("Label42"));
        QVERIFY2(m_dialogues->textes().isEmpty(), qPrintable(m_dialogues->textes().join(QLatin1Char('|'))));
        QVERIFY(feuille()->isHidden());
        const Fiche apres = fiche(0);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{18}\\.img$")).match(apres.photo1).hasMatch());
        // The same bytes as the first file: the save uses what the slot read at the start and
        // neither opens the source again nor encodes the picture anew. The name ends in ".img"
        // although the content is a GIF.
        QCOMPARE(m_dir->read(apres.photo1), octets);
        const QImage stockee(m_dir->file(apres.photo1));
        // Two QImage of different formats are unequal even with the same pixels, so both are
        // brought to one format first.
        QCOMPARE(stockee.convertToFormat(QImage::Format_RGB32), montree.convertToFormat(QImage::Format_RGB32));
    }

    // Each name that cannot be the answer's side file is said as it is, and
    // the box stays empty; a picture named out of the folder keeps its name.
    void nomsHorsDuDossier_data()
    {
        QTest::addColumn<QString>("fichierReponse");
        // "dit" must appear in the message and "pasDit" must not, so that one refusal cannot pass
        // for another.
        QTest::addColumn<QString>("dit");
        QTest::addColumn<QString>("pasDit");
        QTest::addColumn<QString>("photo2");
        QTest::newRow("out of the folder") << "..\\reponse.txt"
                                           << "n'est pas dans le dossier de Zoubiko"
                                           << "n'est pas un fichier texte"
                                           << "/etc/hostname";
        QTest::newRow("a file of the folder, not text") << "notes.doc"
                                                        << "n'est pas un fichier texte"
                                                        << "n'est pas dans le dossier"
                                                        << "";
        // The name ends like a text file but is a folder, created by the test below: the extension
        // alone must not be enough.
        QTest::newRow("a folder of the folder") << "rangement.txt"
                                                << "n'est pas un fichier texte"
                                                << "n'est pas dans le dossier"
                                                << "";
        QTest::newRow("missing") << "absent.txt"
                                 << "introuvable"
                                 << "n'est pas dans le dossier"
                                 << "";
    }
    void nomsHorsDuDossier()
    {
        QFETCH(QString, fichierReponse);
        QFETCH(QString, dit);
        QFETCH(QString, pasDit);
        QFETCH(QString, photo2);
        m_dir->write(QStringLiteral("notes.doc"), "Une longue réponse.");
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("rangement.txt")));
        Fiche f = ficheDeTest(QStringLiteral("Q"), QStringLiteral("R"), QStringLiteral("k"));
        f.photo2 = photo2;
        f.fichierReponse = fichierReponse;
        f.reponse.clear();
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("A"), QStringLiteral("B"))));
        // Written over an existing entry, so the row opened is 0 and holds the names exactly as
        // the data row gives them.
        QVERIFY(EcritureFiche::reecrire(Animaux, 0, f));
        ouvrirLigne(0);
        // One message, for the answer. In the first row the picture is named outside the folder as
        // well, yet it adds none.
        QCOMPARE(m_dialogues->textes().size(), 1);
        const QString texte = m_dialogues->textes().first();
        QVERIFY2(texte.contains(dit), qPrintable(texte));
        QVERIFY2(!texte.contains(pasDit), qPrintable(texte));
        QCOMPARE(feuille()->photo(1), f.photo2);
        QCOMPARE(feuille()->emplacement(1)->image(), QImage());
        QCOMPARE(boite("Text10")->toPlainText(), QString());
    }

    // Deletes entries until none is left, and checks that the order of the rest, the side files,
    // the captions and the size of the base follow.
    void effacement()
    {
        // These are not real pictures. The files have to go with their entry whether or not they
        // can be drawn.
        for (const char *n : { "10000000000000001.img", "10000000000000002.img", "20000000000000001.img" })
            m_dir->write(QString::fromLatin1(n), "image");
        TexteReponse::ecrire(QStringLiteral("10000000000000001.txt"), QString(600, QLatin1Char('a')));
        Fiche premiere = ficheDeTest(QStringLiteral("Un"), QString(), QStringLiteral("un"));
        premiere.fichierReponse = QStringLiteral("10000000000000001.txt");
        premiere.photo1 = QStringLiteral("10000000000000001.img");
        premiere.photo3 = QStringLiteral("10000000000000002.img");
        Fiche deuxieme = ficheDeTest(QStringLiteral("Deux"), QStringLiteral("R2"), QStringLiteral("deux"));
        deuxieme.photo2 = QStringLiteral("20000000000000001.img");
        QVERIFY(EcritureFiche::ajouter(Animaux, premiere));
        QVERIFY(EcritureFiche::ajouter(Animaux, deuxieme));
        QVERIFY(ajouter(QStringLiteral("Trois")));
        // Read back from the base, to have the entry exactly as stored for the comparison after it
        // has moved down.
        const Fiche troisieme = fiche(2);
        const QByteArray avant = base();

        // "Non", "Annuler" and a box closed without an answer delete nothing.
        ouvrirLigne(0);
        m_dialogues->repondreQuestion(QStringLiteral("Non"));
        cliquer(controle<QLabel>("Label38"));
        m_dialogues->repondreQuestion(QStringLiteral("Annuler"));
        cliquer(controle<QLabel>("Label38"));
        // No answer was prepared for this third click, which stands for a box closed without a
        // choice.
        cliquer(controle<QLabel>("Label38"));
        QCOMPARE(m_dialogues->textes(), QStringList(3, PanneauFiche::questionEffacer()));
        QCOMPARE(base(), avant);
        QVERIFY(!feuille()->isHidden());

        // "Oui": the later entries move down, the file keeps its size.
        m_dialogues->repondreQuestion(QStringLiteral("Oui"));
        cliquer(controle<QLabel>("Label38"));
        QVERIFY(feuille()->isHidden());
        QVERIFY(!m_liste->isHidden());
        QCOMPARE(base().size(), avant.size());
        // The second and third entries have become entries 0 and 1, unchanged and in the same
        // order.
        QCOMPARE(Base::fiches(Animaux), (QList<Fiche> { deuxieme, troisieme }));
        // The two pictures and the long answer of the first entry are gone; the picture of another
        // entry is not touched.
        QCOMPARE(annexes(), QStringList { deuxieme.photo2 });
        QCOMPARE(m_liste->liste()->count(), 2);
        QCOMPARE(texte("Label53"), QStringLiteral("2 données"));
        QCOMPARE(m_parametres->calculs, 0);

        // Down to the only entry, then none: the list closes and the count is made again.
        ouvrirLigne(1);
        m_dialogues->repondreQuestion(QStringLiteral("Oui"));
        cliquer(controle<QLabel>("Label38"));
        ouvrirLigne(0);
        m_dialogues->repondreQuestion(QStringLiteral("Oui"));
        cliquer(controle<QLabel>("Label38"));
        // With no entry left the caption is a bare "0", without the word used for one or more.
        QCOMPARE(texte("Label53"), QStringLiteral("0"));
        QVERIFY(m_liste->isHidden());
        QVERIFY(feuille()->isHidden());
        QVERIFY(m_parametres->boutons);
        // The first deletion made no recalculation because the list stayed open. The one counted
        // here comes from the list closing on its last entry.
        QCOMPARE(m_parametres->calculs, 1);
        QCOMPARE(Base::finFiches(Animaux), 0);
        // The file still has its first length although it holds no entry: deleting frees slots and
        // does not shorten the base.
        QCOMPARE(base().size(), avant.size());
    }

    // Another program changes the base while entry 1 is open in the sheet: it
    // deletes entry 0 (every later entry moves down into the slot before), in
    // place or through a new file renamed over the base, or it adds an entry.
    // "Valider" and "Effacer" act only on the entry the sheet opened.
    void baseChangeeSousLaFiche_data()
    {
        QTest::addColumn<QString>("changement");
        QTest::addColumn<bool>("valider"); // else "Effacer"
        for (const bool valider : { true, false }) {
            const char *bouton = valider ? "Valider" : "Effacer";
            for (const char *changement :
                { "entry 0 deleted in place", "entry 0 deleted, renamed over", "entry added, renamed over" })
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(bouton), QLatin1String(changement))))
                    << QString::fromLatin1(changement) << valider;
        }
    }
    // The sheet remembers entry 1, "Le chien ?". Once entry 0 is deleted elsewhere, slot 1 holds
    // "Le loup ?": saving by number alone would overwrite it, and deleting would remove the wrong
    // entry.
    void baseChangeeSousLaFiche()
    {
        QFETCH(QString, changement);
        QFETCH(bool, valider);
        for (const char *q : { "Le chat ?", "Le chien ?", "Le loup ?" })
            QVERIFY(ajouter(QString::fromUtf8(q), QStringLiteral("Réponse à ") + QString::fromUtf8(q)));
        // The opened entry has a side file, so that a deletion wrongly carried through would also
        // show in the folder.
        m_dir->write(QStringLiteral("10000000000000001.img"), "image du chien");
        Fiche chien = fiche(1);
        chien.photo1 = QStringLiteral("10000000000000001.img");
        QVERIFY(EcritureFiche::reecrire(Animaux, 1, chien));
        const QString chemin = m_dir->file(QStringLiteral("Animaux.bsg"));
        const QByteArray avant = base();

        // The other program's version of the base, made by its own save.
        const bool ajout = changement.startsWith(QLatin1String("entry added"));
        if (ajout)
            QVERIFY(ajouter(QStringLiteral("Le renard ?")));
        else
            QVERIFY(EcritureFiche::supprimer(Animaux, 0));
        // The other program's version is really made, its bytes and entries are kept, and the
        // first version is then put back. The change can so be played at the right moment, with
        // the sheet open.
        const QByteArray autre = base();
        const QList<Fiche> fichesAutre = Base::fiches(Animaux);
        QVERIFY(ecrireFichier(chemin, avant));
        m_dir->write(QStringLiteral("10000000000000001.img"), "image du chien");

        ouvrirLigne(1);
        QCOMPARE(boite("Text11")->toPlainText(), QStringLiteral("Le chien ?"));
        if (changement.endsWith(QLatin1String("in place"))) {
            // Same file, new content. The other branch puts a different file under the same name,
            // which a program holding the old one open would not notice by reading it.
            QVERIFY(ecrireFichier(chemin, autre));
        } else {
            QVERIFY(ecrireFichier(chemin + QStringLiteral(".autre"), autre));
            // rename() from the C library replaces the existing file in one step; QFile::rename()
            // refuses when the target exists.
            QCOMPARE(::rename(QFile::encodeName(chemin + QStringLiteral(".autre")).constData(),
                         QFile::encodeName(chemin).constData()),
                0);
        }
        boite("Text11")->setPlainText(QStringLiteral("Le grand chien ?"));
        if (valider) {
            cliquer(controle<QLabel>("Label42"));
        } else {
            m_dialogues->repondreQuestion(QStringLiteral("Oui"));
            cliquer(controle<QLabel>("Label38"));
        }
        QVERIFY(feuille()->isHidden());
        QVERIFY(!m_liste->isHidden());
        if (!ajout) {
            // Nothing written, the other program's base as it left it.
            QCOMPARE(m_dialogues->textes().value(valider ? 0 : 1), EcritureFiche::texteIntrouvable());
            QCOMPARE(base(), autre);
            QCOMPARE(annexes(), QStringList { QStringLiteral("10000000000000001.img") });
            QCOMPARE(m_dir->read(QStringLiteral("10000000000000001.img")), QByteArray("image du chien"));
            QCOMPARE(m_liste->liste()->count(), 2);
            // The list was filled again from the changed base, and the entry the sheet had opened
            // now stands in row 0.
            QCOMPARE(m_liste->liste()->item(0)->text(), QStringLiteral("Le chien ?"));
            QCOMPARE(texte("Label53"), QStringLiteral("2 données"));
            return;
        }
        // Entry 1 still where the sheet found it: the added entry stays.
        QList<Fiche> attendu = fichesAutre;
        QCOMPARE(attendu.last().question, QStringLiteral("Le renard ?"));
        if (valider)
            attendu[1].question = QStringLiteral("Le grand chien ?");
        else
            attendu.removeAt(1);
        QCOMPARE(Base::fiches(Animaux), attendu);
        QCOMPARE(m_liste->liste()->count(), attendu.size());
        QCOMPARE(m_dialogues->textes().contains(EcritureFiche::texteIntrouvable()), false);
    }

    // With the base gone altogether, both buttons say that they failed and the sheet stays open,
    // which keeps what was typed. When the entry alone has moved, the sheet closes.
    void baseDisparueSousLaFiche()
    {
        QVERIFY(ajouter(QStringLiteral("Le chat ?")));
        ouvrirLigne(0);
        QVERIFY(QFile::remove(m_dir->file(QStringLiteral("Animaux.bsg"))));
        cliquer(controle<QLabel>("Label42"));
        QCOMPARE(m_dialogues->textes().last(),
            QStringLiteral("La fiche n'a pas pu être enregistrée. Cette base de données est introuvable."));
        m_dialogues->repondreQuestion(QStringLiteral("Oui"));
        cliquer(controle<QLabel>("Label38"));
        QVERIFY(m_dialogues->textes().last().startsWith(QStringLiteral("La fiche n'a pas pu être effacée.")));
        QVERIFY(!feuille()->isHidden());
        // Neither button may bring the base back by creating a new file under its name.
        QVERIFY(!QFileInfo::exists(m_dir->file(QStringLiteral("Animaux.bsg"))));
    }
};

// Supplies main() with a QApplication, which the widgets need. The ".moc" include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPanneauxFiches)
#include "test_panneaux_fiches.moc"

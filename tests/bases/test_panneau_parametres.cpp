/*
 * Drives the parameters panel, mostly through mouse and key events, inside a temporary program
 * folder, then checks what it shows and what it leaves on disk. init() builds a new folder and new
 * service doubles; a test then puts its files in place and calls ouvert(), because the panel reads
 * the folder as it opens. Answers to boxes are queued on a DialoguesFactices before the click that
 * raises them. The checks read the 500-byte records back, look at the shared state in
 * m_services->e and compare the boxes shown. cleanup() takes everything down, window first.
 */
#include "Base.h"
#include "Bip.h"
#include "BoutonImage.h"
#include "DialoguesFactices.h"
#include "DossierProgramme.h"
#include "EcritureEnTete.h"
#include "EcritureFiche.h"
#include "Interrupteur.h"
#include "MotDePasse.h"
#include "MotDePasseEnClair.h"
#include "PanneauParametres.h"
#include "RecordFile.h"
#include "ServicesFactices.h"
#include "ServicesFenetre.h"
#include "TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace
{

// Reads record n of the settings file. Records count from 1, so record 3 begins at byte 1000. A
// record that is cut short reads as an empty text.
QString prm(const TempProgramFolder &t, int n)
{
    return RecordFile::read(t.file(QStringLiteral("Paramètres.prm")), 500, n, RecordFile::Mode::ReadOnly);
}

// Reads record n of a base given by its name without the extension. Records 1 and 2 are the author
// and the password, the same two that base() fills in.
QString enregistrement(const TempProgramFolder &t, const QString &base, int n)
{
    return RecordFile::read(t.file(base + QStringLiteral(".bsg")), 500, n, RecordFile::Mode::ReadOnly);
}

// Two quick clicks, as a person makes them: press, release, double click, release.
void doubleClic(QWidget *w)
{
    // A complete first click: QTest sends both the press and the release.
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    // Ends the second click, so that a widget acting on release sees two releases, as with a real
    // mouse.
    QTest::mouseRelease(w, Qt::LeftButton);
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so no panel, file
// or queued answer passes from one case to the next. Within one test the same panel serves for
// several showings.
class TestPanneauParametres : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last, in the same order as cleanup(): the folder outlives
    // the services and the panel that work in it.
    std::unique_ptr<TempProgramFolder> m_dossier;
    // The panel is built on a reference to this object, which must therefore outlive m_fenetre.
    // Tests read and change the program's state through its member e.
    std::unique_ptr<ServicesFactices> m_services;
    // Parent and owner of the panel: resetting it deletes the panel too.
    std::unique_ptr<QWidget> m_fenetre;
    // Not owned. Null means that no panel has been built yet, which is what ouvert() tests, so it
    // must go back to null whenever the window is destroyed.
    PanneauParametres *m_p = nullptr;

    TempProgramFolder &t() { return *m_dossier; }
    // Builds the window and a panel that is placed but not yet opened. A test calls it directly
    // when it needs the panel before its first showing, as apiEtSurvol() does to connect signals;
    // otherwise ouvert() calls it.
    PanneauParametres &panneau()
    {
        // Assigning a new window destroys any former one together with its panel, so m_p must be
        // set again before anything uses it.
        m_fenetre = std::make_unique<QWidget>();
        m_fenetre->resize(493, 842);
        m_p = new PanneauParametres(*m_services, m_fenetre.get());
        m_p->move(26, 25);
        // The isVisible() checks need this: in Qt a child widget counts as visible only when its
        // parents are shown.
        m_fenetre->show();
        return *m_p;
    }
    // The panel opened by its toolbar button's handler.
    PanneauParametres &ouvert()
    {
        // Builds the panel only the first time. Later calls in the same test open the same object
        // again, which lets a test see what one showing leaves behind for the next: a forgotten
        // background, a lock put back, a switch that kept its state.
        if (!m_p)
            panneau();
        m_p->Image2_Click();
        return *m_p;
    }
    // Finds a child at any depth by its object name. The panel must exist, and a name that is not
    // there, or not of type T, gives null, which the callers use without a test.
    template <typename T = QWidget> T *w(const char *nom) { return m_p->findChild<T *>(QString::fromLatin1(nom)); }
    // The child is looked up as a BoutonImage and the downcast is not checked, so pass only names
    // of switches, here Image62, Image63, Image78, Image97 and Image98.
    Interrupteur *inter(const char *nom) { return static_cast<Interrupteur *>(w<BoutonImage>(nom)); }
    QString label22() { return w<QLabel>("Label22")->text(); }
    // Clicks at point (4, 4) of the widget instead of its centre, which QTest takes by default.
    // The widget must be larger than that for the point to fall inside it.
    void clic(const char *nom) { QTest::mouseClick(w(nom), Qt::LeftButton, {}, QPoint(4, 4)); }
    // One call closes one level: the list of bases in Picture26 if it is shown, otherwise the
    // panel itself in Picture25. With the list open, two calls are needed to close the panel.
    void echap()
    {
        const PanneauFenetre *liste = m_services->panneau(PanneauFenetre::Place::Picture26);
        if (liste->affiche()) {
            liste->echap();
            return;
        }
        m_services->panneau(PanneauFenetre::Place::Picture25)->echap();
    }
    // Puts a base in place, with the author in record 1 and the password in record 2. The password
    // is written as plain text, not as a digest, so tests that pass one also cover a base whose
    // password has not been converted yet. Left empty, it gives an unlocked base.
    void base(const QString &nom, const QString &auteur = QString(), const QString &passe = QString())
    {
        QVERIFY(Base::creer(nom, true));
        QVERIFY(RecordFile::write(t().file(nom + QStringLiteral(".bsg")), 500, 1, auteur));
        QVERIFY(RecordFile::write(t().file(nom + QStringLiteral(".bsg")), 500, 2, passe));
    }

private slots:
    // Runs once, before all the tests. init() sets the count back to zero each time, so
    // Bip::nombre() speaks for the current test alone.
    void initTestCase() { Bip::remplacer(true); }

    // Does not build the panel, since each test must first lay out the files that the opening will
    // read.
    void init()
    {
        m_dossier = std::make_unique<TempProgramFolder>();
        m_services = std::make_unique<ServicesFactices>();
        Bip::remettreAZero();
    }

    void cleanup()
    {
        // The window goes first, because its panel still refers to the services. The services go
        // next and the folder last.
        m_fenetre.reset();
        m_p = nullptr;
        m_services.reset();
        m_dossier.reset();
        // Checked once the panel is gone, so that anything left waiting fails the test that caused
        // it and cannot run during the next one.
        QCOMPARE(abandonnerActionsEnAttente(), 0);
    }

    void sauvegarder_data()
    {
        // One flag per switch: true means that the test clicks it once after opening.
        QTest::addColumn<QList<bool>>("marche"); // 62, 63, 97, 98
        QTest::addColumn<int>("fond"); // 0: none picked
        QTest::addColumn<QString>("decorStocke");
        // Records 1 to 5 after saving: Image62, Image63, the background, Image97, Image98. A
        // switch that is off is stored as an empty text, not as "0".
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("all off, none picked") << QList<bool> { false, false, false, false } << 0 << QString()
                                              << QStringList { QString(), QString(), QString(), QString(), QString() };
        // The flags true, false, true, false turn on Image62 and Image97, which gives "1" in
        // records 1 and 4 and nothing in 2 and 5; the third background puts its file name in
        // record 3.
        QTest::newRow("mixed, third picked") << QList<bool> { true, false, true, false } << 3 << QString()
                                             << QStringList { QStringLiteral("1"), QString(),
                                                    QStringLiteral("decor_neige.jpg"), QStringLiteral("1"), QString() };
        // With no background picked, saving must leave the name already stored in record 3 and not
        // clear it.
        QTest::newRow("all on, stored kept")
            << QList<bool> { true, true, true, true } << 0 << QStringLiteral("decor_foret.jpg")
            << QStringList { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("decor_foret.jpg"),
                   QStringLiteral("1"), QStringLiteral("1") };
    }
    void sauvegarder()
    {
        QFETCH(QList<bool>, marche);
        QFETCH(int, fond);
        QFETCH(QString, decorStocke);
        QFETCH(QStringList, attendu);
        // Written before the opening. The other records hold nothing, so the four switches start
        // off and a single click turns one on.
        QVERIFY(RecordFile::write(t().file(QStringLiteral("Paramètres.prm")), 500, 3, decorStocke));
        base(QStringLiteral("Animaux"));
        ouvert();
        const char *noms[] = { "Image62", "Image63", "Image97", "Image98" };
        for (int i = 0; i < 4; ++i)
            if (marche[i])
                clic(noms[i]);
        // The temporary byte array lives until the end of this full expression, so the pointer
        // stays valid for the whole call to clic().
        if (fond)
            clic(QStringLiteral("ImageFond%1").arg(fond).toLatin1().constData());
        clic("Label31");
        QVERIFY(!m_p->estAffiche());
        // Five records of 500 bytes: the last one is written at full length even when its text is
        // empty.
        QCOMPARE(t().read(QStringLiteral("Paramètres.prm")).size(), 2500);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(prm(t(), n), attendu.at(n - 1));
        // Saving also makes the base shown in the panel the current one, though nothing was chosen
        // in the list.
        QCOMPARE(m_services->e.baseCourante, QStringLiteral("Animaux"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(t().path()).entryList(QDir::Files),
            (QStringList { QStringLiteral("Animaux.bsg"), QStringLiteral("Paramètres.prm") }));
    }

    // Opens the panel twice: first with no settings file, then with a damaged one whose records
    // test each way a value can be read.
    void ouvertureLitLeFichier()
    {
        // Missing: created empty, every switch off.
        ouvert();
        QCOMPARE(t().read(QStringLiteral("Paramètres.prm")).size(), 0);
        for (const char *n : { "Image62", "Image63", "Image97", "Image98" })
            QVERIFY(!inter(n)->marche());
        QCOMPARE(label22(), QStringLiteral("Aucune base"));
        QCOMPARE(w<QLineEdit>("Text8")->text(), EcritureEnTete::inviteAuteur());
        QCOMPARE(w<QLineEdit>("Text9")->text(), EcritureEnTete::invitePasse());
        // With nothing stored, opening the panel asks for no change of background.
        QVERIFY(m_services->decors.isEmpty());
        echap();

        // Other values keep the switch as it was; a record too short or too long is no fault.
        QByteArray fichier;
        // One value per record: on, "0", a background name, an empty text, on. The fourth and
        // fifth are damaged below.
        for (const char *v : { "1", "0", "x", "", "1" }) {
            QByteArray r;
            QVERIFY(RecordFile::encodeText(QString::fromLatin1(v), 500, r));
            fichier += r;
        }
        // Record 4 begins at byte 3 * 500 = 1500, since records count from 1 and bytes from 0.
        fichier[3 * 500] = char(0xFF); // record 4 claims more than it holds
        fichier[3 * 500 + 1] = char(0xFF);
        // Keeps 2002 bytes: four whole records and the first two bytes of the fifth, whose "1" is
        // therefore lost.
        QVERIFY(t().write(QStringLiteral("Paramètres.prm"), fichier.left(4 * 500 + 2)));
        // Turned on by hand before the opening. If "0" were taken as off, the check on Image63
        // below would fail.
        inter("Image63")->definir(true);
        ouvert();
        QVERIFY(inter("Image62")->marche());
        QVERIFY(inter("Image63")->marche()); // "0" leaves it
        QVERIFY(!inter("Image98")->marche()); // cut record 5 reads as ""
        // The background name is taken as it stands, even when it is not one that the panel
        // offers.
        QCOMPARE(m_services->e.parametres.decor, QStringLiteral("x"));
        QCOMPARE(m_services->e.parametres.pasDeSonApresReponse, QStringLiteral("1"));
    }

    // Follows one panel through a cancel, an Escape and a save, to show that a background picked
    // in one showing never reaches the next. The record for the background is empty from start to
    // end.
    void annulerEtFondChoisi()
    {
        QVERIFY(RecordFile::write(t().file(QStringLiteral("Paramètres.prm")), 500, 3, QString()));
        ouvert();
        clic("Image63"); // acts at once
        QCOMPARE(m_services->e.parametres.couperTousLesSons, QStringLiteral("1"));
        clic("ImageFond4");
        // The pick is shown at once, before any save, which is why cancelling has to put a
        // background back.
        QCOMPARE(m_services->decors, QStringList { QStringLiteral("decor_sousbois.jpg") });
        clic("Label32");
        QVERIFY(!m_p->estAffiche());
        // Record 3 is empty, so decor_champ.jpg is what the panel falls back to when no background
        // is stored.
        QCOMPARE(m_services->decors.last(), QStringLiteral("decor_champ.jpg"));
        // Cancelling takes back the background but not the sound switch: its effect lasts until
        // the next opening reads the file again.
        QCOMPARE(m_services->e.parametres.couperTousLesSons, QStringLiteral("1"));
        QCOMPARE(m_p->decorChoisi(), QString());

        // A pick then Escape: forgotten too, and the stored background back.
        ouvert();
        // Record 2 was never saved, so reading it at this opening clears what the cancelled click
        // had set.
        QCOMPARE(m_services->e.parametres.couperTousLesSons, QString());
        clic("ImageFond9");
        echap();
        QCOMPARE(m_services->decors.last(), QStringLiteral("decor_champ.jpg"));

        // The next save stores only what this opening picked: nothing.
        ouvert();
        clic("Label31");
        QCOMPARE(prm(t(), 3), QString());
        // The switch turned on two showings ago is not saved either, as the opening had already
        // put it back to off.
        QCOMPARE(prm(t(), 2), QString());
    }

    // The switches do not all treat a quick pair of clicks alike. Image62 and Image63 count both,
    // so off becomes on and then off again. Image97 and Image98 change only once and end up on.
    // The stored effect must agree with the state shown.
    void doubleClicDesInterrupteurs()
    {
        ouvert();
        doubleClic(w("Image63"));
        QVERIFY(!inter("Image63")->marche());
        QCOMPARE(m_services->e.parametres.couperTousLesSons, QString());
        doubleClic(w("Image97"));
        QVERIFY(inter("Image97")->marche());
        QCOMPARE(m_services->e.parametres.bullesAide, QStringLiteral("1"));
        doubleClic(w("Image62"));
        QVERIFY(!inter("Image62")->marche());
        doubleClic(w("Image98"));
        QVERIFY(inter("Image98")->marche());
    }

    void reinitialisation_data()
    {
        // Text for record 1 of each file. An empty one means that the test does not write the file
        // at all.
        QTest::addColumn<QString>("npaBase");
        QTest::addColumn<QString>("npaQuitter");
        QTest::addColumn<QStringList>("reponses");
        // The boxes expected, in order: one question for each file that holds "1", or a single
        // message when neither does.
        QTest::addColumn<QStringList>("boites");
        // The files present afterwards, base first. A file that was missing at the start is
        // expected here too, as looking for its value leaves an empty one behind.
        QTest::addColumn<QStringList>("restants");
        const QString q = QStringLiteral("MessageQuestion");
        const QString base = QStringLiteral("NpaBase.tmp");
        const QString quitter = QStringLiteral("NpaQuitter.tmp");
        // "0" counts the same as a missing file: no question is asked, only the message that there
        // is nothing to reset.
        QTest::newRow("neither") << QString() << QStringLiteral("0") << QStringList()
                                 << QStringList { QStringLiteral("MessageInformation") }
                                 << QStringList { base, quitter };
        // The blank before the second "1" must not matter. Each "Oui" deletes its own file, so
        // none is left.
        QTest::newRow("both yes") << QStringLiteral("1") << QStringLiteral(" 1")
                                  << QStringList { QStringLiteral("Oui"), QStringLiteral("Oui") }
                                  << QStringList { q, q } << QStringList();
        QTest::newRow("base no") << QStringLiteral("1") << QString() << QStringList { QStringLiteral("Non") }
                                 << QStringList { q } << QStringList { base, quitter };
        // Escaping the question keeps the file, just as "Non" does in the row above.
        QTest::newRow("quit escaped") << QString() << QStringLiteral("1") << QStringList { QStringLiteral("Annuler") }
                                      << QStringList { q } << QStringList { base, quitter };
    }
    void reinitialisation()
    {
        QFETCH(QString, npaBase);
        QFETCH(QString, npaQuitter);
        QFETCH(QStringList, reponses);
        QFETCH(QStringList, boites);
        QFETCH(QStringList, restants);
        if (!npaBase.isEmpty())
            QVERIFY(RecordFile::write(t().file(QStringLiteral("NpaBase.tmp")), 10, 1, npaBase));
        // These files use records of 10 bytes, not the 500 of the settings and the bases.
        if (!npaQuitter.isEmpty())
            QVERIFY(RecordFile::write(t().file(QStringLiteral("NpaQuitter.tmp")), 10, 1, npaQuitter));
        // Must exist, with its answers queued, before the click below; the answers are used in the
        // order given.
        DialoguesFactices d;
        for (const QString &r : reponses)
            d.repondreQuestion(r);
        ouvert();
        clic("Label57");
        QCOMPARE(d.boites(), boites);
        if (boites.first() == QLatin1String("MessageInformation"))
            QCOMPARE(d.textes().first(), QStringLiteral("Il n'y a aucun message à réinitialiser."));
        // Built in the same order as the expected list, since QCOMPARE on lists is sensitive to
        // order.
        QStringList presents;
        for (const QString &n : { QStringLiteral("NpaBase.tmp"), QStringLiteral("NpaQuitter.tmp") })
            if (QFile::exists(t().file(n)))
                presents << n;
        QCOMPARE(presents, restants);
    }

    void creation_data()
    {
        QTest::addColumn<QStringList>("tapes"); // the answers given one after the other
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("fichiers"); // the folder afterwards
        const QString animaux = QStringLiteral("Animaux.bsg");
        // "été" becomes "Eté": the first letter is made a capital and loses its accent, while the
        // last one keeps it.
        QTest::newRow("été") << QStringList { QStringLiteral("été") } << QStringList { QStringLiteral("Ta base") }
                             << QStringList { animaux, QStringLiteral("Eté.bsg") };
        // A refused name brings the question back, so three answers give two refusals and then the
        // success message. "?" and "/" are both refused as signs.
        QTest::newRow("signs, then good")
            << QStringList { QStringLiteral("Quoi ?"), QStringLiteral("a/b"), QStringLiteral("Jeux") }
            << QStringList { QStringLiteral("Ton nom de base ne doit comporter aucun signe ! Tu dois recommencer."),
                   QStringLiteral("Ton nom de base ne doit comporter aucun signe ! Tu dois recommencer."),
                   QStringLiteral("Ta base") }
            << QStringList { animaux, QStringLiteral("Jeux.bsg") };
        // "animaux" clashes with Animaux because letter case is ignored. The queue is then empty,
        // and a question with no answer left counts as cancelled.
        QTest::newRow("existing, then cancel")
            << QStringList { QStringLiteral("animaux") }
            << QStringList { QStringLiteral("Ce nom de base de données existe déjà. Trouve un autre nom.") }
            << QStringList { animaux };
        // The text shown when there is no base cannot name one, in any letter case. A name made of
        // blanks ends the questions without a message.
        QTest::newRow("reserved, then blank")
            << QStringList { QStringLiteral("aucune base"), QStringLiteral("   ") }
            << QStringList { QStringLiteral("Ce nom est réservé. Trouve un autre nom.") } << QStringList { animaux };
    }
    // Each row starts with the base Animaux in the folder. The list of files at the end shows
    // whether a base was made, and under which name.
    void creation()
    {
        QFETCH(QStringList, tapes);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, fichiers);
        QVERIFY(Base::creer(QStringLiteral("Animaux"), false));
        DialoguesFactices d;
        for (const QString &tape : tapes)
            d.repondreValidation(tape);
        ouvert();
        // Set after the opening to a name that matches no base, so the check below shows that
        // creating a base leaves the current one alone.
        m_services->e.baseCourante = QStringLiteral("Autre");
        m_p->Image64_Click();
        QVERIFY(!m_p->estAffiche());
        QCOMPARE(m_services->e.baseCourante, QStringLiteral("Autre"));
        QStringList infos;
        // Splits the boxes: each question must carry exactly the same text, while the messages are
        // gathered for the comparison below.
        for (const auto &r : d.requetes())
            if (r.boite != QLatin1String("MessageValidation"))
                infos << r.texte;
            else
                QCOMPARE(
                    r.texte, QStringLiteral("030Quel est le nom de ta nouvelle et merveilleuse base de données ?"));
        QCOMPARE(infos.size(), messages.size());
        // Compares only the beginning, because the success row gives just the first words of its
        // message.
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(infos.at(i).startsWith(messages.at(i)), qPrintable(infos.at(i)));
        // Listing *.tst as well makes the comparison fail if a trial file stays behind after a
        // name has been tried.
        QCOMPARE(
            QDir(t().path()).entryList({ QStringLiteral("*.bsg"), QStringLiteral("*.tst") }, QDir::Files), fichiers);
        for (const QString &f : fichiers)
            QCOMPARE(t().read(f).size(), 0);
    }

    void baseProtegee()
    {
        // The password is stored as plain text here, which lets the test see it turned into a
        // digest when it is first given.
        base(QStringLiteral("Secrets"), QStringLiteral("Papa"), QStringLiteral("Lune"));
        DialoguesFactices d;
        ouvert();
        auto *auteur = w<QLineEdit>("Text8");
        auto *passe = w<QLineEdit>("Text9");
        QCOMPARE(auteur->text(), QStringLiteral("Papa"));
        // The field shows a fixed mask and not the password, and stays disabled until the right
        // one is given.
        QCOMPARE(passe->text(), EcritureEnTete::masque());
        QVERIFY(!passe->isEnabled());
        QVERIFY(m_p->estVerrouillee());

        // Typing is undone at once.
        auteur->setFocus();
        QTest::keyClick(auteur, Qt::Key_X);
        QCOMPARE(auteur->text(), QStringLiteral("Papa"));

        // Cancelled, then wrong: still locked, the message only for the wrong one.
        d.annulerValidation();
        clic("Text8");
        d.repondreValidation(QStringLiteral("lune"));
        clic("Text8");
        // Three texts for two clicks: the cancelled one gives the question alone, the wrong one
        // gives the question and the refusal.
        QCOMPARE(d.textes(),
            (QStringList { QStringLiteral("Ce nom est protégé par un mot de passe.\n\nPour modifier le nom, tu dois "
                                          "saisir le mot de passe :"),
                QStringLiteral("Ce nom est protégé par un mot de passe.\n\nPour modifier le nom, tu dois saisir le "
                               "mot de passe :"),
                QStringLiteral("Ce mot de passe est invalide !") }));
        QCOMPARE(d.requetes().first().majuscule, QStringLiteral("Non"));
        QVERIFY(d.requetes().first().texte.startsWith(QLatin1String("040")));
        QVERIFY(m_p->estVerrouillee());
        QVERIFY(!passe->isEnabled());

        // Right, blanks around: free, and the password stays as it was on save.
        d.repondreValidation(QStringLiteral(" Lune "));
        clic("Text8");
        QVERIFY(!m_p->estVerrouillee());
        QVERIFY(passe->isEnabled());
        QCOMPARE(passe->text(), EcritureEnTete::masque());
        auteur->selectAll();
        QTest::keyClicks(auteur, QStringLiteral("Maman"));
        QCOMPARE(auteur->text(), QStringLiteral("Maman"));
        // Read before the save: the digest is written as soon as the password is accepted. The
        // copy then proves that saving a new author leaves record 2 untouched.
        const QString stocke = enregistrement(t(), QStringLiteral("Secrets"), 2);
        QVERIFY(MotDePasse::estHache(stocke)); // a plain one becomes a digest once given
        clic("Label31");
        QCOMPARE(enregistrement(t(), QStringLiteral("Secrets"), 1), QStringLiteral("Maman"));
        QCOMPARE(enregistrement(t(), QStringLiteral("Secrets"), 2), stocke);

        // The next showing locks again.
        ouvert();
        QVERIFY(m_p->estVerrouillee());
        QCOMPARE(d.erreurs(), QStringList());
        // Looks for the wrong guess as well as the right password: neither may be left in clear in
        // the folder.
        for (const char *mdp : { "Lune", "lune" })
            ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(t().path(), QString::fromLatin1(mdp));
    }

    // A password typed in the box and saved is stored as a digest only, and
    // the next showing asks for it.
    void nouveauMotDePasse()
    {
        // An author but no password: the panel opens unlocked, so the password field can be typed
        // in without a question first.
        base(QStringLiteral("Libre"), QStringLiteral("Papa"));
        DialoguesFactices d;
        ouvert();
        auto *passe = w<QLineEdit>("Text9");
        clic("Text9");
        const QString mdp = QStringLiteral("Étoile filante");
        // Sends each character as the text of a key event with no key code, so that "É" reaches
        // the field unchanged.
        for (QChar c : mdp)
            QTest::sendKeyEvent(QTest::Click, passe, Qt::Key_unknown, QString(c), {});
        QCOMPARE(passe->text(), mdp);
        clic("Label31");
        // The record is checked by matching, not by equality, since it holds a digest and not the
        // text typed.
        QVERIFY(MotDePasse::correspond(enregistrement(t(), QStringLiteral("Libre"), 2), mdp));
        ouvert();
        QVERIFY(m_p->estVerrouillee());
        QCOMPARE(d.boites(), QStringList());
        ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(t().path(), mdp);
    }

    // Another program stores a header (a second Zoubiko sets a password)
    // while this panel shows the base: "Sauvegarder" writes only what was
    // changed in this panel; the rest stays as the other one stored it.
    void enTeteChangeAilleurs_data()
    {
        QTest::addColumn<bool>("protegee"); // the base as the panel showed it
        // What the user does in the panel after the other program has written: nothing, type an
        // author, type a password, or empty the password field.
        QTest::addColumn<QString>("geste");
        QTest::newRow("nothing touched") << false << QStringLiteral("rien");
        QTest::newRow("nothing touched, protected") << true << QStringLiteral("rien");
        QTest::newRow("author changed") << false << QStringLiteral("auteur");
        QTest::newRow("new password") << false << QStringLiteral("passe");
        QTest::newRow("password removed") << true << QStringLiteral("retrait");
    }
    void enTeteChangeAilleurs()
    {
        QFETCH(bool, protegee);
        QFETCH(QString, geste);
        const QString nom = QStringLiteral("Animaux");
        // Adds an entry so that the file holds records beyond the header, which the comparison at
        // the end also covers.
        QVERIFY(Base::creer(nom, true));
        QVERIFY(EcritureFiche::ajouter(nom, ficheDeTest(QStringLiteral("q"), QStringLiteral("r"))));
        const QString lune = QStringLiteral("Lune");
        // The password is passed by address, and a null pointer here gives a base without one.
        QVERIFY(Base::ecrireEnTete(nom, QStringLiteral("Papa"), false, protegee ? &lune : nullptr));
        DialoguesFactices d;
        ouvert();
        auto *auteur = w<QLineEdit>("Text8");
        auto *passe = w<QLineEdit>("Text9");
        QCOMPARE(passe->text(), protegee ? EcritureEnTete::masque() : EcritureEnTete::invitePasse());
        // Must come before the other program writes: the panel has to be unlocked with "Lune"
        // while that is still the password. It also lets the digest be stored before the reference
        // copy is taken.
        if (geste == QLatin1String("retrait")) {
            d.repondreValidation(lune);
            clic("Text8");
            QVERIFY(!m_p->estVerrouillee());
        }

        // The other program: another author, a password, the base left out of the search.
        const QString soleil = QStringLiteral("Soleil");
        QVERIFY(Base::ecrireEnTete(nom, QStringLiteral("Maman"), true, &soleil));
        // The reference copy, taken after the other program's write and before anything is typed
        // in the panel.
        const QByteArray autre = t().read(QStringLiteral("Animaux.bsg"));

        if (geste == QLatin1String("auteur")) {
            auteur->selectAll();
            QTest::keyClicks(auteur, QStringLiteral("Bob"));
        } else if (geste == QLatin1String("passe")) {
            clic("Text9");
            QTest::keyClicks(passe, QStringLiteral("Etoile"));
        } else if (geste == QLatin1String("retrait")) {
            passe->setFocus();
            passe->selectAll();
            // With all the text selected, one Backspace empties the field. An empty field in an
            // unlocked panel means that the password is to be removed.
            QTest::keyClick(passe, Qt::Key_Backspace);
            QCOMPARE(passe->text(), QString());
        }
        clic("Label31");
        QVERIFY(!m_p->estAffiche());

        // Record by record: what was changed here, the rest as the other program left it.
        const QByteArray apres = t().read(QStringLiteral("Animaux.bsg"));
        // Checked first, since the loop below takes its number of records from the new file alone.
        QCOMPARE(apres.size(), autre.size());
        // The record that the panel may change: 1 for the author, 2 for a password set or removed,
        // and 0 for nothing. Records count from 1, so 0 leaves none out and the whole file must be
        // the same.
        const int change = geste == QLatin1String("auteur") ? 1 : geste == QLatin1String("rien") ? 0 : 2;
        // Record n covers the 500 bytes from (n - 1) * 500: record 2 is bytes 500 to 999. The
        // author and the password therefore have to be saved separately, each only if it was
        // touched here.
        for (int n = 1; n <= apres.size() / 500; ++n)
            if (n != change)
                QCOMPARE(apres.mid((n - 1) * 500, 500), autre.mid((n - 1) * 500, 500));
        if (geste == QLatin1String("auteur"))
            QCOMPARE(enregistrement(t(), nom, 1), QStringLiteral("Bob"));
        else if (geste == QLatin1String("passe"))
            QVERIFY(MotDePasse::correspond(enregistrement(t(), nom, 2), QStringLiteral("Etoile")));
        else if (geste == QLatin1String("retrait"))
            QCOMPARE(enregistrement(t(), nom, 2), QString());
        QCOMPARE(d.erreurs(), QStringList());
    }

    // The mask stands for a password already stored, so it cannot also serve as a new one: typed
    // on a base without a password it is refused, the panel stays open and nothing is saved.
    void masqueTapeSurUneBaseLibre()
    {
        base(QStringLiteral("Libre"));
        DialoguesFactices d;
        ouvert();
        auto *passe = w<QLineEdit>("Text9");
        clic("Text9");
        // The click removes the hint, so what is typed next stands alone in the field, hidden from
        // view.
        QCOMPARE(passe->text(), QString());
        QVERIFY(passe->echoMode() == QLineEdit::Password);
        QTest::keyClicks(passe, EcritureEnTete::masque());
        clic("Label31");
        QCOMPARE(d.boites(), QStringList { QStringLiteral("MessageInformation") });
        QVERIFY(m_p->estAffiche());
        QCOMPARE(enregistrement(t(), QStringLiteral("Libre"), 2), QString());
        // The refusal comes before the settings are written too: either there is no file or its
        // first record is empty.
        QVERIFY(!QFile::exists(t().file(QStringLiteral("Paramètres.prm"))) || prm(t(), 1).isEmpty());
    }

    // Opening, closing and choosing in the list each write the typed author first, so changing
    // base never loses it.
    void listeEcritLEnTeteAChaqueClic()
    {
        base(QStringLiteral("Alpha"));
        base(QStringLiteral("Beta"), QStringLiteral("Bob"));
        // "beta" does not match Beta, so the panel falls back to the first base, Alpha.
        m_services->e.baseCourante = QStringLiteral("beta"); // letter case counts
        ouvert();
        QCOMPARE(label22(), QStringLiteral("Alpha"));
        auto *auteur = w<QLineEdit>("Text8");
        // Clears the hint first; without this click "Ana" would be added to the hint text.
        clic("Text8");
        QTest::keyClicks(auteur, QStringLiteral("Ana"));
        clic("Image70");
        QVERIFY(w("Picture26")->isVisible());
        QCOMPARE(enregistrement(t(), QStringLiteral("Alpha"), 1), QStringLiteral("Ana"));
        auto *liste = w<QListWidget>("List4");
        QCOMPARE(liste->count(), 2);
        // An item view receives its mouse events on the viewport, so the click goes there, at the
        // centre of the second row.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
        QCOMPARE(label22(), QStringLiteral("Beta"));
        QVERIFY(!w("Picture26")->isVisible());
        QCOMPARE(auteur->text(), QStringLiteral("Bob"));

        // Typed, then the list opened and closed: written both times.
        auteur->selectAll();
        QTest::keyClicks(auteur, QStringLiteral("Bea"));
        clic("Image70");
        QTest::keyClicks(auteur, QStringLiteral("trice"));
        clic("Image70");
        QVERIFY(!w("Picture26")->isVisible());
        QCOMPARE(enregistrement(t(), QStringLiteral("Beta"), 1), QStringLiteral("Beatrice"));
        // Escape closes the list first, then the panel, which follows Label22.
        clic("Image70");
        echap();
        QVERIFY(m_p->estAffiche());
        echap();
        QVERIFY(!m_p->estAffiche());
        // Closing with Escape also makes the base shown the current one, so the next opening
        // starts on Beta.
        QCOMPARE(m_services->e.baseCourante, QStringLiteral("Beta"));
        ouvert();
        QCOMPARE(label22(), QStringLiteral("Beta"));
    }

    // Deletes three bases in turn. The protected one comes first, with attachments that must go
    // and others that must stay; the last two lead to the state with no base.
    void effacement()
    {
        base(QStringLiteral("Alpha"));
        base(QStringLiteral("Beta"), QString(), QStringLiteral("clef"));
        base(QStringLiteral("Gamma"));
        Fiche f = ficheDeTest(QStringLiteral("q"), QString(), QStringLiteral("a b"));
        // Four attachments: long.txt and p1.img belong to the entry and must go with the base. The
        // path leading out of the folder and the program's own settings file must not be followed.
        f.fichierReponse = QStringLiteral("long.txt");
        f.photo1 = QStringLiteral("p1.img");
        f.photo2 = QStringLiteral("../dehors.img");
        f.photo3 = QStringLiteral("Paramètres.prm");
        for (const char *n : { "long.txt", "p1.img", "fin.img", "Paramètres.prm", "autre.img" })
            QVERIFY(t().write(QString::fromUtf8(n), "x"));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Beta"), f));
        // Entries count from 0 here, so this starts a second entry that holds only a photo name,
        // and the file ends inside it. It is not counted in Label54, yet fin.img must be deleted
        // with the rest.
        QVERIFY(RecordFile::write(t().file(QStringLiteral("Beta.bsg")), 500, Base::enregistrement(1, Fiche::Photo1),
            QStringLiteral("fin.img")));
        QVERIFY(QDir(t().path()).mkdir(QStringLiteral("dehors")));
        const QString dehors = QDir(t().path()).filePath(QStringLiteral("../dehors.img"));
        QVERIFY(!QFile::exists(dehors));

        DialoguesFactices d;
        m_services->e.baseCourante = QStringLiteral("Beta");
        ouvert();
        // One complete entry with the keywords "a b": one blank, so two words.
        QCOMPARE(w<QLabel>("Label54")->text(), QStringLiteral("1 texte - 2 mots-clés"));
        // Locked: the password first; wrong, then "Non", delete nothing.
        d.repondreValidation(QStringLiteral("faux"));
        clic("Image71");
        d.repondreValidation(QStringLiteral("clef"));
        d.repondreQuestion(QStringLiteral("Non"));
        clic("Image71");
        QVERIFY(Base::existe(QStringLiteral("Beta")));
        // The first click stops at the wrong password. The second passes it and stops at the
        // question, which makes four boxes in all.
        QCOMPARE(d.boites(),
            (QStringList { QStringLiteral("MessageValidation"), QStringLiteral("MessageInformation"),
                QStringLiteral("MessageValidation"), QStringLiteral("MessageQuestion") }));
        QCOMPARE(d.textes().at(3),
            QStringLiteral("Es-tu absolument sûr de vouloir effacer définitivement la base de données suivante et "
                           "toutes les données associées :\n\n[ Beta ]"));

        // Forgets the boxes recorded so far, so that the checks below concern the real deletion
        // alone.
        d.vider();
        d.repondreValidation(QStringLiteral("clef"));
        d.repondreQuestion(QStringLiteral("Oui"));
        clic("Image71");
        QCOMPARE(d.textes().last(), QStringLiteral("Ta base de données a été effacée !"));
        // autre.img stays because no entry names it, and the settings file stays although one
        // does.
        QCOMPARE(QDir(t().path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
            (QStringList { QStringLiteral("Alpha.bsg"), QStringLiteral("autre.img"), QStringLiteral("Gamma.bsg"),
                QStringLiteral("Message.tmp"), QStringLiteral("Paramètres.prm") }));
        // After a deletion the panel shows the first base that is left.
        QCOMPARE(label22(), QStringLiteral("Alpha"));
        QCOMPARE(w<QLabel>("Label54")->text(), QStringLiteral("0 textes - 0 mots-clés"));

        // The last ones: no base left, hints and the switch off.
        for (const char *n : { "Alpha", "Gamma" }) {
            (void)n;
            d.repondreQuestion(QStringLiteral("Oui"));
            // Turned on before each deletion, so that finding it off at the end proves that losing
            // the last base turns it off.
            inter("Image78")->definir(true);
            clic("Image71");
        }
        QCOMPARE(label22(), QStringLiteral("Aucune base"));
        QCOMPARE(w<QLineEdit>("Text8")->text(), EcritureEnTete::inviteAuteur());
        QCOMPARE(w<QLineEdit>("Text9")->text(), EcritureEnTete::invitePasse());
        QVERIFY(!inter("Image78")->marche());
        QVERIFY(QDir(t().path()).entryList({ QStringLiteral("*.bsg") }, QDir::Files).isEmpty());
        // With no base, the three buttons do nothing.
        const int boites = int(d.boites().size());
        for (const char *b : { "Image70", "Image71", "Image80" })
            clic(b);
        QCOMPARE(int(d.boites().size()), boites);
        QVERIFY(!w("Picture26")->isVisible());
        clic("Label31");
        // With no base to show, saving leaves the current name as it was and makes no file for it.
        QCOMPARE(m_services->e.baseCourante, QStringLiteral("Beta"));
        QVERIFY(QDir(t().path()).entryList({ QStringLiteral("*.bsg") }, QDir::Files).isEmpty());
        for (const char *mdp : { "clef", "faux" })
            ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(t().path(), QString::fromLatin1(mdp));
    }

    // First tries names that are refused, then a good one, and follows the four attachments of the
    // entry to their new names.
    void renommage()
    {
        base(QStringLiteral("Animaux"), QStringLiteral("Zoé"));
        base(QStringLiteral("Chats"));
        Fiche f = ficheDeTest(QStringLiteral("q"), QString());
        f.fichierReponse = QStringLiteral("long.txt");
        f.photo1 = QStringLiteral("p1.img");
        f.photo2 = QStringLiteral("p2.img");
        f.photo3 = QStringLiteral("p3.img");
        // Each file contains its own old name, so the contents tell later where it went.
        for (const char *n : { "long.txt", "p1.img", "p2.img", "p3.img" })
            QVERIFY(t().write(QString::fromLatin1(n), QByteArray("contenu de ") + n));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"), f));

        DialoguesFactices d;
        ouvert();
        QCOMPARE(label22(), QStringLiteral("Animaux"));
        // The author typed is written first, whatever follows.
        w<QLineEdit>("Text8")->setText(QStringLiteral("Noé"));
        // The same name, another base's name, a sign, then a blank. The first two differ only in
        // letter case and are refused all the same; the blank ends the questions, hence three
        // messages for four answers.
        for (const char *n : { "animaux", "CHATS", "a|b", "" })
            d.repondreValidation(QString::fromLatin1(n));
        clic("Image80");
        QCOMPARE(enregistrement(t(), QStringLiteral("Animaux"), 1), QStringLiteral("Noé"));
        const QString signe = QStringLiteral("Ton nom de base ne doit comporter aucun signe ! Tu dois recommencer.");
        QStringList infos;
        for (const auto &r : d.requetes())
            if (r.boite == QLatin1String("MessageInformation"))
                infos << r.texte;
        QCOMPARE(infos,
            (QStringList { QStringLiteral("Ce nom est le même ! Bizarre que tu remets le même nom ! As-tu toute ta "
                                          "tête ? :-)\n\nTrouve un autre nom."),
                QStringLiteral("Ce nom de base de données existe déjà. Trouve un autre nom."), signe }));
        QVERIFY(Base::existe(QStringLiteral("Animaux")));
        QCOMPARE(label22(), QStringLiteral("Animaux"));

        d.vider();
        d.repondreValidation(QStringLiteral("zoo"));
        clic("Image80");
        QCOMPARE(d.textes().last(), QStringLiteral("Ta base de données vient d'être renomée avec succès !"));
        QCOMPARE(label22(), QStringLiteral("Zoo"));
        // The list is kept in order: Chats first, then Zoo.
        QCOMPARE(w<QListWidget>("List4")->item(1)->text(), QStringLiteral("Zoo"));
        QVERIFY(!w("Picture26")->isVisible());
        const Fiche apres = Base::fiches(QStringLiteral("Zoo")).at(0);
        // Renaming a base also renames its attachments: 18 digits and the old kind of extension.
        const QRegularExpression forme(QStringLiteral("^\\d{18}\\.(txt|img)$"));
        const QStringList neufs = apres.annexes();
        // Four different names: had two been equal, one attachment would have replaced another.
        QCOMPARE(QSet<QString>(neufs.cbegin(), neufs.cend()).size(), 4);
        const char *anciens[] = { "long.txt", "p1.img", "p2.img", "p3.img" };
        // annexes() gives the text file first and then the three photos, the same order as the old
        // names here. Each file must have moved: its contents are under the new name and the old
        // name is gone.
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(forme.match(neufs[i]).hasMatch(), qPrintable(neufs[i]));
            QCOMPARE(t().read(neufs[i]), QByteArray("contenu de ") + anciens[i]);
            QVERIFY(!QFile::exists(t().file(QString::fromLatin1(anciens[i]))));
        }
        QCOMPARE(QDir(t().path()).entryList({ QStringLiteral("*.tst") }, QDir::Files), QStringList());
    }

    // A file named like the text for "no base" would be confused with it, so the panel clears it
    // away. The two names here differ only in letter case and need a file system that tells them
    // apart.
    void aucuneBaseEgaree()
    {
        QVERIFY(t().write(QStringLiteral("Aucune base.bsg"), QByteArray()));
        QVERIFY(t().write(QStringLiteral("aucune BASE.bsg"), QByteArray()));
        ouvert();
        // The empty one with the exact name is deleted with one beep. The other spelling is kept
        // and shown like any base.
        QCOMPARE(Bip::nombre(), 1);
        QVERIFY(!QFile::exists(t().file(QStringLiteral("Aucune base.bsg"))));
        QCOMPARE(label22(), QStringLiteral("aucune BASE"));

        // One with an entry, found at closing, is kept under a free name and listed.
        QVERIFY(t().write(QStringLiteral("Aucune base.bsg"), QByteArray()));
        QVERIFY(EcritureFiche::ajouter(
            QStringLiteral("Aucune base"), ficheDeTest(QStringLiteral("q"), QStringLiteral("r"))));
        clic("Image70");
        // Still 1 from the opening: giving a base a new name makes no beep.
        QCOMPARE(Bip::nombre(), 1);
        QCOMPARE(w<QListWidget>("List4")->count(), 2);
        QVERIFY(m_p->findChild<QListWidget *>(QStringLiteral("List4"))
                    ->findItems(QStringLiteral("Aucune base 2"), Qt::MatchExactly)
                    .size()
            == 1);
        // The entry came along with the file, so nothing was lost by the change of name.
        QCOMPARE(Base::fiches(QStringLiteral("Aucune base 2")).size(), 1);
    }

    // Bases cut, empty, with a broken header, a link leading out, entries
    // naming files outside or the program's own: no crash, nothing outside touched.
    void basesAbimees()
    {
        // A folder around the program's own, so that the files placed outside it can be checked
        // afterwards. From here on the paths start from prog, not from t().
        TempProgramFolder racine;
        QVERIFY(QDir(racine.path()).mkdir(QStringLiteral("prog")));
        DossierProgramme::definir(racine.file(QStringLiteral("prog")));
        for (const char *n : { "x.txt", "x.img", "dehors.bsg" })
            QVERIFY(racine.write(QString::fromLatin1(n), "dehors"));
        const QString prog = racine.file(QStringLiteral("prog")) + QLatin1Char('/');
        for (const char *n :
            { "tronquee.bsg", "compte_trop_long.bsg", "annexes_piegees.bsg", "vide.bsg", "entete_abime.bsg" })
            QVERIFY(QFile::copy(
                QStringLiteral(ZK_TEST_DATA "/bases/") + QString::fromLatin1(n), prog + QString::fromLatin1(n)));
        // Two files that the program keeps for itself and one ordinary picture, all with the same
        // content. Deleting the base must remove only the picture.
        for (const char *n : { "Paramètres.prm", "Temporaire.img", "sure.img" }) {
            QFile f(prog + QString::fromUtf8(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("interne");
        }
        // A relative link, resolved from the folder that holds it, so it leads to dehors.bsg one
        // level up.
        QVERIFY(QFile::link(QStringLiteral("../dehors.bsg"), prog + QStringLiteral("lien.bsg")));

        DialoguesFactices d;
        m_services->e.baseCourante = QStringLiteral("entete_abime");
        ouvert();
        QCOMPARE(w<QListWidget>("List4")->count(), 5); // the link is no base
        QVERIFY(m_p->estVerrouillee()); // a cut password record still protects
        QCOMPARE(w<QLineEdit>("Text8")->text(), QString(490, QLatin1Char('A')));
        QCOMPARE(w<QLabel>("Label54")->text(), QStringLiteral("9 textes - 9 mots-clés"));
        // Each of these opens unlocked despite its damage, and its header can be written again.
        for (const char *n : { "tronquee", "compte_trop_long", "vide" }) {
            m_p->List4_Click(QString::fromLatin1(n));
            QVERIFY(!m_p->estVerrouillee());
            QVERIFY(m_p->EcrireEnTeteBase());
        }
        // Writing the header must not cost the cut base the entries that could still be read.
        QCOMPARE(Base::fiches(QStringLiteral("tronquee")).size(), 2);

        m_p->List4_Click(QStringLiteral("annexes_piegees"));
        d.repondreQuestion(QStringLiteral("Oui"));
        clic("Image71");
        QCOMPARE(d.textes().last(), QStringLiteral("Ta base de données a été effacée !"));
        for (const char *n : { "x.txt", "x.img", "dehors.bsg" })
            QCOMPARE(racine.read(QString::fromLatin1(n)), QByteArray("dehors"));
        QVERIFY(QFile::exists(prog + QStringLiteral("Paramètres.prm")));
        QVERIFY(QFile::exists(prog + QStringLiteral("Temporaire.img")));
        QVERIFY(!QFile::exists(prog + QStringLiteral("sure.img")));
        QVERIFY(QFileInfo(prog + QStringLiteral("lien.bsg")).isSymLink());
        // The first of the four bases left, in alphabetical order.
        QCOMPARE(label22(), QStringLiteral("compte_trop_long"));

        // A base removed behind the panel's back is not made again by a save.
        QVERIFY(QFile::remove(prog + QStringLiteral("compte_trop_long.bsg")));
        clic("Label31");
        QVERIFY(!QFile::exists(prog + QStringLiteral("compte_trop_long.bsg")));
        // The save tells the user that the base is gone, and the panel closes all the same.
        QCOMPARE(d.textes().last(), QStringLiteral("Cette base de données est introuvable."));
        QVERIFY(!m_p->estAffiche());
    }

    void compte_data()
    {
        QTest::addColumn<QStringList>("motsCles"); // one entry each, in one base
        QTest::addColumn<QString>("legende");
        // There is no base at all in this row, and zero takes the plural.
        QTest::newRow("none") << QStringList() << QStringLiteral("0 textes - 0 mots-clés");
        QTest::newRow("one") << QStringList { QStringLiteral("chat") } << QStringLiteral("1 texte - 1 mot-clé");
        // The count is the number of blanks plus one: two blanks between "a" and "b" give three
        // words.
        QTest::newRow("two blanks") << QStringList { QStringLiteral("a  b") }
                                    << QStringLiteral("1 texte - 3 mots-clés");
        // One word, two words and none make three; an entry without keywords counts as a text but
        // adds no word.
        QTest::newRow("several") << QStringList { QStringLiteral("a"), QStringLiteral("b c"), QString() }
                                 << QStringLiteral("3 textes - 3 mots-clés");
    }
    void compte()
    {
        QFETCH(QStringList, motsCles);
        QFETCH(QString, legende);
        if (!motsCles.isEmpty())
            base(QStringLiteral("B"));
        // Adds one entry for each item, so the number of texts is the length of the list.
        for (const QString &m : motsCles)
            QVERIFY(
                EcritureFiche::ajouter(QStringLiteral("B"), ficheDeTest(QStringLiteral("q"), QStringLiteral("r"), m)));
        ouvert();
        QCOMPARE(w<QLabel>("Label54")->text(), legende);
    }

    void apiEtSurvol()
    {
        base(QStringLiteral("Animaux"));
        // Built without being opened, so that the signals are connected before the first showing
        // and the name given beforehand can be checked.
        panneau();
        int ouvertures = 0;
        int modifications = 0;
        connect(m_p, &PanneauParametres::ouvert, this, [&] { ++ouvertures; });
        connect(m_p, &PanneauParametres::modifierDonneesDemande, this, [&] { ++modifications; });
        QCOMPARE(m_p->baseConcernee(), QStringLiteral("Aucune base"));
        ouvert();
        QCOMPARE(ouvertures, 1);
        QCOMPARE(m_p->baseConcernee(), QStringLiteral("Animaux"));
        clic("Label27");
        QCOMPARE(modifications, 1);
        m_p->afficherBoutonsBase(false);
        for (const char *b : { "Image70", "Image71", "Image80" })
            QVERIFY(!w(b)->isVisible());
        m_p->afficherBoutonsBase(true);
        clic("Image70");
        m_p->masquerListeBases();
        QVERIFY(!w("Picture26")->isVisible());

        // Hover: underline on the link, off by the panel; tool tips follow the help bubbles.
        auto *l27 = w<QLabel>("Label27");
        // Mouse moves are handled by the event loop, so the checks that follow keep trying for a
        // while instead of looking once.
        QTest::mouseMove(l27, QPoint(5, 5));
        QTRY_VERIFY(l27->font().underline());
        QTest::mouseMove(m_p, QPoint(5, 5));
        QTRY_VERIFY(!l27->font().underline());
        m_services->e.parametres.bullesAide = QStringLiteral("1");
        QTest::mouseMove(w("Image71"), QPoint(3, 3));
        QTRY_COMPARE(w("Image71")->toolTip(), QStringLiteral(" Effacer la base de données en cours "));
        m_services->e.parametres.bullesAide.clear();
        // The tool tip is set when the pointer comes over the button, so the pointer must leave
        // and return before the new setting shows.
        QTest::mouseMove(m_p, QPoint(5, 5));
        QTest::mouseMove(w("Image71"), QPoint(3, 3));
        QTRY_COMPARE(w("Image71")->toolTip(), QString());

        clic("Label30");
        QCOMPARE(m_services->liens, 1);
        QVERIFY(!m_services->e.ouvrirPageProduit);
        // Keeps a picture of the panel, then another with the list open, for a look by eye;
        // nothing is compared.
        saveGrab(m_p, QStringLiteral("panneau_parametres"));
        clic("Image70");
        saveGrab(m_p, QStringLiteral("panneau_parametres_liste"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPanneauParametres)
#include "test_panneau_parametres.moc"

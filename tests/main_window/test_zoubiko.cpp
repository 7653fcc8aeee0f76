/*
 * Tests the main window through what a child does to it: typing, clicking, moving the pointer and
 * pressing Escape or Enter. Each test prepares files, clock and fake dialogs first, then calls
 * fenetre, which builds and shows the window with its idle timer stopped; ticks are then made by
 * calling Timer1_Timer. Results are read from named child widgets, from the panels, which are
 * built when first needed, and from shared records of sounds and pauses that init empties. The key
 * routing and the table of toolbar buttons are also tested alone, without the window's own panels.
 */
#include "AssistantApprentissage.h"
#include "Base.h"
#include "BoutonImage.h"
#include "DialoguesFactices.h"
#include "DossierProgramme.h"
#include "EcritureFiche.h"
#include "FauxOuvreur.h"
#include "Hasard.h"
#include "Horloge.h"
#include "MenuTransfert.h"
#include "Ouvreur.h"
#include "PanneauCopie.h"
#include "PanneauExportation.h"
#include "PanneauNouvelleBase.h"
#include "PanneauParametres.h"
#include "PanneauReponses.h"
#include "PanneauVignettes.h"
#include "Pause.h"
#include "PeripheriqueMultimediaFactice.h"
#include "Plateforme.h"
#include "RecordFile.h"
#include "ResultatRecherche.h"
#include "TablePanneaux.h"
#include "TestSupport.h"
#include "Zoubiko.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{
// The window with its process end caught.
class ZoubikoTest : public Zoubiko
{
public:
    // Counts how often the window asked for the program to end. The tests expect 0 after a refusal
    // and 1 after an accepted end.
    int fins = 0;

protected:
    void terminerProgramme() override { ++fins; }
};

void ecrireImage(const TempProgramFolder &dossier, const QString &nom, QColor couleur)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(couleur);
    // The format is named because the .ima suffix tells Qt nothing. A failed check here returns
    // from this helper only and marks the test as failed.
    QVERIFY(image.save(dossier.file(nom), "PNG"));
}

// Fills in the face and the sound that go with the answer, Joie.ima and Joie.wav.
// rechercheAvecReponse expects exactly these two.
Fiche fiche(const QString &question, const QString &reponse, const QString &motsCles)
{
    return ficheDeTest(question, reponse, motsCles, QStringLiteral("Joie.ima"), QStringLiteral("Joie.wav"));
}

// Typed one key at a time, letters outside ASCII too.
void taper(QWidget *boite, const QString &texte)
{
    for (QChar c : texte) {
        // keyClick takes a char, which is sure only for ASCII. A letter such as é (233) is sent as
        // a key event that carries its text, the way an input method or a national keyboard would
        // deliver it.
        if (c.unicode() < 128)
            QTest::keyClick(boite, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A click at `point` of a box lands on whatever part of it lies there.
void cliquer(QWidget *boite, QPoint point)
{
    // childAt gives the innermost child at the point, or null on the box's own surface, and then
    // the box itself is clicked. The point is translated because mouseClick expects it in the
    // coordinates of the widget it clicks.
    QWidget *sous = boite->childAt(point) ? boite->childAt(point) : boite;
    QTest::mouseClick(sous, Qt::LeftButton, {}, sous->mapFrom(boite, point));
}

// The children of `parent` among `noms`, back to front.
QStringList empilement(const QWidget *parent, const QStringList &noms)
{
    // Qt keeps the children of a widget in stacking order: raise moves one to the end of the list
    // and lower to the front. Widgets that are not built yet are simply missing from the result.
    QStringList ordre;
    for (const QObject *o : parent->children())
        if (o->isWidgetType() && noms.contains(o->objectName()))
            ordre << o->objectName();
    return ordre;
}

// Over the speech area: the thumbnails, the offer of a new base, the wizard,
// the composing notice, the settings; the focus holder last.
const QStringList &ordreFenetre()
{
    // Listed back to front, the order in which empilement answers, so the two lists can be
    // compared directly.
    static const QStringList ordre = { QStringLiteral("Picture4"), QStringLiteral("Picture20"),
        QStringLiteral("Picture2"), QStringLiteral("Picture3"), QStringLiteral("Text16"), QStringLiteral("Picture25"),
        QStringLiteral("TextSetFocus") };
    return ordre;
}

// In the speech area, over the toolbar: the export picker, the progress box,
// the answers.
const QStringList &ordreZone()
{
    static const QStringList ordre = { QStringLiteral("Image3"), QStringLiteral("Picture36"),
        QStringLiteral("Picture37"), QStringLiteral("Picture16") };
    return ordre;
}

QStringList sonsJoues()
{
    // The record is common to all fake sound devices and also holds other lines. A line
    // FileName=Joie.wav gives Joie.wav once its first 9 characters are cut. It grows until
    // emptied, so a test that wants only later sounds empties it first.
    QStringList sons;
    for (const QString &l : PeripheriqueMultimediaFactice::journalCommun())
        if (l.startsWith(QLatin1String("FileName=")))
            sons << l.mid(9);
    return sons;
}
} // namespace

class TestZoubiko : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempProgramFolder> m_dossier;
    std::unique_ptr<HorlogeFixe> m_horloge;
    std::unique_ptr<ZoubikoTest> m_z;

    // Replaces the window with a new one. Whatever the window reads while it is built, such as the
    // clock, the records and the pictures in the folder, has to be in place before this call.
    ZoubikoTest &fenetre()
    {
        m_z = std::make_unique<ZoubikoTest>();
        m_z->findChild<QTimer *>(QStringLiteral("Timer1"))->stop(); // ticks come from the test
        m_z->show();
        // Only a warning: the tests that cannot do without an exposed or active window fail later
        // on their own checks.
        if (!QTest::qWaitForWindowExposed(m_z.get()))
            qWarning("window not exposed");
        return *m_z;
    }
    // Searches the whole window by object name. A panel that has not been built yet gives null, so
    // the step that builds it has to come first.
    template <typename T = QWidget> T *w(const char *nom) { return m_z->findChild<T *>(QString::fromLatin1(nom)); }
    QString parole() { return w<QLabel>("Label1")->text(); }
    // The text is set in one go, past the key handling and the hint, and only Enter is a real key.
    // The search runs inside that key press, so its result can be checked as soon as this returns.
    void taperQuestion(const QString &q)
    {
        w<QPlainTextEdit>("Text1")->setPlainText(q);
        QTest::keyClick(w("Text1"), Qt::Key_Return);
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }

    void init()
    {
        m_dossier = std::make_unique<TempProgramFolder>();
        m_horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        Horloge::remplacer(m_horloge.get());
        // The sound record and the list of requested pauses belong to the whole process and would
        // otherwise still hold those of the test before.
        PeripheriqueMultimediaFactice::viderJournalCommun();
        Pause::viderDemandes();
    }

    void cleanup()
    {
        // The window is destroyed before the clock is taken away and before its folder disappears,
        // since it may use both until its end.
        m_z.reset();
        Horloge::remplacer(nullptr);
        // sansReponse installs a local generator. It is taken out here, so that it also goes when
        // a check made the test return early.
        Hasard::remplacer(nullptr);
        m_dossier.reset();
    }

    void salutationAuDemarrage_data()
    {
        QTest::addColumn<QTime>("heure");
        QTest::addColumn<QString>("mot");
        QTest::newRow("17:59") << QTime(17, 59, 58) << QStringLiteral("Bonjour");
        QTest::newRow("18:00") << QTime(18, 0) << QStringLiteral("Bonsoir");
        // After midnight the word goes back to Bonjour, so the test on the hour cannot be a plain
        // comparison with the hour before.
        QTest::newRow("00:30") << QTime(0, 30) << QStringLiteral("Bonjour");
    }

    void salutationAuDemarrage()
    {
        QFETCH(QTime, heure);
        QFETCH(QString, mot);
        // Set before the window is built, because the greeting is composed during the start.
        m_horloge->regler(QDateTime(QDate(2024, 3, 1), heure));
        fenetre();
        QCOMPARE(parole(), mot + QStringLiteral(", je m'appelle Zoubiko, quelle est ta demande ?"));
        QCOMPARE(w<QPlainTextEdit>("Text1")->toPlainText(), QStringLiteral("Ecris ici !"));
        QCOMPARE(m_z->size(), QSize(493, 842));
        QVERIFY(!m_z->isWindow() || m_z->windowFlags().testFlag(Qt::FramelessWindowHint));
        // First start: the marker is set and the default system folder recorded.
        QCOMPARE(
            RecordFile::read(m_dossier->file(QStringLiteral("ChercheLocalisation.loc")), 10, 1), QStringLiteral("1"));
        QCOMPARE(RecordFile::read(m_dossier->file(QStringLiteral("LocalisationWindows.lcw")), 100, 1),
            QStringLiteral("c:\\windows"));
        // The settings file is created empty: every switch off, default background.
        QCOMPARE(m_z->etat().parametres.decor, QStringLiteral("decor_champ.jpg"));
        // Done for one row only, the one whose start lies two seconds before the change of
        // greeting.
        if (heure == QTime(17, 59, 58)) {
            // Past 18:00 the next tick changes the word, the speech line keeps it until the greeting.
            m_horloge->regler(QDateTime(QDate(2024, 3, 1), QTime(18, 0, 3)));
            m_z->Timer1_Timer();
            QCOMPARE(m_z->etat().motSalutation, QStringLiteral("Bonsoir"));
            QVERIFY(parole().startsWith(QLatin1String("Bonjour")));
            m_z->afficherAccueil();
            QVERIFY(parole().startsWith(QLatin1String("Bonsoir")));
            saveGrab(m_z.get(), QStringLiteral("zoubiko_accueil"));
        }
    }

    void marqueDejaPosee()
    {
        // Any mark counts as an earlier start, not only the usual one: x is replaced by 1, and the
        // system folder is not recorded a second time.
        RecordFile::write(m_dossier->file(QStringLiteral("ChercheLocalisation.loc")), 10, 1, QStringLiteral("x"));
        fenetre();
        QCOMPARE(
            RecordFile::read(m_dossier->file(QStringLiteral("ChercheLocalisation.loc")), 10, 1), QStringLiteral("1"));
        QVERIFY(!QFile::exists(m_dossier->file(QStringLiteral("LocalisationWindows.lcw"))));
    }

    void clignementSommeilEtReveil()
    {
        fenetre();
        auto *yeux = w<QLabel>("Image8");
        auto *bouche = w<QLabel>("Image9");
        int clignements = 0;
        for (int i = 0; i < 11; ++i) {
            m_z->Timer1_Timer();
            // A blink closes the eyes and leaves the mouth alone, while sleep shows both pictures.
            // The condition adds 1 or 0 to the count. isVisibleTo asks about the widget inside its
            // window, whatever the state of the window on the screen.
            clignements += yeux->isVisibleTo(m_z.get()) && !bouche->isVisibleTo(m_z.get());
            // Ends the blink by hand instead of waiting for its delay, so that the next tick finds
            // the eyes open.
            m_z->finClignement();
        }
        QCOMPARE(m_z->veille().secondesInactif(), 55);
        QCOMPARE(clignements, 11); // one blink a tick
        QVERIFY(Pause::demandes().isEmpty()); // the blink never holds the window
        QVERIFY(!yeux->isVisibleTo(m_z.get()) && !m_z->veille().endormi());
        // The twelfth tick: 12 * 5 seconds reach the minute, and the sleeping face replaces the
        // blink.
        m_z->Timer1_Timer();
        QVERIFY(yeux->isVisibleTo(m_z.get()) && bouche->isVisibleTo(m_z.get()));
        QVERIFY(m_z->veille().endormi());
        m_z->Timer1_Timer(); // asleep it stays asleep, without blinking
        // The end of a blink that comes late must not open the eyes of a sleeping face.
        m_z->finClignement();
        QVERIFY(yeux->isVisibleTo(m_z.get()));
        saveGrab(m_z.get(), QStringLiteral("zoubiko_endormi"));

        // The pointer over the speech line does not wake; over the face it does.
        QTest::mouseMove(w("Label1"));
        QVERIFY(m_z->veille().endormi());
        QTest::mouseMove(w("Picture1"), QPoint(200, 200));
        QVERIFY(!m_z->veille().endormi());
        QVERIFY(!yeux->isVisibleTo(m_z.get()));
        QCOMPARE(m_z->veille().secondesInactif(), 0);

        // Typing in the question box wakes too.
        for (int i = 0; i < 12; ++i)
            m_z->Timer1_Timer();
        // Twelve ticks from zero make a full minute again; the pointer over the face had put the
        // count back to 0.
        QVERIFY(m_z->veille().endormi());
        QTest::keyClick(w("Text1"), Qt::Key_A);
        QVERIFY(!m_z->veille().endormi());
    }

    // The eyes close for an instant without holding the window: what the child
    // types or clicks meanwhile reaches its box.
    void clignementSansPerte_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::newRow("key in the question box") << QStringLiteral("touche");
        QTest::newRow("click on the hint") << QStringLiteral("indice");
        QTest::newRow("click in the wizard") << QStringLiteral("assistant");
    }

    void clignementSansPerte()
    {
        QFETCH(QString, geste);
        fenetre();
        auto *question = w<QPlainTextEdit>("Text1");
        auto *yeux = w<QLabel>("Image8");
        if (geste == QLatin1String("touche")) {
            // The hint is removed first, so that the final text shows each key: abc before the
            // blink, d during it and e after it.
            question->clear();
            QTest::keyClicks(question, QStringLiteral("abc"));
        } else if (geste == QLatin1String("assistant")) {
            m_z->ouvrirApprentissage(QStringLiteral("Quoi ?"));
        }
        bool pendantClignement = false;
        // The timer is tied to this object. If a check ends the test early, the object goes with
        // the other locals and the lambda, which refers to them, does not run any more.
        QObject contexte;
        // A quarter of the blink leaves time on both sides, so the gesture falls while the eyes
        // are closed.
        QTimer::singleShot(Zoubiko::DureeClignement / 4, &contexte, [&] {
            pendantClignement = yeux->isVisibleTo(m_z.get());
            if (geste == QLatin1String("touche"))
                QTest::keyClick(question, Qt::Key_D);
            else if (geste == QLatin1String("indice"))
                QTest::mouseClick(question->viewport(), Qt::LeftButton);
            else
                QTest::mouseClick(w("Image25"), Qt::LeftButton);
        });
        // The blink as long as it really lasts.
        Pause::definirEchelle(1);
        // The scale is common to the process, so it is put back even when a check below returns
        // early.
        const auto retablir = qScopeGuard([] { Pause::definirEchelle(0); });
        // Returns at once with the eyes closed. The gesture runs later, while the next line lets
        // events through and waits for the eyes to open.
        m_z->Timer1_Timer();
        QTRY_VERIFY(!yeux->isVisibleTo(m_z.get()));
        // Proves that the gesture really fell inside the blink; without it the test could pass
        // with a gesture made too early or too late.
        QVERIFY(pendantClignement);
        if (geste == QLatin1String("touche")) {
            QTest::keyClick(question, Qt::Key_E);
            QCOMPARE(question->toPlainText(), QStringLiteral("abcde"));
        } else if (geste == QLatin1String("indice")) {
            QCOMPARE(question->toPlainText(), QString());
        } else {
            QCOMPARE(m_z->panneau<AssistantApprentissage>()->etape(), AssistantApprentissage::Etape::Son);
        }
    }

    // A face the program shows for a while is not put back to rest by the
    // end of an earlier temporary face while the step pauses.
    void visageTenuPendantUnePause()
    {
        // All three pictures have to exist, because a face whose file is missing leaves the one
        // before in place. Without Original.ima an unwanted return to rest would go unnoticed.
        for (const char *v : { "Surpris.ima", "Joie.ima", "Original.ima" })
            ecrireImage(*m_dossier, QString::fromLatin1(v), Qt::gray);
        fenetre();
        // The three times have to stay in order: this face ends after 50 ms, the face is looked at
        // after 200 and the pause lasts 300. The look therefore falls after the temporary face has
        // ended and before the step is over.
        m_z->visageTemporaire(QStringLiteral("Surpris.ima"), QString(), 50);
        m_z->afficherVisage(QStringLiteral("Joie.ima")); // as the first answer shows its face
        QString pendant;
        QObject contexte;
        QTimer::singleShot(200, &contexte, [&] { pendant = m_z->visageCourant(); });
        Pause::definirEchelle(1);
        const auto retablir = qScopeGuard([] { Pause::definirEchelle(0); });
        // The pause lets timers run, which is how the end of the temporary face can fall in the
        // middle of it.
        m_z->pause(300);
        QCOMPARE(pendant, QStringLiteral("Joie.ima"));
        QCOMPARE(m_z->visageCourant(), QStringLiteral("Joie.ima"));
        // The temporary face is over all the same: the idle count goes on.
        QVERIFY(!m_z->etat().visageTemporaireActif);
        // Once the step is over, the same timer routine does put the face back to rest.
        m_z->Timer2_Timer();
        QCOMPARE(m_z->visageCourant(), QStringLiteral("Original.ima"));
    }

    // The boxes whose text ends up in a record: what a record cannot hold is
    // refused while typing or pasting, and neither takes more than it holds.
    void saisieEnregistrable_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("collee");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("avant"); // typed first, then the cursor goes to the start
        QTest::addColumn<int>("curseur"); // -1: not looked at
        const QString t1 = QStringLiteral("Text1");
        const QString t2 = QStringLiteral("Text2");
        // The word and its space are 9 characters, and 91 more make 100, the most the question box
        // takes.
        const QString pleine = QStringLiteral("Pourquoi ") + QString(91, QLatin1Char('z'));
        QTest::newRow("question, typed at the start of a full box") << t1 << false << "AB" << pleine << pleine << -1;
        QTest::newRow("question, pasted at the start of a full box") << t1 << true << "AB" << pleine << pleine << -1;
        // At the start of a line the document reports the whole line as
        // changed: only what was pasted may be cut, never the question's end.
        const QString q95 = QStringLiteral("Pourquoi ") + QString(86, QLatin1Char('z'));
        // The box holds 9 + 86 = 95 characters, so 5 of the 10 pasted ones fit. They stand at the
        // start, the old text follows whole, and the cursor stops after them at position 5.
        QTest::newRow("question, pasted at the start, the part that fits")
            << t1 << true << "0123456789" << QStringLiteral("01234") + q95 << q95 << 5;
        // The base name has its own limit, 30 characters.
        QTest::newRow("base name, typed at the start of a full box")
            << t2 << false << "AB" << QString(30, QLatin1Char('n')) << QString(30, QLatin1Char('n')) << -1;
        // Only the sign that cannot be stored is dropped. The spaces on both sides of it stay,
        // hence the two in a row.
        QTest::newRow("question, typed smiley")
            << t1 << false << QStringLiteral("Le chat ☺ dort") << QStringLiteral("Le chat  dort") << QString() << -1;
        QTest::newRow("question, pasted")
            << t1 << true << QStringLiteral("Qui a vu Ānna ?") << QStringLiteral("Qui a vu nna ?") << QString() << -1;
        QTest::newRow("question, 101 typed")
            << t1 << false << QString(101, QLatin1Char('a')) << QString(100, QLatin1Char('a')) << QString() << -1;
        QTest::newRow("base name, typed smiley")
            << t2 << false << QStringLiteral("Mes ☺ animaux") << QStringLiteral("Mes  animaux") << QString() << -1;
        // An accent does not decide it: é is kept, while Ω here and the letter Ā above are
        // refused.
        QTest::newRow("base name, pasted")
            << t2 << true << QStringLiteral("Zoé Ω") << QStringLiteral("Zoé ") << QString() << -1;
        QTest::newRow("base name, 31 typed")
            << t2 << false << QString(31, QLatin1Char('b')) << QString(30, QLatin1Char('b')) << QString() << -1;
        QTest::newRow("base name, 40 pasted")
            << t2 << true << QString(40, QLatin1Char('c')) << QString(30, QLatin1Char('c')) << QString() << -1;
    }

    void saisieEnregistrable()
    {
        QFETCH(QString, boite);
        QFETCH(bool, collee);
        QFETCH(QString, saisie);
        QFETCH(QString, attendu);
        QFETCH(QString, avant);
        QFETCH(int, curseur);
        fenetre();
        QWidget *cible = w("Text1");
        if (boite == QLatin1String("Text2")) {
            // The name box appears only after the offer has been accepted, so this path comes
            // before the search for Text2.
            taperQuestion(QStringLiteral("chien")); // no base: the offer, then yes
            QTest::mouseClick(w("Image1"), Qt::LeftButton);
            cible = w("Text2");
        }
        cliquer(cible, cible->rect().center()); // the hint goes
        if (!avant.isEmpty()) {
            taper(cible, avant);
            // The question box may wrap its text over several lines, where Home alone goes to the
            // start of the current one. Ctrl+Home goes to the start of the whole text; the
            // single-line name box needs no more than Home.
            QTest::keyClick(
                cible, Qt::Key_Home, boite == QLatin1String("Text1") ? Qt::ControlModifier : Qt::NoModifier);
        }
        if (collee) {
            // Pasting is a path of its own: the whole text arrives in one change and not key by
            // key, and the limits have to hold there as well.
            QGuiApplication::clipboard()->setText(saisie);
            QTest::keyClick(cible, Qt::Key_V, Qt::ControlModifier);
        } else {
            taper(cible, saisie);
        }
        const QString obtenu = boite == QLatin1String("Text1") ? w<QPlainTextEdit>("Text1")->toPlainText()
                                                               : w<QLineEdit>("Text2")->text();
        QCOMPARE(obtenu, attendu);
        if (curseur >= 0)
            QCOMPARE(w<QPlainTextEdit>("Text1")->textCursor().position(), curseur);
    }

    // A click anywhere on a box that shows its hint empties it, so the typed
    // text stands alone; reached with Tab, typing replaces the hint.
    void indiceEfface_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("geste");
        // Each box is combined with each of the four ways to reach it, which makes eight rows.
        for (const char *b : { "Text1", "Text2" })
            for (const char *g : { "centre", "bord haut", "coin bas droit", "Tab" })
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(b), QLatin1String(g))))
                    << QString::fromLatin1(b) << QString::fromLatin1(g);
    }

    void indiceEfface()
    {
        QFETCH(QString, boite);
        QFETCH(QString, geste);
        fenetre();
        m_z->activateWindow();
        // Qt gives the focus to a widget only while its window is active, and the Tab case depends
        // on the focus event.
        QVERIFY(QTest::qWaitForWindowActive(m_z.get()));
        QWidget *cible = w("Text1");
        if (boite == QLatin1String("Text2")) {
            taperQuestion(QStringLiteral("chien"));
            QTest::mouseClick(w("Image1"), Qt::LeftButton);
            cible = w("Text2");
        }
        if (geste == QLatin1String("Tab")) {
            // The given reason makes the box see the same focus event as when the Tab key brings
            // the child there.
            cible->setFocus(Qt::TabFocusReason);
        } else {
            // The two edge points lie one or two pixels inside the box, where its frame may be and
            // not its text area. cliquer sends the click to whichever widget is there.
            const QPoint point = geste == QLatin1String("centre") ? cible->rect().center()
                : geste == QLatin1String("bord haut")             ? QPoint(cible->width() / 2, 1)
                                                                  : QPoint(cible->width() - 2, cible->height() - 2);
            cliquer(cible, point);
        }
        QTest::keyClicks(cible, QStringLiteral("Qui est le roi des animaux ?"));
        const QString obtenu = boite == QLatin1String("Text1") ? w<QPlainTextEdit>("Text1")->toPlainText()
                                                               : w<QLineEdit>("Text2")->text();
        QCOMPARE(obtenu, QStringLiteral("Qui est le roi des animaux ?"));
    }

    void visageTemporaireSuspendLeCompte()
    {
        ecrireImage(*m_dossier, QStringLiteral("Surpris.ima"), Qt::yellow);
        ecrireImage(*m_dossier, QStringLiteral("Original.ima"), Qt::white);
        fenetre();
        m_z->Timer1_Timer();
        // From here the face counts as temporary for 3000 ms, the interval found on Timer2 below.
        m_z->visageTemporaire(QStringLiteral("Surpris.ima"), QStringLiteral("Ho ho.wav"), 3000);
        QCOMPARE(m_z->visageCourant(), QStringLiteral("Surpris.ima"));
        QCOMPARE(m_z->findChild<QTimer *>(QStringLiteral("Timer2"))->interval(), 3000);
        for (int i = 0; i < 20; ++i)
            m_z->Timer1_Timer();
        // Only the tick made before the temporary face counts, 5 seconds; the twenty made during
        // it add nothing. The tick after its end continues from there to 10 and does not start
        // from zero.
        QCOMPARE(m_z->veille().secondesInactif(), 5);
        m_z->Timer2_Timer();
        QCOMPARE(m_z->visageCourant(), QStringLiteral("Original.ima"));
        QVERIFY(!m_z->etat().visageTemporaireActif);
        m_z->Timer1_Timer();
        QCOMPARE(m_z->veille().secondesInactif(), 10);
        QCOMPARE(sonsJoues(), QStringList { QStringLiteral("Ho ho.wav") });
    }

    void ordreEchap_data()
    {
        using P = RoutageTouches::Panneau;
        QTest::addColumn<int>("rang"); // the first shown panel in the order
        const P ordre[] = { P::Picture19, P::Picture36, P::Picture35, P::Picture28, P::Picture27, P::Picture26,
            P::Picture25, P::Picture21, P::Picture20, P::Picture16, P::Picture5, P::Picture3, P::Text2 };
        // Each row carries a panel's place as a number, which the test uses as the start of the
        // shown ones. The list above has to follow the order in which Escape closes the panels.
        for (P p : ordre)
            QTest::newRow(qPrintable(RoutageTouches::nom(p))) << int(p);
    }

    void ordreEchap()
    {
        // Every panel from `rang` on is shown: Escape closes exactly the first.
        QFETCH(int, rang);
        RoutageTouches::Etat e;
        // Registered in reverse order: the order comes from the places, not from the registration.
        for (int i = int(RoutageTouches::Panneau::Text2); i >= 1; --i)
            e.panneaux << RoutageTouches::EtatPanneau { RoutageTouches::Panneau(i), i >= rang };
        // 27 is the code of Escape, as 13 is that of Enter in the next test.
        const auto d = RoutageTouches::touche(e, 27);
        QCOMPARE(int(d.action), int(RoutageTouches::Action::Fermer));
        QCOMPARE(int(d.panneau), rang);
        // While the window is busy Escape does nothing, however many panels are shown.
        e.occupe = true;
        QCOMPARE(int(RoutageTouches::touche(e, 27).action), int(RoutageTouches::Action::Rien));
    }

    void routageEntree()
    {
        using A = RoutageTouches::Action;
        using P = RoutageTouches::Panneau;
        using E = RoutageTouches::Entree;
        // One state is built up step by step, so the order of the steps matters. A panel added
        // later must win over those already there: the pop-up leaves Enter to the search, then the
        // name box takes it for itself, then the wizard holds it back, then the export picker
        // does.
        RoutageTouches::Etat e;
        // With no panel shown, Escape means leaving the program.
        QCOMPARE(int(RoutageTouches::touche(e, 27).action), int(A::Quitter));
        e.question = QStringLiteral("   ");
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::Rien));
        // The routing knows nothing of the hint and treats it like any other question; only blanks
        // are refused.
        e.question = QStringLiteral("Ecris ici !");
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::Rechercher));
        // The answer pop-up leaves Enter alone.
        e.panneaux << RoutageTouches::EtatPanneau { P::Picture19, true, E::Ignoree };
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::Rechercher));
        e.panneaux << RoutageTouches::EtatPanneau { P::Text2, true, E::Action }; // the base-name box
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::Valider));
        QCOMPARE(int(RoutageTouches::touche(e, 13).panneau), int(P::Text2));
        e.panneaux << RoutageTouches::EtatPanneau { P::Picture3, true, E::Boite }; // the wizard
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::Rien));
        e.panneaux.last().bloqueEntree = true; // its text step with the keyword block at 1
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::BloquerEntree));
        // The export picker takes every other key.
        e.panneaux << RoutageTouches::EtatPanneau { P::Picture36, true, E::Exclusive };
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::Rien));
        // A hidden panel counts for nothing.
        e.panneaux.last().affiche = false;
        // Once the picker is hidden, the wizard below it decides again, and its keyword block is
        // still in force.
        QCOMPARE(int(RoutageTouches::touche(e, 13).action), int(A::BloquerEntree));
    }

    // The settings panel closed, by any of its ways, with its base list open:
    // the list left open inside it keeps no Enter from the question box, and
    // Escape's order still reaches it first.
    void entreeApresReglagesFermesListeOuverte_data()
    {
        // The name of the widget whose click closes the settings panel.
        QTest::addColumn<QString>("fermeture");
        QTest::newRow("its own button") << QStringLiteral("Image2");
        QTest::newRow("Annuler") << QStringLiteral("Label32");
        QTest::newRow("Sauvegarder") << QStringLiteral("Label31");
        QTest::newRow("the new-base button") << QStringLiteral("Image64");
        QTest::newRow("the transfer button") << QStringLiteral("Image65");
    }
    void entreeApresReglagesFermesListeOuverte()
    {
        QFETCH(QString, fermeture);
        // A base with one record gives the settings list something to show, and gives the later
        // question an answer.
        Base::creer(QStringLiteral("Animaux"), true);
        EcritureFiche::ajouter(QStringLiteral("Animaux"),
            fiche(QStringLiteral("Que dit le chat ?"), QStringLiteral("Miaou"), QStringLiteral("chat")));
        DialoguesFactices boites; // the new base's name and the transfer's choice are left unanswered
        fenetre();
        QTest::mouseClick(w("Image2"), Qt::LeftButton);
        PanneauParametres *reglages = m_z->panneau<PanneauParametres>();
        QVERIFY(reglages->estAffiche());
        QTest::mouseClick(w("Image70"), Qt::LeftButton);
        QVERIFY(w("Picture26")->isVisible());
        QTest::mouseClick(w(fermeture.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(!reglages->estAffiche());
        // isHidden tells whether the list itself was hidden. isVisible would be false here simply
        // because the panel around the list is closed.
        QVERIFY(!w("Picture26")->isHidden()); // left open inside the closed panel

        taperQuestion(QStringLiteral("chat"));
        QCOMPARE(m_z->nombreRecherches(), 1);
        QVERIFY(m_z->panneau<PanneauReponses>()->estAffiche());
        // The first Escape goes to the list that was left open, though it cannot be seen, and the
        // answers stay.
        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        QVERIFY(w("Picture26")->isHidden());
        QVERIFY(m_z->panneau<PanneauReponses>()->estAffiche());
    }

    void echapSurLaFenetre()
    {
        DialoguesFactices boites;
        fenetre();
        // The result is made by hand, so no base or search is needed. The link gives the list
        // inside the answers something to show.
        ResultatRecherche r;
        r.issue = ResultatRecherche::Reponses;
        r.texte = QStringLiteral("Le chat miaule.");
        r.reponsesDonnees << r.texte;
        r.positionsReponses << 1;
        r.liensTrouves << Lien { QStringLiteral("https://example.org/"), QStringLiteral("Les chats") };
        m_z->panneau<PanneauReponses>()->afficher(r);
        m_z->panneau<PanneauReponses>()->Image46_Click();
        QVERIFY(m_z->panneau<PanneauReponses>()->listeAffichee());

        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        QVERIFY(!m_z->panneau<PanneauReponses>()->listeAffichee());
        QVERIFY(m_z->panneau<PanneauReponses>()->estAffiche());
        // Each Escape closes one layer: first the list inside the answers, then the answers
        // themselves. The next one finds nothing open and asks whether to quit.
        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        QVERIFY(!m_z->panneau<PanneauReponses>()->estAffiche());
        QVERIFY(parole().endsWith(QLatin1String("quelle est ta demande ?")));
        QVERIFY(boites.boites().isEmpty());
        // The answer has to be queued before the key, because the question is asked and answered
        // inside the key press.
        boites.repondreQuestion(QStringLiteral("Non"));
        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        QCOMPARE(boites.boites(), QStringList { QStringLiteral("MessageQuestionNpa") });
        QCOMPARE(m_z->fins, 0);
    }

    void panneauDUnAutreDossier()
    {
        // A panel as those of other folders register: a toolbar button of its
        // row opens it, Escape finds it in its place, Enter is left to its boxes.
        Base::creer(QStringLiteral("Animaux"), true);
        DialoguesFactices boites;
        fenetre();
        QTest::mouseClick(w("Image2"), Qt::LeftButton);
        QVERIFY(m_z->panneau<PanneauParametres>()->estAffiche());
        // The same button opens the settings and closes them again.
        QTest::mouseClick(w("Image2"), Qt::LeftButton);
        QVERIFY(!m_z->panneau<PanneauParametres>()->estAffiche());

        // While a copy, a search or a base creation runs the button does nothing.
        for (bool EtatZoubiko::*drapeau : { &EtatZoubiko::occupe, &EtatZoubiko::travail }) {
            // A pointer to member picks the flag of the state, so both flags go through the same
            // steps, and each is put back before the next one is tried.
            m_z->etat().*drapeau = true;
            QTest::mouseClick(w("Image2"), Qt::LeftButton);
            QVERIFY(!m_z->panneau<PanneauParametres>()->estAffiche());
            m_z->etat().*drapeau = false;
        }
        QVERIFY(boites.boites().isEmpty());

        bool affiche = false;
        int fermetures = 0;
        // A registered panel is only its place, two callbacks and its way with Enter. No widget
        // stands behind this one: affiche alone says whether it is shown, and fermetures counts
        // how often Escape reached it.
        PanneauFenetre p;
        p.place = PanneauFenetre::Place::Picture25;
        p.affiche = [&] { return affiche; };
        p.echap = [&] {
            affiche = false;
            ++fermetures;
        };
        p.entree = PanneauFenetre::Entree::Boite;
        // Registered through the services interface, the way a panel of another folder would do
        // it.
        ServicesFenetre &services = *m_z;
        services.enregistrerPanneau(p);

        affiche = true;
        w<QPlainTextEdit>("Text1")->setPlainText(QStringLiteral("chat"));
        QTest::keyClick(w("Text1"), Qt::Key_Return);
        // The panel keeps Enter for its own boxes, so the question in the main box is not
        // searched.
        QCOMPARE(m_z->nombreRecherches(), 0);

        // Over the wizard, Escape closes the settings panel first.
        m_z->ouvrirApprentissage(QStringLiteral("Quoi ?"));
        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        QCOMPARE(fermetures, 1);
        QVERIFY(m_z->panneau<AssistantApprentissage>()->estAffiche());
        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        QVERIFY(!m_z->panneau<AssistantApprentissage>()->estAffiche());
        // Still one: the second Escape went to the wizard, because the registered panel no longer
        // says that it is shown.
        QCOMPARE(fermetures, 1);
        QVERIFY(boites.boites().isEmpty());
    }

    void empilementQuelQueSoitLOrdre_data()
    {
        // The panels, by letter, in the order they are first needed.
        QTest::addColumn<QString>("ordre");
        QTest::newRow("comme dessinés") << QStringLiteral("VAPNTR");
        QTest::newRow("à rebours") << QStringLiteral("RTNPAV");
        QTest::newRow("transfert d'abord") << QStringLiteral("TRANVP");
        // Two rows leave V out and still expect the thumbnails in the full order, so the building
        // of another panel has to bring them along.
        QTest::newRow("réponses d'abord") << QStringLiteral("RNAPT");
        QTest::newRow("nouvelle base puis assistant") << QStringLiteral("NAPRT");
        QTest::newRow("réglages puis vignettes") << QStringLiteral("PVTNAR");
    }

    void empilementQuelQueSoitLOrdre()
    {
        QFETCH(QString, ordre);
        fenetre();
        // panneau builds a panel on its first call and returns that same panel afterwards, so a
        // call whose result is dropped is enough to build it.
        const QHash<QChar, std::function<void()>> construire = {
            { u'V', [this] { m_z->panneau<PanneauVignettes>(); } },
            { u'A', [this] { m_z->panneau<AssistantApprentissage>(); } },
            { u'P', [this] { m_z->panneau<PanneauParametres>(); } },
            { u'N', [this] { m_z->panneau<PanneauNouvelleBase>(); } },
            { u'T', [this] { m_z->panneau<MenuTransfert>(); } },
            { u'R', [this] { m_z->panneau<PanneauReponses>(); } },
        };
        for (QChar c : ordre)
            construire.value(c)();

        // The full lists must match, so this checks that each panel has been built as well as its
        // place.
        QCOMPARE(empilement(m_z.get(), ordreFenetre()), ordreFenetre());
        QCOMPARE(empilement(w("Picture4"), ordreZone()), ordreZone());
    }

    void empilementApresOuvertures_data()
    {
        // The panels, by letter, in the order they open.
        QTest::addColumn<QString>("ordre");
        // T stands here for the composing notice, not for the transfer menu as in the test above.
        // E and C open the export picker and the progress box of that menu.
        QTest::newRow("comme dessinés") << QStringLiteral("VATPNECR");
        QTest::newRow("à rebours") << QStringLiteral("RCENPTAV");
        QTest::newRow("réponses puis vignettes") << QStringLiteral("RVAP");
        QTest::newRow("réglages, assistant, vignettes") << QStringLiteral("PAVNT");
        QTest::newRow("copie, exportation, réponses") << QStringLiteral("CERVA");
        QTest::newRow("nouvelle base puis composition") << QStringLiteral("NTVRE");
    }

    void empilementApresOuvertures()
    {
        // Whatever order the panels open in, each lies at its row's place.
        QFETCH(QString, ordre);
        Base::creer(QStringLiteral("Animaux"), true);
        DialoguesFactices boites;
        fenetre();
        // Kept as a local of the test, since the action for the answers refers to it when it runs.
        ResultatRecherche reponse;
        reponse.issue = ResultatRecherche::Reponses;
        reponse.texte = QStringLiteral("Le chat fait miaou.");
        reponse.reponsesDonnees = QStringList { reponse.texte };
        reponse.positionsReponses = { 1 };
        // Each letter gives the widget that must become visible and the action that opens it.
        const QHash<QChar, std::pair<const char *, std::function<void()>>> ouvrir = {
            { u'V', { "Picture20", [this] { m_z->panneau<PanneauVignettes>()->ouvrir(); } } },
            { u'A', { "Picture3", [this] { m_z->ouvrirApprentissage(QStringLiteral("Quoi ?")); } } },
            { u'T', { "Text16", [this] { w("Text16")->show(); } } },
            { u'P', { "Picture25", [this] { m_z->panneau<PanneauParametres>()->Image2_Click(); } } },
            { u'N', { "Picture2", [this] { m_z->panneau<PanneauNouvelleBase>()->proposer(); } } },
            { u'E',
                { "Picture36",
                    [this] { m_z->panneau<MenuTransfert>()->exportation()->ouvrir({ QStringLiteral("Animaux") }); } } },
            { u'C', { "Picture37", [this] { m_z->panneau<MenuTransfert>()->copie()->OuvrirProgression(3); } } },
            { u'R', { "Picture16", [this, &reponse] { m_z->panneau<PanneauReponses>()->afficher(reponse); } } },
        };
        // Those of `noms` that are children of `parent`, in the table's order.
        const auto construits = [](const QWidget *parent, const QStringList &noms) {
            // Panels are built on demand, so early on the table holds names that do not exist yet.
            // The expected order is the table cut down to the direct children that are there,
            // which lets the stacking be checked after each opening and not only at the end.
            QStringList l;
            for (const QString &nom : noms)
                if (parent->findChild<QWidget *>(nom, Qt::FindDirectChildrenOnly))
                    l << nom;
            return l;
        };
        for (QChar c : ordre) {
            // value returns a copy of the pair; binding it to a const reference keeps that copy
            // alive for the rest of the loop body.
            const auto &[nom, action] = ouvrir.value(c);
            action();
            QVERIFY2(w(nom)->isVisible(), nom);
            QCOMPARE(empilement(m_z.get(), ordreFenetre()), construits(m_z.get(), ordreFenetre()));
            QCOMPARE(empilement(w("Picture4"), ordreZone()), construits(w("Picture4"), ordreZone()));
        }
        QVERIFY(boites.boites().isEmpty());
    }

    void boutonsDesLignes()
    {
        // The rows name the toolbar's own buttons, each once.
        fenetre();
        // An empty list means that no row names a button the toolbar lacks and that no button is
        // named twice.
        QCOMPARE(TablePanneaux::defautsBoutons(TablePanneaux::lignes(), *w("Picture4")), QStringList());

        // A name that is no picture button right under the toolbar's parent,
        // or that a row already named, is a fault the window stops on.
        QWidget barre;
        // Only this button is well placed. The next one lies one level too deep, the third widget
        // has a listed name but is a label, and Image99 does not exist at all.
        new BoutonImage(QStringLiteral("Image2"), QStringLiteral("Parametres"), &barre);
        new BoutonImage(QStringLiteral("Image64"), QStringLiteral("NouvelleBase"), new QWidget(&barre));
        (new QLabel(&barre))->setObjectName(QStringLiteral("Image65"));
        TablePanneaux::Ligne reglages;
        reglages.boutons = { { QStringLiteral("Image2"), {} }, { QStringLiteral("Image64"), {} } };
        TablePanneaux::Ligne transfert;
        transfert.boutons = { { QStringLiteral("Image65"), {} }, { QStringLiteral("Image99"), {} },
            { QStringLiteral("Image2"), {} } };
        QCOMPARE(TablePanneaux::defautsBoutons({ reglages }, barre),
            QStringList { QStringLiteral("Image64: no such button") });
        // Faults come in the order of the rows and of the buttons in them. Image2 is right in the
        // first row and becomes a fault only when the second row names it again.
        QCOMPARE(TablePanneaux::defautsBoutons({ reglages, transfert }, barre),
            (QStringList { QStringLiteral("Image64: no such button"), QStringLiteral("Image65: no such button"),
                QStringLiteral("Image99: no such button"), QStringLiteral("Image2: named twice") }));
        TablePanneaux::Ligne seul;
        seul.boutons = { { QStringLiteral("Image2"), {} } };
        QCOMPARE(TablePanneaux::defautsBoutons({ seul }, barre), QStringList());
    }

    void premierClicConstruitSonPanneau_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QStringList>("construits");
        QTest::addColumn<QString>("boite"); // the first box the click opens
        const QString reglages = QStringLiteral("Picture25");
        QTest::newRow("Image2") << QStringLiteral("Image2") << QStringList { reglages } << QString();
        // The button for a new base builds the settings panel and asks for the name in a dialog.
        // The offer Picture2 is not built by it.
        QTest::newRow("Image64") << QStringLiteral("Image64") << QStringList { reglages }
                                 << QStringLiteral("MessageValidation");
        // The transfer works with the settings panel.
        QTest::newRow("Image65") << QStringLiteral("Image65")
                                 << QStringList { reglages, QStringLiteral("Picture36"), QStringLiteral("Picture37") }
                                 << QStringLiteral("MessageMultiQuestion");
    }

    void premierClicConstruitSonPanneau()
    {
        QFETCH(QString, bouton);
        QFETCH(QStringList, construits);
        QFETCH(QString, boite);
        Base::creer(QStringLiteral("Animaux"), true);
        DialoguesFactices boites;
        fenetre();
        const QStringList panneaux = { QStringLiteral("Picture20"), QStringLiteral("Picture3"),
            QStringLiteral("Picture25"), QStringLiteral("Picture2"), QStringLiteral("Picture36"),
            QStringLiteral("Picture37"), QStringLiteral("Picture16") };
        const auto presents = [this, &panneaux] {
            QStringList noms;
            // A name appears once for each widget that bears it, so a panel built twice shows up
            // as a double entry and the comparison fails.
            for (const QString &nom : panneaux)
                for (int k = int(m_z->findChildren<QWidget *>(nom).size()); k > 0; --k)
                    noms << nom;
            return noms;
        };
        // Starting the window builds none of these panels.
        QVERIFY(presents().isEmpty());

        QWidget *b = m_z->findChild<QWidget *>(bouton);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(presents(), construits);
        // The click reached the panel.
        if (boite.isEmpty())
            QVERIFY(m_z->findChild<QWidget *>(construits.first())->isVisible());
        else
            QCOMPARE(boites.boites().value(0), boite);
        // Built once.
        QTest::mouseClick(b, Qt::LeftButton);
        // A second click may close or open the panel again, but it must not build another one.
        QCOMPARE(presents(), construits);
    }

    void entreeSurBlancsOuPendantUneRecherche()
    {
        Base::creer(QStringLiteral("Animaux"), true);
        EcritureFiche::ajouter(QStringLiteral("Animaux"),
            fiche(QStringLiteral("Que dit le chat ?"), QStringLiteral("Miaou"), QStringLiteral("chat")));
        fenetre();
        taperQuestion(QStringLiteral("   "));
        QCOMPARE(m_z->nombreRecherches(), 0);

        // A second Enter waiting in the queue arrives while the search lets events run.
        w<QPlainTextEdit>("Text1")->setPlainText(QStringLiteral("chat"));
        // The event queue takes ownership of the event. It waits there until the search started by
        // the next line lets events run, as happens when a child presses Enter twice in a row.
        QCoreApplication::postEvent(
            w("Text1"), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
        QTest::keyClick(w("Text1"), Qt::Key_Return);
        QCOMPARE(m_z->nombreRecherches(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(m_z->nombreRecherches(), 1); // Enter on the answer panel is left to it
        // An Enter that the routing takes or refuses must not reach the box as text, or the
        // question would end up with a line break.
        QVERIFY(!w<QPlainTextEdit>("Text1")->toPlainText().contains(QLatin1Char('\n')));
    }

    void rechercheAvecReponse()
    {
        ecrireImage(*m_dossier, QStringLiteral("Joie.ima"), QColor(255, 200, 80));
        Base::creer(QStringLiteral("Animaux"), true);
        EcritureFiche::ajouter(QStringLiteral("Animaux"),
            fiche(QStringLiteral("Que dit le chat ?"), QStringLiteral("Le chat fait miaou."),
                QStringLiteral("chat minou")));
        fenetre();
        taperQuestion(QStringLiteral("Quoi ? Le chat ?"));
        QCOMPARE(m_z->nombreRecherches(), 1);
        // No "Original.ima" in this folder: the first answer's face stays.
        QCOMPARE(m_z->visageCourant(), QStringLiteral("Joie.ima"));
        // Face and sound come from the record that was found, as filled in by the fiche helper.
        QCOMPARE(sonsJoues(), QStringList { QStringLiteral("Joie.wav") });
        QCOMPARE(parole(), QStringLiteral("\nJ'ai trouvé ta réponse !"));
        QVERIFY(Pause::demandes().contains(3000));
        QVERIFY(m_z->panneau<PanneauReponses>()->estAffiche());
        // The composing notice was shown during the work and has to be gone once the answer is
        // there.
        QVERIFY(!w("Text16")->isVisibleTo(m_z.get()));
        saveGrab(m_z.get(), QStringLiteral("zoubiko_reponse"));

        // "No sound after an answer" silences the search's sound only.
        m_z->panneau<PanneauReponses>()->Image40_Click();
        // Set straight in the state, so the settings file plays no part here. The record of sounds
        // is emptied next, as it still holds the sound of the first answer.
        m_z->etat().parametres.pasDeSonApresReponse = QStringLiteral("1");
        PeripheriqueMultimediaFactice::viderJournalCommun();
        taperQuestion(QStringLiteral("minou"));
        QVERIFY(sonsJoues().isEmpty());
        QVERIFY(m_z->panneau<PanneauReponses>()->estAffiche());
    }

    void reponseQuiFermeLeProgramme()
    {
        // Longer than the 100 characters a child may type: the program's own text is shown whole.
        const QString adieu
            = QStringLiteral("A bientôt ! Reviens vite me poser tes questions, je serai là. ").repeated(3).trimmed();
        Fiche f = fiche(QStringLiteral("Au revoir"), adieu, QStringLiteral("revoir"));
        // This mark on a record makes the window ask for the program's end after giving the
        // answer.
        f.fermerApresReponse = QStringLiteral("1");
        Base::creer(QStringLiteral("Fin"), true);
        EcritureFiche::ajouter(QStringLiteral("Fin"), f);
        fenetre();
        taperQuestion(QStringLiteral("revoir"));
        QCOMPARE(m_z->fins, 1);
        // The text is 3 * 62 - 1 = 185 characters long, well over what the child may type, and
        // still arrives whole in the question box.
        QCOMPARE(w<QPlainTextEdit>("Text1")->toPlainText(), adieu);
        QVERIFY(Pause::demandes().contains(7000));
        // The farewell stands in the question box, so the panel of answers does not open for it.
        QVERIFY(!m_z->panneau<PanneauReponses>()->estAffiche());
    }

    void sansReponse_data()
    {
        QTest::addColumn<int>("tirage");
        QTest::addColumn<QString>("visage");
        QTest::addColumn<QString>("son");
        QTest::newRow("1") << 1 << QStringLiteral("Triste.ima") << QStringLiteral("Déçu.wav");
        QTest::newRow("2") << 2 << QStringLiteral("Surpris.ima") << QStringLiteral("Ho ho.wav");
        QTest::newRow("3") << 3 << QStringLiteral("Neutre.ima") << QStringLiteral("Euh ben je sais pas.wav");
    }

    void sansReponse()
    {
        QFETCH(int, tirage);
        QFETCH(QString, visage);
        QFETCH(QString, son);
        // The draw is fixed by the row, so the choice among the three faces, each with its own
        // sound, can be predicted.
        HasardFixe hasard({ tirage });
        Hasard::remplacer(&hasard);
        for (const QString &v :
            { QStringLiteral("Triste.ima"), QStringLiteral("Surpris.ima"), QStringLiteral("Neutre.ima") })
            ecrireImage(*m_dossier, v, Qt::gray);
        // The base exists but is empty, so the search runs and finds nothing. With no base at all
        // the window would offer to create one instead.
        Base::creer(QStringLiteral("Animaux"), true);
        fenetre();
        taperQuestion(QStringLiteral("Où dort la girafe ?"));
        QCOMPARE(m_z->visageCourant(), visage);
        QCOMPARE(sonsJoues(), QStringList { son });
        // The whole list is compared: this one pause and no other was asked for before the wizard
        // opened.
        QCOMPARE(Pause::demandes(), QList<int> { 3000 });
        // The wizard opens on the question.
        QVERIFY(m_z->panneau<AssistantApprentissage>()->estAffiche());
        QCOMPARE(m_z->panneau<AssistantApprentissage>()->question(), QStringLiteral("Où dort la girafe ?"));
    }

    void sansBaseNomDeBase()
    {
        DialoguesFactices boites;
        fenetre();
        // The question must outlive the creation of the base: at the end of the test it is
        // expected in the wizard.
        taperQuestion(QStringLiteral("Quel bruit fait le chien ?"));
        QVERIFY(m_z->panneau<PanneauNouvelleBase>()->estAffiche());
        QVERIFY(!parole().contains(QLatin1String("Je recherche")));
        QVERIFY2(parole().startsWith(QStringLiteral("Il n'y a aucune base de données")), qPrintable(parole()));
        // The size of the speech text tells two messages apart: 16 points for the offer and 17 for
        // a refused name below.
        QCOMPARE(w<QLabel>("Label1")->font().pointSize(), 16);
        QCOMPARE(sonsJoues(), QStringList { QStringLiteral("Ho ho.wav") });
        QVERIFY(w("Image1")->isVisibleTo(m_z.get()) && w("Image10")->isVisibleTo(m_z.get()));
        saveGrab(m_z.get(), QStringLiteral("zoubiko_sans_base"));

        // Escape with only yes and no shown asks to quit; "Non" keeps the offer.
        boites.repondreQuestion(QStringLiteral("Non"));
        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        QCOMPARE(boites.boites().size(), 1);
        QVERIFY(m_z->panneau<PanneauNouvelleBase>()->estAffiche());

        QTest::mouseClick(w("Image1"), Qt::LeftButton);
        QVERIFY(m_z->panneau<PanneauNouvelleBase>()->nomActif());
        auto *nom = w<QLineEdit>("Text2");
        QCOMPARE(nom->text(), QStringLiteral("Ecris ici le nom de ta base !"));
        QTest::mouseClick(nom, Qt::LeftButton);
        QVERIFY(nom->text().isEmpty());

        // Refused names: the box gets its hint back, nothing is created.
        const QStringList refuses = { QStringLiteral("Quoi ?"), QStringLiteral("a/b"), QStringLiteral("aucune base") };
        for (const QString &n : refuses) {
            // Set directly and not typed, so the check made on Enter has to refuse the name by
            // itself.
            nom->setText(n);
            QTest::keyClick(nom, Qt::Key_Return);
            QVERIFY2(nom->text() == QStringLiteral("Ecris ici le nom de ta base !"), qPrintable(n));
            QCOMPARE(w<QLabel>("Label1")->font().pointSize(), 17);
            QVERIFY(m_z->panneau<PanneauNouvelleBase>()->nomActif());
        }
        QVERIFY(parole().contains(QStringLiteral("Je t'invite à recommencer !")));
        QVERIFY(Base::noms().isEmpty());
        // No file may be left behind either, even when the list of bases does not show one.
        QVERIFY(QDir(m_dossier->path()).entryList({ QStringLiteral("*.bsg") }, QDir::Files).isEmpty());

        // Enter on the hint or on blanks does nothing.
        nom->setText(QStringLiteral("   "));
        QTest::keyClick(nom, Qt::Key_Return);
        QVERIFY(Base::noms().isEmpty());

        PeripheriqueMultimediaFactice::viderJournalCommun();
        // The blanks around the name are removed and the one inside is kept, so the file is called
        // Mes animaux.bsg.
        nom->setText(QStringLiteral("  Mes animaux "));
        QTest::keyClick(nom, Qt::Key_Return);
        QCOMPARE(Base::noms(), QStringList { QStringLiteral("Mes animaux") });
        QVERIFY(QFile::exists(m_dossier->file(QStringLiteral("Mes animaux.bsg"))));
        // The new base starts without a record.
        QCOMPARE(Base::finFiches(QStringLiteral("Mes animaux")), 0);
        QVERIFY(sonsJoues().contains(QStringLiteral("Bouh.wav")));
        QVERIFY(Pause::demandes().contains(5000));
        QVERIFY(!m_z->panneau<PanneauNouvelleBase>()->nomActif());
        QVERIFY(m_z->panneau<AssistantApprentissage>()->estAffiche());
        QCOMPARE(m_z->panneau<AssistantApprentissage>()->question(), QStringLiteral("Quel bruit fait le chien ?"));

        // The wizard's reset closes the offer; the next question searches the new base.
        QTest::keyClick(w("TextSetFocus"), Qt::Key_Escape);
        // One Escape is enough here: the wizard's reset closes the offer under it as well.
        QVERIFY(!m_z->panneau<AssistantApprentissage>()->estAffiche());
        QVERIFY(!m_z->panneau<PanneauNouvelleBase>()->estAffiche());
    }

    void offreSousReglagesEtAssistant()
    {
        // The offer of a new base lies under the settings opened over it, and
        // under the wizard that follows the creation.
        DialoguesFactices boites;
        fenetre();
        taperQuestion(QStringLiteral("Quel bruit fait le chien ?"));
        QWidget *offre = w("Picture2");
        QVERIFY(offre->isVisible());
        // The offer is a direct child of the window, so its geometry is already in the coordinates
        // that childAt expects.
        const QPoint milieu = offre->geometry().center();
        // Takes the innermost widget at the middle of the offer and asks whether it belongs to the
        // named panel. This tests what a child would see and click there, not only the order of
        // the children.
        const auto dessus = [this, milieu](const char *nom) { return w(nom)->isAncestorOf(m_z->childAt(milieu)); };
        QVERIFY(dessus("Picture2"));
        QTest::mouseClick(w("Image2"), Qt::LeftButton);
        QVERIFY(m_z->panneau<PanneauParametres>()->estAffiche());
        QVERIFY(dessus("Picture25"));
        QTest::mouseClick(w("Image2"), Qt::LeftButton);
        // With the settings closed, the offer below has to be on top again and still open.
        QVERIFY(dessus("Picture2"));

        QTest::mouseClick(w("Image1"), Qt::LeftButton);
        w<QLineEdit>("Text2")->setText(QStringLiteral("Animaux"));
        QTest::keyClick(w("Text2"), Qt::Key_Return);
        QVERIFY(m_z->panneau<AssistantApprentissage>()->estAffiche());
        QVERIFY(dessus("Picture3"));
        QVERIFY(boites.boites().isEmpty());
    }

    void nonALaNouvelleBase()
    {
        fenetre();
        taperQuestion(QStringLiteral("chien"));
        // The offer has played a sound of its own, which must not mix with the one for the
        // refusal.
        PeripheriqueMultimediaFactice::viderJournalCommun();
        QTest::mouseClick(w("Image10"), Qt::LeftButton);
        QVERIFY(!m_z->panneau<PanneauNouvelleBase>()->estAffiche());
        // Saying no drops the typed question and brings the hint back.
        QCOMPARE(w<QPlainTextEdit>("Text1")->toPlainText(), QStringLiteral("Ecris ici !"));
        QCOMPARE(sonsJoues(), QStringList { QStringLiteral("Déçu.wav") });
    }

    void quitter_data()
    {
        // The first record of NpaQuitter.tmp before the click: 1 switches the question off, and
        // the window then asks for the end without a box. npaApres is the same record afterwards.
        QTest::addColumn<QString>("npa");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<bool>("coche");
        QTest::addColumn<int>("boitesAttendues");
        QTest::addColumn<int>("fins");
        QTest::addColumn<QString>("npaApres");
        QTest::newRow("asked, Oui") << QString() << QStringLiteral("Oui") << false << 1 << 1 << QString();
        QTest::newRow("asked, Non") << QString() << QStringLiteral("Non") << false << 1 << 0 << QString();
        // The tick is stored even when the answer is Non, so the next attempt to leave would not
        // ask any more.
        QTest::newRow("Non with the tick")
            << QString() << QStringLiteral("Non") << true << 1 << 0 << QStringLiteral("1");
        QTest::newRow("switched off") << QStringLiteral("1") << QString() << false << 0 << 1 << QStringLiteral("1");
    }

    void quitter()
    {
        QFETCH(QString, npa);
        QFETCH(QString, reponse);
        QFETCH(bool, coche);
        QFETCH(int, boitesAttendues);
        QFETCH(int, fins);
        QFETCH(QString, npaApres);
        if (!npa.isEmpty())
            RecordFile::write(m_dossier->file(QStringLiteral("NpaQuitter.tmp")), 10, 1, npa);
        DialoguesFactices boites;
        // The answer and its tick are queued only when a box is expected; the last row must not
        // open one.
        if (!reponse.isEmpty())
            boites.repondreQuestion(reponse, coche);
        fenetre();
        QTest::mouseClick(w("Image3"), Qt::LeftButton);
        QCOMPARE(boites.boites().size(), boitesAttendues);
        if (boitesAttendues)
            QCOMPARE(boites.textes().first(), QStringLiteral("Es-tu sûr de vouloir me quitter ?"));
        QCOMPARE(m_z->fins, fins);
        QCOMPARE(RecordFile::read(m_dossier->file(QStringLiteral("NpaQuitter.tmp")), 10, 1), npaApres);
        // Holds for the accepted ends too, because the test window only counts them and stays
        // open.
        QVERIFY(m_z->isVisible()); // "Non" leaves the window as it was
    }

    void visiteNotreSite_data() { FauxOuvreur::lignesSelonIssue(); }
    // The settings panel's link: a browser that fails after it has started
    // says so as one that is missing does; the panel stays open.
    void visiteNotreSite()
    {
        QFETCH(FauxOuvreur::Issue, issue);
        QFETCH(bool, boite);
        DialoguesFactices boites;
        fenetre();
        QTest::mouseClick(w("Image2"), Qt::LeftButton);
        QVERIFY(w("Picture25")->isVisible());
        // Takes the place of the real opener from here on, so it has to exist before the click on
        // the link.
        FauxOuvreur faux(issue);
        QTest::mouseClick(w("Label30"), Qt::LeftButton);
        QVERIFY(boites.boites().isEmpty()); // nothing is known yet
        // A missing opener is not started at all, so there is no start to wait for and no argument
        // to compare.
        if (issue != FauxOuvreur::Issue::Absent) {
            QTRY_COMPARE(faux.departs().size(), 1);
            QCOMPARE(faux.departs().first().argument, PanneauReponses::pageProduit());
        }
        // In this case the opener has not reported its end; its delay is ended by hand so that the
        // test need not wait for it.
        if (issue == FauxOuvreur::Issue::Attente)
            Ouvreur::finirDelais();
        // Looked at once the opener is reaped and its end handled.
        QVERIFY(faux.attendreFin());
        const QStringList attendues = boite ? QStringList { QStringLiteral("MessageInformation") } : QStringList();
        QCOMPARE(boites.boites(), attendues);
        if (boite)
            QCOMPARE(boites.textes(), QStringList { QStringLiteral("Fichier introuvable.") });
        QVERIFY(w("Picture25")->isVisible());
        QCOMPARE(boites.boites(), attendues); // and no box later
    }

    void occupeRendLesTouchesInertes()
    {
        DialoguesFactices boites;
        fenetre();
        // Set by hand, as it would be while a long task runs. Enter, Escape and the two window
        // buttons must then do nothing at all.
        m_z->etat().occupe = true;
        w<QPlainTextEdit>("Text1")->setPlainText(QStringLiteral("chat"));
        QTest::keyClick(w("Text1"), Qt::Key_Return);
        QTest::keyClick(w("Text1"), Qt::Key_Escape);
        QTest::mouseClick(w("Image3"), Qt::LeftButton);
        QTest::mouseClick(w("Image94"), Qt::LeftButton);
        QCOMPARE(m_z->nombreRecherches(), 0);
        QVERIFY(boites.boites().isEmpty());
        // Image94 minimises the window, so its click has to be looked for here and not among the
        // boxes.
        QVERIFY(!m_z->isMinimized());
        // Hover still works, tool tips follow the help-bubble switch.
        m_z->etat().parametres.bullesAide = QStringLiteral("1");
        // The tool tip is decided each time the pointer enters, so the same event is sent again
        // after the switch has changed: first the text is there, then it is empty.
        QEvent entree(QEvent::Enter);
        QCoreApplication::sendEvent(w("Image3"), &entree);
        QCOMPARE(w("Image3")->toolTip(), QStringLiteral(" Fermer Zoubiko "));
        m_z->etat().parametres.bullesAide.clear();
        QCoreApplication::sendEvent(w("Image3"), &entree);
        QVERIFY(w("Image3")->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestZoubiko)
#include "test_zoubiko.moc"

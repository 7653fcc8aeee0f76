/*
 * Tests the desktop services: link filtering, waits, program starts, printers, screen geometry,
 * clipboard, the switch to fakes, length-limited entry, text-only paste and Qt's French texts.
 * Tests that must not reach the desktop install a recording function with remplacer(), act, run
 * the event loop until Ouvreur::auRepos(), then remove the function and compare what it saw. Such
 * replacements, the pause scale and the fakes are static state shared by the tests, so a test
 * undoes its own at its end. The text box tests send key events to real widgets and compare text,
 * cursor and undo.
 */
#include "Bip.h"
#include "BoiteTexte.h"
#include "BoiteTexteRiche.h"
#include "Ecran.h"
#include "GardeOccupation.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "Liens.h"
#include "LigneTexte.h"
#include "Ouvreur.h"
#include "Pause.h"
#include "Plateforme.h"
#include "PressePapiers.h"
#include "Programmes.h"
#include "SaisieLimitee.h"
#include "Traductions.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>

class TestServices : public QObject
{
    Q_OBJECT

    // Ctrl+V, Shift+Insert and the right-click menu's paste.
    template <class Boite> static void collerDeTroisFacons(const QString &contenu, const QString &apres)
    {
        // A new box for each call, with the cursor between "b" and "c". It moves on after each
        // paste, so three pastes of "gras" give "abgrasgrasgrasc".
        Boite boite;
        boite.setPlainText(QStringLiteral("abc"));
        QTextCursor c = boite.textCursor();
        c.setPosition(2);
        boite.setTextCursor(c);
        boite.show();
        // For "rien" nothing is added, which leaves a clipboard with no format at all.
        auto *donnees = new QMimeData;
        if (contenu == QLatin1String("image")) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            donnees->setImageData(image);
        } else if (contenu == QLatin1String("html")) {
            // Both forms are offered, as a browser does, so the box has a real choice between bold
            // and plain text.
            donnees->setHtml(QStringLiteral("<b>gras</b>"));
            donnees->setText(QStringLiteral("gras"));
        }
        // The clipboard takes ownership of the data, so it is neither deleted nor reused here.
        QGuiApplication::clipboard()->setMimeData(donnees);
        QTest::keyClick(&boite, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&boite, Qt::Key_Insert, Qt::ShiftModifier);
        // The caller owns this menu. It is created after the clipboard is filled, because the
        // state of its paste entry is worked out when the menu is built.
        const std::unique_ptr<QMenu> menu(boite.createStandardContextMenu());
        // Found by object name rather than by label, which depends on the language.
        auto *coller = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(coller);
        QCOMPARE(coller->isEnabled(), contenu == QLatin1String("html"));
        coller->trigger();
        QCOMPARE(boite.toPlainText(), apres);
        // The same letters could still carry the HTML's weight, so each fragment of each block is
        // checked for bold.
        for (QTextBlock b = boite.document()->begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                QVERIFY(f.fragment().charFormat().fontWeight() != QFont::Bold);
    }

private slots:
    void liens_data()
    {
        QTest::addColumn<QString>("adresse");
        // The address expected after cleaning; empty means refused, with nothing opened.
        QTest::addColumn<QString>("ouverte");
        QTest::newRow("https") << "https://x"
                               << "https://x";
        QTest::newRow("http with blanks around") << "  http://exemple.fr/page  "
                                                 << "http://exemple.fr/page";
        QTest::newRow("www") << "www.x.fr"
                             << "http://www.x.fr";
        QTest::newRow("WWW upper case") << "WWW.X.FR/a"
                                        << "http://WWW.X.FR/a";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("javascript") << "javascript:x"
                                    << "";
        QTest::newRow("program") << "/bin/sh"
                                 << "";
        QTest::newRow("windows path") << "C:\\windows\\system32\\calc.exe"
                                      << "";
        QTest::newRow("mail") << "mailto:a@b.fr"
                              << "";
        // The scheme is accepted, but without a host there is no site to open.
        QTest::newRow("no host") << "http:///etc"
                                 << "";
        // Blanks around an address are trimmed, but a line break inside one refuses it.
        QTest::newRow("control character") << "http://x.fr/\n-a"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void liens()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, ouverte);
        QList<QUrl> vues;
        // Stands in for the desktop: it notes the address and returns true, meaning opened. It
        // refers to local variables, so it must be removed before they go out of scope.
        Ouvreur::remplacer([&](const QString &u) {
            vues.append(QUrl(u));
            return true;
        });
        QCOMPARE(Liens::normaliser(adresse), ouverte);
        // A refused address is reported as a failure; one handed over is not.
        QObject contexte;
        int echecs = 0;
        Liens::ouvrir(adresse, &contexte, [&] { ++echecs; });
        // The outcome comes through the event loop, after the call has returned. Comparing or
        // removing the recorder earlier would miss it.
        QVERIFY(QTest::qWaitFor([] { return Ouvreur::auRepos(); }, 10000));
        Ouvreur::remplacer(nullptr);
        // Exactly one of the two happens: a refused address gives one failure and no opening, an
        // accepted one the reverse.
        QCOMPARE(echecs, ouverte.isEmpty() ? 1 : 0);
        QCOMPARE(vues.size(), ouverte.isEmpty() ? 0 : 1);
        if (!vues.isEmpty())
            QCOMPARE(vues.first(), QUrl(ouverte));
    }

    void pauseEnTest()
    {
        // With a scale of 0 a wait returns at once but is still recorded with the duration asked
        // for, so tests can check 7000 ms without spending them.
        Pause::definirEchelle(0);
        // The list of requests is static; what earlier waits left in it would break the exact
        // comparison below.
        Pause::viderDemandes();
        QElapsedTimer t;
        t.start();
        Pause::attendre(7000);
        QVERIFY(t.elapsed() < 1000);
        QCOMPARE(Pause::demandes(), QList<int> { 7000 });
        Pause::definirEchelle(1);
    }

    void pauseSansSaisie()
    {
        QLineEdit saisie;
        saisie.show();
        saisie.setFocus();
        bool minuterie = false;
        // During the wait timers run, keys are dropped.
        QTimer::singleShot(5, &saisie, [&] {
            minuterie = true;
            // Posted, not sent, so that the key comes through the event loop while the wait is
            // filtering it.
            QCoreApplication::postEvent(
                &saisie, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        });
        QVERIFY(!Pause::enCours());
        // Long enough for the 5 ms timer to fire inside the wait; the flag checked next proves
        // that it did.
        Pause::attendre(80);
        QVERIFY(minuterie);
        QVERIFY(!Pause::enCours());
        // Gives a key that was only held back the chance to arrive: the box must stay empty, so
        // the key was dropped and not postponed.
        QCoreApplication::processEvents();
        QCOMPARE(saisie.text(), QString());
        // Afterwards keys work again, and laisserPasser lets them through.
        QCoreApplication::postEvent(
            &saisie, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
        Pause::laisserPasser();
        // Exactly "b" also shows that the earlier "a" did not turn up late.
        QCOMPARE(saisie.text(), QStringLiteral("b"));
    }

    void garde()
    {
        // The flag is shared by reference between nested guards: the first to find it free takes
        // it and frees it on leaving its scope.
        bool occupe = false;
        int lances = 0;
        std::function<void(int)> chercher = [&](int profondeur) {
            // Must be a named local: a temporary would be destroyed on this very line and free the
            // flag before the search.
            GardeOccupation g(occupe);
            if (!g.acquis())
                return;
            ++lances;
            // The depth stops the recursion even if the guard lets the second call through: lances
            // would then be 2 instead of 1, not endless.
            if (profondeur == 0)
                chercher(1); // a second Enter while the first search runs
        };
        chercher(0);
        QCOMPARE(lances, 1);
        // The flag is free again once the outer call returns, so the next search is accepted and
        // the count reaches 2.
        QVERIFY(!occupe);
        chercher(0);
        QCOMPARE(lances, 2);
    }

    void programmes()
    {
        QTemporaryDir dir;
        // A bare name is refused even though the program could be found in PATH: a full path is
        // needed.
        QVERIFY(!Programmes::demarrer(QStringLiteral("touch"), { dir.filePath(QStringLiteral("x")) }));
        // The file exists but is not executable, so a full path alone is not enough.
        QVERIFY(!Programmes::demarrer(QStringLiteral("/etc/passwd"), {}));
        // Arguments reach the program as they are, never through a shell.
        const QString nom = dir.filePath(QStringLiteral("a; touch pirate $(id)"));
        QVERIFY(Programmes::demarrer(QStringLiteral("/usr/bin/touch"), { nom }, true));
        // The program runs on its own after the call returns, so its file is waited for.
        QTRY_VERIFY(QFile::exists(nom));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pirate"))));

        QStringList vus;
        // Writes each start as "program|arguments|minimised", with the arguments joined by commas
        // and the flag as 0 or 1. No process is started, so the paths used below need not exist.
        Programmes::remplacer([&](const QString &p, const QStringList &a, bool m) {
            vus << p + QLatin1Char('|') + a.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(m);
            return true;
        });
        // The file manager is the desktop's opener on the folder.
        Ouvreur::remplacer([&](const QString &cible) {
            vus << QStringLiteral("ouvreur|") + cible;
            return true;
        });
        QVERIFY(Programmes::demarrer(QStringLiteral("/opt/zoubiko/Lancement"), {}, false));
        Programmes::ouvrirDossierImprimantes();
        // A folder is handed over; a missing one is reported as a failure.
        QObject contexte;
        int echecsDossier = 0;
        int echecsAbsent = 0;
        Programmes::ouvrirGestionnaireFichiers(dir.path(), &contexte, [&] { ++echecsDossier; });
        Programmes::ouvrirGestionnaireFichiers(
            dir.filePath(QStringLiteral("absent")), &contexte, [&] { ++echecsAbsent; });
        // The two folder requests end through the event loop, so both recorders must stay in place
        // until the opener is idle.
        QVERIFY(QTest::qWaitFor([] { return Ouvreur::auRepos(); }, 10000));
        Programmes::remplacer(nullptr);
        Ouvreur::remplacer(nullptr);
        QCOMPARE(echecsDossier, 0);
        QCOMPARE(echecsAbsent, 1);
        // One entry each for the program, the printers and the existing folder; the missing folder
        // fails before it reaches a recorder.
        QCOMPARE(vus.size(), 3);
        QCOMPARE(vus.first(), QStringLiteral("/opt/zoubiko/Lancement||0"));
        // The printer settings program or the printers' page, started minimised.
        QVERIFY2(vus.at(1).endsWith(QStringLiteral("|1")), qPrintable(vus.at(1)));
        QCOMPARE(vus.last(), QStringLiteral("ouvreur|") + dir.path());
    }

    void imprimantes()
    {
        QTemporaryDir dir;
        // The real list may be empty; it must just answer.
        Imprimantes::retablir();
        const QStringList reelles = Imprimantes::noms();
        // A machine may have no default printer, but one that has must list it.
        if (!Imprimantes::parDefaut().isEmpty())
            QVERIFY(reelles.contains(Imprimantes::parDefaut()));

        Imprimantes::remplacer({ QStringLiteral("Bureau"), QStringLiteral("Salon") }, QStringLiteral("Salon"));
        // Done after the list is replaced, so that the current printer is chosen again from the
        // new default, "Salon".
        ImprimanteCourante::reinitialiser();
        // Sends the page to a file, so that the drawing below reaches no printer.
        ImprimanteCourante::setSortiePdf(dir.filePath(QStringLiteral("page.pdf")));
        QCOMPARE(ImprimanteCourante::nom(), QStringLiteral("Salon"));
        // An unknown name returns false and leaves the current choice as it was.
        QVERIFY(!ImprimanteCourante::choisir(QStringLiteral("Inconnue")));
        QCOMPARE(ImprimanteCourante::nom(), QStringLiteral("Salon"));
        QVERIFY(ImprimanteCourante::choisir(QStringLiteral("Bureau")));
        ImprimanteCourante::setOrientation(QPageLayout::Landscape);
        ImprimanteCourante::setPapier(QPageSize::A5);
        // police() gives access to the stored font itself, so this change is still there when the
        // font is read again.
        ImprimanteCourante::police().setBold(true);
        QCOMPARE(ImprimanteCourante::orientation(), QPageLayout::Landscape);
        QCOMPARE(ImprimanteCourante::papier(), int(QPageSize::A5));
        QVERIFY(ImprimanteCourante::police().bold());
        QPainter p;
        QVERIFY(p.begin(&ImprimanteCourante::imprimante()));
        p.setFont(ImprimanteCourante::police());
        p.drawText(100, 100, QStringLiteral("Zoubiko"));
        // The document is completed by end(); reading the file before it could find it unfinished.
        p.end();
        QFile pdf(dir.filePath(QStringLiteral("page.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(4), QByteArray("%PDF"));
        // Also drops the font settings, so the bold set above does not pass to the next user of
        // the shared printer.
        ImprimanteCourante::reinitialiser();
        QVERIFY(!ImprimanteCourante::police().bold());
        Imprimantes::retablir();
    }

    void ecran()
    {
        QScreen *s = QGuiApplication::primaryScreen();
        QVERIFY(s);
        // A twip is 1/1440 inch, so 15 of them make one pixel at 96 dots per inch.
        QCOMPARE(Ecran::largeurTwips(), s->geometry().width() * 15);
        QCOMPARE(Ecran::hauteurTwips(), s->geometry().height() * 15);
        QWidget w;
        w.resize(200, 100);
        Ecran::centrer(&w);
        // The screen's origin is added, because a primary screen need not start at (0, 0) on a
        // desktop with several.
        QCOMPARE(w.pos(),
            QPoint(s->geometry().x() + (s->geometry().width() - 200) / 2,
                s->geometry().y() + (s->geometry().height() - 100) / 2));
        // A null window must be accepted and ignored; the test only asks that the call returns.
        Ecran::centrer(nullptr);

        // A fake screen for the tests of full-screen windows.
        Ecran::remplacer(QSize(20490, 11520));
        // The replacement size is in twips: 20490 / 15 = 1366 and 11520 / 15 = 768 pixels, which
        // centres the 200 x 100 window at (583, 334).
        QCOMPARE(Ecran::largeurTwips(), 20490);
        QCOMPARE(Ecran::hauteurTwips(), 11520);
        QCOMPARE(Ecran::originePixels(), QPoint());
        Ecran::centrer(&w);
        QCOMPARE(w.pos(), QPoint((1366 - 200) / 2, (768 - 100) / 2));
        // An empty size brings back the real screen, for the sizes and for the origin.
        Ecran::remplacer(QSize());
        QCOMPARE(Ecran::largeurTwips(), s->geometry().width() * 15);
        QCOMPARE(Ecran::originePixels(), s->geometry().topLeft());
    }

    void pressePapiers()
    {
        QImage img(6, 4, QImage::Format_RGB32);
        img.fill(Qt::green);
        PressePapiers::ecrire(img);
        QVERIFY(PressePapiers::aImage());
        // The size is enough to show that an image came back; its pixels are not compared.
        QCOMPARE(PressePapiers::image().size(), QSize(6, 4));
        PressePapiers::vider();
        QVERIFY(!PressePapiers::aImage());
        // After clearing, reading gives a null image and not the last one written.
        QVERIFY(PressePapiers::image().isNull());
    }

    void facticesEnBloc()
    {
        Bip::remettreAZero();
        // One switch changes everything checked below: beeps are counted, waits take no time,
        // links and programs are accepted without being started, and there is a single printer.
        Plateforme::utiliserFactices(true);
        QVERIFY(Plateforme::factices());
        Bip::sonner();
        QCOMPARE(Bip::nombre(), 1);
        QCOMPARE(Pause::echelle(), 0.0);
        // Handed over and taken as opened: no browser in tests.
        QObject contexte;
        bool echec = false;
        Liens::ouvrir(QStringLiteral("www.zoubiko.fr"), &contexte, [&] { echec = true; });
        QVERIFY(QTest::qWaitFor([] { return Ouvreur::auRepos(); }, 10000));
        QVERIFY(!echec);
        // This program does not exist; success shows that the call was answered without starting
        // anything.
        QVERIFY(Programmes::demarrer(QStringLiteral("/nowhere/program"), {}));
        QCOMPARE(Imprimantes::noms().size(), 1);
        Plateforme::utiliserFactices(false);
        QVERIFY(!Plateforme::factices());
        // Leaving the fakes must also bring back real waiting times, or later tests of waits would
        // return at once.
        QCOMPARE(Pause::echelle(), 1.0);
    }
    // What does not fit is refused where it was typed or pasted: the text
    // already in the box neither moves nor shrinks, a paste keeps its part
    // that fits less the characters Windows-1252 lacks, and undo goes back to
    // the text before. "|" in a text stands for a line break.
    void saisieLimitee_data()
    {
        QTest::addColumn<QString>("boite"); // "lignes" (one), "lignes2" (breaks count two), "ligne"
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("debut"); // selection start, cursor when nothing is selected
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("collage"); // "" to type `frappe` instead
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("curseur");
        // Exactly 30 characters, so that a limit of 30 leaves no room at all.
        const QString plein = QStringLiteral("Pourquoi le ciel est-il bleu ?");
        const QString a = QStringLiteral("lignes");
        const QString l = QStringLiteral("ligne");
        QTest::newRow("full, typed at the start") << a << 30 << plein << 0 << 0 << ""
                                                  << "AB" << plein << 0;
        QTest::newRow("full, typed in the middle") << a << 30 << plein << 9 << 9 << ""
                                                   << "AB" << plein << 9;
        // Nine characters in a box of ten: "A" takes the last place and "B" is refused, with the
        // cursor just after the "A".
        QTest::newRow("room for one, typed") << a << 10 << "012345678" << 4 << 4 << ""
                                             << "AB"
                                             << "0123A45678" << 5;
        // Five places are left, so the first five letters go in at the cursor and "fgh" is
        // dropped.
        QTest::newRow("paste, the part that fits") << a << 10 << "01234" << 2 << 2 << "abcdefgh"
                                                   << ""
                                                   << "01abcde234" << 7;
        // The three selected characters are replaced and give back their places: 10 - 3 + 3 is
        // full again.
        QTest::newRow("paste over a selection") << a << 10 << "0123456789" << 2 << 5 << "abcdef"
                                                << ""
                                                << "01abc56789" << 5;
        QTest::newRow("paste, a character outside dropped alone") << a << 30 << "01234" << 5 << 5 << "x\u0101y\u263Az"
                                                                  << ""
                                                                  << "01234xyz" << 8;
        QTest::newRow("typed character outside") << a << 30 << "01234" << 1 << 1 << ""
                                                 << "\u0101"
                                                 << "01234" << 1;
        // The text may be longer than the limit when the program set it; it is kept whole and only
        // additions are refused.
        QTest::newRow("longer than its box, typing refused") << a << 5 << "0123456789" << 0 << 0 << ""
                                                             << "X"
                                                             << "0123456789" << 0;
        // Nine characters and a break counted as two make 11, over the limit of 10; the next row
        // has eight and just fits.
        QTest::newRow("line break counts two, refused") << "lignes2" << 10 << "012345678" << 9 << 9 << ""
                                                        << "|"
                                                        << "012345678" << 9;
        QTest::newRow("line break counts two, taken") << "lignes2" << 10 << "01234567" << 8 << 8 << ""
                                                      << "|"
                                                      << "01234567|" << 9;
        // Four places are used and six are left: "a", a break, "b", a break cost 1 + 2 + 1 + 2 =
        // 6, so only "c" is dropped.
        QTest::newRow("pasted lines, those that fit") << "lignes2" << 10 << "0123" << 4 << 4 << "a|b|c"
                                                      << ""
                                                      << "0123a|b|" << 8;
        // At the start of a line the document reports the whole line as
        // changed: only what was pasted may be cut.
        QTest::newRow("paste at the very start") << a << 10 << "0123456" << 0 << 0 << "abcdefgh"
                                                 << ""
                                                 << "abc0123456" << 3;
        // Here a break counts one, so "012|3456" fills eight places and two letters fit. The
        // cursor counts the break as one position: 4 + 2 = 6.
        QTest::newRow("paste at the start of the second line") << a << 10 << "012|3456" << 4 << 4 << "abcdef"
                                                               << ""
                                                               << "012|ab3456" << 6;
        QTest::newRow("paste at the start over a selection") << a << 10 << "0123456789" << 0 << 3 << "abcdefgh"
                                                             << ""
                                                             << "abc3456789" << 3;
        QTest::newRow("pasted lines at the very start") << "lignes2" << 10 << "0123" << 0 << 0 << "a|b|c"
                                                        << ""
                                                        << "a|b|0123" << 4;
        // "01|23" counts 6 of 12. In the six places left, "ab", a break and "cd" fit exactly, and
        // "e" is dropped.
        QTest::newRow("pasted lines at the start of the second line")
            << "lignes2" << 12 << "01|23" << 3 << 3 << "ab|cde"
            << ""
            << "01|ab|cd23" << 8;
        // Replacing two characters leaves two places: "a" takes one and the break needs two. The
        // paste stops there, and the later "b" is not pulled in to fill the last place.
        QTest::newRow("pasted lines at the start over a selection")
            << "lignes2" << 10 << "0123456789" << 0 << 2 << "a|b|c"
            << ""
            << "a23456789" << 1;
        QTest::newRow("one line, paste at the very start") << l << 10 << "01234" << 0 << 0 << "abcdefgh"
                                                           << ""
                                                           << "abcde01234" << 5;
        QTest::newRow("one line, paste at the start over a selection") << l << 10 << "0123456789" << 0 << 3 << "abcdef"
                                                                       << ""
                                                                       << "abc3456789" << 3;
        QTest::newRow("one line, full, typed at the start") << l << 30 << plein << 0 << 0 << ""
                                                            << "AB" << plein << 0;
        // Both rules at once: "el" is replaced, the character outside Windows-1252 disappears and
        // "xy" goes in, with the cursor after it.
        QTest::newRow("one line, paste over a selection") << l << 10 << "hello" << 1 << 3 << "x\u0101y"
                                                          << ""
                                                          << "hxylo" << 3;
        QTest::newRow("one line, typed character outside") << l << 10 << "hello" << 5 << 5 << ""
                                                           << "\u263A"
                                                           << "hello" << 5;
    }
    void saisieLimitee()
    {
        QFETCH(QString, boite);
        QFETCH(int, maximum);
        QFETCH(QString, avant);
        QFETCH(int, debut);
        QFETCH(int, fin);
        QFETCH(QString, collage);
        QFETCH(QString, frappe);
        QFETCH(QString, apres);
        QFETCH(int, curseur);
        const auto texte = [](QString t) { return t.replace(QLatin1Char('|'), QLatin1Char('\n')); };
        BoiteTexte lignes;
        LigneTexte ligne;
        // Both boxes exist in each run, but only the one cible points to is limited, filled and
        // shown.
        QWidget *cible = &ligne;
        if (boite == QLatin1String("ligne")) {
            ligne.limiter(maximum);
            {
                const QSignalBlocker b(&ligne);
                ligne.setText(avant);
            }
            // QLineEdit takes a start and a length; a length of 0 just puts the cursor at debut.
            ligne.setSelection(debut, fin - debut);
        } else {
            cible = &lignes;
            lignes.limiter(maximum,
                boite == QLatin1String("lignes2") ? SaisieLimitee::Sauts::Doubles : SaisieLimitee::Sauts::Simples);
            {
                const QSignalBlocker b(&lignes); // the program's own text stays whole
                lignes.setPlainText(texte(avant));
            }
            QTextCursor c = lignes.textCursor();
            // The first move sets the anchor and the second extends the selection from it, so the
            // cursor ends at fin. When the two are equal nothing is selected.
            c.setPosition(debut);
            c.setPosition(fin, QTextCursor::KeepAnchor);
            lignes.setTextCursor(c);
        }
        cible->show();
        if (!collage.isEmpty()) {
            QGuiApplication::clipboard()->setText(texte(collage));
            QTest::keyClick(cible, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (QChar c : texte(frappe)) {
                // A line break has to come from the Return key. The other characters are sent as
                // text with an unknown key code, since some of them have no key of their own.
                if (c == QLatin1Char('\n'))
                    QTest::keyClick(cible, Qt::Key_Return);
                else
                    QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
        const auto contenu = [&] { return cible == &ligne ? ligne.text() : lignes.toPlainText(); };
        QCOMPARE(contenu(), texte(apres));
        QCOMPARE(cible == &ligne ? ligne.cursorPosition() : lignes.textCursor().position(), curseur);
        // A single undo must bring back the starting text exactly, whether the entry was taken,
        // cut or refused.
        QTest::keyClick(cible, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(contenu(), texte(avant));
        // Qt's own paste inserts a fragment, which the document reports, at
        // the start of a line, as the whole line removed and added again.
        if (!collage.isEmpty() && cible == &lignes) {
            // The undo has restored the starting text, so the selection is set again and the same
            // paste is made straight on the document. It must give the same text and cursor as the
            // keyboard did.
            QTextCursor c = lignes.textCursor();
            c.setPosition(debut);
            c.setPosition(fin, QTextCursor::KeepAnchor);
            lignes.setTextCursor(c);
            lignes.textCursor().insertFragment(QTextDocumentFragment::fromPlainText(texte(collage)));
            QCOMPARE(lignes.toPlainText(), texte(apres));
            QCOMPARE(lignes.textCursor().position(), curseur);
        }
    }

    // A multi-line box pastes only text, and as plain text: a clipboard with
    // no format at all (nothing copied since the session began) would crash
    // Qt itself, and one with a picture only gives nothing to paste.
    void collageDeTexteSeul_data()
    {
        QTest::addColumn<bool>("riche");
        QTest::addColumn<QString>("contenu"); // "rien", "image" or "html"
        QTest::addColumn<QString>("apres"); // from "abc", the cursor after "ab", pasted three ways
        // Two boxes and three contents give six rows, expected to behave alike for both kinds of
        // box.
        for (const bool riche : { false, true }) {
            const char *boite = riche ? "formatted box" : "plain box";
            QTest::addRow("%s, no format", boite) << riche << "rien"
                                                  << "abc";
            QTest::addRow("%s, a picture only", boite) << riche << "image"
                                                       << "abc";
            QTest::addRow("%s, formatted text", boite) << riche << "html"
                                                       << "abgrasgrasgrasc";
        }
    }
    void collageDeTexteSeul()
    {
        QFETCH(bool, riche);
        QFETCH(QString, contenu);
        QFETCH(QString, apres);
        // The box type is a template argument, fixed when compiling, so the column can only choose
        // between two instances.
        if (riche)
            collerDeTroisFacons<BoiteTexteRiche>(contenu, apres);
        else
            collerDeTroisFacons<BoiteTexte>(contenu, apres);
    }

    // Qt's own texts are French too: the right-click menu of a text box.
    void traductionsQt()
    {
        // Must come before the menu is built, because the labels are translated when its actions
        // are created.
        QVERIFY(Traductions::chargerFrancais(*QCoreApplication::instance()));
        QLineEdit boite;
        boite.setText(QStringLiteral("abc"));
        std::unique_ptr<QMenu> menu(boite.createStandardContextMenu());
        QStringList textes;
        // A label may hold a "&" for its access key and a shortcut after a tab: "&Coller\tCtrl+V"
        // is compared as "Coller".
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                textes << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(textes.contains(QStringLiteral("Coller")), qPrintable(textes.join(QLatin1Char('|'))));
        QVERIFY2(textes.contains(QStringLiteral("Tout sélectionner")), qPrintable(textes.join(QLatin1Char('|'))));
        // Also checks that no English label remains beside the French ones.
        QVERIFY(!textes.contains(QStringLiteral("Paste")));
    }
};

QTEST_MAIN(TestServices)
#include "test_services.moc"

// The hand-off to the desktop, with a scripted opener first in PATH: the
// result of each way it can end, what it is given, how it is started, its
// reaping, a program that ends before it, and when a failure may be shown.
#include "FauxOuvreur.h"
#include "Ouvreur.h"
#include "Pause.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
using Issue = FauxOuvreur::Issue;

// The second life of this test program: hands a folder to the opener, waits
// until the opener has started, and ends while it still runs.
int ouvrirPuisSortir(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Ouvreur::ouvrir(QString::fromLocal8Bit(argv[2]));
    const QString journal = QFile::decodeName(qgetenv("ZK_OUVREUR_JOURNAL"));
    QDeadlineTimer fin(10000);
    while (!QFile::exists(journal) && !fin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return QFile::exists(journal) ? 0 : 2;
}
} // namespace

class TestOuvreur : public QObject
{
    Q_OBJECT

private slots:
    void init() { Pause::definirEchelle(1); }

    void resultat_data()
    {
        QTest::addColumn<Issue>("issue");
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<bool>("demarre");
        QTest::newRow("exit 0") << Issue::Reussite << true << true;
        QTest::newRow("exit 1") << Issue::Echec << false << true;
        QTest::newRow("no opener") << Issue::Absent << false << false;
    }
    // The result comes from the event loop, never during the call, and the
    // opener is reaped before it is told.
    void resultat()
    {
        QFETCH(Issue, issue);
        QFETCH(bool, ouvert);
        QFETCH(bool, demarre);
        QTemporaryDir dossier;
        FauxOuvreur faux(issue);
        QPointer<Ouvreur> o = Ouvreur::ouvrir(dossier.path());
        QSignalSpy fini(o.data(), &Ouvreur::fini);
        QCOMPARE(fini.size(), 0);
        QVERIFY(fini.wait(5000));
        QCOMPARE(fini.size(), 1);
        QCOMPARE(fini.first().first().toBool(), ouvert);
        const QList<FauxOuvreur::Depart> departs = faux.departs();
        QCOMPARE(departs.size(), demarre ? 1 : 0);
        if (demarre)
            QVERIFY(FauxOuvreur::disparu(departs.first().pid));
        QTRY_VERIFY(o.isNull());
        QCOMPARE(fini.size(), 1);
    }

    // One argument, as given, to an opener in a session of its own with its
    // streams on /dev/null; still running after the delay counts as opened,
    // and it is reaped when it ends later.
    void enCoursApresLeDelai()
    {
        QTemporaryDir dossier;
        const QString cible = dossier.filePath(QStringLiteral("a b; $(touch x) \"c\""));
        QVERIFY(QDir().mkpath(cible));
        FauxOuvreur faux(Issue::Attente);
        QPointer<Ouvreur> o = Ouvreur::ouvrir(cible);
        QSignalSpy fini(o.data(), &Ouvreur::fini);
        QTRY_COMPARE(faux.departs().size(), 1);
        const FauxOuvreur::Depart d = faux.departs().first();
        QCOMPARE(d.nombreArguments, 1);
        QCOMPARE(d.argument, cible);
        QCOMPARE(d.flux, QStringList(3, QStringLiteral("/dev/null")));
        QCOMPARE(FauxOuvreur::session(d.pid), d.pid);

        QTest::qWait(300);
        QCOMPARE(fini.size(), 0); // running, and the delay not over
        Ouvreur::finirDelais();
        QCOMPARE(fini.size(), 1);
        QVERIFY(fini.first().first().toBool());
        QVERIFY(FauxOuvreur::vivant(d.pid));
        QVERIFY(!o.isNull()); // still watching, to reap it
        QVERIFY(!Ouvreur::auRepos());

        faux.liberer();
        QTRY_VERIFY(FauxOuvreur::disparu(d.pid));
        QTRY_VERIFY(o.isNull());
        QVERIFY(Ouvreur::auRepos());
        QCOMPARE(fini.size(), 1);
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("x"))));
    }

    void cibles_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("argument"); // "" = refused, nothing started
        QTest::newRow("web") << "https://zoubiko.example/a b"
                             << "https://zoubiko.example/a%20b";
        QTest::newRow("path cleaned") << "/tmp/./x/../y"
                                      << "/tmp/y";
        QTest::newRow("option") << "-x"
                                << "";
        QTest::newRow("long option") << "--help"
                                     << "";
        QTest::newRow("relative") << "dossier"
                                  << "";
        QTest::newRow("file address") << "file:///etc/passwd"
                                      << "";
        QTest::newRow("other scheme") << "javascript:alert(1)"
                                      << "";
        QTest::newRow("line break") << "/tmp/a\n-b"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    // Only absolute paths and web addresses reach the opener: nothing it is
    // given can be read as an option.
    void cibles()
    {
        QFETCH(QString, cible);
        QFETCH(QString, argument);
        FauxOuvreur faux(Issue::Reussite);
        Ouvreur *o = Ouvreur::ouvrir(cible);
        QSignalSpy fini(o, &Ouvreur::fini);
        QVERIFY(fini.wait(5000));
        QCOMPARE(fini.first().first().toBool(), !argument.isEmpty());
        const QList<FauxOuvreur::Depart> departs = faux.departs();
        QCOMPARE(departs.size(), argument.isEmpty() ? 0 : 1);
        if (!argument.isEmpty())
            QCOMPARE(departs.first().argument, argument);
    }

    // A program that ends while its opener runs leaves it running.
    void pasTueALaSortie()
    {
        QTemporaryDir dossier;
        FauxOuvreur faux(Issue::Attente);
        QProcess programme;
        programme.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--ouvrir-puis-sortir"), dossier.path() });
        QVERIFY(programme.waitForFinished(20000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
        QCOMPARE(faux.departs().size(), 1);
        const qint64 pid = faux.departs().first().pid;
        QVERIFY(FauxOuvreur::vivant(pid));
        QTest::qWait(200);
        QVERIFY(FauxOuvreur::vivant(pid));
        faux.liberer();
    }

    // A failure is shown neither over a modal box nor during a wait, but once
    // neither runs; never when its window is gone.
    void echecAuMomentCalme()
    {
        QTemporaryDir dossier;
        FauxOuvreur faux(Issue::Echec);
        QObject fenetre;
        QList<bool> calme;
        auto noter = [&] { calme << (!Pause::enCours() && !QApplication::activeModalWidget()); };

        QDialog boite;
        boite.setModal(true);
        boite.show();
        QVERIFY(QApplication::activeModalWidget());
        Ouvreur::ouvrir(dossier.path(), &fenetre, noter);
        QTRY_COMPARE(faux.departs().size(), 1);
        QTest::qWait(400);
        QVERIFY(calme.isEmpty());
        QVERIFY(!Ouvreur::auRepos()); // the failure waits to be shown
        boite.hide();
        QTRY_COMPARE(calme, QList<bool> { true });
        QTRY_VERIFY(Ouvreur::auRepos());

        // The opener fails during a wait.
        calme.clear();
        Ouvreur::ouvrir(dossier.path(), &fenetre, noter);
        Pause::attendre(600);
        QTRY_COMPARE(calme, QList<bool> { true });

        // Gone before it could be shown.
        calme.clear();
        auto *partie = new QObject;
        boite.show();
        Ouvreur::ouvrir(dossier.path(), partie, noter);
        QTRY_COMPARE(faux.departs().size(), 3);
        QTest::qWait(300);
        delete partie;
        boite.hide();
        QTRY_VERIFY(Ouvreur::auRepos()); // dropped
        QVERIFY(calme.isEmpty());

        // A success shows nothing.
        FauxOuvreur reussite(Issue::Reussite);
        QPointer<Ouvreur> o = Ouvreur::ouvrir(dossier.path());
        Ouvreur::ouvrir(dossier.path(), &fenetre, noter);
        QTRY_VERIFY(o.isNull());
        QTest::qWait(300);
        QVERIFY(calme.isEmpty());
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--ouvrir-puis-sortir") == 0)
        return ouvrirPuisSortir(argc, argv);
    QApplication app(argc, argv);
    TestOuvreur t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_ouvreur.moc"

// The launcher of the ready program folder on a real X server, with a stand-in
// for Lancement that notes how it was started. A second start goes straight to
// Lancement without the launcher's window part and starts it exactly as the
// window does; a first start, a small screen or a missing window part take
// the window's road as always.
#include "FichierSpecial.h"
#include "GardeTubes.h"
#include "ServeurX.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace
{
// What the stand-in notes: its arguments, folder, session, ignored signals,
// standard streams and environment.
const char *const Temoin = R"sh(#!/bin/sh
d=$(dirname "$0")
flux=$(for f in 0 1 2; do echo "flux $f: $(readlink /proc/$$/fd/$f)"; done)
{
  echo "arguments: $#"
  echo "dossier: $(pwd)"
  session=$(cut -d ' ' -f 6 /proc/$$/stat)
  [ "$session" = "$$" ] && echo "chef de session" || echo "dans la session $([ "$session" = "$PPID" ] && echo du parent || echo autre)"
  grep '^SigIgn' /proc/$$/status
  echo "$flux"
  env | sort
} > "$d/temoin.tmp"
mv "$d/temoin.tmp" "$d/temoin.txt"
)sh";

} // namespace

class TestLanceur : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;

    QString fichier(const QString &nom) const { return m_dossier.filePath(nom); }

    void lancementDirect(bool oui)
    {
        QFile::remove(fichier(QStringLiteral("LanceProgramme.tmp")));
        if (oui)
            QVERIFY(ecrireFichier(fichier(QStringLiteral("LanceProgramme.tmp")), textRecord("1", 10)));
    }

    // The launcher started as a user does (no Qt platform named): its exit
    // code, or -1 when its window showed (then it is ended here).
    int lancer(const QStringList &variables, QString *sortie = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("zk-test_TIME1"));
        for (const QString &v : variables)
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QDir::tempPath());
        p.start(fichier(QStringLiteral("Zoubiko")), {});
        if (!p.waitForStarted(10000))
            return -2;
        // The launcher's window is "Vista".
        QProcess fenetre;
        fenetre.start(QStringLiteral("xdotool"),
            { QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--name"), QStringLiteral("^Vista$") });
        QElapsedTimer t;
        t.start();
        int code = -2;
        while (t.elapsed() < 60000) {
            p.waitForFinished(25);
            if (p.state() == QProcess::NotRunning) {
                code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
                break;
            }
            fenetre.waitForFinished(25);
            if (fenetre.state() == QProcess::NotRunning && fenetre.exitCode() == 0) {
                code = -1;
                break;
            }
        }
        fenetre.kill();
        fenetre.waitForFinished(2000);
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            if (!p.waitForFinished(5000))
                p.kill();
            p.waitForFinished(2000);
        }
        if (sortie)
            *sortie = QString::fromLocal8Bit(p.readAllStandardError());
        return code;
    }

    // What the stand-in noted (and removes it); "" when it did not run.
    QString temoin(int attente)
    {
        const QString f = fichier(QStringLiteral("temoin.txt"));
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(f) && t.elapsed() < attente)
            QThread::msleep(20);
        QFile lu(f);
        if (!lu.open(QIODevice::ReadOnly))
            return {};
        const QString s = QString::fromLocal8Bit(lu.readAll());
        lu.remove();
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(copierFichiers(QStringLiteral(ZK_PROGRAM_DIR), m_dossier.path()));
        QFile::remove(fichier(QStringLiteral("Lancement")));
        QVERIFY(ecrireFichier(fichier(QStringLiteral("Lancement")), Temoin));
        QVERIFY(QFile::setPermissions(fichier(QStringLiteral("Lancement")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
        QVERIFY(QFile::exists(fichier(QStringLiteral("module-lanceur.so"))));
    }

    void secondDemarrageCommeLaFenetre()
    {
        lancementDirect(true);
        // The window's road, asked for by a scaling variable the straight
        // start leaves to Qt (a factor of 1 changes nothing on the screen).
        QCOMPARE(lancer({ QStringLiteral("QT_SCALE_FACTOR=1") }), 0);
        QString parLaFenetre = temoin(10000);
        QVERIFY(!parLaFenetre.isEmpty());
        parLaFenetre.remove(QStringLiteral("QT_SCALE_FACTOR=1\n"));

        // The straight road, without the window part at hand.
        QVERIFY(QFile::rename(fichier(QStringLiteral("module-lanceur.so")), fichier(QStringLiteral("module.so"))));
        const int code = lancer({});
        QVERIFY(QFile::rename(fichier(QStringLiteral("module.so")), fichier(QStringLiteral("module-lanceur.so"))));
        QCOMPARE(code, 0);
        const QString direct = temoin(10000);
        QCOMPARE(direct, parLaFenetre);
        QVERIFY2(direct.contains(QStringLiteral("arguments: 0\n")), qPrintable(direct));
        QVERIFY2(direct.contains(QStringLiteral("QT_QPA_PLATFORM=xcb\n")), qPrintable(direct));
        QVERIFY2(!direct.contains(QStringLiteral("DESKTOP_STARTUP_ID")), qPrintable(direct));
        for (const char *flux : { "flux 0: /dev/null\n", "flux 1: /dev/null\n", "flux 2: /dev/null\n" })
            QVERIFY2(direct.contains(QLatin1String(flux)), qPrintable(direct));
        QVERIFY2(direct.contains(QStringLiteral("dossier: ") + QDir::tempPath()), qPrintable(direct));
    }

    // The window's road, which stays up: the start screen of a first start,
    // the notice of a small screen (Lancement never started there).
    void fenetreAffichee_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<int>("largeur"); // of a primary monitor; 0: the server's screen
        QTest::newRow("first start") << false << 0;
        QTest::newRow("small screen, set-up done") << true << 1439;
    }
    void fenetreAffichee()
    {
        QFETCH(bool, direct);
        QFETCH(int, largeur);
        lancementDirect(direct);
        if (largeur)
            QVERIFY(ServeurX::actif()->ajouterMoniteur("ZK1", true, largeur, 900));
        const int code = lancer({});
        if (largeur)
            QVERIFY(ServeurX::actif()->oterMoniteur("ZK1"));
        QCOMPARE(code, -1);
        QVERIFY(temoin(0).isEmpty());
        // A first start reads the start file, which creates it.
        QVERIFY(QFile::exists(fichier(QStringLiteral("LanceProgramme.tmp"))));
    }

    // A pipe in place of the start file or of the window part: the launcher
    // never waits on it. With the start file a pipe (nothing set up, then),
    // the start screen of a first start shows; with the window part a pipe,
    // it says that part is missing and ends.
    void tubes()
    {
        const QString depart = fichier(QStringLiteral("LanceProgramme.tmp"));
        QCOMPARE(FichierSpecial::creer(depart, FichierSpecial::Tube), QString());
        {
            GardeTubes garde({ m_dossier.path() }, 30);
            QCOMPARE(lancer({}), -1);
            QVERIFY2(!garde.expiree(), "the launcher waited on the start file");
        }
        QVERIFY(temoin(0).isEmpty());
        QVERIFY(FichierSpecial::est(depart, FichierSpecial::Tube));

        lancementDirect(false);
        const QString module = fichier(QStringLiteral("module-lanceur.so"));
        QVERIFY(QFile::rename(module, fichier(QStringLiteral("module.so"))));
        QCOMPARE(FichierSpecial::creer(module, FichierSpecial::Tube), QString());
        QString sortie;
        int code = 0;
        {
            GardeTubes garde({ m_dossier.path() }, 30);
            code = lancer({}, &sortie);
            QVERIFY2(!garde.expiree(), "the launcher waited on its window part");
        }
        QVERIFY(QFile::remove(module));
        QVERIFY(QFile::rename(fichier(QStringLiteral("module.so")), module));
        QCOMPARE(code, 1);
        QVERIFY2(sortie.contains(QStringLiteral("module-lanceur.so")), qPrintable(sortie));
        QVERIFY(temoin(0).isEmpty());
    }

    void sansPartieFenetre()
    {
        lancementDirect(false);
        QVERIFY(QFile::rename(fichier(QStringLiteral("module-lanceur.so")), fichier(QStringLiteral("module.so"))));
        QString sortie;
        const int code = lancer({}, &sortie);
        QVERIFY(QFile::rename(fichier(QStringLiteral("module.so")), fichier(QStringLiteral("module-lanceur.so"))));
        QCOMPARE(code, 1);
        QVERIFY2(sortie.contains(QStringLiteral("module-lanceur.so")), qPrintable(sortie));
        QVERIFY(temoin(0).isEmpty());
    }
};

ZK_TEST_MAIN_X11(TestLanceur)

#include "test_lanceur.moc"

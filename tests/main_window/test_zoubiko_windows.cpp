/*
 * Builds small folder trees in a temporary directory and checks which folder
 * RechercheWindows::chercher picks as the system folder. Each data row lists files, folders and
 * the expected result, and the test creates them all before it runs the search.
 */
#include "RechercheWindows.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The first-run look for the system folder, over a root made for the test.
class TestRechercheWindows : public QObject
{
    Q_OBJECT

    static void creer(const QDir &racine, const QString &chemin, bool fichier)
    {
        if (fichier) {
            // QFile::open does not create missing folders, so the parent comes first:
            // "Win/EXPLORER.EXE" needs "Win".
            racine.mkpath(QFileInfo(racine.filePath(chemin)).path());
            QFile f(racine.filePath(chemin));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(racine.mkpath(chemin));
        }
    }

private slots:
    void chercher_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QStringList>("dossiers");
        QTest::addColumn<QString>("trouve"); // last component, "" = default
        QTest::newRow("none") << QStringList { QStringLiteral("Jeux/readme.txt") } << QStringList {} << QString();
        QTest::newRow("upper case") << QStringList { QStringLiteral("Win/EXPLORER.EXE") }
                                    << QStringList { QStringLiteral("Win/System32") } << QStringLiteral("win");
        // Both folders qualify and b is created first, yet a is expected: creation order must not
        // decide.
        QTest::newRow("first of two") << QStringList { QStringLiteral("b/explorer.exe"),
            QStringLiteral("A/explorer.exe") }
                                      << QStringList { QStringLiteral("b/system"), QStringLiteral("A/system") }
                                      << QStringLiteral("a");
        // A holds explorer.exe but neither system nor system32, so B is expected, its "SYSTEM"
        // matching despite the case.
        QTest::newRow("no system folder")
            << QStringList { QStringLiteral("A/explorer.exe"), QStringLiteral("B/explorer.exe") }
            << QStringList { QStringLiteral("A/programmes"), QStringLiteral("B/SYSTEM") } << QStringLiteral("b");
        // A complete system folder one level too deep must not be found, so the default is
        // expected.
        QTest::newRow("nested") << QStringList { QStringLiteral("Disque/Windows/explorer.exe") }
                                << QStringList { QStringLiteral("Disque/Windows/system32") } << QString();
    }

    void chercher()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, dossiers);
        QFETCH(QString, trouve);
        QTemporaryDir tmp;
        const QDir racine(tmp.path());
        for (const QString &f : fichiers)
            creer(racine, f, true);
        for (const QString &d : dossiers)
            creer(racine, d, false);
        const QString r = RechercheWindows::chercher(tmp.path());
        if (trouve.isEmpty()) {
            QCOMPARE(r, QStringLiteral("c:\\windows"));
        } else {
            // The whole path must come back in lower case, not just the last component.
            QCOMPARE(r, r.toLower());
            // The separator in front makes the whole component count: "darwin" would not pass for
            // "win".
            QVERIFY2(r.endsWith(QLatin1Char('\\') + trouve) || r.endsWith(QLatin1Char('/') + trouve), qPrintable(r));
        }
    }
};

QTEST_MAIN(TestRechercheWindows)
#include "test_zoubiko_windows.moc"

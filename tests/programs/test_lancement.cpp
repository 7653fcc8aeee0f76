// The ready program folder starts: Lancement runs offscreen in a copy of it,
// stays up, prints no error, and ends on SIGTERM.
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace
{
// Lines that tell of a fault: sanitizer reports, Qt's critical and fatal messages.
QStringList fautes(const QString &sortie)
{
    QStringList f;
    const QStringList lignes = sortie.split(QLatin1Char('\n'));
    for (const QString &l : lignes) {
        if (l.contains(QLatin1String("ERROR: AddressSanitizer")) || l.contains(QLatin1String("ERROR: LeakSanitizer"))
            || l.contains(QLatin1String("runtime error:")) || l.startsWith(QLatin1String("critical: "))
            || l.startsWith(QLatin1String("fatal: ")))
            f << l;
    }
    return f;
}
} // namespace

class TestLancement : public QObject
{
    Q_OBJECT
private slots:
    void demarreEtSArrete()
    {
        const QDir pret(QStringLiteral(ZK_PROGRAM_DIR));
        const QStringList contenuPret = pret.entryList(QDir::Files | QDir::Hidden);
        QTemporaryDir dossier;
        QVERIFY(copierFichiers(pret.path(), dossier.path()));
        const QString programme = dossier.filePath(QStringLiteral("Lancement"));
        QVERIFY(QFileInfo(programme).isExecutable());

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(QDir::tempPath()); // the program must not need its own folder as cwd
        p.start(programme, {});
        QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));

        // Up until its start-up wrote the settings in the copy (a loaded
        // sanitizer build takes a while), then a little longer.
        const QString parametres = dossier.filePath(QStringLiteral("Paramètres.prm"));
        QElapsedTimer attente;
        attente.start();
        bool finiTot = false;
        while (!finiTot && !QFileInfo::exists(parametres) && attente.elapsed() < 60000)
            finiTot = p.waitForFinished(200);
        if (!finiTot)
            finiTot = p.waitForFinished(2000);
        QString sortie = QString::fromLocal8Bit(p.readAll());
        QVERIFY2(!finiTot, qPrintable(QStringLiteral("Lancement ended by itself:\n") + sortie));

        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(5000);
            QFAIL("Lancement did not end on SIGTERM");
        }
        sortie += QString::fromLocal8Bit(p.readAll());
        // Ended by the signal sent, not by a crash of its own.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(p.exitCode(), int(SIGTERM));
        QVERIFY2(fautes(sortie).isEmpty(), qPrintable(sortie));
        // It ran in the copy (its settings written there), the ready folder untouched.
        QVERIFY(QFileInfo::exists(parametres));
        QCOMPARE(pret.entryList(QDir::Files | QDir::Hidden), contenuPret);
        if (!sortie.trimmed().isEmpty())
            qInfo().noquote() << "Lancement said:\n" << sortie;
    }
};

QTEST_GUILESS_MAIN(TestLancement)
#include "test_lancement.moc"

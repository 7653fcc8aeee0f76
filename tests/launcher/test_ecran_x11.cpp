// The launcher's straight start measures the X screen without Qt: on a real
// X server, in each setting it trusts, it must find the size that the
// window's own check finds through Qt, and it must refuse every setting where
// Qt sees the screen otherwise.
#include "Demarrage.h"
#include "EcranX11.h"
#include "ServeurX.h"
#include "ServicesSysteme.h"
#include "TestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>

namespace
{
// The window's check, in a process of its own as in the launcher: the
// screen in twips, "largeur hauteur".
QString ecranSelonQt(const QProcessEnvironment &env)
{
    // Starts this same executable again with "--ecran-qt", which main() answers by printing the
    // size. A fresh process is needed for each case because Qt reads its platform and scaling
    // settings when the application object is built.
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--ecran-qt") });
    // A failure comes back as text that can match no expected size, so the comparison in accord()
    // fails and shows the child's error output.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("échec : ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}
} // namespace

// The cases share one X server, so each puts back the monitor, resources and settings it changed
// before the next one runs.
class TestEcranX11 : public QObject
{
    Q_OBJECT

private slots:
    void accord_data()
    {
        QTest::addColumn<QByteArray>("moniteur"); // "" none; else "name primary width height"
        QTest::addColumn<QByteArray>("ressources");
        QTest::addColumn<int>("dpiReglages"); // XSETTINGS "Xft/DPI"; 0: no settings manager
        QTest::addColumn<QByteArray>("variable"); // "NAME=value" set for both
        QTest::addColumn<bool>("mesure"); // the straight start trusts the setting
        QTest::addColumn<QString>("selonQt"); // the window's check, in pixels

        QTest::newRow("the server's own screen")
            << QByteArray() << QByteArray() << 0 << QByteArray() << true << QStringLiteral("1600 1000");
        QTest::newRow("a primary monitor of 1440 x 900")
            << QByteArray("ZK1 1 1440 900") << QByteArray() << 0 << QByteArray() << true << QStringLiteral("1440 900");
        // One pixel under the launcher's minimum width is still measured: this step reports a size
        // and does not judge it.
        QTest::newRow("a primary monitor of 1439 x 900")
            << QByteArray("ZK1 1 1439 900") << QByteArray() << 0 << QByteArray() << true << QStringLiteral("1439 900");
        QTest::newRow("no primary: the first monitor")
            << QByteArray("ZK1 0 1440 899") << QByteArray() << 0 << QByteArray() << true << QStringLiteral("1440 899");
        QTest::newRow("Xft.dpi 96") << QByteArray() << QByteArray("Xft.antialias:\t1\nXft.dpi:\t96\n") << 0
                                    << QByteArray() << true << QStringLiteral("1600 1000");
        // 120 / 96 is a scale of 1.25, so Qt sees 1600 / 1.25 = 1280 by 1000 / 1.25 = 800.
        QTest::newRow("Xft.dpi 120: scaled") << QByteArray() << QByteArray("Xft.dpi:\t120\n") << 0 << QByteArray()
                                             << false << QStringLiteral("1280 800");
        QTest::newRow("XSETTINGS 96") << QByteArray() << QByteArray() << 96 * 1024 << QByteArray() << true
                                      << QStringLiteral("1600 1000");
        // XSETTINGS counts in 1024ths of a dot per inch: 192 * 1024 is 192 DPI, a scale of 2,
        // hence 800 by 500.
        QTest::newRow("XSETTINGS 192: scaled")
            << QByteArray() << QByteArray() << 192 * 1024 << QByteArray() << false << QStringLiteral("800 500");
        // Qt lets XSETTINGS win and does not scale, yet the straight start still refuses: a
        // refusal is expected here even though the sizes would agree.
        QTest::newRow("XSETTINGS 96 over Xft.dpi 120") << QByteArray() << QByteArray("Xft.dpi:\t120\n") << 96 * 1024
                                                       << QByteArray() << false << QStringLiteral("1600 1000");
        // 1600 / 1.5 = 1066.7 and 1000 / 1.5 = 666.7, both rounded up.
        QTest::newRow("QT_SCALE_FACTOR") << QByteArray() << QByteArray() << 0 << QByteArray("QT_SCALE_FACTOR=1.5")
                                         << false << QStringLiteral("1067 667");
        QTest::newRow("QT_SCREEN_SCALE_FACTORS")
            << QByteArray() << QByteArray() << 0 << QByteArray("QT_SCREEN_SCALE_FACTORS=2") << false
            << QStringLiteral("800 500");
        // 144 / 96 is again a scale of 1.5, so the same size as with QT_SCALE_FACTOR.
        QTest::newRow("QT_FONT_DPI") << QByteArray() << QByteArray() << 0 << QByteArray("QT_FONT_DPI=144") << false
                                     << QStringLiteral("1067 667");
        // The offscreen platform has a screen of its own, 800 by 800, and never asks the X server.
        QTest::newRow("another Qt platform")
            << QByteArray() << QByteArray() << 0 << QByteArray("QT_QPA_PLATFORM=offscreen") << false
            << QStringLiteral("800 800");
    }
    void accord()
    {
        QFETCH(QByteArray, moniteur);
        QFETCH(QByteArray, ressources);
        QFETCH(int, dpiReglages);
        QFETCH(QByteArray, variable);
        QFETCH(bool, mesure);
        QFETCH(QString, selonQt);

        // Splitting an empty text gives a single empty item, so m[1] to m[3] may be read only when
        // a monitor is named.
        const QList<QByteArray> m = moniteur.split(' ');
        if (!moniteur.isEmpty())
            QVERIFY(ServeurX::actif()->ajouterMoniteur(m[0], m[1] == "1", m[2].toInt(), m[3].toInt()));
        QVERIFY(ServeurX::actif()->definirRessources(ressources));
        QVERIFY(ServeurX::actif()->definirDpiReglages(dpiReglages));
        // With no variable the name is empty too, and both qputenv calls are skipped.
        const QByteArray nom = variable.left(variable.indexOf('='));
        const QByteArray ancienne = qgetenv(nom.constData());
        if (!variable.isEmpty())
            qputenv(nom.constData(), variable.mid(nom.size() + 1));

        // Both measures are taken under the same setting: the straight start in this process, Qt's
        // in a child that inherits the environment just changed.
        const std::optional<EcranX11::Taille> t = EcranX11::mesurer();
        const QString qt = ecranSelonQt(QProcessEnvironment::systemEnvironment());

        if (!variable.isEmpty())
            qputenv(nom.constData(), ancienne);
        if (!moniteur.isEmpty())
            QVERIFY(ServeurX::actif()->oterMoniteur(m[0]));
        QVERIFY(ServeurX::actif()->definirRessources({}));
        QVERIFY(ServeurX::actif()->definirDpiReglages(0));

        // The settings are back in place before these comparisons, because a failing QCOMPARE
        // leaves the function at once. Qt's side answers in twips, 15 to a pixel: "1600 1000" must
        // come back as "24000 15000", and the rounded 1067 as 16005.
        const QStringList p = selonQt.split(QLatin1Char(' '));
        QCOMPARE(qt, QStringLiteral("%1 %2").arg(p[0].toInt() * 15).arg(p[1].toInt() * 15));
        // A refusal is an empty optional. A size, when there is one, is in pixels and must equal
        // what Qt sees.
        QCOMPARE(t.has_value(), mesure);
        if (t)
            QCOMPARE(QStringLiteral("%1 %2").arg(t->largeur).arg(t->hauteur), selonQt);
    }

    // The resource lines that name a DPI: only "96" is neutral.
    void dpiNeutre_data()
    {
        QTest::addColumn<QByteArray>("ressources");
        QTest::addColumn<bool>("neutre");
        QTest::newRow("none") << QByteArray() << true;
        QTest::newRow("other resources") << QByteArray("Xft.antialias:\t1\nXcursor.size:\t24\n") << true;
        QTest::newRow("96") << QByteArray("Xft.dpi:\t96") << true;
        QTest::newRow("96 and blanks") << QByteArray("Xft.dpi:  96 \r\n") << true;
        QTest::newRow("120") << QByteArray("Xft.dpi:\t120\n") << false;
        // The value is judged as text: 96.0 is the same number but is not accepted.
        QTest::newRow("96.0") << QByteArray("Xft.dpi:\t96.0\n") << false;
        // In X resources a leading "*" matches any prefix, so this line sets Xft.dpi as well.
        QTest::newRow("a wildcard") << QByteArray("*dpi:\t144\n") << false;
        QTest::newRow("no value") << QByteArray("Xft.dpi\n") << false;
    }
    void dpiNeutre()
    {
        QFETCH(QByteArray, ressources);
        QFETCH(bool, neutre);
        QCOMPARE(EcranX11::dpiNeutre(ressources.toStdString()), neutre);
    }
};

int main(int argc, char *argv[])
{
    // Tested before the server is started, so that the child measures its parent's X server, found
    // through the inherited environment, and not a new one.
    if (argc > 1 && qstrcmp(argv[1], "--ecran-qt") == 0) {
        // As the launcher's window starts.
        Demarrage::choisirAffichage();
        // Built only after the display is chosen, since the platform is fixed at construction.
        QApplication app(argc, argv);
        const QSize t = ServicesSysteme().ecranTwips();
        std::printf("%d %d\n", t.width(), t.height());
        return 0;
    }
    // A QCoreApplication is enough here: the parent opens no Qt window, and the straight start
    // does without Qt's screen. It must exist before the tests, as applicationFilePath() needs it.
    return ServeurX::executer([&] {
        QCoreApplication app(argc, argv);
        TestEcranX11 test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_ecran_x11.moc"

// The file browser's grids under a real mouse, on a real X server: a double
// click there sends press, release, double click, release, which a test
// event does not.
#include "GrilleFlex.h"
#include "Lecteurs.h"
#include "OutilsNavigateur.h"
#include "OuvrirFichierDriveInterface.h"
#include "Plateforme.h"
#include "ServeurX.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestNavigateurX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/navigateur-x11-XXXXXX") };
    std::unique_ptr<TempProgramFolder> m_programme;

    QString c(const QString &relatif) const { return m_base.filePath(QStringLiteral("c-home/") + relatif); }

private slots:
    void initTestCase()
    {
        Plateforme::utiliserFactices(true);
        for (const char *d :
            { "Documents", "Images/Dossier 01", "Images/Dossier 02", "Images/Dossier 03", "Musique", "Vide" })
            QVERIFY(QDir().mkpath(c(QLatin1String(d))));
        Lecteurs::remplacer(m_base.filePath(QStringLiteral("c-home")), { montageRacine() });
        m_programme = std::make_unique<TempProgramFolder>();
    }
    void cleanupTestCase()
    {
        m_programme.reset();
        Lecteurs::retablir();
    }

    // A double click on a folder opens that folder, one level, whatever
    // row lies under the pointer once the grid is filled again.
    void doubleClicSurUnDossier_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<int>("ecart"); // ms between the two clicks
        QTest::newRow("quick, folder with folders") << "Images" << 40;
        QTest::newRow("slow, folder with folders") << "Images" << 200;
        QTest::newRow("folder without folders") << "Vide" << 100;
    }
    void doubleClicSurUnDossier()
    {
        QFETCH(QString, dossier);
        QFETCH(int, ecart);
        auto d = ouvrir(QStringLiteral("C:\\"));
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        GrilleFlex *dossiers = grille(*d, "Tableau");
        const int ligne = int(lignes(dossiers).indexOf(dossier)) + 1;
        QVERIFY(ligne > 1);
        const QPoint p = dossiers->viewport()->mapToGlobal(centre(dossiers, ligne));
        QTest::qWait(200);
        QVERIFY(ServeurX::xdotool({ QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
            QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
            QString::number(ecart), QStringLiteral("1") }));
        const QString attendu = QStringLiteral("C:\\") + dossier;
        QTRY_COMPARE(d->dossier(), attendu);
        QTest::qWait(300); // what the last release could still do
        QCOMPARE(d->dossier(), attendu);
    }
};

ZK_TEST_MAIN_X11(TestNavigateurX11)

#include "test_navigateur_x11.moc"

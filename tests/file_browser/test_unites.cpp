// The drive chooser on a fake drive table (temporary folders), and once on
// the machine's own mounts.
#include "ChoisirLecteur.h"
#include "DialoguesFactices.h"
#include "EchangeLecteur.h"
#include "Lecteurs.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Unites.h"

#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks the drive chooser against a fake drive table whose drives are temporary folders. Before
// each test the folders, the program folder, the fake message boxes and the table are set up
// again, so a test may alter the table without touching the next one. Some tests build the window
// directly and read its labels by object name; the cancel test goes through the blocking call and
// acts from inside the modal window. The last test puts the machine's own table back and checks
// only what holds on any machine.
class TestUnites : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests and removed with the test object; making a folder again in it is
    // harmless, since mkpath succeeds on one that exists.
    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/unites-XXXXXX") };
    std::unique_ptr<TempProgramFolder> m_programme;
    std::unique_ptr<DialoguesFactices> m_boites;

    QString d(const char *nom) const { return m_base.filePath(QLatin1String(nom)); }

    // C: home, D: /, E: a stick, F: a disc, G: a network share, H: a full disk.
    QList<Montage> montages(bool avecCle = true) const
    {
        // C: is not in this list: its folder goes separately to Lecteurs::remplacer. Five mounts
        // plus C: give the six rows the tests expect, five without the stick.
        Montage racine;
        racine.racine = QStringLiteral("/");
        racine.systemeFichiers = QStringLiteral("ext4");
        racine.taille = 100000000000LL;
        racine.libre = 40000000000LL;
        Montage cle;
        cle.racine = d("e-cle");
        cle.peripherique = QStringLiteral("/dev/sdz1");
        cle.systemeFichiers = QStringLiteral("vfat");
        cle.nomVolume = QStringLiteral("CLE USB");
        cle.amovible = true;
        cle.taille = 8000000000LL;
        cle.libre = 2500000000LL;
        Montage disque;
        disque.racine = d("f-cd");
        disque.peripherique = QStringLiteral("/dev/sr0");
        disque.systemeFichiers = QStringLiteral("iso9660");
        disque.optique = true;
        disque.lectureSeule = true;
        disque.taille = 700000000;
        disque.libre = 0;
        Montage reseau;
        reseau.racine = d("g-partage");
        reseau.peripherique = QStringLiteral("serveur:/partage");
        reseau.systemeFichiers = QStringLiteral("nfs4");
        reseau.taille = 2000000000000LL;
        reseau.libre = 1000000000000LL;
        Montage plein;
        plein.racine = d("h-plein");
        plein.peripherique = QStringLiteral("/dev/sdy1");
        plein.systemeFichiers = QStringLiteral("ext4");
        plein.nomVolume = QStringLiteral("Archives");
        plein.taille = 1000000000;
        plein.libre = 50000000;
        QList<Montage> m { racine, disque, reseau, plein };
        // The stick comes last in the list yet is expected at E:, so the letters must not simply
        // follow the order of the mounts.
        if (avecCle)
            m << cle;
        return m;
    }

    // Labels are named by column and row, with rows counted from 1: "Disponible" and 4 give
    // "Disponible4", the free space of F:. The result is null if no label has that name.
    QLabel *cellule(Unites &u, const QString &colonne, int k) const
    {
        return u.findChild<QLabel *>(colonne + QString::number(k));
    }
    static void cliquer(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }
    void cleanupTestCase() { Lecteurs::retablir(); }
    void init()
    {
        // The folders must exist before the table that points to them is installed.
        for (const char *n : { "c-home", "e-cle", "f-cd", "g-partage", "h-plein" })
            QVERIFY(QDir().mkpath(d(n)));
        m_programme = std::make_unique<TempProgramFolder>();
        // A new set for each test, so that lecteurRetire can compare the whole list of messages
        // with a single text.
        m_boites = std::make_unique<DialoguesFactices>();
        Lecteurs::remplacer(d("c-home"), montages());
        // With no replacement set, choisir() opens the real Unites window, which choixEtAnnulation
        // needs.
        ChoisirLecteur::remplacer(nullptr);
    }
    void cleanup()
    {
        QCOMPARE(abandonnerActionsEnAttente(), 0);
        m_boites.reset();
        m_programme.reset();
    }

    void lignes()
    {
        Unites u;
        u.show();
        // isVisible() is true only when the parents are shown too, so the window has to be up
        // before its labels are checked.
        QVERIFY(QTest::qWaitForWindowExposed(&u));
        QCOMPARE(u.nombreLignes(), 6);
        // A volume name is shown when the mount has one; otherwise the text tells the kind of
        // drive.
        const QStringList libelles = { QStringLiteral("C:  Disque dur"), QStringLiteral("D:  Disque dur"),
            QStringLiteral("E:  CLE USB"), QStringLiteral("F:  Lecteur optique"), QString::fromUtf8("G:  Réseau"),
            QStringLiteral("H:  Archives") };
        // H: keeps code 1 although it has a name: the code follows the kind of drive, 1 for a hard
        // disk, 2 removable, 3 optical, 5 network.
        const QStringList codes = { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("5"), QStringLiteral("1") };
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(cellule(u, QString::fromUtf8("Dénomination"), k)->text(), libelles.at(k - 1));
            QCOMPARE(u.ligne(k).code, codes.at(k - 1));
            QVERIFY(cellule(u, QString::fromUtf8("Dénomination"), k)->isVisible());
        }
        // The label of row 7 exists even with six drives; unused rows are hidden, not absent.
        QVERIFY(!cellule(u, QString::fromUtf8("Dénomination"), 7)->isVisible());
        // Six rows make 1425 + 2970 = 4395, and 4395 / 15 = 293 pixels.
        QCOMPARE(u.height(), (1425 + 495 * 6) / 15);
        QCOMPARE(u.width(), 272);

        // The detailed view: sizes, the low-space warning, the disc's free space.
        u.Image4_Click();
        QCOMPARE(u.width(), 748);
        // Sizes count in powers of ten with a decimal comma: 8000000000 bytes read 8,00 Go, not
        // 7,45.
        QCOMPARE(cellule(u, QStringLiteral("EspaceTotal"), 3)->text(), QStringLiteral("8,00 Go"));
        QCOMPARE(cellule(u, QStringLiteral("Disponible"), 3)->text(), QStringLiteral("2,50 Go"));
        QCOMPARE(cellule(u, QStringLiteral("SysFichiers"), 3)->text(), QStringLiteral("vfat"));
        QCOMPARE(cellule(u, QString::fromUtf8("Série"), 3)->text(), QStringLiteral("Lecteur amovible"));
        QCOMPARE(cellule(u, QStringLiteral("Disponible"), 4)->text(), QStringLiteral("---"));
        // 50000000 bytes free out of 1000000000 is 5 %, which brings the exclamation mark and the
        // warning colour.
        QCOMPARE(cellule(u, QStringLiteral("Disponible"), 6)->text(), QStringLiteral("50,00 Mo !"));
        QCOMPARE(cellule(u, QStringLiteral("Disponible"), 6)->palette().color(QPalette::WindowText),
            QColor(0xC0, 0x40, 0x00));
        QVERIFY(cellule(u, QString::fromUtf8("Série"), 5)->font().italic());
        QVERIFY(cellule(u, QStringLiteral("EspaceTotal"), 6)->isVisible());
        saveGrab(&u, QStringLiteral("file_browser_drives_wide"));
        // The same click goes back to the narrow view.
        u.Image4_Click();
        QCOMPARE(u.width(), 272);
        saveGrab(&u, QStringLiteral("file_browser_drives"));
    }

    void choixEtAnnulation_data()
    {
        // The number picks the gesture: 0 clicks row 3, 1 presses Escape, 2 clicks Image1, 3
        // closes the window. The last three must all give an empty answer.
        QTest::addColumn<int>("maniere");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("code");
        QTest::newRow("ligne E") << 0 << "E:  CLE USB"
                                 << "2";
        QTest::newRow("Echap") << 1 << ""
                               << "";
        QTest::newRow("image de fermeture") << 2 << ""
                                            << "";
        QTest::newRow("fenetre fermee") << 3 << ""
                                        << "";
    }
    void choixEtAnnulation()
    {
        QFETCH(int, maniere);
        // An old answer is never taken for this one.
        QVERIFY(EchangeLecteur::ecrire({ QStringLiteral("H:  Archives"), QStringLiteral("1") }));
        // Whatever the checks give, the chooser is closed after them.
        dansLaBoite([&](QDialog *boite) {
            // The gesture may close or destroy the window before the guard runs; QPointer then
            // turns null and the guard does nothing. A failed QVERIFY only leaves the lambda, so
            // without the guard choisir() would keep waiting.
            QPointer<QDialog> garde(boite);
            const auto fermer = qScopeGuard([garde] {
                if (garde && garde->isVisible())
                    garde->close();
            });
            auto *u = qobject_cast<Unites *>(boite);
            QVERIFY(u);
            if (maniere == 0)
                cliquer(cellule(*u, QString::fromUtf8("Dénomination"), 3));
            else if (maniere == 1)
                QTest::keyClick(u, Qt::Key_Escape);
            else if (maniere == 2)
                cliquer(u->findChild<QLabel *>(QStringLiteral("Image1")));
            else
                u->close();
        });
        // choisir() blocks until the chooser closes, so the action had to be queued first. Its
        // captures by reference stay valid because it runs during this call.
        const EchangeLecteur::Reponse r = ChoisirLecteur::choisir().reponse;
        QTEST(r.libelle, "libelle");
        QTEST(r.code, "code");
    }

    // A stick pulled while the chooser is open: its row turns grey and is
    // refused, the chooser stays.
    void lecteurRetire()
    {
        Unites u;
        u.show();
        QVERIFY(QTest::qWaitForWindowExposed(&u));
        // The window was built with the stick, so row 3 is still there; only the table behind it
        // changes.
        Lecteurs::remplacer(d("c-home"), montages(false));
        QLabel *cle = cellule(u, QString::fromUtf8("Dénomination"), 3);
        cliquer(cle);
        QVERIFY(u.isVisible());
        QCOMPARE(m_boites->textes(), QStringList { QStringLiteral("Ce lecteur n'est pas accessible.") });
        QVERIFY(u.ligne(3).grise);
        QCOMPARE(cle->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
        QVERIFY(!cellule(u, QStringLiteral("EspaceTotal"), 3)->isVisible() || !u.vueDetaillee());
        // A refused click leaves no answer behind; the click on C: below writes one and closes the
        // window.
        QCOMPARE(EchangeLecteur::lire().libelle, QString());
        cliquer(cellule(u, QString::fromUtf8("Dénomination"), 1));
        QVERIFY(!u.isVisible());
        QCOMPARE(EchangeLecteur::lire().libelle, QStringLiteral("C:  Disque dur"));
    }

    // The machine's own mounts: C: and D: at least, read without a failure.
    void tableReelle()
    {
        // Undoes the fake table that init() has just installed. The number of rows now depends on
        // the machine, so the height is worked out from it.
        Lecteurs::retablir();
        Unites u;
        QVERIFY(u.nombreLignes() >= 2);
        QVERIFY(u.ligne(1).libelle.startsWith(QStringLiteral("C:  ")));
        QVERIFY(u.ligne(2).libelle.startsWith(QStringLiteral("D:  ")));
        QVERIFY(!u.ligne(2).grise);
        QCOMPARE(u.height(), LigneLecteur::hauteurFenetre(u.nombreLignes()) / 15);
    }
};

QTEST_MAIN(TestUnites)
#include "test_unites.moc"

/*
 * Drives the viewer's rule classes directly and compares their results with fixed numbers, lists
 * and file contents. Fitting, list filtering and the delay are table-driven: a data function fills
 * rows and its partner runs once per row. The scrolling and slideshow tests keep one object
 * through a run of calls, so each expectation depends on the calls before it. Tests that touch
 * record files first create a TempProgramFolder, and the classes then find their files there by
 * fixed names.
 */
#include "CadrageImage.h"
#include "DefilementDoc.h"
#include "Diaporama.h"
#include "DrapeauBullesAide.h"
#include "ExtensionsExclues.h"
#include "HabillageFenetres.h"
#include "ListeImages.h"
#include "ListeImagesEpuree.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QtTest>

// The viewer's rules without its window: fitting, Doc scrolling, the
// filtered list and the slideshow.
class TestLogiqueVisionneuse : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in this order and pairs a slot with its data function by name
    // alone, so both must be renamed together.
    void cadrage_data();
    void cadrage();
    void ajustementFenetre();
    void defilementDoc();
    void extensions();
    void listeEpuree_data();
    void listeEpuree();
    void delai_data();
    void delai();
    void diaporama();
    void habillage();
};

void TestLogiqueVisionneuse::cadrage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<bool>("plein");
    QTest::addColumn<bool>("doc");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QRect>("fenetre");
    QTest::addColumn<bool>("defilable");

    // Sizes are in twips at 15 per pixel: 1920 * 15 = 28800 and 1080 * 15 = 16200.
    const QSize hd(28800, 16200); // 1920 x 1080 pixels
    const QRect tout(0, 0, 28800, 16200);
    // "Max": natural size in the middle; a picture as large as the screen is
    // fitted and lies against the top left corner.
    QTest::newRow("max small centred") << QSize(12000, 9000) << hd << true << false << QSize(12000, 9000)
                                       << QPoint(8400, 3600) << tout << false;
    // Reaching the screen in one dimension is enough to lose the centring, so y is 0 here and not
    // (16200 - 9000) / 2 = 3600.
    QTest::newRow("max as wide as the screen")
        << QSize(28800, 9000) << hd << true << false << QSize(28800, 9000) << QPoint(0, 0) << tout << false;
    QTest::newRow("max as high as the screen")
        << QSize(9000, 16200) << hd << true << false << QSize(9000, 16200) << QPoint(0, 0) << tout << false;
    QTest::newRow("max wide") << QSize(57600, 21600) << hd << true << false << QSize(28800, 10800) << QPoint(0, 0)
                              << tout << false;
    // Height is the limit: 16200 / 32400 = 0.5, so the width becomes 7500 and the spare width
    // stays on the right.
    QTest::newRow("max tall, not centred")
        << QSize(15000, 32400) << hd << true << false << QSize(7500, 16200) << QPoint(0, 0) << tout << false;
    // "Doc": the screen width, whatever the height.
    QTest::newRow("doc narrow and tall") << QSize(12000, 30000) << hd << true << true << QSize(28800, 72000)
                                         << QPoint(0, 0) << tout << true;
    // Enlarged by 28800 / 6000 = 4.8, the height is 1500 * 4.8 = 7200, below 16200, so there is
    // nothing to scroll. The row above reaches 72000 and does scroll.
    QTest::newRow("doc short, enlarged") << QSize(6000, 1500) << hd << true << true << QSize(28800, 7200)
                                         << QPoint(0, 0) << tout << false;
    QTest::newRow("doc wide, reduced") << QSize(57600, 21600) << hd << true << true << QSize(28800, 10800)
                                       << QPoint(0, 0) << tout << false;
    // Window mode: a fitted picture's window 200 twips lower than centred.
    QTest::newRow("window wide") << QSize(32000, 16000) << hd << false << false << QSize(9600, 4800) << QPoint(100, 100)
                                 << QRect(9500, 5800, 9800, 5000) << false;
    // The picture is fitted into 9600 x 7200, and the window adds a margin of 100 on each side:
    // 3800 x 7400. Then x = (28800 - 3800) / 2 = 12500 and y = (16200 - 7400) / 2 + 200 = 4600.
    QTest::newRow("window tall") << QSize(16000, 32000) << hd << false << false << QSize(3600, 7200) << QPoint(100, 100)
                                 << QRect(12500, 4600, 3800, 7400) << false;
    // A picture smaller than the box keeps its size, and its window is exactly centred on this
    // screen: (16200 - 4700) / 2 = 5750, without the 200 of a fitted picture.
    QTest::newRow("window small, 1080 screen") << QSize(6000, 4500) << hd << false << false << QSize(6000, 4500)
                                               << QPoint(100, 100) << QRect(11300, 5750, 6200, 4700) << false;
    // On the lower screen the same window sits 50 below centre: (11520 - 4700) / 2 = 3410,
    // expected 3460.
    QTest::newRow("window small, 768 screen")
        << QSize(6000, 4500) << QSize(20490, 11520) << false << false << QSize(6000, 4500) << QPoint(100, 100)
        << QRect(7145, 3460, 6200, 4700) << false;
    // The window stops at the box height, 7200 + 200, while the picture runs to 30000 * 1.6 =
    // 48000 and is scrolled inside it.
    QTest::newRow("window doc tall") << QSize(6000, 30000) << hd << false << true << QSize(9600, 48000)
                                     << QPoint(100, 100) << QRect(9500, 4600, 9800, 7400) << true;
    // One zero dimension is enough to get default values everywhere, so no division by zero can
    // leak into the layout.
    QTest::newRow("no size") << QSize(0, 9000) << hd << true << false << QSize() << QPoint() << QRect() << false;
}

void TestLogiqueVisionneuse::cadrage()
{
    QFETCH(QSize, image);
    QFETCH(QSize, ecran);
    QFETCH(bool, plein);
    QFETCH(bool, doc);
    const Cadrage c = CadrageImage::calculer(image, ecran, plein, doc);
    QTEST(c.taille, "taille");
    QTEST(c.position, "position");
    QTEST(c.fenetre, "fenetre");
    QTEST(c.defilable, "defilable");
}

void TestLogiqueVisionneuse::ajustementFenetre()
{
    const QSize boite(9600, 7200);
    QCOMPARE(CadrageImage::ajuster(QSize(32000, 16000), boite, false), QSize(9600, 4800));
    QCOMPARE(CadrageImage::ajuster(QSize(16000, 32000), boite, false), QSize(3600, 7200));
    // ajuster itself always scales to the box, here ten times up. Keeping small pictures at their
    // natural size, as the window rows expect, is therefore decided in calculer.
    QCOMPARE(CadrageImage::ajuster(QSize(960, 720), boite, false), QSize(9600, 7200)); // enlarged
    // With the last argument true only the width of the box counts: 28800 / 12000 = 2.4, giving a
    // height of 72000 that exceeds the box.
    QCOMPARE(CadrageImage::ajuster(QSize(12000, 30000), QSize(28800, 16200), true), QSize(28800, 72000));
    QCOMPARE(CadrageImage::ajuster(QSize(1, 100000), boite, false), QSize(1, 7200)); // never 0 wide
    QCOMPARE(CadrageImage::ajuster(QSize(100000, 1), boite, false), QSize(9600, 1)); // never 0 high
    QCOMPARE(CadrageImage::ajuster(QSize(), boite, false), QSize());
}

void TestLogiqueVisionneuse::defilementDoc()
{
    // The furthest offset is 40000 - 13500 = 26500. Steps are 8000, so the fourth click would
    // reach 32000 and is held at 26500, where fin() becomes true. The fifth returns to the top and
    // the sixth starts down again.
    DefilementDoc d(40000, 13500);
    QVERIFY(d.defilable());
    QList<double> decalages;
    QList<bool> fins;
    for (int i = 0; i < 6; ++i) {
        d.cliquer();
        decalages << d.decalage();
        fins << d.fin();
    }
    QCOMPARE(decalages, (QList<double> { -8000, -16000, -24000, -26500, 0, -8000 }));
    QCOMPARE(fins, (QList<bool> { false, false, false, true, false, false }));

    // Uneven steps still end exactly at the bottom.
    DefilementDoc e(20000, 13500); // 4 steps of 5000
    e.cliquer();
    QCOMPARE(e.decalage(), -5000.0);
    e.cliquer();
    QCOMPARE(e.decalage(), -6500.0);
    QVERIFY(e.fin());

    // Taken by value because cliquer() changes the object and initializer list elements are const.
    // Equal heights count as not scrollable, and fin() stays false even though the whole page is
    // visible.
    for (DefilementDoc court : { DefilementDoc(13500, 13500), DefilementDoc(9000, 13500), DefilementDoc() }) {
        QVERIFY(!court.defilable());
        court.cliquer();
        QCOMPARE(court.decalage(), 0.0);
        QVERIFY(!court.fin());
    }
}

void TestLogiqueVisionneuse::extensions()
{
    // Entries are reduced to their last three characters in lower case, a shorter one is kept
    // whole, and blank or "---" entries are dropped. The built-in avi, wav and mid follow, but wav
    // is already present and is not added twice.
    const ExtensionsExclues e({ QStringLiteral("C:\\Films\\x.PNG"), QStringLiteral("---"), QString(),
        QStringLiteral("Y.WAV"), QStringLiteral("ab") });
    QCOMPARE(e.entrees(),
        (QStringList { QStringLiteral("png"), QStringLiteral("wav"), QStringLiteral("ab"), QStringLiteral("avi"),
            QStringLiteral("mid") }));
    QVERIFY(e.exclut(QStringLiteral("C:\\Photos\\Chat.Png")));
    QVERIFY(e.exclut(QStringLiteral("son.MID")));
    QVERIFY(e.exclut(QStringLiteral("ab")));
    QVERIFY(!e.exclut(QStringLiteral("photo.jpg")));
    QVERIFY(!e.exclut(QStringLiteral("photo.jpeg")));

    // From the file: records 1 to 100 only, created empty when missing.
    TempProgramFolder dir;
    QCOMPARE(ExtensionsExclues::charger().entrees(),
        (QStringList { QStringLiteral("avi"), QStringLiteral("wav"), QStringLiteral("mid") }));
    QVERIFY(QFile::exists(dir.file(QStringLiteral("RépertoiresVUK.fch"))));
    const QString vuk = dir.file(QStringLiteral("RépertoiresVUK.fch"));
    // Record 100 is the last one read, so bmp is excluded while gif in record 101 is not.
    QVERIFY(RecordFile::write(vuk, 1000, 100, QStringLiteral("a.bmp")));
    QVERIFY(RecordFile::write(vuk, 1000, 101, QStringLiteral("a.gif")));
    QVERIFY(ExtensionsExclues::charger().exclut(QStringLiteral("x.bmp")));
    QVERIFY(!ExtensionsExclues::charger().exclut(QStringLiteral("x.gif")));
    // A record claiming more characters than it holds: read as far as it goes.
    QByteArray casse(1000, 'z');
    // The first two bytes hold the text length, here 65535 in a record with room for 998
    // characters. The text read is all z, so its last three characters exclude zzz.
    casse[0] = char(0xff);
    casse[1] = char(0xff);
    QVERIFY(dir.write(QStringLiteral("RépertoiresVUK.fch"), casse));
    QVERIFY(ExtensionsExclues::charger().exclut(QStringLiteral("x.zzz")));
}

void TestLogiqueVisionneuse::listeEpuree_data()
{
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("demande");
    QTest::addColumn<QStringList>("epuree");
    QTest::addColumn<int>("index");

    const QStringList liste { QStringLiteral("a.jpg"), QStringLiteral("b.WAV"), QStringLiteral("a.jpg"),
        QStringLiteral("c.png") };
    const QStringList gardes { QStringLiteral("a.jpg"), QStringLiteral("a.jpg") };
    // The index counts from 1 in the filtered list, not the original one, where the second a.jpg
    // is number 3. Duplicates are kept, and 0 means the requested name was not found.
    QTest::newRow("twice: the later one") << liste << "a.jpg" << gardes << 2;
    QTest::newRow("excluded") << liste << "c.png" << gardes << 0;
    // The requested name is compared exactly, unlike extensions, where b.WAV is dropped by a
    // lower-case wav.
    QTest::newRow("letter case counts") << liste << "A.JPG" << gardes << 0;
    QTest::newRow("not listed") << liste << "z.jpg" << gardes << 0;
    QTest::newRow("empty list") << QStringList() << "a.jpg" << QStringList() << 0;
}

void TestLogiqueVisionneuse::listeEpuree()
{
    QFETCH(QStringList, liste);
    QFETCH(QString, demande);
    TempProgramFolder dir;
    // Must be written before charger() is called below, since this record is what excludes c.png;
    // wav is excluded by default.
    RecordFile::write(dir.file(QStringLiteral("RépertoiresVUK.fch")), 1000, 1, QStringLiteral("x.png"));
    // A longer list from an earlier opening is replaced, not overwritten in part.
    QVERIFY(RecordFile::write(dir.file(QStringLiteral("Fichier images épuré.tmp")), 1000, 5, QStringLiteral("old")));
    QVERIFY(ListeImages::remplacer(liste));

    QTEST(ListeImagesEpuree::construire(demande, ExtensionsExclues::charger()), "index");
    QStringList lus;
    // Records count from 1, and the first empty result marks the end of the list.
    for (int n = 1; !ListeImagesEpuree::lire(n).isEmpty(); ++n)
        lus << ListeImagesEpuree::lire(n);
    QTEST(lus, "epuree");
    // The file held five records beforehand, so an exact size of 2000 bytes, or 0 for the empty
    // list, proves that no old tail remains.
    QCOMPARE(dir.read(QStringLiteral("Fichier images épuré.tmp")).size(), qsizetype(lus.size()) * 1000);
    QCOMPARE(ListeImagesEpuree::lire(0), QString());
}

void TestLogiqueVisionneuse::delai_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("ms");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("decimals") << "1.5" << 1500;
    // Leading blanks are skipped and reading stops at the first character that is not part of the
    // number.
    QTest::newRow("blanks and unit") << " 3 s" << 3000;
    QTest::newRow("non-numeric") << "abc" << 0;
    QTest::newRow("negative") << "-5" << 0;
    // The upper limit is 600000 ms, ten minutes. The row of forty nines is far beyond an int, so
    // the limit has to hold before the value is narrowed.
    QTest::newRow("absurd") << "99999" << 600000;
    QTest::newRow("huge") << QString(40, QLatin1Char('9')) << 600000;
}

void TestLogiqueVisionneuse::delai()
{
    QFETCH(QString, texte);
    QTEST(Diaporama::delai(texte), "ms");
}

void TestLogiqueVisionneuse::diaporama()
{
    QStringList liste { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    // Captures the list by reference, so later changes to liste reach slideshows already built.
    // Numbers start at 1 and an empty string means there is no such picture.
    auto source = [&liste](int n) { return n >= 1 && n <= liste.size() ? liste.at(n - 1) : QString(); };
    // Plays a number of turns and records each as the path shown, FIN for a close, or "-" for a
    // turn that does nothing.
    auto chemins = [](Diaporama &d, int tours) {
        QStringList vus;
        for (int i = 0; i < tours; ++i) {
            const Diaporama::Pas p = d.tour();
            vus << (p.type == Diaporama::Pas::Afficher ? p.chemin
                    : p.type == Diaporama::Pas::Fermer ? QStringLiteral("FIN")
                                                       : QStringLiteral("-"));
        }
        return vus;
    };

    Diaporama une(source, 1500, false);
    // suivant() only looks ahead: the first turn below still shows "a".
    QCOMPARE(une.suivant(), QStringLiteral("a"));
    QCOMPARE(chemins(une, 5), QString("a b c FIN FIN").split(QLatin1Char(' ')));
    QCOMPARE(une.etat(), Diaporama::ArretDemande);

    Diaporama boucle(source, 0, true);
    QCOMPARE(chemins(boucle, 3), QString("a b c").split(QLatin1Char(' ')));
    // After the last picture the look-ahead already wraps to the first.
    QCOMPARE(boucle.suivant(), QStringLiteral("a"));
    QCOMPARE(chemins(boucle, 4), QString("a b c a").split(QLatin1Char(' ')));

    // Pause holds the picture; play goes on with the next one.
    Diaporama pause(source, 1000, false);
    QCOMPARE(chemins(pause, 1), QStringList { QStringLiteral("a") });
    pause.pause();
    pause.pause();
    QCOMPARE(pause.suivant(), QString());
    // Turns taken while paused do not advance the position, which is why "b" follows after play
    // resumes.
    QCOMPARE(chemins(pause, 2), QString("- -").split(QLatin1Char(' ')));
    // Pausing twice needs only one lecture(). It returns true when it really resumes and false
    // when already playing.
    QVERIFY(pause.lecture());
    QVERIFY(!pause.lecture());
    QCOMPARE(chemins(pause, 1), QStringList { QStringLiteral("b") });

    // Stop: at once when paused, else at the next turn.
    QVERIFY(!pause.arret());
    QCOMPARE(chemins(pause, 1), QStringList { QStringLiteral("FIN") });
    Diaporama enPause(source, 1000, false);
    enPause.tour();
    enPause.pause();
    // True tells the caller to close now; false, as above while playing, means the next turn will
    // deliver the close.
    QVERIFY(enPause.arret());

    // An empty list closes, looping or not; a list emptied while looping too.
    liste.clear();
    for (bool b : { false, true }) {
        Diaporama vide(source, 0, b);
        QCOMPARE(chemins(vide, 2), QString("FIN FIN").split(QLatin1Char(' ')));
    }
    liste = QStringList { QStringLiteral("a") };
    Diaporama seule(source, 0, true);
    QCOMPARE(chemins(seule, 3), QString("a a a").split(QLatin1Char(' ')));
    liste.clear();
    // Wrapping to the first picture finds nothing there, and this must end the show instead of
    // looping without end.
    QCOMPARE(chemins(seule, 1), QStringList { QStringLiteral("FIN") });
}

void TestLogiqueVisionneuse::habillage()
{
    TempProgramFolder dir;
    // Missing files: the look is written "6", the bubbles file created empty.
    QCOMPARE(HabillageFenetres::numeroHabillage(), 6.0);
    QCOMPARE(dir.read(QStringLiteral("SkinFenêtres.tmp")), textRecord("6", 10));
    QCOMPARE(DrapeauBullesAide::lire(), 0.0);
    QCOMPARE(dir.read(QStringLiteral("BullesAide.tmp")), QByteArray());
    QVERIFY(QFile::exists(dir.file(QStringLiteral("BullesAide.tmp"))));

    // Records out of range read as far as the record goes, nothing more.
    QByteArray casse = textRecord("12345678", 10);
    // The length bytes, low byte first, now claim 32767 characters. Only the eight left in the
    // ten-byte record may be read, and none of the 25 bytes after it.
    casse[0] = char(0xff);
    casse[1] = char(0x7f);
    QVERIFY(dir.write(QStringLiteral("SkinFenêtres.tmp"), casse + QByteArray(25, 'x')));
    QCOMPARE(HabillageFenetres::numeroHabillage(), 12345678.0);
    // Text that is not a number reads as 0, the same result as the empty file.
    QVERIFY(dir.write(QStringLiteral("BullesAide.tmp"), textRecord("abc", 10)));
    QCOMPARE(DrapeauBullesAide::lire(), 0.0);
    QVERIFY(dir.write(QStringLiteral("BullesAide.tmp"), textRecord("2", 10)));
    QCOMPARE(DrapeauBullesAide::lire(), 2.0);
}

// Runs on a core application without a display, which suffices because sizes, points and
// rectangles belong to QtCore. The moc file is included because the Q_OBJECT class is declared in
// a source file.
QTEST_GUILESS_MAIN(TestLogiqueVisionneuse)
#include "test_logique_visionneuse.moc"

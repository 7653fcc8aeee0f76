/*
 * Checks the state behind photo printing: the zoom box, the paper shifts, the number of pictures
 * per sheet and the paper choice. Tests that touch stored values make a TempProgramFolder first,
 * because the state object and MemoiresImpression exchange those values through record files that
 * the tests seed and read back. The usual order is completer() to create the padded files, a
 * direct write of stored values, mesurer() to fix the orientation from the pixel size, then
 * appliquerReglages() to load what was stored. Each orientation has its own pair of records, so
 * several checks confirm that the right pair is touched.
 */
#include "EtatImpressionPhoto.h"
#include "MemoiresImpression.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QtTest>

namespace
{
// Reads one record of the settings file back. The record width of 1000 must match the one the file
// was written with, since it decides where record n starts.
QString reglage(const TempProgramFolder &dir, int n)
{
    return RecordFile::read(dir.file(MemoiresImpression::fichierReglages()), 1000, n);
}

// The margins file has records of 10: numbers 1 and 2 belong to portrait, 3 and 4 to landscape.
QString marge(const TempProgramFolder &dir, int n)
{
    return RecordFile::read(dir.file(MemoiresImpression::fichierMarges()), 10, n);
}
} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with a _data twin
// runs once per row of that twin.
class TestEtatImpression : public QObject
{
    Q_OBJECT
private slots:
    void zoomSteps_data();
    void zoomSteps();
    void storedBox_data();
    void storedBox();
    void storedWidthTooLarge();
    void storedShifts_data();
    void storedShifts();
    void firstOpening();
    void picturesPerSheet();
    void closeStoresItsOrientation();
    void paperTicks();
};

void TestEtatImpression::zoomSteps_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("premier"); // first record of the orientation's box
    QTest::newRow("portrait") << QSize(200, 300) << 6;
    QTest::newRow("square counts as portrait") << QSize(300, 300) << 6;
    QTest::newRow("landscape") << QSize(300, 200) << 8;
}

// Walks the zoom from full size down to its lower stop. A step takes 100 off both sides, so 2660 x
// 3605 becomes 2060 x 3005 after 6 steps and 860 x 1805 after 18.
void TestEtatImpression::zoomSteps()
{
    QFETCH(QSize, pixels);
    QFETCH(int, premier);
    TempProgramFolder dir;
    EtatImpressionPhoto e;
    QVERIFY(e.mesurer(pixels));
    const bool paysage = premier == 8;
    QCOMPARE(e.orientation(), paysage ? 2 : 1);
    QCOMPARE(e.cadre(), paysage ? QSize(3605, 2660) : QSize(2660, 3605));
    QCOMPARE(e.pourcentage(), QStringLiteral("100 %"));
    QVERIFY(!e.zoomAvant()); // already at full size

    for (int i = 0; i < 6; ++i)
        QVERIFY(e.zoomArriere());
    QCOMPARE(e.cadre(), paysage ? QSize(3005, 2060) : QSize(2060, 3005));
    // The percentage follows the short side of the box: 2060 / 2660 is 77.4, shown as 77. The long
    // side would give 83.
    QCOMPARE(e.pourcentage(), QStringLiteral("77 %"));
    // A zoom step stores the box by itself; enregistrer() has not been called here.
    QCOMPARE(reglage(dir, premier), QString::number(e.cadre().width()));
    QCOMPARE(reglage(dir, premier + 1), QString::number(e.cadre().height()));
    // The picture touches the box on one side, its proportions kept.
    const QSizeF a = e.apercu();
    QVERIFY(qFuzzyCompare(a.width() / a.height(), double(pixels.width()) / pixels.height()));
    // Which side touches depends on the row: 200 x 300 is held by the height of the box, 300 x 300
    // by its width.
    QVERIFY(
        qFuzzyCompare(a.width(), double(e.cadre().width())) || qFuzzyCompare(a.height(), double(e.cadre().height())));

    for (int i = 6; i < 18; ++i)
        QVERIFY(e.zoomArriere());
    QCOMPARE(e.cadre(), paysage ? QSize(1805, 860) : QSize(860, 1805));
    QCOMPARE(e.pourcentage(), QStringLiteral("32 %"));
    QVERIFY(!e.zoomArriere());
    QCOMPARE(e.cadre(), paysage ? QSize(1805, 860) : QSize(860, 1805));

    // No zoom while several pictures share the sheet.
    QVERIFY(e.plus());
    QVERIFY(!e.zoomAvant());
    QVERIFY(e.moins());
    // With one picture on the sheet again, the zoom goes on from the box it had: 960 / 2660 gives
    // 36.
    QVERIFY(e.zoomAvant());
    QCOMPARE(e.pourcentage(), QStringLiteral("36 %"));
}

void TestEtatImpression::storedBox_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("largeur");
    QTest::addColumn<QString>("hauteur");
    QTest::addColumn<QSize>("cadre"); // invalid: full size, nothing stored
    QTest::addColumn<bool>("reecrire");
    QTest::newRow("a step") << 1 << "1960"
                            << "2905" << QSize(1960, 2905) << false;
    QTest::newRow("nothing stored") << 1 << ""
                                    << "" << QSize() << false;
    // The steps are counted in hundreds down from full size, so a width of 2655 falls between two
    // of them and the pair has to be written again.
    QTest::newRow("between two steps") << 1 << "2655"
                                       << "3600" << QSize(2660, 3605) << true;
    QTest::newRow("below the smallest") << 1 << "100"
                                        << "100" << QSize(860, 1805) << true;
    // A negative width, or one that is no number, counts as nothing stored, so no rewrite is asked
    // for.
    QTest::newRow("negative") << 1 << "-50"
                              << "3000" << QSize() << false;
    QTest::newRow("not a number") << 1 << "abc"
                                  << "" << QSize() << false;
    QTest::newRow("height missing") << 1 << "2660"
                                    << "" << QSize(2660, 3605) << true;
    // One side beyond full size throws the whole pair away, even though the width of 2000 would
    // fit.
    QTest::newRow("height too large") << 1 << "2000"
                                      << "9999" << QSize(2660, 3605) << true;
    QTest::newRow("landscape step") << 2 << "3005"
                                    << "2060" << QSize(3005, 2060) << false;
    QTest::newRow("landscape too wide") << 2 << "4000"
                                        << "2000" << QSize(3605, 2660) << true;
    // The width picks the step: 2000 goes to 2005, 16 steps below 3605, and the height follows as
    // 2660 - 1600 = 1060. The stored height of 1 plays no part.
    QTest::newRow("landscape off the steps") << 2 << "2000"
                                             << "1" << QSize(2005, 1060) << true;
}

void TestEtatImpression::storedBox()
{
    QFETCH(int, orientation);
    QFETCH(QString, largeur);
    QFETCH(QString, hauteur);
    QFETCH(QSize, cadre);
    QFETCH(bool, reecrire);
    // Starts as the opposite of the expected value, so a function that leaves the flag unwritten
    // fails the check.
    bool r = !reecrire;
    QCOMPARE(EtatImpressionPhoto::cadreMemorise(orientation, { largeur, hauteur }, &r), cadre);
    QCOMPARE(r, reecrire);
}

void TestEtatImpression::storedWidthTooLarge()
{
    TempProgramFolder dir;
    MemoiresImpression::completer();
    // Fills records 6 to 9 in one go: a portrait width above 2660, then a landscape width above
    // 3605 without a height.
    QVERIFY(RecordFile(dir.file(MemoiresImpression::fichierReglages()), 1000)
                .writeTexts(6, { QStringLiteral("3000"), QStringLiteral("3605"), QStringLiteral("9000"), QString() }));
    EtatImpressionPhoto e;
    QVERIFY(e.mesurer(QSize(200, 300)));
    // False although the box is put right: the result tells whether the shifts were corrected, as
    // storedShifts() checks.
    QVERIFY(!e.appliquerReglages());
    QCOMPARE(e.cadre(), QSize(2660, 3605));
    QCOMPARE(e.pourcentage(), QStringLiteral("100 %"));
    QCOMPARE(reglage(dir, 6), QStringLiteral("2660"));
    QCOMPARE(reglage(dir, 7), QStringLiteral("3605"));
    // The landscape pair beyond full size is reset as well.
    QCOMPARE(reglage(dir, 8), QStringLiteral("3605"));
    QCOMPARE(reglage(dir, 9), QStringLiteral("2660"));
}

// Shifts stay text, with a point or a comma as typed, but lose their outer blanks and are held
// between -2 and 2.
void TestEtatImpression::storedShifts_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("lu");
    QTest::addColumn<bool>("corrige");
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("zero") << "0"
                          << "0" << false;
    QTest::newRow("point") << "1.5"
                           << "1.5" << false;
    QTest::newRow("comma") << "-1,5"
                           << "-1,5" << false;
    QTest::newRow("blanks") << " 0.5 "
                            << "0.5" << false;
    QTest::newRow("too far up") << "-5"
                                << "-2" << true;
    QTest::newRow("not a number") << "abc"
                                  << "0" << true;
    QTest::newRow("far too far") << "99999"
                                 << "2" << true;
    // A leading number survives the words after it, whereas text without one becomes 0.
    QTest::newRow("a number then words") << "1cm"
                                         << "1" << true;
}

void TestEtatImpression::storedShifts()
{
    QFETCH(QString, stocke);
    QFETCH(QString, lu);
    QFETCH(bool, corrige);
    bool c = !corrige;
    QCOMPARE(EtatImpressionPhoto::decalageValide(stocke, &c), lu);
    QCOMPARE(c, corrige);

    // Read once per opening, from the pair of the picture's orientation.
    TempProgramFolder dir;
    MemoiresImpression::completer();
    QVERIFY(MemoiresImpression::ecrireMarges(2, stocke, QStringLiteral("0.25")));
    EtatImpressionPhoto e;
    QVERIFY(e.mesurer(QSize(400, 300)));
    QCOMPARE(e.appliquerReglages(), corrige);
    QCOMPARE(e.mh, lu);
    QCOMPARE(e.mg, QStringLiteral("0.25"));
    // The file now changes after the first read. The second call must neither pick up the new
    // values nor report the earlier correction again.
    QVERIFY(MemoiresImpression::ecrireMarges(2, QStringLiteral("1"), QStringLiteral("1")));
    QVERIFY(!e.appliquerReglages());
    QCOMPARE(e.mh, lu);
}

void TestEtatImpression::firstOpening()
{
    TempProgramFolder dir;
    MemoiresImpression::completer();
    QCOMPARE(dir.read(MemoiresImpression::fichierReglages()), textRecord("", 1000).repeated(10));
    QCOMPARE(dir.read(MemoiresImpression::fichierMarges()), textRecord("", 10).repeated(10));
    QVERIFY(!MemoiresImpression::titreActif());
    QVERIFY(QFile::exists(dir.file(MemoiresImpression::fichierTitre())));
    EtatImpressionPhoto e;
    // The width of the box is reached first for this size: 2660 / 50 = 53.2, and 60 x 53.2 = 3192
    // stays below 3605.
    QVERIFY(e.mesurer(QSize(50, 60)));
    QVERIFY(!e.appliquerReglages());
    QCOMPARE(e.mh, QString());
    QCOMPARE(e.mg, QString());
    QCOMPARE(e.cadre(), QSize(2660, 3605));
    QCOMPARE(e.pourcentage(), QStringLiteral("100 %"));
    // A small picture is enlarged until it touches the box.
    QCOMPARE(e.apercu(), QSizeF(2660, 3192));
    QVERIFY(!e.mesurer(QSize(0, 10)));

    // Records already there are kept by the padding.
    QVERIFY(RecordFile::write(dir.file(MemoiresImpression::fichierReglages()), 1000, 1, QStringLiteral("Arial")));
    MemoiresImpression::completer();
    // Record 1 of the settings file is the title's font name, so padding that overwrote old
    // records would show here.
    QCOMPARE(MemoiresImpression::lireStyleTitre().police, QStringLiteral("Arial"));
    QCOMPARE(dir.read(MemoiresImpression::fichierReglages()).size(), 10000);
}

void TestEtatImpression::picturesPerSheet()
{
    EtatImpressionPhoto e;
    QCOMPARE(e.parFeuille(), 1);
    QVERIFY(!e.moins());
    QList<int> vus;
    // Ends only because plus() returns false at the last count; a list that wrapped round would
    // loop for ever.
    while (e.plus())
        vus << e.parFeuille();
    QCOMPARE(vus, (QList<int> { 2, 4, 6, 8, 20 }));
    // Ranks start at 1, which makes 20 the sixth.
    QCOMPARE(e.rangParFeuille(), 6);
    QVERIFY(!e.plus());
    QVERIFY(e.moins());
    QCOMPARE(e.parFeuille(), 8);
}

void TestEtatImpression::closeStoresItsOrientation()
{
    TempProgramFolder dir;
    MemoiresImpression::completer();
    QVERIFY(RecordFile(dir.file(MemoiresImpression::fichierMarges()), 10)
                .writeTexts(1, { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") }));
    EtatImpressionPhoto e;
    QVERIFY(e.mesurer(QSize(400, 300)));
    e.mh = QStringLiteral("0.5");
    e.mg = QStringLiteral("-1");
    e.titreActif = true;
    e.enregistrer();
    // Landscape went to records 3 and 4, and the seeds in 1 and 2 are untouched.
    QCOMPARE((QStringList { marge(dir, 1), marge(dir, 2), marge(dir, 3), marge(dir, 4) }),
        (QStringList { "1", "2", "0.5", "-1" }));
    QCOMPARE(RecordFile::read(dir.file(MemoiresImpression::fichierTitre()), 10, 1), QStringLiteral("1"));
    // The same object turned to portrait keeps its two texts, which now go to records 1 and 2 as
    // well.
    QVERIFY(e.mesurer(QSize(300, 400)));
    e.titreActif = false;
    e.enregistrer();
    QCOMPARE((QStringList { marge(dir, 1), marge(dir, 2), marge(dir, 3), marge(dir, 4) }),
        (QStringList { "0.5", "-1", "0.5", "-1" }));
    QCOMPARE(RecordFile::read(dir.file(MemoiresImpression::fichierTitre()), 10, 1), QStringLiteral("0"));
}

// The two paper flags behave like radio buttons: ticking one clears the other, and unticking the
// ticked one is ignored.
void TestEtatImpression::paperTicks()
{
    EtatImpressionPhoto e;
    QVERIFY(e.a4 && !e.a3);
    e.cocherA3(true);
    QVERIFY(!e.a4 && e.a3);
    e.cocherA3(false); // never both clear
    QVERIFY(!e.a4 && e.a3);
    e.cocherA4(true);
    QVERIFY(e.a4 && !e.a3);
    e.cocherA4(false);
    QVERIFY(e.a4 && !e.a3);
}

// Supplies main() with an application object. The moc output has to be included here because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestEtatImpression)
#include "test_etat_impression.moc"

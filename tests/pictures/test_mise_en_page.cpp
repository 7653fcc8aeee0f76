/*
 * Checks where pictures and their titles land on a printed sheet, how a picture is scaled into its
 * cell, and how many pixels it is decoded at. Positions are in twips, 567 to the centimetre, and
 * measured from the sheet's origine, so a place near the paper's edge can be negative. A single
 * picture goes through photoSeule, several go through planche with a row of the cell tables, and
 * feuille is the entry that takes the count. The data slots hold expected figures worked out by
 * hand, and the test slots compare them with a small tolerance. The preview drawn on screen has
 * its own table, checked apart from the paper one.
 */
#include "ApercuFeuille.h"
#include "MiseEnPageImpression.h"

#include <QSet>
#include <QtTest>

using M = MiseEnPageImpression;

namespace
{
// The bound is inclusive and absolute, in the unit of the arguments. For twips 0.01 is far below
// anything visible, yet wide enough for expected figures written with three decimals. A NaN on
// either side gives false, so it fails the check.
bool proche(double a, double b, double ecart = 0.01)
{
    return std::abs(a - b) <= ecart;
}
} // namespace

class TestMiseEnPage : public QObject
{
    Q_OBJECT
private slots:
    void singlePicture_data();
    void singlePicture();
    void layoutTables();
    void layoutFit_data();
    void layoutFit();
    void titleGaps_data();
    void titleGaps();
    void shifts_data();
    void shifts();
    void sheetPreviewTable();
    void picturePixels_data();
    void picturePixels();
};

void TestMiseEnPage::singlePicture_data()
{
    QTest::addColumn<QSizeF>("apercu");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("a3");
    QTest::addColumn<QRectF>("image");
    QTest::addColumn<QPointF>("titre");
    QTest::addColumn<QPointF>("origine");
    // A 3000 x 4000-twip picture fitted into the full portrait box 2660 x 3605.
    const QSizeF portrait(2660, 3546.6667);
    // Width: 2660 x 4.3615384 = 11601.692. Centred on 21 cm (11907 twips) that leaves 152.654 on
    // the left, less the origin 184.275 = -31.621. Height: 15468.922 centred on 16839.9 leaves
    // 685.489, less 198.45 = 487.039. The title stands 226.8 twips (0.4 cm) under the picture:
    // 487.039 + 15468.922 + 226.8 = 16182.761.
    QTest::newRow("portrait A4") << portrait << 1 << false << QRectF(-31.621, 487.039, 11601.692, 15468.922)
                                 << QPointF(-31.621, 16182.761) << QPointF(184.275, 198.45);
    // A3 stretches the finished A4 figures, with a factor for each axis: 29.7 / 21 = 1.4142857
    // across and 42 / 29.7 = 1.4141414 down. The origin stays that of A4, so it must not be
    // multiplied along with the rest.
    QTest::newRow("portrait A3") << portrait << 1 << true
                                 << QRectF(-31.621 * 1.4142857, 487.039 * 1.4141414, 11601.692 * 1.4142857,
                                        15468.922 * 1.4141414)
                                 << QPointF(-31.621 * 1.4142857, 16182.761 * 1.4141414) << QPointF(184.275, 198.45);
    // Landscape: a lying sheet 29.7 x 21 cm and its own offsets.
    const QSizeF paysage(3605, 2403.3333);
    const double w = 3605 * 4.3615384;
    const double h = 2403.3333 * 4.3615384;
    // Same centring with the sides exchanged: w is 15723.35, so x = (16839.9 - 15723.35) / 2 -
    // 198.45, about 359.83. The two origin offsets differ from the upright ones and are subtracted
    // after centring.
    const double x = (16839.9 - w) / 2 - 198.45;
    const double y = (11907 - h) / 2 - 155.925;
    QTest::newRow("landscape A4") << paysage << 2 << false << QRectF(x, y, w, h) << QPointF(x, y + h + 226.8)
                                  << QPointF(198.45, 155.925);
}

void TestMiseEnPage::singlePicture()
{
    QFETCH(QSizeF, apercu);
    QFETCH(int, orientation);
    QFETCH(bool, a3);
    QFETCH(QRectF, image);
    QFETCH(QPointF, titre);
    QFETCH(QPointF, origine);
    // Both 0 and 1 mean a single picture and must give the same sheet.
    for (int parFeuille : { 0, 1 }) {
        // The 3000 x 4000 natural size must have no effect here: the landscape row passes it too,
        // although its apercu is 3:2, and still expects a place computed from apercu.
        const M::Feuille f = M::feuille(parFeuille, orientation, apercu, QSizeF(3000, 4000), 0, 0, a3);
        QCOMPARE(f.orientation, orientation);
        QCOMPARE(f.a3, a3);
        QCOMPARE(f.origine, origine);
        QCOMPARE(f.copies.size(), 1);
        const QRectF r = f.copies.first().image;
        QVERIFY2(proche(r.x(), image.x()) && proche(r.y(), image.y()) && proche(r.width(), image.width())
                && proche(r.height(), image.height()),
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(proche(f.copies.first().titre.x(), titre.x()) && proche(f.copies.first().titre.y(), titre.y()));
    }
}

// Every row of the tables: its count of cells, on a sheet of A4 that holds
// them, and the landscape row the portrait one turned a quarter.
void TestMiseEnPage::layoutTables()
{
    // Five counts (2, 4, 6, 8, 20) in two orientations.
    QCOMPARE(M::tables().size(), 10);
    for (int n : { 2, 4, 6, 8, 20 }) {
        const M::Rangee *p = M::rangee(n, 1);
        const M::Rangee *l = M::rangee(n, 2);
        QVERIFY(p && l);
        QCOMPARE(p->cellulesCm.size(), n);
        QCOMPARE(l->cellulesCm.size(), n);
        // The orientation asked for is not necessarily that of the paper, which the row states
        // itself. What must hold is that the two rows of one count lie on opposite papers.
        QCOMPARE(l->orientationFeuille, p->orientationFeuille == 1 ? 2 : 1);
        QCOMPARE(l->celluleCm, p->celluleCm.transposed());
        // Sets leave the printing order out of this comparison; it is pinned further down for
        // twenty and six. An upright cell at (6.5, 2.7) enters as (2.7, 6.5). The doubles are
        // compared exactly, so both tables must carry the same decimal figures.
        QSet<QPair<double, double>> turned;
        for (const QPointF &c : p->cellulesCm)
            turned.insert({ c.y(), c.x() });
        QSet<QPair<double, double>> paysage;
        for (const QPointF &c : l->cellulesCm)
            paysage.insert({ c.x(), c.y() });
        QCOMPARE(paysage, turned);
        for (const M::Rangee *r : { p, l }) {
            const QSizeF feuille = r->orientationFeuille == 1 ? QSizeF(21, 29.7) : QSizeF(29.7, 21);
            for (const QPointF &c : r->cellulesCm) {
                QVERIFY(c.x() + r->celluleCm.width() <= feuille.width());
                QVERIFY(c.y() + r->celluleCm.height() <= feuille.height());
            }
        }
    }
    // A count without a row gives null, and so does 1, because a single picture is placed without
    // the tables. Callers have to test the pointer.
    QVERIFY(!M::rangee(1, 1) && !M::rangee(3, 1) && !M::rangee(0, 2));
    // The printing order of twenty: row by row upright, column by column lying.
    QCOMPARE(M::rangee(20, 1)->cellulesCm.mid(0, 5),
        (QList<QPointF> { { 2, 2.7 }, { 6.5, 2.7 }, { 11, 2.7 }, { 15.5, 2.7 }, { 2, 7.7 } }));
    QCOMPARE(M::rangee(20, 2)->cellulesCm.mid(0, 5),
        (QList<QPointF> { { 2.7, 2 }, { 2.7, 6.5 }, { 2.7, 11 }, { 2.7, 15.5 }, { 7.7, 2 } }));
    QCOMPARE(M::rangee(6, 1)->cellulesCm.at(3), QPointF(3, 11.4));
    QCOMPARE(M::rangee(6, 2)->cellulesCm.at(3), QPointF(11.4, 3));
}

void TestMiseEnPage::layoutFit_data()
{
    // Only the proportions of naturelle count: 30000 x 40000 and 300 x 400 end at the same size.
    // The scale is the smaller of 4309.2 / width and 5840.1 / height. For 1000 x 5000 these are
    // 4.3092 and 1.16802, so the height decides and the width becomes 1168.02.
    QTest::addColumn<QSizeF>("naturelle");
    QTest::addColumn<QSizeF>("taille");
    // Cell of four upright: 7.6 x 10.3 cm = 4309.2 x 5840.1 twips.
    QTest::newRow("larger, limited by the width") << QSizeF(30000, 40000) << QSizeF(4309.2, 5745.6);
    QTest::newRow("smaller, enlarged") << QSizeF(300, 400) << QSizeF(4309.2, 5745.6);
    QTest::newRow("tall, limited by the height") << QSizeF(1000, 5000) << QSizeF(1168.02, 5840.1);
    QTest::newRow("the cell's own proportions") << QSizeF(7600, 10300) << QSizeF(4309.2, 5840.1);
}

void TestMiseEnPage::layoutFit()
{
    QFETCH(QSizeF, naturelle);
    QFETCH(QSizeF, taille);
    // The whole sheet takes one picture size: the four copies are the same picture repeated.
    const M::Feuille f = M::planche(4, 1, naturelle, 0, 0);
    QCOMPARE(f.orientation, 1);
    QCOMPARE(f.a3, false);
    QCOMPARE(f.origine, QPointF(170.095, 155.925));
    QCOMPARE(f.copies.size(), 4);
    for (const M::Copie &c : f.copies)
        QVERIFY2(proche(c.image.width(), taille.width()) && proche(c.image.height(), taille.height()),
            qPrintable(QStringLiteral("%1 x %2").arg(c.image.width()).arg(c.image.height())));
    // Cell (2, 3) cm less the upright sheet's offsets.
    QVERIFY(proche(f.copies.first().image.x(), 963.905) && proche(f.copies.first().image.y(), 1545.075));
    // The last cell starts at 11.6 cm. Pictures sit at the top left of their cell and are not
    // centred in it: the narrow 1000 x 5000 row expects the same x as the rows that fill the
    // width.
    QVERIFY(proche(f.copies.last().image.x(), 11.6 * 567 - 170.095));
    QVERIFY(M::planche(4, 1, QSizeF(), 0, 0).copies.isEmpty()); // a picture with no size prints nothing
}

void TestMiseEnPage::titleGaps_data()
{
    // The gap depends on count and orientation together: eight has the narrow one lying, twenty
    // has it upright. 141.75 twips is a quarter of a centimetre, 94.5 a sixth.
    QTest::addColumn<int>("parFeuille");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("ecart");
    QTest::newRow("2 upright") << 2 << 1 << 141.75;
    QTest::newRow("6 lying") << 6 << 2 << 141.75;
    QTest::newRow("8 upright") << 8 << 1 << 141.75;
    QTest::newRow("8 lying") << 8 << 2 << 94.5;
    QTest::newRow("20 upright") << 20 << 1 << 94.5;
    QTest::newRow("20 lying") << 20 << 2 << 141.75;
}

void TestMiseEnPage::titleGaps()
{
    QFETCH(int, parFeuille);
    QFETCH(int, orientation);
    QFETCH(double, ecart);
    const M::Feuille f = M::planche(parFeuille, orientation, QSizeF(3000, 2000), 0, 0);
    QCOMPARE(f.copies.size(), parFeuille);
    for (const M::Copie &c : f.copies) {
        // The gap runs from the bottom of the picture as fitted, not from the bottom of its cell,
        // so a title follows a picture that leaves part of the cell empty. QRectF::bottom() is y +
        // height, without the one-unit difference QRect has.
        QVERIFY(proche(c.titre.y() - c.image.bottom(), ecart));
        QCOMPARE(c.titre.x(), c.image.x());
    }
    const M::Feuille seule = M::photoSeule(QSizeF(2000, 3000), 1, 0, 0, false);
    QVERIFY(proche(seule.copies.first().titre.y() - seule.copies.first().image.bottom(), 226.8));
}

void TestMiseEnPage::shifts_data()
{
    // The shift is typed by the user, so either decimal sign is accepted, reading ends where the
    // number does ("2cm" gives 2), and text without a number counts as no shift.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("cm");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("zero") << QStringLiteral("0") << 0.0;
    QTest::newRow("point") << QStringLiteral("1.5") << 1.5;
    QTest::newRow("comma") << QStringLiteral("1,5") << 1.5;
    QTest::newRow("negative") << QStringLiteral("-0.5") << -0.5;
    QTest::newRow("unit after") << QStringLiteral("2cm") << 2.0;
    QTest::newRow("words") << QStringLiteral("abc") << 0.0;
}

void TestMiseEnPage::shifts()
{
    QFETCH(QString, texte);
    QFETCH(double, cm);
    QCOMPARE(M::decalageCm(texte), cm);
    // Every picture and every title line moves by the shift.
    const M::Feuille base = M::planche(6, 2, QSizeF(3000, 2000), 0, 0);
    const M::Feuille decale = M::planche(6, 2, QSizeF(3000, 2000), cm, cm);
    for (int i = 0; i < base.copies.size(); ++i) {
        // A shift of 1.5 cm moves by 850.5 twips, and -0.5 moves back by 283.5. Checking x on the
        // picture and y on the title covers both axes.
        QVERIFY(proche(decale.copies.at(i).image.x() - base.copies.at(i).image.x(), cm * 567));
        QVERIFY(proche(decale.copies.at(i).titre.y() - base.copies.at(i).titre.y(), cm * 567));
    }
    // The shift that moves x is the fourth argument, after the one left at 0. The planche calls
    // above pass the same value twice and would not notice the two being exchanged.
    const M::Feuille seule = M::photoSeule(QSizeF(2000, 3000), 1, 0, cm, false);
    QVERIFY(proche(
        seule.copies.first().image.x() - M::photoSeule(QSizeF(2000, 3000), 1, 0, 0, false).copies.first().image.x(),
        cm * 567));
}

// The sheet preview: each layout on its frame, its cells inside the frame,
// no cell shared between two layouts, every cell of both frames used.
void TestMiseEnPage::sheetPreviewTable()
{
    struct Attendu {
        int n;
        int orientation;
        const char *cadre;
        const char *premiere;
    };
    // The first index follows from the cells used before it on the same frame. Shape4 runs 0, 2,
    // 6, 12, 20 after layouts of 2, 4, 6 and 8 cells. Shape5 runs one lower, 0, 1, 5, 11, 19,
    // because the second cell of two upright is Shape6.
    const QList<Attendu> attendus { { 2, 1, "Picture8", "Shape5(0)" }, { 2, 2, "Picture7", "Shape4(0)" },
        { 4, 1, "Picture7", "Shape4(2)" }, { 4, 2, "Picture8", "Shape5(1)" }, { 6, 1, "Picture8", "Shape5(5)" },
        { 6, 2, "Picture7", "Shape4(6)" }, { 8, 1, "Picture8", "Shape5(11)" }, { 8, 2, "Picture7", "Shape4(12)" },
        { 20, 1, "Picture7", "Shape4(20)" }, { 20, 2, "Picture8", "Shape5(19)" } };
    QSet<QString> vues;
    for (const Attendu &a : attendus) {
        const ApercuFeuille::Disposition *d = ApercuFeuille::disposition(a.n, a.orientation);
        QVERIFY(d);
        QCOMPARE(d->cadre, QLatin1String(a.cadre));
        QCOMPARE(d->cellules.size(), a.n);
        QCOMPARE(d->cellules.first().nom, QLatin1String(a.premiere));
        // Cell rectangles are relative to their frame, so the frame is moved to (0, 0) and only
        // its size is used.
        const QRect cadre(QPoint(0, 0), ApercuFeuille::cadreTwips(d->cadre).size());
        for (const ApercuFeuille::Cellule &c : d->cellules) {
            QVERIFY2(cadre.contains(c.twips), qPrintable(c.nom));
            QVERIFY2(!vues.contains(c.nom), qPrintable(c.nom));
            vues.insert(c.nom);
        }
    }
    // Two orientations of 2 + 4 + 6 + 8 + 20 cells, 40 on each frame.
    QCOMPARE(vues.size(), 80);
    QVERIFY(!ApercuFeuille::disposition(1, 1));
    QCOMPARE(ApercuFeuille::disposition(2, 1)->cellules.at(1).nom, QStringLiteral("Shape6"));
    QCOMPARE(ApercuFeuille::disposition(6, 2)->cellules.at(1).twips, QRect(225, 1575, 1065, 750));
    // The cells differ slightly in size (435 or 450 wide, 570 or 585 high), so they cannot be
    // replaced by a computed grid. Index 4 is back at x = 270: four cells to a row.
    const QList<ApercuFeuille::Cellule> vingt = ApercuFeuille::disposition(20, 1)->cellules;
    QCOMPARE(vingt.at(0).twips, QRect(270, 315, 435, 570));
    QCOMPARE(vingt.at(1).twips, QRect(855, 315, 450, 570));
    QCOMPARE(vingt.at(4).twips, QRect(270, 990, 435, 570));
    QCOMPARE(vingt.at(5).twips, QRect(855, 990, 435, 585));
}

void TestMiseEnPage::picturePixels_data()
{
    // Pixels are twips / 1440 x ppp, rounded up so the picture is not short of its place: 11601.69
    // / 1440 x 300 = 2417.02 gives 2418. The cap follows the same sum: 16839.9 twips of paper
    // gives 3508.3, so 3509.
    QTest::addColumn<QSizeF>("apercu");
    QTest::addColumn<bool>("a3");
    QTest::addColumn<int>("ppp");
    QTest::addColumn<QSize>("pixels");
    // The full portrait box: 11601.7 x 15723.3 twips on the sheet.
    QTest::newRow("A4 at 300 dpi") << QSizeF(2660, 3605) << false << 300 << QSize(2418, 3276);
    QTest::newRow("A4 at 600 dpi") << QSizeF(2660, 3605) << false << 600 << QSize(4835, 6552);
    QTest::newRow("A3 at 300 dpi") << QSizeF(2660, 3605) << true << 300 << QSize(3419, 4633);
    // A place beyond the sheet takes no more than the sheet: 21 x 29.7 cm.
    QTest::newRow("larger than the sheet") << QSizeF(3000, 4000) << false << 300 << QSize(2481, 3509);
}

// The pixels a picture is decoded at for its place on paper.
void TestMiseEnPage::picturePixels()
{
    QFETCH(QSizeF, apercu);
    QFETCH(bool, a3);
    QFETCH(int, ppp);
    QTEST(M::pixelsImage(M::photoSeule(apercu, 1, 0, 0, a3), ppp), "pixels");
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestMiseEnPage)
#include "test_mise_en_page.moc"

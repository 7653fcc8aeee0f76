/*
 * Checks the twips conversion on a table of values and the font helpers on a real label. Each row
 * passes through the single-value, size and rectangle overloads, so they cannot round differently
 * from one another. The font test changes family, size and weight, then the size alone.
 */
#include "Apparence.h"
#include "TestSupport.h"

#include <QFontInfo>
#include <QLabel>
#include <QtTest>

// The shared look: one twips rule for every window, and the Dosis family.
class TestApparence : public QObject
{
    Q_OBJECT

private slots:
    void regleTwips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // Fifteen twips make one pixel and the remainder is dropped: 3265 / 15 = 217.67 gives 217,
        // not 218.
        QTest::newRow("exact") << 6600 << 440;
        QTest::newRow("just below a pixel") << 14 << 0;
        QTest::newRow("two thirds") << 3265 << 217;
        QTest::newRow("half") << 5505 << 367;
    }

    void regleTwips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::versPixels(twips), pixels);
        // Sizes, points and rectangles land on the same pixels as single values.
        QCOMPARE(Twips::versPixels(QSize(twips, twips)), QSize(pixels, pixels));
        QCOMPARE(Twips::versPixels(QRect(twips, twips, twips, twips)), QRect(pixels, pixels, pixels, pixels));
        QCOMPARE(Twips::rect(twips, 0, twips, 15), QRect(pixels, 0, pixels, 1));
    }

    void dosis()
    {
        TempProgramFolder dossier;
        QVERIFY(Apparence::dosisDisponible());
        QLabel l;
        l.setFont(QFont(QStringLiteral("Serif"), 30));
        Apparence::appliquerDosis(&l, 14.25, true);
        // QFontInfo reports the family really in use, so a fallback font fails here.
        QCOMPARE(QFontInfo(l.font()).family(), QStringLiteral("Dosis"));
        QCOMPARE(l.font().pointSizeF(), 14.25);
        QVERIFY(l.font().bold());
        Apparence::taillePolice(&l, 20);
        QCOMPARE(QFontInfo(l.font()).family(), QStringLiteral("Dosis"));
        QCOMPARE(l.font().pointSizeF(), 20.0);
    }
};

QTEST_MAIN(TestApparence)
#include "test_apparence.moc"

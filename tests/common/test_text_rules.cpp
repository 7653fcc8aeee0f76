/*
 * Checks the text rules shared by the program: conversion to and from Windows-1252, the number
 * read from a text, the capital put on a first letter, and the handling of blanks. Each test calls
 * one function directly and touches no file. The conversion test goes through all 256 bytes, as a
 * byte that did not survive the round trip would alter stored data.
 */
#include "Texte.h"
#include "Win1252.h"

#include <QtTest>

class TestTextRules : public QObject
{
    Q_OBJECT
private slots:
    void win1252EveryByte();
    void win1252Unencodable();
    void numericValue_data();
    void numericValue();
    void capital_data();
    void capital();
    void blanksOnly();
};

void TestTextRules::win1252EveryByte()
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = Win1252::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text[0x80], QChar(0x20AC));
    QCOMPARE(text[0x9F], QChar(0x0178));
    // Windows-1252 leaves these five bytes undefined. They decode to the code point of the same
    // value, which lets encode give the same byte back.
    for (int undefined : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
        QCOMPARE(text[undefined].unicode(), char16_t(undefined));
    QCOMPARE(text[0xE9], QChar(u'é'));
    QByteArray back;
    QVERIFY(Win1252::encode(text, back));
    QCOMPARE(back, all);
}

void TestTextRules::win1252Unencodable()
{
    QByteArray out;
    // One character outside the code page is enough to refuse the whole text.
    QVERIFY(!Win1252::encode(QStringLiteral("ok ☺"), out));
    QVERIFY(!Win1252::canEncode(QStringLiteral("Ā")));
    QVERIFY(Win1252::canEncode(QStringLiteral("Fâché œ €")));
}

void TestTextRules::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("blank one") << " 1" << 1.0;
    QTest::newRow("one point zero") << "1.0" << 1.0;
    QTest::newRow("ten") << "10" << 10.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("word") << "oui" << 0.0;
    // Reading stops at the first character that cannot belong to the number.
    QTest::newRow("number then word") << "3 pommes" << 3.0;
    // Blanks are skipped even between digits, so " 1 2" is 12 and not 1.
    QTest::newRow("blanks inside") << " 1 2" << 12.0;
    QTest::newRow("minus") << "-2" << -2.0;
}

void TestTextRules::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Texte::valeurNumerique(text), value);
}

void TestTextRules::capital_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The accented initials in these rows lose their accent as they become capitals; accents
    // further on stay, as in Eté.
    QTest::newRow("été") << "été"
                         << "Eté";
    QTest::newRow("à") << "à demain"
                       << "A demain";
    QTest::newRow("â") << "âne"
                       << "Ane";
    QTest::newRow("ç") << "ça"
                       << "Ca";
    QTest::newRow("è") << "ère"
                       << "Ere";
    QTest::newRow("ê") << "être"
                       << "Etre";
    QTest::newRow("ë") << "ëx"
                       << "Ex";
    QTest::newRow("î") << "île"
                       << "Ile";
    QTest::newRow("ï") << "ïx"
                       << "Ix";
    QTest::newRow("ô") << "ôter"
                       << "Oter";
    QTest::newRow("û") << "ûx"
                       << "Ux";
    QTest::newRow("ü") << "üx"
                       << "Ux";
    QTest::newRow("plain") << "chat"
                           << "Chat";
    // A letter outside that list keeps its accent.
    QTest::newRow("other accent") << "ñ"
                                  << "Ñ";
    QTest::newRow("digit") << "1 chat"
                           << "1 chat";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextRules::capital()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Texte::majusculeInitiale(in), out);
}

void TestTextRules::blanksOnly()
{
    QCOMPARE(Texte::sansBlancs(QStringLiteral("  été ")), QStringLiteral("été"));
    // Spaces are the blanks removed here. Tabs and line ends stay, unlike with QString::trimmed.
    QCOMPARE(Texte::sansBlancs(QStringLiteral("\ta\n")), QStringLiteral("\ta\n"));
    // The text counts as the prompt when it equals it apart from the blanks around it. Added words
    // or another letter case make it the user's own text.
    QVERIFY(Texte::estInvite(QStringLiteral("  Ecris ici !  "), QStringLiteral("Ecris ici !")));
    QVERIFY(!Texte::estInvite(QStringLiteral("Ecris ici ! oui"), QStringLiteral("Ecris ici !")));
    QVERIFY(!Texte::estInvite(QStringLiteral("ecris ici !"), QStringLiteral("Ecris ici !")));
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "test_text_rules.moc"

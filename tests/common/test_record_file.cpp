/*
 * Fixes the byte layout of files made of fixed-length records, and what reading gives when a file
 * is missing, short or damaged. Records are numbered from 1, so record n starts at (n - 1) times
 * the length. A text record is a two-byte count, low byte first, then one byte per character and
 * zeros to the end; a variant record puts a two-byte type in front. Layout tests compare raw bytes
 * with hand-written ones, so that a matching error in writer and reader cannot hide.
 */
#include "RecordFile.h"
#include "TestSupport.h"

#include <QtTest>

class TestRecordFile : public QObject
{
    Q_OBJECT
private slots:
    void textLayout_data();
    void textLayout();
    void variantLayout();
    void pastTheEndAndMissing();
    void cutAtRecord_data();
    void cutAtRecord();
    void unencodableRefused();
    void malformed_data();
    void malformed();
    void writeTextsInOneGo();
};

void TestRecordFile::textLayout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // 0300 is the count 3, then come the three letters and five zeros: 2 + 3 + 5 = 10 bytes.
    QTest::newRow("record 1") << 1 << QStringLiteral("Oui") << fromHex("0300 4f7569 0000 0000 00");
    // Record 1 was never written and becomes 14 zero bytes. The euro sign is the single byte 80,
    // so the count is 2.
    QTest::newRow("record 2 leaves record 1 zero")
        << 2 << QStringLiteral("é€") << fromHex("0000000000000000000000000000 0200 e980 00000000000000000000");
    QTest::newRow("empty text") << 1 << QString() << fromHex("0000 0000 0000 0000 0000 00");
}

void TestRecordFile::textLayout()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    TempProgramFolder dir;
    // Must agree with the size of the expected bytes in each row: 14 for record 2, 11 for the
    // empty text, 10 otherwise.
    const int length = n == 2 ? 14 : (text.isEmpty() ? 11 : 10);
    QVERIFY(RecordFile::write(dir.file("f.rec"), length, n, text));
    QCOMPARE(dir.read("f.rec"), bytes);
    QCOMPARE(RecordFile::read(dir.file("f.rec"), length, n), text);
}

void TestRecordFile::variantLayout()
{
    TempProgramFolder dir;
    {
        RecordFile f(dir.file("v.rec"), 8);
        QVERIFY(f.writeVariant(1, QStringLiteral("Non")));
        QVERIFY(f.writeEmptyVariant(2));
    }
    // 0800 marks a text value, and count and text follow. The type and count take four bytes, so
    // an 8-byte record holds four characters. An empty variant is all zeros.
    QCOMPARE(dir.read("v.rec"), fromHex("0800 0300 4e6f6e 00  0000 0000 0000 0000"));
    RecordFile f(dir.file("v.rec"), 8);
    QCOMPARE(f.readVariant(1), QStringLiteral("Non"));
    QCOMPARE(f.readVariant(2), QString());
    // A text record read as a variant is not a text value.
    dir.write("t.rec", textRecord("Oui", 8));
    // The record starts with its count, 0300, which is not the text type 0800, so the result is
    // empty.
    QCOMPARE(RecordFile(dir.file("t.rec"), 8).readVariant(1), QString());
}

void TestRecordFile::pastTheEndAndMissing()
{
    TempProgramFolder dir;
    QCOMPARE(RecordFile::read(dir.file("absent.rec"), 10, 1), QString());
    QVERIFY(QFile::exists(dir.file("absent.rec"))); // readers of own files create it
    QCOMPARE(RecordFile::read(dir.file("other.rec"), 10, 3, RecordFile::Mode::ReadOnly), QString());
    QVERIFY(!QFile::exists(dir.file("other.rec")));
    dir.write("one.rec", textRecord("abc", 10));
    QCOMPARE(RecordFile::read(dir.file("one.rec"), 10, 2), QString());
    // Reading past the end must not lengthen the file.
    QCOMPARE(RecordFile(dir.file("one.rec"), 10).recordCount(), 1);
}

void TestRecordFile::cutAtRecord_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("kept");
    // With a length of 10, the count leaves room for 8 characters.
    QTest::newRow("L - 2 fits") << 8 << 8;
    QTest::newRow("L - 1 is cut") << 9 << 8;
    QTest::newRow("much longer") << 400 << 8;
}

void TestRecordFile::cutAtRecord()
{
    QFETCH(int, size);
    QFETCH(int, kept);
    TempProgramFolder dir;
    RecordFile f(dir.file("c.rec"), 10);
    QVERIFY(f.writeText(1, QString(size, QLatin1Char('x'))));
    // Written after the long text, then both are read, to show that neither record spills into the
    // other.
    QVERIFY(f.writeText(2, QStringLiteral("next")));
    QCOMPARE(f.readText(1), QString(kept, QLatin1Char('x')));
    QCOMPARE(f.readText(2), QStringLiteral("next"));
}

void TestRecordFile::unencodableRefused()
{
    TempProgramFolder dir;
    RecordFile f(dir.file("u.rec"), 10);
    QVERIFY(f.writeText(1, QStringLiteral("keep")));
    QVERIFY(!f.writeText(1, QStringLiteral("日本")));
    QVERIFY(!f.errorString().isEmpty());
    // The refusal comes before anything is written, so the earlier text survives.
    QCOMPARE(f.readText(1), QStringLiteral("keep"));
}

void TestRecordFile::malformed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // A count that promises more than the file holds gives the bytes present, but one larger than
    // the record itself gives an empty text.
    QTest::newRow("count larger than the bytes") << "count_too_large.rec" << 1 << "abc";
    QTest::newRow("count larger than the record") << "count_max.rec" << 1 << "";
    QTest::newRow("empty file") << "empty.rec" << 1 << "";
    QTest::newRow("complete record") << "truncated.rec" << 1 << "hello";
    QTest::newRow("truncated record") << "truncated.rec" << 2 << "ab";
    QTest::newRow("past a truncated record") << "truncated.rec" << 3 << "";
}

void TestRecordFile::malformed()
{
    QFETCH(QString, file);
    QFETCH(int, n);
    QFETCH(QString, expected);
    // Read-only, so that the shared sample files are never created or changed by a test.
    RecordFile f(QStringLiteral(ZK_TEST_DATA "/common/") + file, 10, RecordFile::Mode::ReadOnly);
    QCOMPARE(f.readText(n), expected);
}

void TestRecordFile::writeTextsInOneGo()
{
    TempProgramFolder dir;
    RecordFile f(dir.file("m.rec"), 6);
    QVERIFY(f.writeTexts(2, { QStringLiteral("a"), QStringLiteral("bc") }));
    // Writing starts at record 2, so record 1 is six zeros, and each text is padded to six bytes
    // on its own.
    QCOMPARE(dir.read("m.rec"), fromHex("000000000000 0100 61 000000 0200 6263 0000"));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_record_file.moc"

/*
 * Drives image loading end to end: each test builds picture bytes in memory or saves a generated
 * QImage, puts them in a shared temporary directory, then checks the result code or message, the
 * decoded size and sometimes a pixel. The metafiles are assembled field by field from
 * little-endian helpers, while the other formats come mostly from Qt's own writers. Failure paths
 * get as much attention as successes: unreadable content, missing files, pipes and pictures too
 * large to decode whole must each give their own outcome. Metafile expectations depend on whether
 * a converter is available at run time, so those tests branch on it.
 */
#include "ChargeurImages.h"
#include "ConvertisseurMetafichier.h"
#include "FichierSpecial.h"
#include "GardeTubes.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Low byte first whatever the host's byte order: 0x0300 becomes the bytes 00 03. Bits above the
// low sixteen are dropped.
QByteArray le16(int v)
{
    QByteArray b(2, 0);
    b[0] = char(v & 0xff);
    b[1] = char((v >> 8) & 0xff);
    return b;
}
// Built from two le16 halves, low half first, so 132 becomes 84 00 00 00. The 64-bit parameter
// accepts both int literals and container sizes without narrowing at the call.
QByteArray le32(qint64 v)
{
    return le16(int(v & 0xffff)) + le16(int((v >> 16) & 0xffff));
}

// A placeable Windows metafile with one rectangle.
QByteArray wmf()
{
    // These fields must total exactly 20 bytes, because the checksum below runs over that length.
    QByteArray entete
        = QByteArray::fromHex("d7cdc69a") + le16(0) + le16(0) + le16(0) + le16(100) + le16(100) + le16(1440) + le32(0);
    // The checksum is the XOR of the ten little-endian words before it. Here the two key words
    // give 0x5711, the two 100s cancel out, and 1440 (0x05A0) makes it 0x52B1. Changing a header
    // field needs no other edit, since the sum is recomputed.
    quint16 somme = 0;
    for (int i = 0; i < 20; i += 2)
        somme ^= quint16(quint8(entete.at(i)) | (quint8(entete.at(i + 1)) << 8));
    entete += le16(somme);
    QByteArray corps;
    corps += le32(5) + le16(0x020B) + le16(0) + le16(0); // window origin
    corps += le32(5) + le16(0x020C) + le16(100) + le16(100); // window extent
    // Record sizes count 16-bit words, including the size field itself: 2 for the size, 1 for the
    // function and 4 parameters make 7. The parameters run in reverse order: bottom, right, top,
    // left.
    corps += le32(7) + le16(0x041B) + le16(90) + le16(90) + le16(10) + le16(10);
    corps += le32(3) + le16(0); // end
    // The total is in words too: 9 for this header plus 40 / 2 for the records gives 29. It
    // follows the body automatically, but the 7, the longest record's size, must be changed by
    // hand if a longer record is added.
    const QByteArray meta = le16(1) + le16(9) + le16(0x0300) + le32(9 + corps.size() / 2) + le16(0) + le32(7) + le16(0);
    return entete + meta + corps;
}

// An enhanced metafile with one rectangle.
QByteArray emf()
{
    // The 132 and the 3 are the whole file's byte and record counts: 88 for this header, 24 for
    // the rectangle and 20 for the end record. Both are literals, so adding or resizing a record
    // means updating them here.
    QByteArray h = le32(1) + le32(88) + le32(0) + le32(0) + le32(99) + le32(99) + le32(0) + le32(0) + le32(2645)
        + le32(2645) + QByteArray(" EMF") + le32(0x10000) + le32(132) + le32(3) + le16(1) + le16(0) + le32(0) + le32(0)
        + le32(0) + le32(1024) + le32(768) + le32(320) + le32(240);
    QByteArray r = le32(43) + le32(24) + le32(10) + le32(10) + le32(90) + le32(90);
    // The end record closes by repeating its own size, hence the second 20.
    QByteArray fin = le32(14) + le32(20) + le32(0) + le32(16) + le32(20);
    return h + r + fin;
}
} // namespace

// QtTest runs the private slots in declaration order and calls a slot named with the suffix _data
// first to fill the rows for its namesake, so the two names must stay paired. Helpers stay outside
// the slots section.
class TestImages : public QObject
{
    Q_OBJECT

private:
    // One directory serves all the tests and is deleted with the object. Files stay in it between
    // tests, and some names are reused, such as Temporaire.img, so a test must write its own
    // content before reading.
    QTemporaryDir m_dir;

    // Returns the full path, or an empty string if opening or writing fails, which then makes a
    // load expected to succeed fail. The QFile is destroyed on return, so its buffer is flushed
    // before the caller opens the path.
    QString ecrire(const QString &nom, const QByteArray &octets)
    {
        QFile f(m_dir.filePath(nom));
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            return QString();
        return f.fileName();
    }
    // 100000 x 100000 pixels declared in 69 bytes.
    static QByteArray pngEnorme()
    {
        return QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a0080200000027309c9f"
                                   "0000000b49444154789c63604005000010000139bd8f650000000049454e44ae426082");
    }
    // Gives an empty array when the format can't be written, for example because its Qt plugin is
    // absent. formats() checks for that first, so a missing encoder isn't mistaken for a loading
    // failure.
    static QByteArray encoder(const char *format)
    {
        QImage img(12, 8, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        QByteArray octets;
        QBuffer b(&octets);
        b.open(QIODevice::WriteOnly);
        QImageWriter w(&b, format);
        return w.write(img) ? octets : QByteArray();
    }

private slots:
    void formats_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QSize>("taille");
        // The suffixes lie on purpose: the content decides.
        QTest::newRow("bmp as face") << "Content.ima" << encoder("bmp") << QSize(12, 8);
        QTest::newRow("png as pasted") << "Temporaire.img" << encoder("png") << QSize(12, 8);
        QTest::newRow("jpeg") << "photo.iim" << encoder("jpg") << QSize(12, 8);
        QTest::newRow("ico") << "icone.ico" << encoder("ico") << QSize(12, 8);
        QTest::newRow("gif") << "anim.gif"
                             << QByteArray::fromHex("474946383961010001008000"
                                                    "00ff0000000000"
                                                    "2c00000000010001000002024401003b")
                             << QSize(1, 1);
    }
    void formats()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, octets);
        QVERIFY(!octets.isEmpty());
        QImage image;
        QString erreur;
        QVERIFY2(ChargeurImages::charger(ecrire(nom, octets), image, &erreur), qPrintable(erreur));
        QTEST(image.size(), "taille");
    }

    void metafichiers_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("emf");
        QTest::newRow("wmf") << wmf() << false;
        QTest::newRow("emf") << emf() << true;
    }
    void metafichiers()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, emf);
        // Only the first 64 bytes are passed, less than either sample's full length (80 and 132
        // bytes), so recognition has to work from the start of a file alone. The EMF signature
        // sits at offset 40, inside that range.
        QVERIFY(ConvertisseurMetafichier::estMetafichier(octets.left(64)));
        QCOMPARE(ConvertisseurMetafichier::estEmf(octets.left(64)), emf);
        QImage image;
        QString erreur;
        const bool ok = ChargeurImages::charger(
            ecrire(emf ? QStringLiteral("dessin.emf") : QStringLiteral("dessin.wmf"), octets), image, &erreur);
        // Without a converter the load must still fail cleanly, with the ordinary format message,
        // before the row is given up. Availability is asked per kind, as the WMF and EMF answers
        // may differ.
        if (!ConvertisseurMetafichier::disponible(emf)) {
            QVERIFY(!ok);
            QCOMPARE(erreur, QStringLiteral("Format d'image incorrect"));
            ZK_SKIP_UNLESS_POSSIBLE("no metafile converter installed: reported unreadable");
        }
        QVERIFY2(ok, qPrintable(erreur));
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 0 && image.height() > 0);
    }

    // Decoded no larger than asked, the natural size reported; never enlarged.
    void reduite_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("voulue");
        QTest::addColumn<QSize>("obtenue");
        QTest::newRow("jpeg reduced") << "jpg" << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("png reduced") << "png" << QSize(150, 100) << QSize(150, 100);
        QTest::newRow("larger kept") << "jpg" << QSize(1800, 1200) << QSize(1200, 800);
        // A default QSize is invalid, and here it stands for no size limit, so the picture keeps
        // its 1200 x 800.
        QTest::newRow("empty kept") << "png" << QSize() << QSize(1200, 800);
    }
    void reduite()
    {
        QFETCH(QString, format);
        QFETCH(QSize, voulue);
        QImage grande(1200, 800, QImage::Format_RGB32);
        grande.fill(QColor(20, 90, 200));
        const QString chemin = m_dir.filePath(QStringLiteral("grande.") + format);
        QVERIFY(grande.save(chemin));
        QImage image;
        QSize naturelle;
        QSize demandee;
        QVERIFY(ChargeurImages::chargerReduite(
            chemin,
            [&](const QSize &n) {
                // Records what the loader passes in, so the test can check that the callback
                // receives the natural size and not an already reduced one.
                demandee = n;
                return voulue;
            },
            image, &naturelle));
        QCOMPARE(demandee, QSize(1200, 800));
        QCOMPARE(naturelle, QSize(1200, 800));
        QTEST(image.size(), "obtenue");
        // A threshold rather than equality, because the JPEG rows are lossy; the source's blue is
        // 200.
        QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)).blue() > 150, true);
    }

    void reduiteTournee()
    {
        // A camera picture stored lying, with its orientation: sizes are upright.
        QImage couchee(1200, 800, QImage::Format_RGB32);
        couchee.fill(Qt::darkYellow);
        const QString chemin = m_dir.filePath(QStringLiteral("tournee.jpg"));
        QImageWriter w(chemin, "jpeg");
        w.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(w.write(couchee));
        QImage image;
        QSize naturelle;
        // The callback must see the upright size: 800 x 1200 divided by 4 gives 200 x 300. Working
        // from the stored size without turning it would give 300 x 200 instead.
        QVERIFY(ChargeurImages::chargerReduite(
            chemin, [](const QSize &n) { return n / 4; }, image, &naturelle));
        QCOMPARE(naturelle, QSize(800, 1200));
        QCOMPARE(image.size(), QSize(200, 300));
    }

    // A camera's photo too large to decode whole: a preview and a slot get it
    // decoded at a reduced scale; only the full picture is refused.
    void tresGrandePhoto()
    {
        QImage orange(12000, 9000, QImage::Format_Indexed8); // a colour JPEG, 100 MB to write it
        orange.setColorTable({ qRgb(230, 120, 20) });
        orange.fill(0);
        const QString chemin = m_dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(orange.save(chemin, "JPG", 50));
        // Frees the 108 million one-byte pixels before the decoding calls need memory of their
        // own.
        orange = QImage();
        const auto couleur = [](const QImage &i) { return QColor(i.pixel(i.width() / 2, i.height() / 2)); };

        QImage image;
        QSize naturelle;
        QString erreur;
        // At four bytes per pixel the full picture would take 12000 x 9000 x 4 = 432 MB, and it
        // must be refused with the memory message, not the format one.
        QVERIFY(!ChargeurImages::charger(chemin, image, &erreur));
        QCOMPARE(erreur, QStringLiteral("Mémoire insuffisante"));

        QVERIFY2(
            ChargeurImages::chargerApercu(chemin, QSize(400, 300), image, &naturelle, &erreur), qPrintable(erreur));
        QCOMPARE(naturelle, QSize(12000, 9000));
        QCOMPARE(image.size(), QSize(400, 300));
        // The tolerance of 12 absorbs JPEG loss at quality 50; the colour check shows that real
        // pixels were decoded, not just a buffer of the right size.
        QVERIFY(qAbs(couleur(image).red() - 230) < 12);

        QCOMPARE(ChargeurImages::chargerAffichable(chemin, image, &naturelle), ChargeurImages::Echec::Aucun);
        QCOMPARE(naturelle, QSize(12000, 9000));
        // Half in each direction, which brings the 432 MB down to 108 MB at four bytes per pixel.
        QCOMPARE(image.size(), QSize(6000, 4500));
        QVERIFY(qAbs(couleur(image).green() - 120) < 12);

        // A picture that fits is shown at its own size; one that no decoder
        // can reduce is too large, not badly formed.
        QCOMPARE(ChargeurImages::chargerAffichable(ecrire(QStringLiteral("petite.bmp"), encoder("bmp")), image),
            ChargeurImages::Echec::Aucun);
        QCOMPARE(image.size(), QSize(12, 8));
        QCOMPARE(ChargeurImages::chargerAffichable(ecrire(QStringLiteral("enorme.png"), pngEnorme()), image),
            ChargeurImages::Echec::TropGrande);
        QCOMPARE(ChargeurImages::chargerAffichable(ecrire(QStringLiteral("faux.jpg"), "pas une image"), image),
            ChargeurImages::Echec::Format);
        QCOMPARE(ChargeurImages::chargerAffichable(m_dir.filePath(QStringLiteral("absente.jpg")), image),
            ChargeurImages::Echec::Introuvable);
        // The small bitmap had left a 12 x 8 picture here, so a null image shows that the failed
        // loads cleared it.
        QVERIFY(image.isNull());
        // A pipe under a picture's name is no picture, and is never waited on.
        const QString tube = m_dir.filePath(QStringLiteral("tube.jpg"));
        QCOMPARE(FichierSpecial::creer(tube, FichierSpecial::Tube), QString());
        // Must be created before the load, as it is asked afterwards whether it expired. It lives
        // to the end of the test, covering the later loads too.
        const GardeTubes garde({ m_dir.path() });
        QCOMPARE(ChargeurImages::chargerAffichable(tube, image), ChargeurImages::Echec::Introuvable);
        QVERIFY(!garde.expiree());

        // For a place on paper: at most the place's pixels, and never more
        // than the limit lets the decoder take, so what a slot shows prints.
        QCOMPARE(
            ChargeurImages::chargerAuPlus(chemin, QSize(3223, 2420), image, &naturelle), ChargeurImages::Echec::Aucun);
        QCOMPARE(naturelle, QSize(12000, 9000));
        // The width is the tighter bound: 3223 x 9000 / 12000 = 2417.25, so the height becomes
        // 2417 and the place's 2420 isn't filled.
        QCOMPARE(image.size(), QSize(3223, 2417));
        QVERIFY(qAbs(couleur(image).red() - 230) < 12);
        // All three places ask for more than can be decoded, so the limit decides. For instance
        // 9000 x 9000 would fit a 9000 x 6750 picture, yet the result is still 6000 x 4500. The
        // invalid size sets no bound.
        for (const QSize &place : { QSize(12000, 9000), QSize(9000, 9000), QSize() }) {
            QCOMPARE(ChargeurImages::chargerAuPlus(chemin, place, image), ChargeurImages::Echec::Aucun);
            QCOMPARE(image.size(), QSize(6000, 4500));
        }
        QCOMPARE(ChargeurImages::chargerAuPlus(
                     ecrire(QStringLiteral("petite.bmp"), encoder("bmp")), QSize(100, 100), image, &naturelle),
            ChargeurImages::Echec::Aucun);
        QCOMPARE(image.size(), QSize(12, 8));
        QCOMPARE(
            ChargeurImages::chargerAuPlus(ecrire(QStringLiteral("enorme.png"), pngEnorme()), QSize(100, 100), image),
            ChargeurImages::Echec::TropGrande);
        QCOMPARE(ChargeurImages::chargerAuPlus(m_dir.filePath(QStringLiteral("absente.jpg")), QSize(9, 9), image),
            ChargeurImages::Echec::Introuvable);
    }

    // A picture kept as it was read: one read, decoded from those bytes.
    void octetsLusUneFois()
    {
        const QByteArray png = encoder("png");
        const QString chemin = ecrire(QStringLiteral("photo.img"), png);
        QByteArray octets;
        QCOMPARE(ChargeurImages::lireOctets(chemin, octets), ChargeurImages::Echec::Aucun);
        QCOMPARE(octets, png);
        // With the file gone, the decoding below can only use the bytes already read.
        QVERIFY(QFile::remove(chemin));
        QImage image;
        QSize naturelle;
        QCOMPARE(ChargeurImages::chargerAffichable(octets, image, &naturelle), ChargeurImages::Echec::Aucun);
        QCOMPARE(naturelle, QSize(12, 8));
        // Exact equality is possible here because PNG is lossless.
        QCOMPARE(image.pixelColor(3, 3), QColor(200, 30, 30));
        QCOMPARE(ChargeurImages::chargerAffichable(QByteArray("pas une image"), image), ChargeurImages::Echec::Format);
        // Empty bytes are a format error, not a missing file, since this overload has no path to
        // look up.
        QCOMPARE(ChargeurImages::chargerAffichable(QByteArray(), image), ChargeurImages::Echec::Format);
        QCOMPARE(ChargeurImages::chargerAffichable(pngEnorme(), image), ChargeurImages::Echec::TropGrande);

        // Only a regular file is read, and a pipe is never waited on.
        const QString tube = m_dir.filePath(QStringLiteral("tube.img"));
        QCOMPARE(FichierSpecial::creer(tube, FichierSpecial::Tube), QString());
        const GardeTubes garde({ m_dir.path() });
        // Filled beforehand so that the emptiness check proves a failed read clears the caller's
        // array instead of leaving old content.
        octets = "reste";
        QCOMPARE(ChargeurImages::lireOctets(tube, octets), ChargeurImages::Echec::Introuvable);
        QVERIFY(!garde.expiree());
        QVERIFY(octets.isEmpty());
        QCOMPARE(ChargeurImages::lireOctets(m_dir.path(), octets), ChargeurImages::Echec::Introuvable);
        QCOMPARE(ChargeurImages::lireOctets(m_dir.filePath(QStringLiteral("absente.png")), octets),
            ChargeurImages::Echec::Introuvable);

        // A metafile's bytes go to the converter as a file of their own.
        if (ConvertisseurMetafichier::disponible(false)) {
            QCOMPARE(ChargeurImages::chargerAffichable(wmf(), image), ChargeurImages::Echec::Aucun);
            QVERIFY(!image.isNull());
        } else {
            QCOMPARE(ChargeurImages::chargerAffichable(wmf(), image), ChargeurImages::Echec::Format);
        }
    }

    void illisibles_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("text named bmp") << "faux.bmp" << QByteArray("Ceci n'est pas une image.\r\n")
                                        << "Format d'image incorrect";
        QTest::newRow("empty") << "vide.jpg" << QByteArray() << "Format d'image incorrect";
        // Forty bytes keep the 8-byte signature and the 25-byte header chunk, so the dimensions
        // can be read but the pixels can't.
        QTest::newRow("truncated png") << "coupe.png" << encoder("png").left(40) << "Format d'image incorrect";
        QTest::newRow("broken metafile") << "casse.wmf" << QByteArray::fromHex("d7cdc69a0000")
                                         << "Format d'image incorrect";
        // The headers are complete, 14 + 40 = 54 bytes, but announce 100000 x 100000 pixels at 24
        // bits, about 30 GB, with no pixel data after them. Unlike the huge PNG, this is expected
        // to be reported as a format error.
        QTest::newRow("bmp header only") << "enorme.bmp"
                                         << QByteArray("BM") + le32(54) + le32(0) + le32(54) + le32(40) + le32(100000)
                + le32(100000) + le16(1) + le16(24) + le32(0) + le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0)
                                         << "Format d'image incorrect";
        // Refused before any allocation.
        QTest::newRow("huge png") << "enorme.ima" << pngEnorme() << "Mémoire insuffisante";
    }
    void illisibles()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, octets);
        // Starts as a valid picture, so the null check below shows that failure resets the output.
        QImage image(4, 4, QImage::Format_RGB32);
        QString erreur;
        QElapsedTimer t;
        t.start();
        QVERIFY(!ChargeurImages::charger(ecrire(nom, octets), image, &erreur));
        QVERIFY(image.isNull());
        QTEST(erreur, "erreur");
        // Bounds the time as well as the result: a loader that tried to fill the announced
        // dimensions would be likely to overrun it.
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(!ChargeurImages::charger(m_dir.filePath(QStringLiteral("absent.bmp")), image, &erreur));
        QCOMPARE(erreur, QStringLiteral("Fichier introuvable"));
    }

    void bitmapWindows()
    {
        QImage img(7, 5, QImage::Format_ARGB32);
        // Fully transparent but blue underneath: dropping the alpha channel without blending would
        // give blue at (0, 0), not the white expected below.
        img.fill(QColor(0, 0, 255, 0));
        img.setPixelColor(3, 2, QColor(10, 200, 30));
        const QString chemin = m_dir.filePath(QStringLiteral("Temporaire.img"));
        QVERIFY(ChargeurImages::enregistrerBmp(img, chemin));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(2), QByteArray("BM"));
        f.close();
        QImage relu;
        QVERIFY(ChargeurImages::charger(chemin, relu));
        QCOMPARE(relu.size(), img.size());
        QCOMPARE(relu.pixelColor(3, 2), QColor(10, 200, 30));
        QCOMPARE(relu.pixelColor(0, 0), QColor(Qt::white)); // transparency flattened on white
        // Saving must report failure for a null image, and also for a path whose parent directory
        // doesn't exist.
        QVERIFY(!ChargeurImages::enregistrerBmp(QImage(), chemin));
        QVERIFY(!ChargeurImages::enregistrerBmp(img, m_dir.filePath(QStringLiteral("nulle/part.bmp"))));
    }
};

// Runs with a QCoreApplication only, so no display is needed; QImage works without a GUI
// application. The moc include after it is required because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestImages)
#include "test_images.moc"

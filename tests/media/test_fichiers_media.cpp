/*
 * Checks the pictures, sounds and font of the program folder against fixed limits, then runs both
 * generators to see that they give those same files again. sons() and imagesNommees() are the
 * shared lists: the per-file tests take their rows from them and the reproducibility test goes
 * through both, so a new entry gets all these checks at once. Sounds are decoded by lireWav(),
 * which reports a refusal in the erreur field instead of failing the test itself.
 */
#include "TableSons.h"
#include "TableVisages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace
{

QString programme(const QString &nom)
{
    return QStringLiteral(ZK_PROGRAM_DIR) + u'/' + nom;
}

struct Wav {
    QString erreur;
    int format = 0, canaux = 0, frequence = 0, bits = 0;
    double secondes = 0;
    int crete = 0; // peak distance from silence, 0..127 for 8 bits
};

// Reads a RIFF/WAVE file the way a player does: chunks, format, samples.
Wav lireWav(const QByteArray &b)
{
    Wav w;
    // The comma operator sets the error and then returns the whole structure, here and in the
    // refusals below.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE")
        return w.erreur = QStringLiteral("not RIFF/WAVE"), w;
    // The RIFF size leaves out its own eight-byte header: a file of 1044 bytes must announce 1036.
    if (qFromLittleEndian<quint32>(b.constData() + 4) + 8 != quint32(b.size()))
        return w.erreur = QStringLiteral("RIFF size differs from the file size"), w;
    qsizetype pos = 12;
    QByteArray donnees;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 taille = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        // Checked before the chunk is read, so the fixed offsets of the format fields stay inside
        // the buffer.
        if (pos + 8 + qsizetype(taille) > b.size())
            return w.erreur = QStringLiteral("chunk runs past the end"), w;
        if (id == "fmt " && taille >= 16) {
            const char *f = b.constData() + pos + 8;
            w.format = qFromLittleEndian<quint16>(f);
            w.canaux = qFromLittleEndian<quint16>(f + 2);
            w.frequence = int(qFromLittleEndian<quint32>(f + 4));
            w.bits = qFromLittleEndian<quint16>(f + 14);
        } else if (id == "data") {
            donnees = b.mid(pos + 8, taille);
        }
        // Chunks start on even offsets, so an odd one has a padding byte: 5 bytes of data move pos
        // by 8 + 5 + 1 = 14.
        pos += 8 + taille + (taille & 1);
    }
    // A file without a format chunk still has format 0 and stops here. Past this line the
    // frequency is not zero and a sample takes one or two bytes, which the divisions below rely
    // on.
    if (w.format != 1 || w.canaux != 1 || w.frequence < 8000 || (w.bits != 8 && w.bits != 16))
        return w.erreur = QStringLiteral("not mono PCM"), w;
    const int octets = w.bits / 8;
    // Counts whole samples first: 22050 bytes of 16-bit sound at 22050 Hz are 11025 samples, so
    // 0.5 second.
    w.secondes = double(donnees.size() / octets) / w.frequence;
    for (qsizetype i = 0; i + octets <= donnees.size(); i += octets) {
        // Unsigned 8-bit samples have their silence at 128, signed 16-bit ones at 0. Both come to
        // the same scale: a byte of 192 and a 16-bit value of 16384 each give 64.
        const int v
            = octets == 1 ? int(quint8(donnees[i])) - 128 : qFromLittleEndian<qint16>(donnees.constData() + i) / 256;
        w.crete = qMax(w.crete, qAbs(v));
    }
    return w;
}

QStringList sons()
{
    QStringList l;
    // The table is read from position 2, so no file is expected for position 1.
    for (int r = 2; r <= TableSons::Nombre; ++r)
        l << TableSons::fichier(r);
    return l << QStringLiteral("Rapide.wav") << QStringLiteral("Beep2.son");
}

struct Image {
    // Null for a face, whose name then comes from TableVisages.
    const char *nom;
    QByteArray format;
    QSize taille;
    qint64 octetsMax;
};

QList<Image> imagesNommees()
{
    QList<Image> l;
    // The faces must stay first in the list, because nomImage() turns an index into a table
    // position.
    for (int r = 1; r <= TableVisages::Nombre; ++r)
        l.append({ nullptr, "png", QSize(440, 420), 100 * 1024 });
    for (const char *d : { "decor_champ.jpg", "decor_foret.jpg", "decor_neige.jpg", "decor_sousbois.jpg",
             "decor_fleurs.jpg", "decor_montagne.jpg", "decor_prairie.jpg", "decor_planetes.jpg",
             "decor_fleurorange.jpg", "decor_abstrait.jpg" })
        l.append({ d, "jpeg", QSize(493, 842), 120 * 1024 });
    l.append({ "note_musique.bmp", "bmp", QSize(440, 420), 200 * 1024 });
    l.append({ "ImpressionAlu.bmp", "bmp", QSize(400, 300), 150 * 1024 });
    l.append({ "ImprimeUnePhotoAlu.bmp", "bmp", QSize(290, 420), 150 * 1024 });
    return l;
}

QString nomImage(const QList<Image> &l, int i)
{
    // Index 0 is face 1. An unnamed entry placed after the named ones would ask for the wrong
    // face.
    return l[i].nom ? QString::fromUtf8(l[i].nom) : TableVisages::fichier(i + 1);
}

QByteArray empreintes(const QString &dossier, const QStringList &noms)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &n : noms) {
        QFile f(dossier + u'/' + n);
        // The text returned for an unreadable file can never equal a hexadecimal digest, so a file
        // present on one side only counts as a difference.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("missing ") + n.toUtf8();
        h.addData(n.toUtf8());
        h.addData(f.readAll());
    }
    return h.result().toHex();
}

} // namespace

class TestFichiersMedia : public QObject
{
    Q_OBJECT

private slots:
    void imagesSeChargentALaBonneTaille_data()
    {
        QTest::addColumn<int>("index");
        const QList<Image> l = imagesNommees();
        for (int i = 0; i < l.size(); ++i)
            QTest::newRow(nomImage(l, i).toUtf8().constData()) << i;
    }
    void imagesSeChargentALaBonneTaille()
    {
        QFETCH(int, index);
        const QList<Image> l = imagesNommees();
        const Image &attendu = l[index];
        const QString chemin = programme(nomImage(l, index));
        QVERIFY2(QFileInfo::exists(chemin), qPrintable(chemin));
        QVERIFY(QFileInfo(chemin).size() <= attendu.octetsMax);
        // ".ima" faces are recognised by their content, as the program loads them.
        QImageReader r(chemin);
        r.setDecideFormatFromContent(true);
        QCOMPARE(r.format(), attendu.format);
        const QImage img = r.read();
        QVERIFY2(!img.isNull(), qPrintable(r.errorString()));
        QCOMPARE(img.size(), attendu.taille);
    }

    void visagesDistinctsEtOpaquesAuCentre()
    {
        QSet<QByteArray> vus;
        for (int r = 1; r <= TableVisages::Nombre; ++r) {
            QImageReader lecteur(programme(TableVisages::fichier(r)));
            lecteur.setDecideFormatFromContent(true);
            // One common format makes the bytes comparable, and four bytes per pixel leave no
            // padding at the end of the rows.
            const QImage img = lecteur.read().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(qAlpha(img.pixel(220, 215)), 255);
            // This constructor copies the pixels, so the set stays valid after img is gone.
            vus.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
        }
        // The set drops duplicates: two identical faces leave it one short.
        QCOMPARE(vus.size(), TableVisages::Nombre);
    }

    void sonsSeDecodent_data()
    {
        QTest::addColumn<QString>("nom");
        for (const QString &s : sons())
            QTest::newRow(s.toUtf8().constData()) << s;
    }
    void sonsSeDecodent()
    {
        QFETCH(QString, nom);
        QFile f(programme(nom));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QVERIFY(f.size() <= 100 * 1024);
        const Wav w = lireWav(f.readAll());
        QVERIFY2(w.erreur.isEmpty(), qPrintable(w.erreur));
        QVERIFY2(w.secondes >= 0.1 && w.secondes <= 6.0, qPrintable(QString::number(w.secondes)));
        // The peak must reach nearly half of the 8-bit range, whatever the sample size of the
        // file.
        QVERIFY2(w.crete >= 60, "clip too quiet to be heard");
    }

    void tailleTotaleRaisonnable()
    {
        qint64 sonsOctets = 0, tout = 0;
        // QFileInfo gives size 0 for an absent file, so absence is caught by sonsSeDecodent(), not
        // by this sum.
        for (const QString &s : sons())
            sonsOctets += QFileInfo(programme(s)).size();
        // Reads the folder itself rather than the two lists, so a media file that no list names
        // still weighs in the total.
        const QDir d(QStringLiteral(ZK_PROGRAM_DIR));
        for (const QFileInfo &fi :
            d.entryInfoList({ QStringLiteral("*.ima"), QStringLiteral("*.wav"), QStringLiteral("*.son"),
                                QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.ttf") },
                QDir::Files))
            tout += fi.size();
        qInfo("sounds %lld bytes, all media %lld bytes", sonsOctets, tout);
        QVERIFY(sonsOctets < 1024 * 1024);
        QVERIFY(tout < 3 * 1024 * 1024);
    }

    void policeDosisLight()
    {
        const int id = QFontDatabase::addApplicationFont(programme(QStringLiteral("dosis.light.ttf")));
        QVERIFY(id >= 0);
        const QStringList familles = QFontDatabase::applicationFontFamilies(id);
        QVERIFY2(!familles.isEmpty() && familles.first().startsWith(QLatin1String("Dosis")),
            qPrintable(familles.join(u',')));
        QFontDatabase::removeApplicationFont(id);
    }

    // The same sources must give the same files: a rebuild never churns the media.
    void generationReproductible()
    {
        QTemporaryDir a, b;
        for (const QTemporaryDir *d : { &a, &b }) {
            QProcess images;
            images.start(QStringLiteral(ZK_MEDIA_GENERATEUR), { QStringLiteral("--dossier"), d->path() });
            // False when the program did not start or ran over a minute, so the exit code is read
            // only after a real end.
            QVERIFY(images.waitForFinished(60000));
            QCOMPARE(images.exitCode(), 0);
            QProcess sons_;
            sons_.start(
                QStringLiteral(ZK_MEDIA_SONS), { d->path(), QStringLiteral(ZK_ESPEAK), QStringLiteral(ZK_SOX) });
            QVERIFY(sons_.waitForFinished(60000));
            QCOMPARE(sons_.exitCode(), 0);
        }
        QStringList noms = sons();
        const QList<Image> l = imagesNommees();
        for (int i = 0; i < l.size(); ++i)
            noms << nomImage(l, i);
        // One name per call, so that a failure tells which file differs.
        for (const QString &n : noms) {
            QVERIFY2(empreintes(a.path(), { n }) == empreintes(b.path(), { n }),
                qPrintable(n + QStringLiteral(" differs between two runs")));
            // Ties the program folder to the generators: a file edited by hand, or not rebuilt
            // after a change of its source, fails here.
            QVERIFY2(empreintes(a.path(), { n }) == empreintes(QStringLiteral(ZK_PROGRAM_DIR), { n }),
                qPrintable(n + QStringLiteral(" differs from the program folder's")));
        }
    }
};

QTEST_MAIN(TestFichiersMedia)
#include "test_fichiers_media.moc"

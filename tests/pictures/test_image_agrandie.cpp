/*
 * Drives the picture viewer the way its callers do: demander() writes the picture list and the
 * request records, and an ImageAgrandie built afterwards reads them. A single picture is loaded or
 * refused by the time the constructor returns, whereas a slideshow starts once the window is shown
 * and decodes in the background, so its tests wait with the QTRY macros. Child widgets are looked
 * up by object name and receive clicks directly. The screen size and the beep are replaced around
 * each test, which keeps the expected pixel positions fixed.
 */
#include "Bip.h"
#include "DialoguesImages.h"
#include "Ecran.h"
#include "ImageAgrandie.h"
#include "ImagesBoutons.h"
#include "Lecteurs.h"
#include "ListeImages.h"
#include "RecordFile.h"
#include "TestSupport.h"
#include "ToileImage.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

namespace
{

// 1920 x 1080 pixels.
const QSize EcranHd(28800, 16200);

// Returns the name it was given, so a test can create the file and list it in a single expression.
QString ecrirePng(const TempProgramFolder &dir, const QString &nom, const QSize &taille, const QColor &couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    // The format is named outright because some tests save a picture under .wav or .img, from
    // which Qt could not derive it.
    image.save(dir.file(nom), "PNG");
    return nom;
}

// What the callers write: the list, then records 1 to 5 of the request.
void demander(const TempProgramFolder &dir, const QStringList &liste, const QString &chemin, const QString &taille,
    const QString &unique, const QString &boucle = QString())
{
    // Has to run before the viewer is built, since the constructor acts on the request. A second
    // call replaces the list and all five records.
    ListeImages::remplacer(liste);
    const QString f = dir.file(QStringLiteral("ImageAgrandie.tmp"));
    // Either the path of a picture or the word Visio, which asks for a slideshow over the list.
    RecordFile::write(f, 300, 1, chemin);
    // For a picture this is the mode: Max, Doc or Fenetre. For a slideshow it is the delay in
    // seconds.
    RecordFile::write(f, 300, 2, taille);
    RecordFile::write(f, 300, 3, QStringLiteral("x"));
    // "0" asks for the toolbar with the previous and next buttons, "1" for the short one; the
    // slideshow tests leave it empty.
    RecordFile::write(f, 300, 4, unique);
    RecordFile::write(f, 300, 5, boucle);
}

// Searches the whole child tree by object name and type, and gives null when nothing matches. The
// names used here must therefore stay the same as those set in the viewer.
template <typename T> T *enfant(const QWidget &v, const char *nom)
{
    return v.findChild<T *>(QLatin1String(nom));
}

// For checks on position, size or visibility, where the concrete class of the child does not
// matter.
QWidget *zone(const QWidget &v, const char *nom)
{
    return v.findChild<QWidget *>(QLatin1String(nom));
}

// The pointer moving over a widget.
void bouger(QWidget *w)
{
    QMouseEvent e(
        QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Delivered synchronously, so a tool tip set by the move handler can be read on the next line.
    QApplication::sendEvent(w, &e);
}

QRgb pixel(QWidget &v, const QPoint &p)
{
    // grab() renders the widget together with its children, and the point is in the widget's own
    // pixels as long as the device pixel ratio is 1.
    return v.grab().toImage().pixel(p);
}

} // namespace

class TestImageAgrandie : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so the beep count starts from zero every
    // time.
    void init()
    {
        Ecran::remplacer(EcranHd);
        Bip::remplacer(true);
        Bip::remettreAZero();
    }
    // Runs even when a check has failed and left its function early, so the replaced screen and
    // beep do not reach the next test.
    void cleanup()
    {
        Ecran::remplacer(QSize());
        Bip::remplacer(false);
    }

    void maxPictures();
    void listToolbar();
    void docMode();
    void windowMode();
    void exits();
    void badInput_data();
    void badInput();
    void slideshow();
    void slideshowLoopAndStop();
    void slideshowDelays();
    void callerShowsViewer();
};

void TestImageAgrandie::maxPictures()
{
    TempProgramFolder dir;
    ecrirePng(dir, QStringLiteral("petite.png"), QSize(800, 600), Qt::red);
    ecrirePng(dir, QStringLiteral("haute.png"), QSize(1000, 2160), Qt::blue);
    {
        demander(dir, { QStringLiteral("petite.png") }, QStringLiteral("petite.png"), QStringLiteral("Max"),
            QStringLiteral("1"));
        ImageAgrandie v;
        v.show();
        QVERIFY(!v.fermee());
        // 28800 x 16200 twips at 15 twips a pixel.
        QCOMPARE(v.geometry(), QRect(0, 0, 1920, 1080));
        // Natural size in the middle of the black screen.
        QCOMPARE(zone(v, "Picture2")->geometry(), QRect(560, 240, 800, 600));
        QCOMPARE(pixel(v, QPoint(960, 540)), QColor(Qt::red).rgb());
        // A point below and to the left of the centred picture, which spans x 560 to 1360 and y
        // 240 to 840.
        QCOMPARE(pixel(v, QPoint(100, 1000)), QColor(Qt::black).rgb());
        // The short toolbar at the top right corner: Doc switch and close.
        auto *barre = zone(v, "PictureDefil");
        QVERIFY(barre->isVisible());
        QCOMPARE(barre->geometry(), QRect(1920 - 69, 0, 69, 35));
        QVERIFY(!zone(v, "ImaMoins")->isVisible());
        QVERIFY(!zone(v, "ImaPlus")->isVisible());
        QCOMPARE(zone(v, "Label1")->pos(), QPoint(11, 7));
        QCOMPARE(zone(v, "ImaFerme")->pos(), QPoint(40, 7));
        QVERIFY(!zone(v, "PictureVisio")->isVisible());
        QCOMPARE(v.indexImage(), 1);
        // Look 6, written when the look file is empty: the grey pictures.
        QCOMPARE(enfant<QLabel>(v, "PictureDefil")->pixmap().toImage(),
            ImagesBoutons::image(QStringLiteral("BarreImageCourte")).toImage());
        saveGrab(&v, QStringLiteral("viewer-max"));

        // The request: 1 and 4 kept, 2, 3 and 5 emptied; the filtered list stays.
        const QString f = dir.file(QStringLiteral("ImageAgrandie.tmp"));
        QCOMPARE(RecordFile::read(f, 300, 1), QStringLiteral("petite.png"));
        QCOMPARE(RecordFile::read(f, 300, 4), QStringLiteral("1"));
        for (int n : { 2, 3, 5 })
            QCOMPARE(RecordFile::read(f, 300, n), QString());
        // Closing must not delete the list files: the caller's own list and the filtered one are
        // both looked for afterwards.
        v.reject();
        QVERIFY(QFile::exists(dir.file(QStringLiteral("Fichier images épuré.tmp"))));
        QVERIFY(QFile::exists(dir.file(QStringLiteral("Fichier images.tmp"))));
    }
    {
        // Higher than the screen: fitted, against the top left corner.
        demander(dir, { QStringLiteral("haute.png") }, QStringLiteral("haute.png"), QStringLiteral("Max"),
            QStringLiteral("1"));
        ImageAgrandie v;
        v.show();
        // The height decides: 1080 / 2160 is one half, so the width of 1000 becomes 500.
        QCOMPARE(zone(v, "Picture2")->geometry(), QRect(0, 0, 500, 1080));
        QCOMPARE(pixel(v, QPoint(5, 5)), QColor(Qt::blue).rgb());
        QCOMPARE(pixel(v, QPoint(1000, 540)), QColor(Qt::black).rgb());
        QVERIFY(!v.cadrage().naturelle);
        // Decoded no larger than it is drawn.
        QCOMPARE(enfant<ToileImage>(v, "Picture2")->image().size(), QSize(500, 1080));
    }
    {
        // Another look keeps the designed pictures.
        dir.write(QStringLiteral("SkinFenêtres.tmp"), textRecord("1", 10));
        demander(dir, { QStringLiteral("haute.png") }, QStringLiteral("haute.png"), QStringLiteral("Max"),
            QStringLiteral("1"));
        ImageAgrandie v;
        // Only the difference is checked: with look 1 in the file, the toolbar must not carry the
        // grey picture that look 6 brings.
        QVERIFY(enfant<QLabel>(v, "PictureDefil")->pixmap().toImage()
            != ImagesBoutons::image(QStringLiteral("BarreImageCourte")).toImage());
    }
}

void TestImageAgrandie::listToolbar()
{
    TempProgramFolder dir;
    // The sound in second place is dropped by the filter, so the viewer counts a, b and c as 1, 2
    // and 3.
    const QStringList liste { ecrirePng(dir, QStringLiteral("a.png"), QSize(50, 40), Qt::red),
        QStringLiteral("bruit.wav"), ecrirePng(dir, QStringLiteral("b.png"), QSize(60, 40), Qt::green),
        ecrirePng(dir, QStringLiteral("c.png"), QSize(70, 40), Qt::blue) };
    {
        demander(dir, liste, QStringLiteral("b.png"), QStringLiteral("Max"), QStringLiteral("0"));
        ImageAgrandie v;
        v.show();
        QCOMPARE(v.indexImage(), 2);
        QCOMPARE(v.cheminImage(), QStringLiteral("b.png"));
        // The list toolbar is 129 wide instead of 69, which leaves room for the two arrows, and
        // still sits against the right edge.
        QCOMPARE(zone(v, "PictureDefil")->geometry(), QRect(1920 - 129, 0, 129, 35));
        QVERIFY(zone(v, "ImaMoins")->isVisible() && zone(v, "ImaPlus")->isVisible());

        QTest::mouseClick(zone(v, "ImaPlus"), Qt::LeftButton);
        QCOMPARE(v.cheminImage(), QStringLiteral("c.png"));
        QCOMPARE(zone(v, "Picture2")->size(), QSize(70, 40));
        QTest::mouseClick(zone(v, "ImaPlus"), Qt::LeftButton); // the last: nothing
        QCOMPARE(v.indexImage(), 3);
        QCOMPARE(v.cheminImage(), QStringLiteral("c.png"));
        // A double click acts twice: its click, then the double click.
        QTest::mouseClick(zone(v, "ImaMoins"), Qt::LeftButton);
        // The index goes from 3 to 2 with the click and to 1 with the double click.
        QTest::mouseDClick(zone(v, "ImaMoins"), Qt::LeftButton);
        QCOMPARE(v.indexImage(), 1);
        QCOMPARE(v.cheminImage(), QStringLiteral("a.png"));
        QTest::mouseClick(zone(v, "ImaMoins"), Qt::LeftButton); // the first: nothing
        QCOMPARE(v.indexImage(), 1);
        // Pushing past either end of the list neither wraps round nor closes the viewer.
        QVERIFY(!v.fermee());
    }
    struct Cas {
        QString chemin, unique;
    };
    // Not in the filtered list, or a toolbar value other than 0 and 1: no toolbar.
    for (const Cas &cas : { Cas { QStringLiteral("bruit.wav"), QStringLiteral("0") },
             Cas { QStringLiteral("a.png"), QStringLiteral("2") } }) {
        // The content decides whether a file can be shown, and the name decides whether it is in
        // the filtered list. A real picture called bruit.wav therefore opens but has no place in
        // the list.
        if (cas.chemin.endsWith(QLatin1String(".wav")))
            ecrirePng(dir, cas.chemin, QSize(30, 30), Qt::gray); // a picture under a sound's name
        demander(dir, liste, cas.chemin, QStringLiteral("Max"), cas.unique);
        ImageAgrandie v;
        v.show();
        QVERIFY(!v.fermee());
        QVERIFY(!zone(v, "PictureDefil")->isVisible());
        // Index 0 stands for no position in the list; real positions start at 1.
        QCOMPARE(v.indexImage(), 0);
    }
}

void TestImageAgrandie::docMode()
{
    TempProgramFolder dir;
    // Two flat colours, split at half height, let a single pixel tell which part of the picture is
    // on the screen.
    QImage haute(600, 1500, QImage::Format_RGB32);
    for (int y = 0; y < haute.height(); ++y)
        for (int x = 0; x < haute.width(); ++x)
            haute.setPixel(x, y, y < 750 ? qRgb(40, 160, 60) : qRgb(230, 200, 40));
    haute.save(dir.file(QStringLiteral("haute.png")));
    // Turns the help bubbles on; the tool tip checks below depend on this record.
    dir.write(QStringLiteral("BullesAide.tmp"), textRecord("1", 10));
    // The caller's list names another picture: the Doc switch keeps this one.
    demander(
        dir, { QStringLiteral("autre.png") }, QStringLiteral("haute.png"), QStringLiteral("Doc"), QStringLiteral("1"));
    ImageAgrandie v;
    v.show();
    auto *toile = enfant<ToileImage>(v, "Picture2");
    QVERIFY(v.modeDoc());
    // The screen width, 4800 pixels high: only the screen's height is a widget.
    QCOMPARE(toile->geometry(), QRect(0, 0, 1920, 1080));
    // Doc mode fills the width: 1920 / 600 = 3.2, and 1500 x 3.2 = 4800.
    QCOMPARE(toile->tailleDessin(), QSize(1920, 4800));
    QCOMPARE(toile->image().size(), QSize(600, 1500)); // not enlarged in memory
    QCOMPARE(toile->cursor().shape(), Qt::BitmapCursor);
    bouger(toile);
    QCOMPARE(toile->toolTip(), QStringLiteral(" Bouton gauche = Défilement Bas/Haut - Bouton droit = Quitter "));

    // 72000 twips on a 16200-twip screen: steps of 72000 / 7, the last one
    // against the bottom, then back to the top.
    QList<int> decalages;
    // Seven clicks are one full round: five whole steps, one shortened step to the bottom and the
    // return to the top.
    for (int i = 0; i < 7; ++i) {
        QTest::mouseClick(toile, Qt::LeftButton);
        decalages << toile->decalage();
        if (i == 1)
            saveGrab(&v, QStringLiteral("viewer-doc"));
        if (i == 5) // the bottom of the picture at the bottom of the screen
            QCOMPARE(pixel(v, QPoint(960, 1070)), qRgb(230, 200, 40));
    }
    // A step is 72000 / 7 = 10285.7 twips or 685.7 pixels, so the first offsets round to 686 and
    // 1371. The sixth would be 4114 but stops at 4800 - 1080 = 3720.
    QCOMPARE(decalages, (QList<int> { -686, -1371, -2057, -2743, -3429, -3720, 0 }));
    QCOMPARE(pixel(v, QPoint(960, 10)), qRgb(40, 160, 60));
    QTest::mouseClick(toile, Qt::LeftButton);
    QTest::mouseDClick(toile, Qt::LeftButton); // the double click acts again
    // This offset is in twips and unrounded. Rounding happens only on the way to pixels, so errors
    // do not add up over the clicks.
    QCOMPARE(v.defilement().decalage(), -2 * 72000.0 / 7);

    // Doc off: the same picture fitted, default pointer, the closing tool tip.
    QTest::mouseClick(zone(v, "Label1"), Qt::LeftButton);
    QVERIFY(!v.modeDoc());
    QCOMPARE(v.cheminImage(), QStringLiteral("haute.png"));
    // Fitted to the height: 1080 / 1500 = 0.72, and 600 x 0.72 = 432.
    QCOMPARE(toile->geometry(), QRect(0, 0, 432, 1080));
    // The attribute is cleared when a widget gives up its own cursor, which shows that the
    // scrolling pointer was removed and not merely swapped for another.
    QVERIFY(!toile->testAttribute(Qt::WA_SetCursor));
    bouger(toile);
    QCOMPARE(toile->toolTip(), QStringLiteral(" Echap / Bouton droit souris = Fermer "));
    QTest::mouseClick(toile, Qt::LeftButton); // no scrolling outside Doc
    QCOMPARE(toile->decalage(), 0);

    // A short picture in Doc: enlarged to the width, clicks do nothing.
    ecrirePng(dir, QStringLiteral("basse.png"), QSize(400, 100), Qt::cyan);
    demander(
        dir, { QStringLiteral("basse.png") }, QStringLiteral("basse.png"), QStringLiteral("Doc"), QStringLiteral("1"));
    // Written before the second viewer is built, so that this one starts with the bubbles off.
    dir.write(QStringLiteral("BullesAide.tmp"), textRecord("0", 10));
    ImageAgrandie w;
    w.show();
    auto *basse = enfant<ToileImage>(w, "Picture2");
    // 1920 / 400 = 4.8 gives a height of 480, less than the screen, so there is nothing to scroll.
    QCOMPARE(basse->geometry(), QRect(0, 0, 1920, 480));
    QTest::mouseClick(basse, Qt::LeftButton);
    QCOMPARE(basse->decalage(), 0);
    bouger(basse);
    QCOMPARE(basse->toolTip(), QString()); // help bubbles off
}

void TestImageAgrandie::windowMode()
{
    TempProgramFolder dir;
    ecrirePng(dir, QStringLiteral("large.png"), QSize(3000, 1500), Qt::magenta);
    demander(dir, { QStringLiteral("large.png") }, QStringLiteral("large.png"), QStringLiteral("Fenetre"),
        QStringLiteral("0"));
    ImageAgrandie v;
    v.show();
    QVERIFY(!v.pleinEcran());
    // The frame is fixed in twips and does not depend on the picture.
    QCOMPARE(v.cadrage().fenetre, QRect(9500, 5800, 9800, 5000));
    // Twips to pixels by the one rule, rounded down: 5800 gives 386, the
    // picture's 100-twip margin 6.
    QCOMPARE(v.geometry(), QRect(633, 386, 653, 333));
    // The room inside the margins is 9800 - 200 = 9600 by 4800 twips, or 640 x 320 pixels, which a
    // picture twice as wide as high fills exactly.
    QCOMPARE(zone(v, "Picture2")->geometry(), QRect(6, 6, 640, 320));
    QCOMPARE(QColor(pixel(v, QPoint(2, 2))), QColor(0xff, 0xf8, 0x97)); // the pale frame
    QVERIFY(!zone(v, "PictureDefil")->isVisible()); // a list toolbar only in full screen
    // The point lies in the 6-pixel margin, so it is the frame and not the picture that gets the
    // click.
    QTest::mouseClick(&v, Qt::RightButton, {}, QPoint(2, 2));
    QVERIFY(v.fermee());
}

// Tries each way out of the viewer on a fresh window. The second file of the list does not exist,
// yet its extension gets it through the filter, so the next button can lead to it.
void TestImageAgrandie::exits()
{
    TempProgramFolder dir;
    const QStringList liste { ecrirePng(dir, QStringLiteral("a.png"), QSize(50, 40), Qt::red),
        QStringLiteral("absente.png") };
    enum Sortie { Echap, DroitImage, DroitFond, Fermer, SuivantIllisible };
    for (Sortie sortie : { Echap, DroitImage, DroitFond, Fermer, SuivantIllisible }) {
        // init() runs once for the whole function, so the count has to be cleared for each way
        // out.
        Bip::remettreAZero();
        demander(dir, liste, QStringLiteral("a.png"), QStringLiteral("Max"), QStringLiteral("0"));
        ImageAgrandie v;
        v.show();
        QVERIFY(!v.fermee());
        // A plain QDialog may react to Return through a default button; the viewer must stay open.
        QTest::keyClick(&v, Qt::Key_Return); // other keys do nothing
        QVERIFY(!v.fermee());
        switch (sortie) {
        case Echap:
            QTest::keyClick(&v, Qt::Key_Escape);
            break;
        case DroitImage:
            QTest::mouseClick(zone(v, "Picture2"), Qt::RightButton);
            break;
        case DroitFond:
            // A press without a release is enough on the black background, here well away from the
            // small centred picture.
            QTest::mousePress(&v, Qt::RightButton, {}, QPoint(5, 900));
            break;
        case Fermer:
            QTest::mouseClick(zone(v, "ImaFerme"), Qt::LeftButton);
            QCOMPARE(Bip::nombre(), 1);
            break;
        case SuivantIllisible:
            // The next file cannot be read, and the viewer closes instead of staying on the
            // previous picture.
            QTest::mouseClick(zone(v, "ImaPlus"), Qt::LeftButton);
            break;
        }
        QVERIFY(v.fermee());
        QVERIFY(!v.isVisible());
        // Only the close button beeps.
        QCOMPARE(Bip::nombre(), sortie == Fermer ? 1 : 0);
    }
}

void TestImageAgrandie::badInput_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("montree");
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png, jpeg;
    {
        // The buffers live in their own block, so they are closed before the rows below copy the
        // encoded bytes.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "PNG");
        QBuffer j(&jpeg);
        j.open(QIODevice::WriteOnly);
        image.save(&j, "JPEG");
    }
    // A null array means that no file is written at all, unlike the next row, whose array is empty
    // but not null and gives a file of zero bytes.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("zero bytes") << QByteArray("") << false;
    // Forty bytes cover the PNG signature and the image header, 33 bytes together, but no pixel
    // data. The size is known and the decoding still has to fail.
    QTest::newRow("truncated png") << png.left(40) << false;
    QTest::newRow("text") << QByteArray("pas une image") << false;
    // 100000 x 100000 pixels declared in 69 bytes: refused before any allocation.
    QTest::newRow("huge png") << fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a0080200000027309c9f"
                                         "0000000b49444154789c63604005000010000139bd8f650000000049454e44ae426082")
                              << false;
    // Half a JPEG decodes as far as it goes.
    QTest::newRow("truncated jpeg") << jpeg.left(jpeg.size() / 2) << true;
}

void TestImageAgrandie::badInput()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, montree);
    TempProgramFolder dir;
    if (!octets.isNull())
        dir.write(QStringLiteral("photo.img"), octets);
    // Look and bubbles files with records out of range, a broken extension list.
    QByteArray casse(40, char(0xff));
    // The same 40 bytes of 0xff go into three settings files. The JPEG row shows that damaged
    // settings do not keep a readable picture from opening.
    dir.write(QStringLiteral("SkinFenêtres.tmp"), casse);
    dir.write(QStringLiteral("BullesAide.tmp"), casse);
    dir.write(QStringLiteral("RépertoiresVUK.fch"), casse);
    demander(
        dir, { QStringLiteral("photo.img") }, QStringLiteral("photo.img"), QStringLiteral("Max"), QStringLiteral("1"));
    ImageAgrandie v;
    // The outcome is settled in the constructor, before any show() or exec().
    QCOMPARE(!v.fermee(), montree);
    if (!montree) {
        QElapsedTimer t;
        t.start();
        // A viewer that had not closed itself would sit in exec() waiting for the user, and the
        // test would hang here.
        QCOMPARE(v.exec(), int(QDialog::Rejected)); // returns at once, nothing shown
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(!v.isVisible());
    }
}

void TestImageAgrandie::slideshow()
{
    TempProgramFolder dir;
    const QStringList liste { ecrirePng(dir, QStringLiteral("a.png"), QSize(300, 200), Qt::red),
        QStringLiteral("film.avi"), ecrirePng(dir, QStringLiteral("b.png"), QSize(3000, 2000), Qt::green),
        ecrirePng(dir, QStringLiteral("c.png"), QSize(500, 200), Qt::blue) };
    // The delay of 1.5 seconds becomes an interval of 1500 ms, and the 0 in the last record means
    // no looping.
    demander(dir, liste, QStringLiteral("Visio"), QStringLiteral("1.5"), QString(), QStringLiteral("0"));
    ImageAgrandie v;
    auto *minuterie = v.findChild<QTimer *>(QStringLiteral("MinuterieDiaporama"));
    QVERIFY(minuterie);
    QVERIFY(v.diaporama());
    QCOMPARE(v.cheminImage(), QString()); // nothing before the window shows
    v.show();
    QTRY_COMPARE_WITH_TIMEOUT(v.cheminImage(), QStringLiteral("a.png"), 5000);
    QCOMPARE(v.geometry(), QRect(0, 0, 1920, 1080));
    QVERIFY(zone(v, "PictureVisio")->isVisible());
    QCOMPARE(zone(v, "PictureVisio")->geometry(), QRect(1920 - 100, 0, 100, 35));
    QVERIFY(!zone(v, "PictureDefil")->isVisible());
    QVERIFY(!zone(v, "Image2")->isVisible());
    QVERIFY(minuterie->isActive());
    QCOMPARE(minuterie->interval(), 1500);

    // Escape, the right button and new activations change nothing.
    QTest::keyClick(&v, Qt::Key_Escape);
    QTest::mouseClick(zone(v, "Picture2"), Qt::RightButton);
    QTest::mousePress(&v, Qt::RightButton, {}, QPoint(5, 1000));
    // Each round sends an activation and a new show event. Either could restart the show or skip a
    // picture if the start were not limited to the first time.
    for (int i = 0; i < 3; ++i) {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&v, &activation);
        v.hide();
        v.show();
    }
    // Long enough for a wrongly queued step to run, and far shorter than the 1500 ms after which
    // the clock would move on by itself.
    QTest::qWait(50);
    QVERIFY(!v.fermee());
    QCOMPARE(v.etatDiaporama()->index(), 1);
    QCOMPARE(v.cheminImage(), QStringLiteral("a.png"));
    bouger(zone(v, "Picture2"));
    QCOMPARE(zone(v, "Picture2")->toolTip(), QString()); // no tool tip in a slideshow

    // The next picture is decoded while this one shows, and only that one.
    QTRY_VERIFY_WITH_TIMEOUT(v.octetsImages() > 300 * 200 * 4, 5000);
    // 240000 bytes for a.png plus 6998400 for b.png, already reduced from 3000 x 2000 to 1620 x
    // 1080. A decoded c.png would add another 400000.
    QCOMPARE(v.octetsImages(), qsizetype(300 * 200 * 4 + 1620 * 1080 * 4));

    // The clock steps: b; pause holds it; play goes on with c at once.
    minuterie->stop();
    // With the timer stopped, the tick is called by hand, so the test does not depend on the real
    // clock.
    v.tourDiaporama();
    QTRY_COMPARE_WITH_TIMEOUT(v.cheminImage(), QStringLiteral("b.png"), 5000);
    QCOMPARE(zone(v, "Picture2")->geometry(), QRect(0, 0, 1620, 1080));
    QTest::mouseClick(zone(v, "VisioPause"), Qt::LeftButton);
    QVERIFY(zone(v, "Image2")->isVisible());
    QVERIFY(!minuterie->isActive());
    QTest::qWait(20);
    QCOMPARE(v.cheminImage(), QStringLiteral("b.png"));
    saveGrab(&v, QStringLiteral("viewer-slideshow-paused"));
    QTest::mouseClick(zone(v, "VisioPlay"), Qt::LeftButton);
    QVERIFY(!zone(v, "Image2")->isVisible());
    // Play does not start a new wait for b.png: it moves on to the next picture, and the clock
    // runs again once that one shows.
    QTRY_COMPARE_WITH_TIMEOUT(v.cheminImage(), QStringLiteral("c.png"), 5000);
    QVERIFY(minuterie->isActive());
    QTest::mouseClick(zone(v, "VisioPlay"), Qt::LeftButton); // not paused: nothing
    QCOMPARE(v.cheminImage(), QStringLiteral("c.png"));

    // End of the list without looping: the viewer closes.
    minuterie->stop();
    v.tourDiaporama();
    // Checked without waiting, since the closing happens inside the tick itself.
    QVERIFY(v.fermee());
    QVERIFY(!v.isVisible());
}

void TestImageAgrandie::slideshowLoopAndStop()
{
    TempProgramFolder dir;
    const QStringList liste { ecrirePng(dir, QStringLiteral("a.png"), QSize(30, 20), Qt::red),
        ecrirePng(dir, QStringLiteral("b.png"), QSize(30, 20), Qt::green) };
    {
        demander(dir, liste, QStringLiteral("Visio"), QStringLiteral("2"), QString(), QStringLiteral("1"));
        ImageAgrandie v;
        auto *minuterie = v.findChild<QTimer *>(QStringLiteral("MinuterieDiaporama"));
        v.show();
        QStringList vus;
        // An active timer means the picture is on the screen, so each round waits for that, notes
        // the name, then stops the clock and steps by hand. Without the wait, the name could be
        // read while the next picture is still decoding.
        for (int i = 0; i < 5; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(minuterie->isActive(), 5000);
            vus << v.cheminImage();
            minuterie->stop();
            v.tourDiaporama();
        }
        // Five pictures from a list of two: the show has gone back to the first one twice.
        QCOMPARE(vus, QString("a.png b.png a.png b.png a.png").split(QLatin1Char(' ')));
        // Stop while running closes without sitting out the wait.
        QTest::mouseClick(zone(v, "VisioStop"), Qt::LeftButton);
        QVERIFY(v.fermee());
    }
    {
        // Stop while paused closes at once.
        demander(dir, liste, QStringLiteral("Visio"), QStringLiteral("2"), QString(), QStringLiteral("1"));
        ImageAgrandie v;
        v.show();
        QTRY_COMPARE_WITH_TIMEOUT(v.cheminImage(), QStringLiteral("a.png"), 5000);
        QTest::mouseClick(zone(v, "VisioPause"), Qt::LeftButton);
        QTest::mouseClick(zone(v, "VisioStop"), Qt::LeftButton);
        QVERIFY(v.fermee());
    }
    {
        // Closed while the next picture decodes: the decoding ends on its own.
        QImage grande(3000, 2000, QImage::Format_RGB32);
        grande.fill(Qt::darkBlue);
        grande.save(dir.file(QStringLiteral("grande.jpg")), "JPEG");
        demander(dir, { QStringLiteral("a.png"), QStringLiteral("grande.jpg") }, QStringLiteral("Visio"),
            QStringLiteral("2"), QString(), QStringLiteral("0"));
        // Held by pointer so that the viewer can be destroyed while a worker thread may still be
        // busy with the large JPEG.
        auto v = std::make_unique<ImageAgrandie>();
        v->show();
        QTRY_COMPARE_WITH_TIMEOUT(v->cheminImage(), QStringLiteral("a.png"), 5000);
        QTest::mouseClick(zone(*v, "VisioStop"), Qt::LeftButton);
        QVERIFY(v->fermee());
        v.reset();
        // Gives that decoding time to finish after its viewer is gone, so a result delivered to
        // the destroyed object would show up here and not in a later test.
        QThreadPool::globalInstance()->waitForDone(5000);
    }
    // An empty list closes, also when looping.
    for (const QString &boucle : { QStringLiteral("0"), QStringLiteral("1") }) {
        demander(dir, {}, QStringLiteral("Visio"), QStringLiteral("0"), QString(), boucle);
        ImageAgrandie v;
        v.show();
        // With looping on, an empty list could send the show back to the start for ever, so both
        // settings have to end in a closed window.
        QTRY_VERIFY_WITH_TIMEOUT(v.fermee(), 5000);
    }
    // A picture that cannot be loaded ends the slideshow.
    demander(dir, { QStringLiteral("a.png"), QStringLiteral("absente.png"), QStringLiteral("b.png") },
        QStringLiteral("Visio"), QStringLiteral("5"), QString(), QStringLiteral("1"));
    ImageAgrandie v;
    auto *minuterie = v.findChild<QTimer *>(QStringLiteral("MinuterieDiaporama"));
    v.show();
    QTRY_VERIFY_WITH_TIMEOUT(minuterie->isActive(), 5000);
    minuterie->stop();
    v.tourDiaporama();
    // The missing file ends the show even though b.png follows and looping is on; it is not
    // skipped.
    QTRY_VERIFY_WITH_TIMEOUT(v.fermee(), 5000);
}

void TestImageAgrandie::slideshowDelays()
{
    TempProgramFolder dir;
    const QStringList liste { ecrirePng(dir, QStringLiteral("a.png"), QSize(30, 20), Qt::red),
        ecrirePng(dir, QStringLiteral("b.png"), QSize(30, 20), Qt::green) };
    struct Cas {
        QString texte;
        int ms;
    };
    // Text that is no number and negative values give no delay, and long ones are capped at 600000
    // ms, ten minutes.
    for (const Cas &cas : { Cas { QStringLiteral("abc"), 0 }, Cas { QStringLiteral("-5"), 0 },
             Cas { QStringLiteral("99999"), 600000 }, Cas { QStringLiteral("0.25"), 250 } }) {
        // The request is written again for each case because a viewer empties some of its records
        // when it opens.
        demander(dir, liste, QStringLiteral("Visio"), cas.texte, QString(), QStringLiteral("0"));
        ImageAgrandie v;
        v.show();
        QCOMPARE(v.etatDiaporama()->delai(), cas.ms);
        if (cas.ms == 0) {
            // No wait: the two pictures pass and the viewer closes by itself.
            QTRY_VERIFY_WITH_TIMEOUT(v.fermee(), 5000);
            // The path of the last picture is still available after the viewer has closed.
            QCOMPARE(v.cheminImage(), QStringLiteral("b.png"));
        } else {
            auto *minuterie = v.findChild<QTimer *>(QStringLiteral("MinuterieDiaporama"));
            QTRY_VERIFY_WITH_TIMEOUT(minuterie->isActive(), 5000);
            QCOMPARE(minuterie->interval(), cas.ms);
        }
    }
}

// Goes through DialoguesImages::agrandir(), which returns only when the viewer is closed. The
// checks therefore run from a timer inside the viewer's own event loop.
void TestImageAgrandie::callerShowsViewer()
{
    TempProgramFolder dir;
    ecrirePng(dir, QStringLiteral("vignette.img"), QSize(640, 480), Qt::darkCyan);
    ListeImages::remplacer({ QStringLiteral("x.png"), QStringLiteral("y.png") });
    bool vue = false;
    int essais = 0;
    QString cheminAttendu = QStringLiteral("vignette.img");
    // A std::function, because the lambda has to pass itself to the timer again. It captures the
    // locals by reference, so no retry may still be pending when this function ends.
    std::function<void()> regarder = [&] {
        ImageAgrandie *v = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *i = qobject_cast<ImageAgrandie *>(w); i && i->isVisible())
                v = i;
        }
        if (!v) {
            // Looks again every 10 ms and gives up after 200 tries, about two seconds.
            if (++essais < 200)
                QTimer::singleShot(10, regarder);
            return;
        }
        vue = v->pleinEcran() && v->cheminImage() == cheminAttendu
            && v->findChild<QWidget *>(QStringLiteral("PictureDefil"))->isVisible()
            && v->findChild<QWidget *>(QStringLiteral("Picture2"))->size() == QSize(640, 480);
        // Closes the viewer; without this key the call to agrandir() would not return.
        QTest::keyClick(v, Qt::Key_Escape);
    };
    // Queued before the call below, which then blocks; the timer fires once the viewer's event
    // loop runs.
    QTimer::singleShot(0, regarder);
    DialoguesImages::agrandir(QStringLiteral("vignette.img"));
    QVERIFY(vue);
    // The two names set before are gone: the caller puts its single picture in place of the whole
    // list.
    QCOMPARE(ListeImages::lire(), QStringList { QStringLiteral("vignette.img") });

    // The file browser's paths are in Windows form: C: is the home folder.
    Montage racine;
    racine.racine = QStringLiteral("/");
    racine.systemeFichiers = QStringLiteral("ext4");
    racine.peripherique = QStringLiteral("/dev/sda1");
    Lecteurs::remplacer(dir.path(), { racine });
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Images été")));
    ecrirePng(dir, QStringLiteral("Images été/Chat.png"), QSize(640, 480), Qt::darkCyan);
    const QString windows = QStringLiteral("C:\\Images été\\Chat.png");
    ListeImages::remplacer({ windows });
    vue = false;
    essais = 0;
    cheminAttendu = windows;
    QTimer::singleShot(0, regarder);
    DialoguesImages::agrandir(windows);
    // Restored before the check, since a failing QVERIFY leaves the function at once and would
    // keep the replaced drives for later tests.
    Lecteurs::retablir();
    QVERIFY(vue);

    // A path the request cannot hold whole opens nothing.
    essais = 0;
    QTimer::singleShot(0, regarder);
    // The path record is 300 wide, and a path of 299 characters is already turned down.
    DialoguesImages::agrandir(QString(299, QLatin1Char('a')));
    // Reaching 200 tries proves that no viewer appeared, and also that no further retry is queued
    // with references to these locals.
    QTRY_VERIFY_WITH_TIMEOUT(essais >= 200, 10000);
}

// The viewer is made of widgets, so the main() generated here has to create a QApplication before
// the first test.
QTEST_MAIN(TestImageAgrandie)
#include "test_image_agrandie.moc"

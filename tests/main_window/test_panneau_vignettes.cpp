/*
 * Tests the thumbnail panel, which shows picture names six cells to a page, and the two functions
 * that size a picture for a box. Each widget test builds its own folder, services and parent
 * window, passes names to charger, then calls ouvrir and works through child widgets found by
 * name. init puts fakes in place of the choice menu and the picture dialogs: the menu takes its
 * answer from m_choix and notes the offered rows in m_demandes, and the dialogs only leave their
 * names in m_dialogues. An answer therefore has to be queued before the click that opens the menu.
 */
#include "Ajustement.h"
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "EchangeChoix.h"
#include "ImageAImprimer.h"
#include "ListeImages.h"
#include "PanneauVignettes.h"
#include "ParametresImageAgrandie.h"
#include "Pause.h"
#include "PressePapiers.h"
#include "RecordFile.h"
#include "ServicesFactices.h"
#include "ServicesFenetre.h"
#include "TestSupport.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace
{

// Pictures "p1.img" .. "pN.img" of the program folder, each of its own colour.
QStringList images(const TempProgramFolder &dir, int n, QSize taille = QSize(60, 40))
{
    QStringList noms;
    for (int i = 1; i <= n; ++i) {
        const QString nom = QStringLiteral("p%1.img").arg(i);
        QImage img(taille, QImage::Format_RGB32);
        // Steps of 37 share no factor with 360, so the hue repeats only after 360 pictures.
        // Picture 10 gets 370 % 360 = 10, and its ellipse the opposite hue, 190.
        img.fill(QColor::fromHsv((i * 37) % 360, 120, 235));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((i * 37 + 180) % 360, 200, 200));
        p.drawEllipse(
            QRectF(taille.width() * 0.2, taille.height() * 0.15, taille.width() * 0.6, taille.height() * 0.7));
        // The format is named because Qt would otherwise look for it in the suffix, and .img tells
        // it nothing.
        img.save(dir.file(nom), "PNG");
        noms << nom;
    }
    return noms;
}

} // namespace

class TestPanneauVignettes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Pause::definirEchelle(0);
        m_choix.clear();
        m_dialogues.clear();
        Dialogues::remplacer([this](const QString &) {
            m_demandes << EchangeChoix::lireChoix();
            // With nothing queued the fake menu cancels, so a test that forgets its answer
            // triggers no action. Each answer serves one menu only.
            EchangeChoix::ecrireReponse(m_choix.isEmpty() ? QStringLiteral("Annuler") : m_choix.takeFirst());
        });
        DialoguesImages::remplacer([this](const QString &d) { m_dialogues << d; });
    }
    void cleanup()
    {
        // Both handlers capture this test object, so they are taken out after each test, even one
        // that failed halfway.
        Dialogues::remplacer(nullptr);
        DialoguesImages::remplacer(nullptr);
    }

    void fitting_data();
    void fitting();
    void pages_data();
    void pages();
    void pagerNeverWraps();
    void menuRecords();
    void enlargeAndClose();
    void unreadablePictures();
    void copyToClipboard();

private:
    QStringList m_choix;
    // One entry per opened menu, gathered over the whole run since init leaves it alone.
    // pagerNeverWraps expects it empty, so that slot has to stay declared before those that open a
    // menu.
    QList<QStringList> m_demandes;
    QStringList m_dialogues;
};

void TestPanneauVignettes::fitting_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("boite");
    QTest::addColumn<QSize>("couvrant");
    QTest::addColumn<QRect>("contenu");
    // Covering scales by the larger ratio, 3265 / 1000, hence 13060 high. Fitting scales by the
    // smaller, 3265 / 4000: 816.25 wide, kept as 816, with (3265 - 816.25) / 2 = 1224.4 on the
    // left, kept as 1224.
    QTest::newRow("tall picture, cell 1")
        << QSize(1000, 4000) << QSize(3265, 3265) << QSize(3265, 13060) << QRect(1224, 0, 816, 3265);
    // The width goes to the nearest whole number, 2463.75 to 2464, where 816.25 above went down.
    // The left edge is (6600 - 2463.75) / 2 = 2068.1.
    QTest::newRow("tall picture, enlarged") << QSize(1000, 4000) << QSize(6600, 9855) << QSize(6600, 26400)
                                            << QRect(2068, 0, 2464, 9855); // 2463.75 wide, centred
    // The fitted picture keeps its size and leaves 15 free; half of that is 7.5 and the left edge
    // is 7, so a position is cut rather than rounded up.
    QTest::newRow("square in a wider cell")
        << QSize(3265, 3265) << QSize(3280, 3265) << QSize(3280, 3280) << QRect(7, 0, 3265, 3265);
    // Small pictures grow to the box: the factor is 1200 / 15 = 80 to cover and 1200 / 30 = 40 to
    // fit, which leaves 600 of height, 300 above and 300 below.
    QTest::newRow("small picture enlarged")
        << QSize(30, 15) << QSize(1200, 1200) << QSize(2400, 1200) << QRect(0, 300, 1200, 600);
    // A side of zero gives no ratio to scale by. The answer is then an invalid size and a null
    // rectangle, as it is for a default QSize of -1 x -1.
    QTest::newRow("zero width") << QSize(0, 400) << QSize(1200, 1200) << QSize() << QRect();
    QTest::newRow("zero height") << QSize(400, 0) << QSize(1200, 1200) << QSize() << QRect();
    QTest::newRow("no picture") << QSize() << QSize(1200, 1200) << QSize() << QRect();
}

void TestPanneauVignettes::fitting()
{
    QFETCH(QSize, image);
    QFETCH(QSize, boite);
    QFETCH(QSize, couvrant);
    QFETCH(QRect, contenu);
    QCOMPARE(AjusterCouvrant(image, boite), couvrant);
    QCOMPARE(AjusterContenu(image, boite), contenu);
}

void TestPanneauVignettes::pages_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("pager");
    // The page count is the number of pictures divided by 6, rounded up: 100 makes 16 full pages
    // and a last one of 4. The pager shows from the second page on, and no picture means no page.
    QTest::newRow("0") << 0 << 0 << false;
    QTest::newRow("1") << 1 << 1 << false;
    QTest::newRow("6") << 6 << 1 << false;
    QTest::newRow("7") << 7 << 2 << true;
    QTest::newRow("13") << 13 << 3 << true;
    QTest::newRow("100") << 100 << 17 << true;
}

void TestPanneauVignettes::pages()
{
    QFETCH(int, images);
    QFETCH(int, pages);
    QFETCH(bool, pager);
    TempProgramFolder dir;
    ServicesFactices s;
    QWidget fenetre;
    PanneauVignettes v(s, &fenetre);
    // The :: is needed: the fetched column named images hides the helper function of that name.
    v.charger(::images(dir, images, QSize(4, 4)));
    v.ouvrir();
    // isVisible is false as long as a parent is hidden, so the window must be shown before the
    // pager is looked at.
    fenetre.show();
    QCOMPARE(v.nombrePages(), pages);
    QCOMPARE(PanneauVignettes::nombrePages(images), pages);
    // The page number is 1 even with no picture, when the page count is 0.
    QCOMPARE(v.page(), 1);
    QCOMPARE(v.findChild<QLabel *>("Label18")->text(), QStringLiteral("1"));
    QCOMPARE(v.findChild<QWidget *>("Image50")->isVisible(), pager);
    QCOMPARE(v.findChild<QWidget *>("Image51")->isVisible(), pager);
    QCOMPARE(v.findChild<QWidget *>("Label18")->isVisible(), pager);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(v.imageCellule(k), k <= images ? QStringLiteral("p%1.img").arg(k) : QString());
}

void TestPanneauVignettes::pagerNeverWraps()
{
    TempProgramFolder dir;
    ServicesFactices s;
    QWidget fenetre;
    PanneauVignettes v(s, &fenetre);
    QStringList noms = images(dir, 100, QSize(4, 4));
    noms << QStringLiteral("p101.img"); // beyond the table: left out
    v.charger(noms);
    v.ouvrir();
    fenetre.show();
    auto *suivante = v.findChild<QWidget *>("Image50");
    auto *precedente = v.findChild<QWidget *>("Image51");

    QTest::mouseClick(precedente, Qt::LeftButton);
    QCOMPARE(v.page(), 1);
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(suivante, Qt::LeftButton);
    // Sixteen clicks reach the last page and the other four must change nothing. Page 17 starts at
    // picture 16 * 6 + 1 = 97, so pictures 97 to 100 fill four cells and two stay empty.
    QCOMPARE(v.page(), 17);
    QCOMPARE(v.findChild<QLabel *>("Label18")->text(), QStringLiteral("17"));
    QCOMPARE(v.imageCellule(1), QStringLiteral("p97.img"));
    QCOMPARE(v.imageCellule(4), QStringLiteral("p100.img"));
    QCOMPARE(v.imageCellule(5), QString());
    QCOMPARE(v.imageCellule(6), QString());

    // An empty cell offers no menu.
    v.SVignette_Click(5);
    QVERIFY(m_demandes.isEmpty());

    // A new search starts again at page 1.
    v.charger(noms.mid(0, 7));
    QCOMPARE(v.page(), 1);
    QCOMPARE(v.findChild<QLabel *>("Label18")->text(), QStringLiteral("1"));
    QTest::mouseClick(v.findChild<QWidget *>("Image50"), Qt::LeftButton);
    QCOMPARE(v.page(), 2);
    QCOMPARE(v.imageCellule(1), QStringLiteral("p7.img"));
    // Cell 2 held a picture of page 1 a moment ago; turning the page has to empty the cells it
    // does not fill.
    QCOMPARE(v.imageCellule(2), QString());
}

void TestPanneauVignettes::menuRecords()
{
    TempProgramFolder dir;
    ServicesFactices s;
    QWidget fenetre;
    PanneauVignettes v(s, &fenetre);
    v.charger(images(dir, 8));
    v.ouvrir();
    fenetre.show();
    v.Image50_Click(); // page 2: cell 2 shows picture 8

    // An older, longer list must not survive in the viewer's list.
    ListeImages::remplacer({ QStringLiteral("old1.img"), QStringLiteral("old2.img") });
    {
        // An answer is a space and the number of the chosen row, counted from 1. Here it is the
        // second row, the full-screen view.
        m_choix = { QStringLiteral(" 2") };
        QTest::mouseClick(v.findChild<QWidget *>("SVignette2"), Qt::LeftButton);
        QCOMPARE(m_dialogues, QStringList { DialoguesImages::visionneuse() });
        QCOMPARE(ListeImages::lire(), QStringList { QStringLiteral("p8.img") });
        // Records count from 1. The third is expected empty although the fourth is written.
        QCOMPARE(RecordFile::read(dir.file("ImageAgrandie.tmp"), 300, 1), QStringLiteral("p8.img"));
        QCOMPARE(RecordFile::read(dir.file("ImageAgrandie.tmp"), 300, 2), QStringLiteral("Max"));
        QCOMPARE(RecordFile::read(dir.file("ImageAgrandie.tmp"), 300, 3), QString());
        QCOMPARE(RecordFile::read(dir.file("ImageAgrandie.tmp"), 300, 4), QStringLiteral("1"));
    }
    QCOMPARE(m_demandes.last(),
        QStringList({ QStringLiteral("Agrandir cette image"), QStringLiteral("Agrandir en plein écran"),
            QStringLiteral("Imprimer cette image"), QStringLiteral("Copier cette image dans le presse-papier"),
            QString() }));

    // init runs once for the whole slot, so the dialog noted above is dropped by hand before the
    // next choice.
    m_dialogues.clear();
    m_choix = { QStringLiteral(" 3") };
    QTest::mouseClick(v.findChild<QWidget *>("SVignette1"), Qt::LeftButton);
    QCOMPARE(m_dialogues, QStringList { DialoguesImages::impressionImage() });
    QCOMPARE(RecordFile::read(dir.file("PathPhotoInterface.fch"), 1000, 1), QStringLiteral("p7.img"));
    QCOMPARE(RecordFile::read(dir.file("PathPhotoInterface.fch"), 1000, 2), QStringLiteral("Image de la vignette.000"));

    // Cancelled, or an answer that is no offered choice: nothing at all.
    for (const QString &reponse : { QStringLiteral("Annuler"), QStringLiteral(" 5"), QStringLiteral("oui") }) {
        m_dialogues.clear();
        // The file is emptied before each answer, so a write made by mistake would show. The
        // answer 5 points at the empty fifth row of the menu.
        dir.write("PathPhotoInterface.fch", "");
        m_choix = { reponse };
        QTest::mouseClick(v.findChild<QWidget *>("SVignette1"), Qt::LeftButton);
        QVERIFY(m_dialogues.isEmpty());
        QVERIFY(!v.agrandissementAffiche());
        QCOMPARE(dir.read("PathPhotoInterface.fch"), QByteArray());
    }
}

void TestPanneauVignettes::enlargeAndClose()
{
    TempProgramFolder dir;
    ServicesFactices s;
    QWidget fenetre;
    // At 15 twips to the pixel, 440 pixels are the 6600 twips of the enlarged view in
    // fitting_data.
    fenetre.resize(440, 788);
    PanneauVignettes v(s, &fenetre);
    // Thirteen pictures make three pages, so the pager is there to be hidden and brought back.
    QStringList noms = images(dir, 13);
    // A tall picture: 20 x 80 px is 300 x 1200 twips.
    QImage haute(20, 80, QImage::Format_RGB32);
    haute.fill(QColor(70, 140, 90));
    {
        // The block ends the painter before the picture is saved.
        QPainter p(&haute);
        p.fillRect(QRect(0, 0, 20, 20), QColor(240, 200, 60)); // the top shows in the cell
    }
    haute.save(dir.file("p1.img"), "PNG");
    v.charger(noms);
    v.ouvrir();
    fenetre.show();
    saveGrab(&fenetre, QStringLiteral("panneau_vignettes"));

    // The tall picture covers its cell from the top left.
    auto *case1 = v.findChild<QLabel *>("SVignette1");
    QCOMPARE(case1->geometry(), QRect(0, 0, 217, 870)); // 3265 x 13060 twips, rounded down

    // Set by the panel's closing signal, which must stay silent while only the enlarged view
    // closes.
    bool ferme = false;
    connect(&v, &PanneauVignettes::fermeture, [&] { ferme = true; });
    auto *vue = v.findChild<QWidget *>("Picture21");
    auto *agrandie = v.findChild<QLabel *>("Picture22");
    m_choix = { QStringLiteral(" 1") };
    QTest::mouseClick(case1, Qt::LeftButton);
    QVERIFY(v.agrandissementAffiche());
    QVERIFY(vue->isVisible());
    QVERIFY(!v.findChild<QWidget *>("Image50")->isVisible());
    // In pixels the left edge is 2068.125 / 15 = 137.9, the width 2463.75 / 15 = 164.25 and the
    // height 9855 / 15 = 657.
    QCOMPARE(agrandie->geometry(), QRect(137, 0, 164, 657)); // 2463.75 x 9855 twips, centred, rounded down
    saveGrab(&fenetre, QStringLiteral("panneau_vignettes_agrandie"));

    // A right-button press on the picture closes the view only; the pager is back.
    QTest::mousePress(agrandie, Qt::RightButton);
    QVERIFY(!v.agrandissementAffiche());
    QVERIFY(!vue->isVisible());
    QVERIFY(v.isVisible());
    QVERIFY(v.findChild<QWidget *>("Image50")->isVisible());
    QVERIFY(!ferme);

    // Escape's path acts as the close button too.
    m_choix = { QStringLiteral(" 1") };
    QTest::mouseClick(case1, Qt::LeftButton);
    v.fermerAgrandissement();
    QVERIFY(v.findChild<QWidget *>("Image50")->isVisible());
    QVERIFY(v.estAffiche());

    QTest::mouseClick(v.findChild<QWidget *>("Image49"), Qt::LeftButton);
    QVERIFY(ferme);
    QVERIFY(!v.estAffiche());
    QVERIFY(!v.isVisible());
    // Reopened: the same page and cells.
    v.ouvrir();
    QCOMPARE(v.imageCellule(1), QStringLiteral("p1.img"));
}

void TestPanneauVignettes::unreadablePictures()
{
    TempProgramFolder dir;
    ServicesFactices s;
    QWidget fenetre;
    PanneauVignettes v(s, &fenetre);
    dir.write("casse.img", "not a picture");
    dir.write("vide.img", "");
    // Three ways to fail: a file that holds no picture, an empty file and a file that does not
    // exist.
    v.charger({ QStringLiteral("casse.img"), QStringLiteral("vide.img"), QStringLiteral("absente.img") });
    v.ouvrir();
    fenetre.show();
    for (int k = 1; k <= 3; ++k) {
        auto *boite = v.findChild<QLabel *>(QStringLiteral("SVignette%1").arg(k));
        // With no picture size to work from, the label takes the full size of its cell instead of
        // collapsing.
        QCOMPARE(boite->size(), v.findChild<QWidget *>(QStringLiteral("Vignette%1").arg(k))->size());
        QVERIFY(boite->pixmap().isNull());
    }
    // Still offered: enlarging opens an empty view.
    m_choix = { QStringLiteral(" 1") };
    v.SVignette_Click(1);
    QVERIFY(v.agrandissementAffiche());
    QCOMPARE(v.findChild<QWidget *>("Picture22")->geometry(), v.findChild<QWidget *>("Picture21")->rect());
}

void TestPanneauVignettes::copyToClipboard()
{
    TempProgramFolder dir;
    ServicesFactices s;
    QWidget fenetre;
    PanneauVignettes v(s, &fenetre);
    QStringList noms = images(dir, 1, QSize(30, 20));
    dir.write("casse.img", "not a picture");
    v.charger(noms << QStringLiteral("casse.img"));
    v.ouvrir();

    m_choix = { QStringLiteral(" 4") };
    v.SVignette_Click(1);
    QVERIFY(PressePapiers::aImage());
    QCOMPARE(PressePapiers::image().size(), QSize(30, 20));
    QVERIFY(!v.agrandissementAffiche());

    // An unreadable picture leaves the clipboard as it was.
    m_choix = { QStringLiteral(" 4") };
    v.SVignette_Click(2);
    // The size is that of the first picture, copied above, so the two copies have to stay in this
    // order.
    QCOMPARE(PressePapiers::image().size(), QSize(30, 20));
}

QTEST_MAIN(TestPanneauVignettes)
#include "test_panneau_vignettes.moc"

// Printing through a real CUPS queue: "ZoubikoPDF" (cups-pdf, set up by
// tools/cups.sh) writes each job as a PDF file that is read back here.

#include "Dialogues.h"
#include "DialoguesImages.h"
#include "EchangeChoix.h"
#include "EchangeMessage.h"
#include "EnvoiImpression.h"
#include "GrandesPhotos.h"
#include "ImageAImprimer.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "ImprimerAlbumInterface.h"
#include "LecturePdf.h"
#include "MiseEnPageImpression.h"
#include "PanneauReponses.h"
#include "PanneauVignettes.h"
#include "Pause.h"
#include "Programmes.h"
#include "RecordFile.h"
#include "ServicesFactices.h"
#include "ServicesFenetre.h"
#include "TestSupport.h"
#include "TravailImpression.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrinterInfo>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

namespace
{
// The queue name is used twice: to skip the whole run when the queue is absent, and as the cell
// text to click in the printer table, so both have to show exactly this spelling.
const QString Queue = QStringLiteral("ZoubikoPDF");
const QString QueueRefus = QStringLiteral("ZoubikoRefus");
// pdfDuTravail polls this folder, so it has to be the one where the queue drops its files;
// otherwise a job that printed well still ends in the 90 second timeout.
const QString Sortie = QStringLiteral("/var/spool/cups-pdf/zoubiko");
// Pages are rendered coarsely to keep the pixel searches quick. An A4 sheet becomes about 331 by
// 468 pixels, and one pixel is about 0.64 mm of paper.
constexpr int Dpi = 40;

// Answers the printer choice as a child does: a click on the queue's row,
// then on the print picture. Armed before the dialog opens; gives up after 10 s.
void choisirDansDirectPrint(const QString &queue, int *clics)
{
    // The timer lives on the heap because this function returns before the dialog exists. The
    // lambda keeps the raw counter pointer until the timer ends, so the caller's counter must
    // outlive the wait.
    auto *essai = new QTimer;
    // 200 ticks of 50 ms give the 10 seconds. The count is shared because the lambda's copied
    // captures are constant, while the number behind the pointer can still go down.
    auto restant = std::make_shared<int>(200);
    QObject::connect(essai, &QTimer::timeout, essai, [=] {
        if (--*restant < 0) {
            essai->deleteLater();
            return;
        }
        QWidget *choix = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("DirectPrint") && w->isVisible())
                choix = w;
        }
        // No visible dialog yet means waiting for the next tick, so the timer is kept.
        if (!choix)
            return;
        auto *tableau = choix->findChild<QTableWidget *>(QStringLiteral("Tableau4"));
        // Row 0 is passed over, and the queue name is looked for in column 1 of the rows after it.
        for (int ligne = 1; ligne < tableau->rowCount(); ++ligne) {
            QTableWidgetItem *cellule = tableau->item(ligne, 1);
            if (cellule && cellule->text() == queue) {
                // Item views receive their mouse events on the viewport, and visualItemRect gives
                // viewport coordinates, so the click goes there and not to the table itself.
                QTest::mouseClick(tableau->viewport(), Qt::LeftButton, {}, tableau->visualItemRect(cellule).center());
                QTest::mouseClick(choix->findChild<QWidget *>(QStringLiteral("Image3")), Qt::LeftButton);
                // Counted after both clicks. A caller that reads 1 knows the row was found; 0
                // means that the dialog never showed or did not list the queue.
                ++*clics;
                break;
            }
        }
        // Reached once the dialog has been seen, whether or not the queue was in it, so there is
        // one attempt per call. deleteLater is needed because the timer is still running its own
        // slot.
        essai->deleteLater();
    });
    essai->start(50);
}

// The PDF that cups-pdf wrote for a job ("job_<n>-<title>.pdf"), once complete.
QString pdfDuTravail(int travail)
{
    // The dash closes the number: "job_1-" does not match the file of job 12.
    const QString prefixe = QStringLiteral("job_%1-").arg(travail);
    QElapsedTimer chrono;
    chrono.start();
    // cups-pdf works in its own process after the job is accepted, so the file is polled for every
    // 250 ms, up to 90 seconds. A timeout returns an empty string, which callers turn into a
    // failure.
    while (chrono.elapsed() < 90000) {
        const QStringList trouves = QDir(Sortie).entryList({ prefixe + QStringLiteral("*.pdf") }, QDir::Files);
        if (!trouves.isEmpty()) {
            const QString chemin = QDir(Sortie).filePath(trouves.first());
            // The file can be listed while it is still being written. It is accepted once the
            // reader counts at least one page in it.
            if (LecturePdf::pages(chemin) > 0)
                return chemin;
        }
        QTest::qWait(250);
    }
    return QString();
}

} // namespace

// The tests here operate the widgets and the real printer dialog, take the job number, wait for
// that job's PDF, then compare its pages, text and pixels with what MiseEnPageImpression computes
// for the same sheet. The two string lists link them to the replaced dialogs: m_messages gathers
// what was shown, m_choix holds the answers still to give.
class TestImpressionReelle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const bool queue = QPrinterInfo::availablePrinterNames().contains(Queue);
        // One reason is kept, and the queue is tested first: with both the queue and the reader
        // missing, the message names the queue.
        const QString manque = !queue
            ? QStringLiteral("no printer queue ") + Queue + QStringLiteral(" (tools/cups.sh start, as root)")
            : !LecturePdf::disponible() ? QStringLiteral("poppler-utils missing")
                                        : QString();
        if (!manque.isEmpty())
            ZK_SKIP_UNLESS_POSSIBLE(manque);
        Pause::definirEchelle(0);
    }
    void init()
    {
        Imprimantes::retablir();
        ImprimanteCourante::reinitialiser();
        m_messages.clear();
        m_choix.clear();
        // Questions take their answers from m_choix in order, and "Annuler" once it is empty, so
        // an unexpected question is cancelled and cannot block the run. Other boxes only leave
        // their text in m_messages, which is why a successful print is checked by that list being
        // empty.
        Dialogues::remplacer([this](const QString &boite) {
            if (boite == QLatin1String("MessageMultiQuestion"))
                EchangeChoix::ecrireReponse(m_choix.isEmpty() ? QStringLiteral("Annuler") : m_choix.takeFirst());
            else
                m_messages << EchangeMessage::lireTexte();
        });
        Programmes::remplacer([](const QString &, const QStringList &, bool) { return true; });
    }
    void cleanup()
    {
        // The replaced dialog handler captures this object, so it is taken out after each test,
        // even one that stopped at a failed check.
        Dialogues::remplacer(nullptr);
        Programmes::remplacer(nullptr);
        ImprimanteCourante::reinitialiser();
    }

    void pictureSheet_data();
    void pictureSheet();
    void answerText();
    void refusedJob();
    void queueResolution();
    void cameraPhotos_data();
    void cameraPhotos();

private:
    QStringList m_messages;
    QStringList m_choix;
};

void TestImpressionReelle::pictureSheet_data()
{
    QTest::addColumn<int>("parFeuille");
    QTest::addColumn<bool>("couchee");
    QTest::newRow("four upright pictures") << 4 << false;
    QTest::newRow("two upright pictures on a lying sheet") << 2 << true;
}

void TestImpressionReelle::pictureSheet()
{
    QFETCH(int, parFeuille);
    QFETCH(bool, couchee);
    TempProgramFolder dir;
    QVERIFY(QFile::copy(
        QStringLiteral(ZK_PROGRAM_DIR "/ImprimeUnePhotoAlu.bmp"), dir.file(QStringLiteral("ImprimeUnePhotoAlu.bmp"))));
    // A single flat colour lets the picture be found again in the rendered page by colour alone.
    const QColor bleu(20, 40, 200);
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(bleu);
    // The format is named because Qt cannot deduce one from the ".img" suffix.
    QVERIFY(photo.save(dir.file(QStringLiteral("photo.img")), "PNG"));
    // Written before the dialog is built, as the dialog takes its title setting at opening. The
    // sheet is then expected to carry the title once per copy.
    QVERIFY(RecordFile::write(dir.file(QStringLiteral("TitreAlbPhotosInterface.fch")), 10, 1, QStringLiteral("1")));
    ImageAImprimer { QStringLiteral("photo.img"), QStringLiteral("Image de la vignette.000") }.ecrire();

    ImprimerAlbumInterface album;
    album.show();
    QVERIFY(QTest::qWaitForWindowExposed(&album));
    // Image5 moves to the next layout, not to the next number: 1, 2, 4 and so on. Two clicks reach
    // four pictures, and the comparison after the loop catches a step that jumps past the wanted
    // count.
    while (album.etat().parFeuille() < parFeuille)
        QTest::mouseClick(album.findChild<QWidget *>(QStringLiteral("Image5")), Qt::LeftButton);
    QCOMPARE(album.etat().parFeuille(), parFeuille);

    int clics = 0;
    // Armed first because the click on Image8 does not return until the printer dialog has been
    // answered; nothing after that click could answer it.
    choisirDansDirectPrint(Queue, &clics);
    QTest::mouseClick(album.findChild<QWidget *>(QStringLiteral("Image8")), Qt::LeftButton);
    QCOMPARE(clics, 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    QCOMPARE(ImprimanteCourante::nom(), Queue);
    const int travail = TravailImpression::dernierTravail();
    // CUPS numbers its jobs from 1, so a positive value shows that the queue took the job.
    QVERIFY(travail > 0);

    const QString pdf = pdfDuTravail(travail);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
    QCOMPARE(LecturePdf::pages(pdf), 1);
    // A4 always; a lying sheet may come out turned onto upright paper, as a
    // printer feeds it.
    const QSizeF page = LecturePdf::taillePage(pdf);
    // Only a sheet meant to lie can count as turned. An upright layout that comes out lying fails
    // the size check instead of being rotated into place.
    const bool tournee = couchee && page.width() < page.height();
    const QSizeF a4 = couchee && !tournee ? QSizeF(841.9, 595.3) : QSizeF(595.3, 841.9);
    // The two points of tolerance, about 0.7 mm, absorb rounding of the paper size.
    QVERIFY2(qAbs(page.width() - a4.width()) < 2 && qAbs(page.height() - a4.height()) < 2,
        qPrintable(QStringLiteral("page %1 x %2 pt").arg(page.width()).arg(page.height())));
    // The record's title ends in ".000", which is not part of the printed line.
    QCOMPARE(LecturePdf::texte(pdf).count(QStringLiteral("Image de la vignette")), parFeuille);

    // Each picture where the layout puts it: the box of its blue pixels
    // matches the cell's picture to two pixels.
    QImage rendu = LecturePdf::rendu(pdf, Dpi);
    QVERIFY(!rendu.isNull());
    // A clockwise quarter turn brings the sheet back to the lying position in which the layout's
    // coordinates are expressed.
    if (tournee)
        rendu = rendu.transformed(QTransform().rotate(90));
    rendu.save(
        qEnvironmentVariable("ZK_TEST_OUTPUT") + QStringLiteral("/pictures_impression_reelle_%1.png").arg(parFeuille));
    // The layout works in twips: the 300 by 400 picture at 15 twips per pixel gives 4500 by 6000.
    // The two zeros are the print shifts, none being set here.
    const MiseEnPageImpression::Feuille feuille
        = MiseEnPageImpression::planche(parFeuille, 1, QSizeF(4500, 6000), 0, 0);
    QCOMPARE(feuille.copies.size(), parFeuille);
    QRect toutes;
    for (const MiseEnPageImpression::Copie &copie : feuille.copies) {
        // Copies are placed relative to the sheet's origin, so the origin is added before
        // converting to pixels of the rendered page.
        const QRect attendu = LecturePdf::versPixels(copie.image.translated(feuille.origine), Dpi);
        // The search reaches 15 pixels, about 9.5 mm, beyond the expected box, so a picture that
        // is slightly off is still found and the failure text can give its real position.
        const QRect trouve = LecturePdf::zoneCouleur(rendu, attendu.adjusted(-15, -15, 15, 15), bleu);
        toutes |= trouve;
        QVERIFY2(qAbs(trouve.left() - attendu.left()) <= 2 && qAbs(trouve.top() - attendu.top()) <= 2
                && qAbs(trouve.right() - attendu.right()) <= 2 && qAbs(trouve.bottom() - attendu.bottom()) <= 2,
            qPrintable(QStringLiteral("expected %1,%2 %3x%4, found %5,%6 %7x%8")
                           .arg(attendu.x())
                           .arg(attendu.y())
                           .arg(attendu.width())
                           .arg(attendu.height())
                           .arg(trouve.x())
                           .arg(trouve.y())
                           .arg(trouve.width())
                           .arg(trouve.height())));
    }
    // No blue anywhere else on the sheet.
    QCOMPARE(LecturePdf::zoneCouleur(rendu, rendu.rect(), bleu), toutes);
    album.Croix_Click();
}

void TestImpressionReelle::answerText()
{
    TempProgramFolder dir;
    // Declared before the window so that it is destroyed after it: the two panels, children of the
    // window, are built on these services.
    ServicesFactices services;
    QWidget fenetre;
    fenetre.resize(440, 788);
    auto *vignettes = new PanneauVignettes(services, &fenetre);
    auto *reponses = new PanneauReponses(services, &fenetre);
    reponses->lierVignettes(vignettes);
    fenetre.show();
    ResultatRecherche r;
    r.issue = ResultatRecherche::Reponses;
    // Long enough for two sheets: each line printed once, none cut.
    QStringList lignes { QStringLiteral("Les volcans crachent de la lave."), QString() };
    // With the opening sentence and the blank line this makes 72 lines, which have to flow onto a
    // second sheet.
    for (int i = 1; i <= 70; ++i)
        lignes << QStringLiteral("Ligne %1 : la lave est très chaude.").arg(i);
    r.texte = lignes.join(QLatin1Char('\n'));
    r.reponsesDonnees << r.texte;
    r.positionsReponses << 1;
    r.imagesTrouvees << QStringLiteral("p1.img");
    reponses->afficher(r);

    int clics = 0;
    // One answer is prepared for the question box, leading space included. A second question would
    // be cancelled.
    m_choix = { QStringLiteral(" 2") };
    choisirDansDirectPrint(Queue, &clics);
    QTest::mouseClick(fenetre.findChild<QWidget *>(QStringLiteral("Image58")), Qt::LeftButton);
    QCOMPARE(clics, 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    const int travail = TravailImpression::dernierTravail();
    QVERIFY(travail > 0);
    const QString pdf = pdfDuTravail(travail);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
    QCOMPARE(LecturePdf::pages(pdf), 2);
    const QSizeF page = LecturePdf::taillePage(pdf);
    QVERIFY2(qAbs(page.width() - 595.3) < 2 && qAbs(page.height() - 841.9) < 2, "not an upright A4 sheet");
    const QString texte = LecturePdf::texte(pdf);
    QVERIFY2(texte.contains(QStringLiteral("Les volcans crachent de la lave.")), qPrintable(texte));
    for (int i = 1; i <= 70; ++i)
        QCOMPARE(texte.count(QStringLiteral("Ligne %1 : la lave est très chaude.").arg(i)), 1);
}

void TestImpressionReelle::refusedJob()
{
    // This queue is checked apart from the main one, so its absence skips this test and leaves the
    // others running.
    if (!QPrinterInfo::availablePrinterNames().contains(QueueRefus))
        ZK_SKIP_UNLESS_POSSIBLE("no refusing queue ZoubikoRefus (tools/cups.sh start, as root)");
    TempProgramFolder dir;
    QVERIFY(QFile::copy(
        QStringLiteral(ZK_PROGRAM_DIR "/ImprimeUnePhotoAlu.bmp"), dir.file(QStringLiteral("ImprimeUnePhotoAlu.bmp"))));
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QVERIFY(photo.save(dir.file(QStringLiteral("photo.img")), "PNG"));
    ImageAImprimer { QStringLiteral("photo.img"), QStringLiteral("Image de la vignette.000") }.ecrire();
    ImprimerAlbumInterface album;
    album.show();
    int clics = 0;
    choisirDansDirectPrint(QueueRefus, &clics);
    album.Command2_Click();
    QCOMPARE(clics, 1);
    // The whole list is compared, so the refusal must be reported once and with no other message.
    QCOMPARE(m_messages,
        QStringList { QStringLiteral("L'imprimante « ZoubikoRefus » a refusé l'impression : rien n'a été imprimé.") });
    // A refused job must leave the dialog open with its button text restored, ready for another
    // try.
    QVERIFY(album.isVisible());
    QCOMPARE(album.findChild<QLabel *>(QStringLiteral("Command2"))->text(), QStringLiteral("Imprimer"));
    album.Croix_Click();
}

// Pictures are put on the page at the queue's own resolution.
void TestImpressionReelle::queueResolution()
{
    QCOMPARE(EnvoiImpression::resolution(Queue), 300); // cups-pdf's default
    // An unknown queue answers 0 rather than a default figure.
    QCOMPARE(EnvoiImpression::resolution(QStringLiteral("ZoubikoAbsente")), 0);
    // The image resolution follows the current printer, so the queue has to be chosen before it is
    // asked for.
    QVERIFY(ImprimanteCourante::choisir(Queue));
    QCOMPARE(TravailImpression::resolutionImages(), 300);
}

void TestImpressionReelle::cameraPhotos_data()
{
    // The rows come from the shared helper and supply the "taille" and "parFeuille" columns that
    // the test fetches.
    GrandesPhotos::lignes();
}

// A camera's photo, far larger than the loader decodes whole, printed on the
// queue: decoded at its place's size at the queue's resolution, and whole on
// the sheet.
void TestImpressionReelle::cameraPhotos()
{
    QFETCH(QSize, taille);
    QFETCH(int, parFeuille);
    const QString photo = GrandesPhotos::photo(taille);
    QVERIFY(!photo.isEmpty());
    TempProgramFolder dir;
    QVERIFY(QFile::copy(
        QStringLiteral(ZK_PROGRAM_DIR "/ImprimeUnePhotoAlu.bmp"), dir.file(QStringLiteral("ImprimeUnePhotoAlu.bmp"))));
    QVERIFY(QFile::copy(photo, dir.file(QStringLiteral("photo.img"))));
    ImageAImprimer { QStringLiteral("photo.img"), QStringLiteral("Image de la vignette.000") }.ecrire();

    ImprimerAlbumInterface album;
    // Checked before the dialog is shown, because the constructor already loads the picture and
    // reports a failure then.
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    album.show();
    QVERIFY(QTest::qWaitForWindowExposed(&album));
    while (album.etat().parFeuille() < parFeuille)
        QTest::mouseClick(album.findChild<QWidget *>(QStringLiteral("Image5")), Qt::LeftButton);
    int clics = 0;
    choisirDansDirectPrint(Queue, &clics);
    QTest::mouseClick(album.findChild<QWidget *>(QStringLiteral("Image8")), Qt::LeftButton);
    QCOMPARE(clics, 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    const int travail = TravailImpression::dernierTravail();
    QVERIFY(travail > 0);

    // Rebuilt from the dialog's own state, preview size included, so that the expected place is
    // the one this print used.
    const MiseEnPageImpression::Feuille feuille = MiseEnPageImpression::feuille(
        parFeuille, album.etat().orientation(), album.apercuTwips().size(), album.etat().naturelle(), 0, 0, false);
    // The photo is fitted into its place without distortion: 4000 by 3000 in a place of 1200 by
    // 1000 pixels gives 1200 by 900.
    const QSize attendue = taille.scaled(MiseEnPageImpression::pixelsImage(feuille, 300), Qt::KeepAspectRatio);
    QCOMPARE(album.imageImprimee(), attendue);

    const QString pdf = pdfDuTravail(travail);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
    QCOMPARE(LecturePdf::pages(pdf), 1);
    const QList<LecturePdf::Image> images = LecturePdf::images(pdf);
    QVERIFY(!images.isEmpty());
    for (const LecturePdf::Image &i : images) {
        // Both checks are needed: the pixel count shows the size the photo was decoded at, the
        // density shows that it was not stretched afterwards.
        QCOMPARE(i.pixels, attendue);
        QVERIFY2(qAbs(i.ppp - 300) <= 3, qPrintable(QString::number(i.ppp)));
    }

    // A lying sheet may come out turned onto upright paper.
    QCOMPARE(feuille.orientation, int(MiseEnPageImpression::Paysage));
    const QSizeF page = LecturePdf::taillePage(pdf);
    QImage rendu = LecturePdf::rendu(pdf, Dpi);
    QVERIFY(!rendu.isNull());
    if (page.width() < page.height())
        rendu = rendu.transformed(QTransform().rotate(90));
    rendu.save(qEnvironmentVariable("ZK_TEST_OUTPUT")
        + QStringLiteral("/pictures_reelle_%1x%2_%3.png").arg(taille.width()).arg(taille.height()).arg(parFeuille));
    for (const MiseEnPageImpression::Copie &c : feuille.copies) {
        const QRect place = LecturePdf::versPixels(c.image.translated(feuille.origine), Dpi);
        // The helper returns a description of the difference, empty when the copy matches, so the
        // text also serves as the failure message.
        const QString ecart = GrandesPhotos::ecartDeLaCopie(rendu, place, 6);
        QVERIFY2(ecart.isEmpty(), qPrintable(ecart));
    }
    album.Croix_Click();
}

QTEST_MAIN(TestImpressionReelle)
#include "test_impression_reelle.moc"

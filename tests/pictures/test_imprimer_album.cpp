/*
 * Runs the picture printing dialog against an invented printer list, with its output sent to a PDF
 * file, and checks the preview, the stored settings, the error messages and the printed sheet. A
 * test first builds a Dossier, which puts the picture and its print record on disk, then the
 * dialog, which reads them in its constructor. Clicking print calls the printer choice replaced in
 * init, which answers from m_reponse after running the m_pendantChoix hook. The PDF is then read
 * back and compared with the layout computed by MiseEnPageImpression. The current printer and the
 * replaced dialogs are shared by the whole process, so init and cleanup reset them around each
 * test.
 */
#include "ApercuFeuille.h"
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "EchangeImpression.h"
#include "EchangeMessage.h"
#include "GrandesPhotos.h"
#include "ImageAImprimer.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "ImprimerAlbumInterface.h"
#include "LecturePdf.h"
#include "MemoiresImpression.h"
#include "MiseEnPageImpression.h"
#include "Programmes.h"
#include "RecordFile.h"
#include "TestSupport.h"
#include "TravailImpression.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QtTest>

namespace
{
// The record on disk stores this title followed by ".000"; the dialog is expected to keep and
// print it without that ending.
const QString Titre = QStringLiteral("Image de la vignette");
// Added to the reason when the dialog closes itself. A failure while printing ends differently,
// since the dialog then stays open.
const QString FenetreFermee = QStringLiteral(" La fenêtre d'impression va se fermer.");
const QString Introuvable = QStringLiteral(
    "Vous devez impérativement remettre le support contenant l'image dans le lecteur, puis recommencer.");
const QColor Rouge(220, 30, 30);
// One pixel is 1.27 mm at this scale, so the one pixel tolerances used below stand for about that
// much paper.
constexpr int Dpi = 20;

// A program folder with the dialog's background and one picture to print.
struct Dossier : TempProgramFolder {
    // The picture is upright unless a size is given. Its shape decides the orientation the dialog
    // opens in, so tests choose a lying sheet by swapping width and height.
    explicit Dossier(QSize pixels = QSize(200, 300))
    {
        QFile::copy(
            QStringLiteral(ZK_PROGRAM_DIR "/ImprimeUnePhotoAlu.bmp"), file(QStringLiteral("ImprimeUnePhotoAlu.bmp")));
        QImage photo(pixels, QImage::Format_RGB32);
        photo.fill(Rouge);
        // PNG is named explicitly, as the ".img" suffix tells Qt nothing about the format.
        photo.save(file(QStringLiteral("photo.img")), "PNG");
        // The record names the picture relative to the program folder and must exist before a
        // dialog is built, because the constructor looks it up.
        ImageAImprimer { QStringLiteral("photo.img"), Titre + QStringLiteral(".000") }.ecrire();
    }
    // The folder is new for each Dossier, so the existence of this file is proof that something
    // was printed during the test.
    QString pdf() const { return file(QStringLiteral("sortie.pdf")); }
};

QWidget *controle(QWidget *d, const char *nom)
{
    // The search goes through nested children and gives null for an unknown name.
    return d->findChild<QWidget *>(QLatin1String(nom));
}

void cliquer(QWidget *d, const char *nom)
{
    QTest::mouseClick(controle(d, nom), Qt::LeftButton);
}

QString texte(QWidget *d, const char *nom)
{
    return d->findChild<QLabel *>(QLatin1String(nom))->text();
}

// The cells of the sheet preview that show.
QStringList cellulesVisibles(ImprimerAlbumInterface &d)
{
    QStringList v;
    // QLabel is itself a QFrame, so the search returns more than the cells and the name prefix
    // sorts them out. isVisibleTo also works while the dialog itself has not been shown.
    for (QFrame *f : d.findChildren<QFrame *>()) {
        if (f->objectName().startsWith(QLatin1String("Shape")) && f->isVisibleTo(&d))
            v << f->objectName();
    }
    // Sorted by name because the order of the children says nothing about the layout; the expected
    // names are sorted the same way before comparing.
    v.sort();
    return v;
}

// A double click as a mouse gives it: a click, then a double-click press and
// its release.
void doubleClic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    const QPointF centre = QRectF(w->rect()).center();
    // The double-click event is built by hand so that the widget gets one full click, then a
    // double-click in place of the second press, then the release. A widget that only listens to
    // plain presses would miss the second click.
    QMouseEvent double_(
        QEvent::MouseButtonDblClick, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &double_);
    QTest::mouseRelease(w, Qt::LeftButton);
}

bool pdfDisponible()
{
    // On a CI machine the answer is yes even without the tools, so the PDF tests run and fail
    // there instead of being silently skipped.
    return LecturePdf::disponible() || qEnvironmentVariableIsSet("CI");
}
} // namespace

// Each slot starts from the same fake setting: two printers, a choice of Salon answered with "Ok",
// and an empty message list. A test bends it through m_reponse, where an empty text cancels, or
// through m_pendantChoix, which runs while the printer is being chosen.
class TestImprimerAlbum : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_messages.clear();
        m_choix = 0;
        m_reponse = QStringLiteral("Ok");
        m_visibleDuringChoice = true;
        // The later choice is Salon and not Bureau, so a printed job or a message naming Salon
        // shows that the choice was followed.
        Imprimantes::remplacer({ QStringLiteral("Bureau"), QStringLiteral("Salon") }, QStringLiteral("Bureau"));
        ImprimanteCourante::reinitialiser();
        Dialogues::remplacer([this](const QString &) { m_messages << EchangeMessage::lireTexte(); });
        Programmes::remplacer([](const QString &, const QStringList &, bool) { return true; });
        // The printer choice as a child answers it: Salon, then print or cancel.
        DialoguesImages::remplacer([this](const QString &d) {
            // A failed comparison leaves only this lambda, not the test; no answer is then
            // written.
            QCOMPARE(d, DialoguesImages::choixImprimante());
            ++m_choix;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("ImprimerAlbumInterface") && w->isVisible())
                    m_visibleDuringChoice = true;
            ImprimanteCourante::choisir(QStringLiteral("Salon"));
            // Runs after Salon is chosen and before the answer is written, the moment at which a
            // test can make that printer disappear.
            if (m_pendantChoix)
                m_pendantChoix();
            // An empty first text stands for a cancelled choice and goes with an empty second one;
            // any other reply is written with "1".
            EchangeImpression::ecrire(m_reponse, m_reponse.isEmpty() ? QString() : QStringLiteral("1"));
        });
    }
    void cleanup()
    {
        // A hook may hold references to locals of the test that has just ended, so it is dropped
        // before the next one starts.
        m_pendantChoix = nullptr;
        DialoguesImages::remplacer(nullptr);
        Dialogues::remplacer(nullptr);
        Programmes::remplacer(nullptr);
        Imprimantes::retablir();
        ImprimanteCourante::reinitialiser();
    }

    void opening();
    void zoomButtons();
    void sheetPreview_data();
    void sheetPreview();
    void backToOneKeepsTheOpeningMargins();
    void closeWritesBackWhatWasRead();
    void printSinglePicture_data();
    void printSinglePicture();
    void printLayoutWithA3Ticked();
    void cancelledChoice();
    void titleLine();
    void printFailures_data();
    void printFailures();
    void unreadableAtOpening();
    void pictureGoneBeforeBackToOne();
    void storedShiftsOutOfRange();
    void throughTheCaller();
    void cameraPhotos_data();
    void cameraPhotos();

private:
    void marquerVisibilite() { m_visibleDuringChoice = false; }
    QStringList m_messages;
    int m_choix = 0;
    QString m_reponse;
    bool m_visibleDuringChoice = true;
    std::function<void()> m_pendantChoix;
};

void TestImprimerAlbum::opening()
{
    Dossier dir;
    ImprimerAlbumInterface d;
    QVERIFY(!d.ferme());
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(d.size(), QSize(290, 420));
    QVERIFY(controle(&d, "Picture1")->isVisibleTo(&d));
    QVERIFY(!controle(&d, "Picture7")->isVisibleTo(&d));
    QVERIFY(!controle(&d, "Picture8")->isVisibleTo(&d));
    QCOMPARE(texte(&d, "NbPhot"), QStringLiteral("1"));
    QCOMPARE(texte(&d, "LabelDim"), QStringLiteral("100 %"));
    QCOMPARE(d.etat().titre, Titre);
    QCOMPARE(d.etat().orientation(), 1);
    QVERIFY(!d.etat().titreActif);
    // The picture centred in its white frame, fitted to the full-size box.
    const QRectF apercu = d.apercuTwips();
    // The box is 2660 by 3605 twips. A 2 by 3 picture is limited by the height and takes about
    // 2403 by 3605.
    QCOMPARE(apercu.size(), QSizeF(2660, 3990).scaled(2660, 3605, Qt::KeepAspectRatio));
    QCOMPARE(controle(&d, "Picture2")->geometry().center(), controle(&d, "Picture1")->rect().center());
    // Opening has completed the settings file to its full length: ten records of 1000 bytes, the
    // size titleLine uses to write them.
    QCOMPARE(dir.read(MemoiresImpression::fichierReglages()).size(), 10000);
    QCOMPARE(dir.read(MemoiresImpression::fichierMarges()).size(), 100);
    QVERIFY(QFile::exists(dir.file(MemoiresImpression::fichierTitre())));
    QCOMPARE(RecordFile::read(dir.file(QStringLiteral("SkinFenêtres.tmp")), 10, 1), QStringLiteral("6"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    saveGrab(&d, QStringLiteral("pictures_album_1"));
}

void TestImprimerAlbum::zoomButtons()
{
    Dossier dir;
    ImprimerAlbumInterface d;
    d.show();
    const int largeur = controle(&d, "Picture2")->width();
    // Four clicks and the double click make six steps of 100 twips on each side of the box: 2660
    // by 3605 becomes 2060 by 3005, and 2060 out of 2660 is 77 %.
    for (int i = 0; i < 4; ++i)
        cliquer(&d, "Image7");
    doubleClic(controle(&d, "Image7")); // each click of a double click counts
    QCOMPARE(d.etat().cadre(), QSize(2060, 3005));
    QCOMPARE(texte(&d, "LabelDim"), QStringLiteral("77 %"));
    QVERIFY(controle(&d, "Picture2")->width() < largeur);
    // One step back gives a width of 2160, which is 81 % of 2660.
    cliquer(&d, "Image6");
    QCOMPARE(texte(&d, "LabelDim"), QStringLiteral("81 %"));
    saveGrab(&d, QStringLiteral("pictures_album_zoom"));

    // The next opening of a picture of that orientation starts there.
    ImprimerAlbumInterface suivante;
    // The first dialog is still open here, so the zoom has to be stored at each click and not when
    // the dialog closes.
    QCOMPARE(suivante.etat().cadre(), QSize(2160, 3105));
    QCOMPARE(texte(&suivante, "LabelDim"), QStringLiteral("81 %"));
}

void TestImprimerAlbum::sheetPreview_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("portrait picture") << QSize(200, 300);
    QTest::newRow("landscape picture") << QSize(300, 200);
}

void TestImprimerAlbum::sheetPreview()
{
    QFETCH(QSize, pixels);
    Dossier dir(pixels);
    // Removed beforehand so that finding it after the layout steps proves that this dialog created
    // it, as an empty file.
    QFile::remove(dir.file(QStringLiteral("Résolution.tmp")));
    ImprimerAlbumInterface d;
    d.show();
    // Orientation 1 is upright and 2 is lying, taken from the picture's own shape.
    const int orientation = pixels.width() > pixels.height() ? 2 : 1;
    QCOMPARE(d.etat().orientation(), orientation);
    cliquer(&d, "Image4"); // fewer at 1: nothing
    QCOMPARE(texte(&d, "NbPhot"), QStringLiteral("1"));
    // The layouts form a fixed series, so one click goes from 8 straight to 20.
    for (int n : { 2, 4, 6, 8, 20 }) {
        cliquer(&d, "Image5");
        QCOMPARE(texte(&d, "NbPhot"), QString::number(n));
        // The expected cells come from the layout table for this count and orientation, and the
        // dialog must show exactly those, with nothing left over from the previous layout.
        const ApercuFeuille::Disposition *attendue = ApercuFeuille::disposition(n, orientation);
        QStringList noms;
        for (const ApercuFeuille::Cellule &c : attendue->cellules)
            noms << c.nom;
        noms.sort();
        QCOMPARE(cellulesVisibles(d), noms);
        // The table also says which of the two sheet frames is used. The other one and the single
        // picture's frame must both be hidden.
        QVERIFY(controle(&d, qPrintable(attendue->cadre))->isVisibleTo(&d));
        QVERIFY(!controle(&d, attendue->cadre == QLatin1String("Picture7") ? "Picture8" : "Picture7")->isVisibleTo(&d));
        QVERIFY(!controle(&d, "Picture1")->isVisibleTo(&d));
        // The percentage is greyed while several pictures share the sheet, where the zoom has no
        // effect, and takes its dark colour back at one picture.
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("LabelDim"))->palette().color(QPalette::WindowText),
            QColor(0x99, 0x99, 0x99));
        if (n == 4 || n == 20)
            saveGrab(&d, QStringLiteral("pictures_album_%1_%2").arg(n).arg(orientation == 1 ? "portrait" : "paysage"));
    }
    QVERIFY(QFile::exists(dir.file(QStringLiteral("Résolution.tmp"))));
    QCOMPARE(QFileInfo(dir.file(QStringLiteral("Résolution.tmp"))).size(), 0);
    cliquer(&d, "Image5"); // more at 20: nothing
    QCOMPARE(texte(&d, "NbPhot"), QStringLiteral("20"));
    for (int n : { 8, 6, 4, 2 }) {
        cliquer(&d, "Image4");
        QCOMPARE(cellulesVisibles(d).size(), n);
    }
    // The last step leaves the sheet layouts altogether: no cell and neither sheet frame remains,
    // and the single preview returns.
    cliquer(&d, "Image4");
    QVERIFY(cellulesVisibles(d).isEmpty());
    QVERIFY(controle(&d, "Picture1")->isVisibleTo(&d));
    QVERIFY(!controle(&d, "Picture7")->isVisibleTo(&d) && !controle(&d, "Picture8")->isVisibleTo(&d));
    QCOMPARE(
        d.findChild<QLabel *>(QStringLiteral("LabelDim"))->palette().color(QPalette::WindowText), QColor(75, 75, 75));
    QVERIFY(m_messages.isEmpty());
}

void TestImprimerAlbum::backToOneKeepsTheOpeningMargins()
{
    Dossier dir;
    MemoiresImpression::completer();
    QVERIFY(MemoiresImpression::ecrireMarges(1, QStringLiteral("0.5"), QStringLiteral("1")));
    ImprimerAlbumInterface d;
    QCOMPARE(d.etat().mh, QStringLiteral("0.5"));
    // Three steps of 100 twips bring the width from 2660 to 2360. That is 88.7 %, shown as 88
    // because the fraction is dropped.
    for (int i = 0; i < 3; ++i)
        d.Command3_Click();
    QCOMPARE(texte(&d, "LabelDim"), QStringLiteral("88 %"));
    // The file now says "1" while the dialog opened with "0.5". Going back to one picture must
    // restore the value read at opening, so a fresh read of the file would be caught.
    QVERIFY(MemoiresImpression::ecrireMarges(1, QStringLiteral("1"), QStringLiteral("1")));
    d.Label8_Click();
    // Taken after the switch to two pictures, so that the next two zoom calls can be shown to
    // leave the stored settings byte for byte the same.
    const QByteArray reglages = dir.read(MemoiresImpression::fichierReglages());
    d.Command3_Click(); // the zoom does nothing on several pictures per sheet
    d.Command4_Click();
    QCOMPARE(dir.read(MemoiresImpression::fichierReglages()), reglages);
    QCOMPARE(texte(&d, "LabelDim"), QStringLiteral("88 %"));
    d.Label5_Click();
    QCOMPARE(d.etat().mh, QStringLiteral("0.5"));
    QCOMPARE(d.etat().mg, QStringLiteral("1"));
    QCOMPARE(d.etat().cadre(), QSize(2360, 3305)); // the stored zoom again
    QCOMPARE(texte(&d, "LabelDim"), QStringLiteral("88 %"));
}

void TestImprimerAlbum::closeWritesBackWhatWasRead()
{
    Dossier dir;
    MemoiresImpression::completer();
    // The two orientations get different shifts, so closing a dialog that used only the first
    // would be caught if it overwrote or mixed up the second.
    QVERIFY(MemoiresImpression::ecrireMarges(1, QStringLiteral("0.5"), QStringLiteral("1")));
    QVERIFY(MemoiresImpression::ecrireMarges(2, QStringLiteral("-1"), QStringLiteral("0")));
    QVERIFY(MemoiresImpression::ecrireTitreActif(true));
    const QByteArray marges = dir.read(MemoiresImpression::fichierMarges());
    const QByteArray titre = dir.read(MemoiresImpression::fichierTitre());
    // Both ways out are tried on the same folder, so the second dialog reads what the first one
    // wrote back, and any drift would show.
    for (const char *sortie : { "Escape", "Image2" }) {
        ImprimerAlbumInterface d;
        d.show();
        QVERIFY(d.etat().titreActif);
        if (qstrcmp(sortie, "Escape") == 0)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            cliquer(&d, sortie);
        QVERIFY(d.ferme());
        QVERIFY(!d.isVisible());
        QCOMPARE(dir.read(MemoiresImpression::fichierMarges()), marges);
        QCOMPARE(dir.read(MemoiresImpression::fichierTitre()), titre);
    }
}

void TestImprimerAlbum::printSinglePicture_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("a3");
    QTest::addColumn<QSizeF>("pagePt");
    // Page sizes are in points, 72 to the inch. The A3 sheet is as wide as A4 is tall, 841.9.
    QTest::newRow("portrait on A4") << QSize(200, 300) << false << QSizeF(595.3, 841.9);
    QTest::newRow("landscape on A4") << QSize(300, 200) << false << QSizeF(841.9, 595.3);
    QTest::newRow("portrait on A3") << QSize(200, 300) << true << QSizeF(841.9, 1190.6);
}

void TestImprimerAlbum::printSinglePicture()
{
    QFETCH(QSize, pixels);
    QFETCH(bool, a3);
    QFETCH(QSizeF, pagePt);
    if (!pdfDisponible())
        ZK_SKIP_UNLESS_POSSIBLE("poppler-utils missing");
    Dossier dir(pixels);
    // Set after init has reset the current printer, which would otherwise be in its initial state
    // and know nothing of this file.
    ImprimanteCourante::setSortiePdf(dir.pdf());
    ImprimerAlbumInterface d;
    d.show();
    d.etat().cocherA3(a3);
    // Changed in the dialog's state only. The check on the stored shifts after printing shows that
    // the print itself writes them to disk.
    d.etat().mh = QStringLiteral("0.5");
    // One zoom step makes the preview smaller than its default, so the position check also proves
    // that the printed size follows the zoom.
    d.Command3_Click();
    // Records whether the dialog is visible at the very moment the printer is being chosen; before
    // and after, it is visible again.
    m_pendantChoix = [&] { m_visibleDuringChoice = d.isVisible(); };
    cliquer(&d, "Image8");
    QCOMPARE(m_choix, 1);
    QVERIFY(!m_visibleDuringChoice); // hidden while the printer is chosen
    QVERIFY(d.isVisible());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    QCOMPARE(texte(&d, "Command2"), QStringLiteral("Imprimer"));
    // The shifts of the orientation were stored at the print.
    QCOMPARE(MemoiresImpression::lireMarges(d.etat().orientation()).value(0), QStringLiteral("0.5"));

    QCOMPARE(LecturePdf::pages(dir.pdf()), 1);
    const QSizeF page = LecturePdf::taillePage(dir.pdf());
    QVERIFY2(qAbs(page.width() - pagePt.width()) < 1 && qAbs(page.height() - pagePt.height()) < 1,
        qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    // The printer is left upright, on A4.
    QCOMPARE(ImprimanteCourante::orientation(), QPageLayout::Portrait);
    QCOMPARE(ImprimanteCourante::papier(), int(QPageSize::A4));

    // The picture file, at the preview's size scaled up, where the layout puts it.
    const MiseEnPageImpression::Feuille f
        = MiseEnPageImpression::photoSeule(d.apercuTwips().size(), d.etat().orientation(), 0.5, 0, a3);
    const QImage rendu = LecturePdf::rendu(dir.pdf(), Dpi);
    const QRect attendu = LecturePdf::versPixels(f.copies.first().image.translated(f.origine), Dpi);
    // The whole page is searched here, so red printed anywhere else would widen the box and fail
    // the comparison.
    const QRect trouve = LecturePdf::zoneCouleur(rendu, rendu.rect(), Rouge);
    QVERIFY2(qAbs(trouve.left() - attendu.left()) <= 1 && qAbs(trouve.top() - attendu.top()) <= 1
            && qAbs(trouve.right() - attendu.right()) <= 1 && qAbs(trouve.bottom() - attendu.bottom()) <= 1,
        qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8")
                       .arg(attendu.x())
                       .arg(attendu.y())
                       .arg(attendu.width())
                       .arg(attendu.height())
                       .arg(trouve.x())
                       .arg(trouve.y())
                       .arg(trouve.width())
                       .arg(trouve.height())));
    QVERIFY(!LecturePdf::texte(dir.pdf()).contains(Titre)); // the title tick is off
}

void TestImprimerAlbum::printLayoutWithA3Ticked()
{
    if (!pdfDisponible())
        ZK_SKIP_UNLESS_POSSIBLE("poppler-utils missing");
    Dossier dir;
    ImprimanteCourante::setSortiePdf(dir.pdf());
    ImprimerAlbumInterface d;
    d.etat().cocherA3(true);
    d.Label8_Click(); // two upright pictures: a lying sheet
    // The second click of the pair must not start another job; the single printer choice counted
    // next shows it.
    doubleClic(controle(&d, "Image8")); // prints once
    QCOMPARE(m_choix, 1);
    QCOMPARE(LecturePdf::pages(dir.pdf()), 1);
    const QSizeF page = LecturePdf::taillePage(dir.pdf());
    // Several pictures are printed on A4 even though A3 was ticked, and the tick itself has gone
    // back to A4 afterwards.
    QVERIFY(qAbs(page.width() - 841.9) < 1 && qAbs(page.height() - 595.3) < 1);
    QVERIFY(d.etat().a4 && !d.etat().a3);
    QCOMPARE(ImprimanteCourante::orientation(), QPageLayout::Portrait);
    const QImage rendu = LecturePdf::rendu(dir.pdf(), Dpi);
    const MiseEnPageImpression::Feuille f = MiseEnPageImpression::planche(2, 1, d.etat().naturelle(), 0, 0);
    for (const MiseEnPageImpression::Copie &c : f.copies) {
        const QRect attendu = LecturePdf::versPixels(c.image.translated(f.origine), Dpi);
        // Each copy is searched for in its own neighbourhood, 8 pixels or about 10 mm around, so
        // that the other copy on the sheet does not enter its box.
        const QRect trouve = LecturePdf::zoneCouleur(rendu, attendu.adjusted(-8, -8, 8, 8), Rouge);
        QVERIFY(qAbs(trouve.left() - attendu.left()) <= 1 && qAbs(trouve.bottom() - attendu.bottom()) <= 1);
    }
}

void TestImprimerAlbum::cancelledChoice()
{
    Dossier dir;
    ImprimanteCourante::setSortiePdf(dir.pdf());
    ImprimerAlbumInterface d;
    d.show();
    // This shift exists only in memory. Cancelling must not store it, hence the comparison of the
    // file's bytes before and after.
    d.etat().mh = QStringLiteral("1");
    const QByteArray marges = dir.read(MemoiresImpression::fichierMarges());
    m_reponse.clear();
    cliquer(&d, "Image8");
    QCOMPARE(m_choix, 1);
    QVERIFY(d.isVisible());
    QVERIFY(!QFile::exists(dir.pdf()));
    QCOMPARE(dir.read(MemoiresImpression::fichierMarges()), marges);
    QVERIFY(m_messages.isEmpty());
    // Another print can follow at once.
    m_reponse = QStringLiteral("Ok");
    // A cancelled choice must not leave the dialog believing that a print is still running, or
    // this second click would do nothing.
    cliquer(&d, "Image8");
    QCOMPARE(m_choix, 2);
    QVERIFY(QFile::exists(dir.pdf()));
}

void TestImprimerAlbum::titleLine()
{
    if (!pdfDisponible())
        ZK_SKIP_UNLESS_POSSIBLE("poppler-utils missing");
    Dossier dir;
    ImprimanteCourante::setSortiePdf(dir.pdf());
    MemoiresImpression::completer();
    {
        // The inner block closes the record file before the dialog is built and reads it.
        RecordFile reglages(dir.file(MemoiresImpression::fichierReglages()), 1000);
        // Record 1 holds five texts: the family, the size, then three switches written "Vrai" or
        // "Faux", the second of which is the italic one.
        QVERIFY(reglages.writeTexts(1,
            { QStringLiteral("Liberation Serif"), QStringLiteral("20"), QStringLiteral("Vrai"), QStringLiteral("Faux"),
                QStringLiteral("Vrai") }));
        QVERIFY(reglages.writeText(10, QStringLiteral("255")));
    }
    ImprimerAlbumInterface d;
    // Switched on directly in the state, since the title is off in a new folder.
    d.etat().titreActif = true;
    d.Label8_Click();
    d.Label8_Click(); // four
    // Set on the printer before the print, so that the stored "Faux" for italic can be seen to
    // leave it in place.
    ImprimanteCourante::police().setItalic(true);
    d.Command2_Click();
    QCOMPARE(LecturePdf::texte(dir.pdf()).count(Titre), 4);
    // After each title line: Arial 10, black, regular.
    const QFont apres = ImprimanteCourante::police();
    QCOMPARE(apres.family(), QStringLiteral("Arial"));
    QCOMPARE(apres.pointSizeF(), 10.0);
    QVERIFY(!apres.bold() && !apres.italic() && !apres.underline());
    QCOMPARE(ImprimanteCourante::couleur(), QColor(Qt::black));
    // The title in the stored colour (255: red) under the first picture; the
    // italic already set stays, as "Faux" changes nothing.
    const QImage rendu = LecturePdf::rendu(dir.pdf(), 100);
    rendu.save(qEnvironmentVariable("ZK_TEST_OUTPUT") + QStringLiteral("/pictures_album_titres.png"));
    const MiseEnPageImpression::Feuille f = MiseEnPageImpression::planche(4, 1, d.etat().naturelle(), 0, 0);
    // The box starts at the first title's position and covers 4000 by 500 twips. At 1440 twips per
    // inch that is about 278 by 35 pixels.
    const QRect ligne = LecturePdf::versPixels(QRectF(f.copies.first().titre + f.origine, QSizeF(4000, 500)), 100);
    QVERIFY(!LecturePdf::zoneCouleur(rendu, ligne, QColor(255, 0, 0), 200).isEmpty());

    // Title tick off: no text and no change of the printer's font.
    QFile::remove(dir.pdf());
    d.etat().titreActif = false;
    // A font that the title code would never leave behind. Finding it untouched shows that nothing
    // set the font when no title is printed.
    ImprimanteCourante::police() = QFont(QStringLiteral("Courier"), 14);
    d.Command2_Click();
    QVERIFY(LecturePdf::pages(dir.pdf()) == 1);
    QVERIFY(!LecturePdf::texte(dir.pdf()).contains(Titre));
    QCOMPARE(ImprimanteCourante::police(), QFont(QStringLiteral("Courier"), 14));
}

void TestImprimerAlbum::printFailures_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("message");
    // The number of printer choices expected tells when the failure is noticed: 0 for a bad
    // picture, found before the printer is asked for, and 1 for faults of the printer or the job.
    QTest::addColumn<int>("choix");
    QTest::newRow("picture unreadable") << "illisible"
                                        << "Cette image ne peut plus être lue : rien n'a été imprimé." << 0;
    QTest::newRow("picture gone") << "absente" << Introuvable + QStringLiteral(" Rien n'a été imprimé.") << 0;
    QTest::newRow("printer gone after the choice")
        << "imprimante"
        << "L'imprimante « Salon » n'est plus disponible : rien n'a été imprimé." << 1;
    QTest::newRow("job cannot start") << "sortie"
                                      << "L'impression n'a pas pu commencer : rien n'a été imprimé." << 1;
}

void TestImprimerAlbum::printFailures()
{
    QFETCH(QString, cas);
    QFETCH(QString, message);
    QFETCH(int, choix);
    Dossier dir;
    ImprimanteCourante::setSortiePdf(dir.pdf());
    ImprimerAlbumInterface d;
    d.show();
    d.Label8_Click();
    // The fault is introduced after the dialog has opened properly, so the print has to notice it
    // by going back to the file or the printer.
    const QString photo = dir.file(QStringLiteral("photo.img"));
    if (cas == QLatin1String("illisible"))
        QVERIFY(dir.write("photo.img", "plus une image"));
    else if (cas == QLatin1String("absente"))
        QVERIFY(QFile::remove(photo));
    else if (cas == QLatin1String("imprimante"))
        m_pendantChoix = [] { Imprimantes::remplacer({ QStringLiteral("Bureau") }, QStringLiteral("Bureau")); };
    else
        ImprimanteCourante::setSortiePdf(dir.file(QStringLiteral("absent/sortie.pdf")));
    cliquer(&d, "Image8");
    QCOMPARE(m_choix, choix);
    // One message and no more: a failure must not be reported again by a later step.
    QCOMPARE(m_messages, QStringList { message });
    QVERIFY(!QFile::exists(dir.pdf()));
    // After a failure the dialog stays open, its button text is restored and the printer is
    // upright on A4, so the user can simply try again.
    QVERIFY(d.isVisible());
    QVERIFY(!d.ferme());
    QCOMPARE(texte(&d, "Command2"), QStringLiteral("Imprimer"));
    QCOMPARE(ImprimanteCourante::orientation(), QPageLayout::Portrait);
    QCOMPARE(ImprimanteCourante::papier(), int(QPageSize::A4));
}

void TestImprimerAlbum::unreadableAtOpening()
{
    {
        Dossier dir;
        QVERIFY(dir.write("photo.img", "pas une image"));
        ImprimerAlbumInterface d;
        // The constructor cannot return a failure, so it marks the dialog as closed, and callers
        // see it through ferme().
        QVERIFY(d.ferme());
        // Without the early return this call would enter the modal loop, and nothing here would
        // end it.
        d.executer(); // returns at once
        QCOMPARE(m_messages, QStringList { QStringLiteral("Cette image ne peut pas être lue.") + FenetreFermee });
    }
    // init runs once per test and not per block, so the messages of the first case have to be
    // cleared by hand.
    m_messages.clear();
    {
        Dossier dir;
        QVERIFY(QFile::remove(dir.file(QStringLiteral("photo.img"))));
        QVERIFY(QFile::remove(dir.file(QStringLiteral("ImprimeUnePhotoAlu.bmp"))));
        ImprimerAlbumInterface d;
        QVERIFY(d.ferme());
        // The missing background is reported first, as the look is applied.
        QCOMPARE(m_messages, (QStringList { QStringLiteral("Fichier introuvable."), Introuvable + FenetreFermee }));
    }
}

void TestImprimerAlbum::pictureGoneBeforeBackToOne()
{
    Dossier dir;
    ImprimerAlbumInterface d;
    d.show();
    cliquer(&d, "Image5");
    QVERIFY(QFile::remove(dir.file(QStringLiteral("photo.img"))));
    // Going back to one picture reads the file again. With the file gone there is nothing to show,
    // so the dialog reports it and closes itself.
    cliquer(&d, "Image4");
    QCOMPARE(m_messages, QStringList { Introuvable + FenetreFermee });
    QVERIFY(d.ferme());
    QVERIFY(!d.isVisible());
}

void TestImprimerAlbum::storedShiftsOutOfRange()
{
    Dossier dir;
    MemoiresImpression::completer();
    // One value is a number out of range, the other is not a number: -5 is brought to the nearest
    // limit, -2, and "abc" becomes 0. Both are covered by a single message.
    QVERIFY(MemoiresImpression::ecrireMarges(1, QStringLiteral("-5"), QStringLiteral("abc")));
    ImprimerAlbumInterface d;
    QVERIFY(!d.ferme());
    QCOMPARE(m_messages,
        QStringList { QStringLiteral(
            "Les décalages d'impression enregistrés n'étaient pas valables : ils ont été ramenés entre -2 et 2 cm.") });
    QCOMPARE(d.etat().mh, QStringLiteral("-2"));
    QCOMPARE(d.etat().mg, QStringLiteral("0"));
    d.Croix_Click();
    // Closing writes the corrected values, so the same warning does not come back at the next
    // opening.
    QCOMPARE(MemoiresImpression::lireMarges(1), (QStringList { "-2", "0" }));
}

// Shown by the thumbnail menu's call: modal until Escape.
void TestImprimerAlbum::throughTheCaller()
{
    Dossier dir;
    // Takes away the replacement installed by init, so that the call below opens the real dialog.
    DialoguesImages::remplacer(nullptr);
    bool vu = false;
    // The call that opens the dialog blocks until it closes, so the checks are queued beforehand
    // and run inside its event loop. A failed check leaves only the lambda, and vu then stays
    // false.
    QTimer::singleShot(0, this, [&] {
        QWidget *d = QApplication::activeModalWidget();
        QVERIFY(d);
        QCOMPARE(d->objectName(), QStringLiteral("ImprimerAlbumInterface"));
        vu = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // If Escape did not close the dialog, the test would hang; this guard closes it after 10
    // seconds.
    QTimer garde;
    garde.setSingleShot(true);
    connect(&garde, &QTimer::timeout, this, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    garde.start(10000);
    DialoguesImages::imprimerImage(QStringLiteral("photo.img"), Titre + QStringLiteral(".000"));
    QVERIFY(vu);
}

void TestImprimerAlbum::cameraPhotos_data()
{
    GrandesPhotos::lignes();
}

// A photo far larger than the loader decodes whole is previewed and printed,
// each decoded at the size it is drawn at.
void TestImprimerAlbum::cameraPhotos()
{
    QFETCH(QSize, taille);
    QFETCH(int, parFeuille);
    if (!pdfDisponible())
        ZK_SKIP_UNLESS_POSSIBLE("poppler-utils missing");
    const QString photo = GrandesPhotos::photo(taille);
    QVERIFY(!photo.isEmpty());
    Dossier dir;
    // QFile::copy does not overwrite an existing file, so the small red picture has to go first.
    QVERIFY(QFile::remove(dir.file(QStringLiteral("photo.img"))));
    QVERIFY(QFile::copy(photo, dir.file(QStringLiteral("photo.img"))));
    ImprimanteCourante::setSortiePdf(dir.pdf());

    ImprimerAlbumInterface d;
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    QVERIFY(!d.ferme());
    // The natural size comes from the photo's real dimensions, although the preview is decoded
    // much smaller.
    QCOMPARE(d.etat().naturelle(), QSizeF(Twips::depuisPixels(taille.width()), Twips::depuisPixels(taille.height())));
    // The preview holds the frame's pixels, not the photo's.
    const QPixmap apercu = d.findChild<QLabel *>(QStringLiteral("Picture2"))->pixmap();
    QVERIFY(!apercu.isNull());
    // 3861 twips are about 257 pixels at 15 twips each, and the bound allows twice that on either
    // side, still far below a camera photo.
    QVERIFY(apercu.width() <= Twips::versPixels(3861) * 2 && apercu.height() <= Twips::versPixels(3861) * 2);

    d.show();
    while (d.etat().parFeuille() < parFeuille)
        cliquer(&d, "Image5");
    cliquer(&d, "Image8");
    QCOMPARE(m_choix, 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    QCOMPARE(LecturePdf::pages(dir.pdf()), 1);

    // Decoded at the size of its place at the printer's resolution (a fake
    // printer: 300 dots per inch), within the sheet.
    QCOMPARE(TravailImpression::resolutionImages(), 300);
    const MiseEnPageImpression::Feuille f = MiseEnPageImpression::feuille(
        parFeuille, d.etat().orientation(), d.apercuTwips().size(), d.etat().naturelle(), 0, 0, false);
    QCOMPARE(f.copies.size(), parFeuille);
    // The place in pixels is only an upper limit. Keeping the proportions leaves one side shorter
    // unless the shapes match exactly.
    const QSize attendue = taille.scaled(MiseEnPageImpression::pixelsImage(f, 300), Qt::KeepAspectRatio);
    QCOMPARE(d.imageImprimee(), attendue);
    // The products are taken in 64 bits so that large dimensions cannot overflow. The limit is
    // about 8.7 million pixels.
    QVERIFY(qint64(attendue.width()) * attendue.height() <= qint64(2481) * 3508); // an A4 sheet at 300 dpi
    // The sheet holds it at that size, each copy at 300 dots per inch.
    const QList<LecturePdf::Image> images = LecturePdf::images(dir.pdf());
    QVERIFY(!images.isEmpty());
    for (const LecturePdf::Image &i : images) {
        // The picture in the PDF must have the very pixels the dialog decoded, neither reduced
        // again nor enlarged on the way to the printer.
        QCOMPARE(i.pixels, attendue);
        QVERIFY2(qAbs(i.ppp - 300) <= 3, qPrintable(QString::number(i.ppp)));
    }

    // Every copy whole where the layout puts it: orange on the left, blue on the right.
    const QImage rendu = LecturePdf::rendu(dir.pdf(), Dpi);
    // Saved before the copies are checked, so the page can still be looked at when one of them
    // fails.
    rendu.save(qEnvironmentVariable("ZK_TEST_OUTPUT")
        + QStringLiteral("/pictures_album_%1x%2_%3.png").arg(taille.width()).arg(taille.height()).arg(parFeuille));
    for (const MiseEnPageImpression::Copie &c : f.copies) {
        const QRect place = LecturePdf::versPixels(c.image.translated(f.origine), Dpi);
        // An empty text means that the copy is right; otherwise it says what differs and becomes
        // the failure message.
        const QString ecart = GrandesPhotos::ecartDeLaCopie(rendu, place, 4);
        QVERIFY2(ecart.isEmpty(), qPrintable(ecart));
    }
    d.Croix_Click();
}

QTEST_MAIN(TestImprimerAlbum)
#include "test_imprimer_album.moc"

/*
 * Drives the printer choice dialog as a user would and checks the three things it acts on: its
 * table, the current printer and the answer record read by the caller. Picking a row changes the
 * current printer at once, while the record gets "Ok" only when printing is confirmed. Most tests
 * call the timer's slot directly instead of waiting for a tick. The last one goes through the
 * modal call with the real timer. Printers, messages and started programs are replaced in init(),
 * so nothing depends on the machine's own printers.
 */
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "DirectPrint.h"
#include "EchangeImpression.h"
#include "EchangeMessage.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "Programmes.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTableWidget>
#include <QtTest>

namespace
{
const QString Bureau = QStringLiteral("Bureau");
const QString Salon = QStringLiteral("Salon");
const QString Atelier = QStringLiteral("Atelier");
const QString AucuneImprimante = QStringLiteral("Aucune imprimante n'est installée sur votre système.");

// A dialog with shortcuts to read and click it. Building one already runs the opening, so records
// and printers must be set before it is declared.
struct Choix {
    DirectPrint dialogue;
    QTableWidget *tableau() { return dialogue.findChild<QTableWidget *>(QStringLiteral("Tableau4")); }
    QStringList lignes()
    {
        QStringList l;
        // A cell without an item reads as an empty string, so the list has one entry for each row,
        // whether filled or not.
        for (int r = 0; r < tableau()->rowCount(); ++r)
            l << (tableau()->item(r, 1) ? tableau()->item(r, 1)->text() : QString());
        return l;
    }
    // Gives the rows in bold, which is how the table marks the pick. There can be two of them
    // between a click and the next tick.
    QList<int> grasses()
    {
        QList<int> g;
        for (int r = 0; r < tableau()->rowCount(); ++r)
            if (tableau()->item(r, 1) && tableau()->item(r, 1)->font().bold())
                g << r;
        return g;
    }
    void cliquer(int ligne)
    {
        // A table receives its mouse events on its viewport, and visualRect() is in the viewport's
        // coordinates, so the two go together.
        const QRect cellule = tableau()->visualRect(tableau()->model()->index(ligne, 1));
        QTest::mouseClick(tableau()->viewport(), Qt::LeftButton, {}, cellule.center());
    }
    void bouton(const char *nom)
    {
        QTest::mouseClick(dialogue.findChild<QWidget *>(QLatin1String(nom)), Qt::LeftButton);
    }
};
} // namespace

class TestDirectPrint : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new folder for each test, made before anything can write a record.
        m_dir = std::make_unique<TempProgramFolder>();
        m_messages.clear();
        m_dossiers = 0;
        Imprimantes::remplacer({ Bureau, Salon }, Bureau);
        // The current printer is shared by the whole process. Without this, the pick of one test
        // would be the starting point of the next.
        ImprimanteCourante::reinitialiser();
        Dialogues::remplacer([this](const QString &) { m_messages << EchangeMessage::lireTexte(); });
        Programmes::remplacer([this](const QString &, const QStringList &, bool) {
            ++m_dossiers;
            return true;
        });
    }
    void cleanup()
    {
        Programmes::remplacer(nullptr);
        Dialogues::remplacer(nullptr);
        DialoguesImages::remplacer(nullptr);
        Imprimantes::retablir();
        ImprimanteCourante::reinitialiser();
        // The folder goes last, once the handlers that read its records are removed.
        m_dir.reset();
    }

    void openingShowsTheCurrentPrinter();
    void pickThenCancel();
    void printAnswersOk();
    void clicksOnEmptyRows();
    void refreshKeepsThePick();
    void noPrinter();
    void currentPrinterNotListed();
    void printerGoneBeforePrint();
    void realWindow();

private:
    std::unique_ptr<TempProgramFolder> m_dir;
    QStringList m_messages;
    int m_dossiers = 0;
};

void TestDirectPrint::openingShowsTheCurrentPrinter()
{
    // Stands for a caller's request. Opening empties the first value but leaves the copies, as the
    // checks below show.
    EchangeImpression::ecrire(QStringLiteral("1"), QStringLiteral("7"));
    ImprimanteCourante::choisir(Salon);
    Choix c;
    // Fixed row 0, the printers in the system's order, an empty last row.
    QCOMPARE(c.lignes(), (QStringList { QString(), Bureau, Salon, QString() }));
    // A printer's row is its place in the list counted from 1, since row 0 is fixed: Salon, the
    // second, is on row 2.
    QCOMPARE(c.grasses(), QList<int> { 2 });
    QCOMPARE(c.dialogue.liste().ligne(), 2);
    QCOMPARE(c.tableau()->item(1, 1)->foreground().color(), QColor(75, 75, 75));
    QCOMPARE(EchangeImpression::lirePremier(), QString()); // the request is read once
    QCOMPARE(EchangeImpression::lireCopies(), QStringLiteral("7"));
    QCOMPARE(c.dialogue.size(), QSize(400, 300));
    QCOMPARE(RecordFile::read(m_dir->file(QStringLiteral("SkinFenêtres.tmp")), 10, 1), QStringLiteral("6"));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_dossiers, 0);
}

void TestDirectPrint::pickThenCancel()
{
    Choix c;
    c.dialogue.show();
    c.cliquer(2);
    QCOMPARE(ImprimanteCourante::nom(), Salon); // at once
    QCOMPARE(c.grasses(), (QList<int> { 1, 2 })); // the old bold stays until the next tick
    c.dialogue.Timer1_Timer();
    QCOMPARE(c.grasses(), QList<int> { 2 });
    QTest::keyClick(&c.dialogue, Qt::Key_Escape);
    QCOMPARE(c.dialogue.result(), int(QDialog::Rejected));
    QVERIFY(!c.dialogue.isVisible());
    QCOMPARE(EchangeImpression::lirePremier(), QString());
    QCOMPARE(EchangeImpression::lireCopies(), QString());
    QCOMPARE(ImprimanteCourante::nom(), Salon); // a cancel keeps the pick

    Choix ferme;
    ferme.dialogue.show();
    // Written after the opening, which would have emptied the first value itself. What is checked
    // is that closing with this button empties it.
    EchangeImpression::ecrire(QStringLiteral("x"), QStringLiteral("y"));
    ferme.bouton("Image5");
    QCOMPARE(EchangeImpression::lirePremier(), QString());
    QVERIFY(!ferme.dialogue.isVisible());
}

void TestDirectPrint::printAnswersOk()
{
    Choix c;
    c.dialogue.show();
    c.cliquer(2);
    c.bouton("Image3");
    QCOMPARE(c.dialogue.result(), int(QDialog::Accepted));
    QCOMPARE(EchangeImpression::lirePremier(), QStringLiteral("Ok"));
    QCOMPARE(EchangeImpression::lireCopies(), QStringLiteral("1"));
    QCOMPARE(ImprimanteCourante::nom(), Salon);
}

void TestDirectPrint::clicksOnEmptyRows()
{
    Choix c;
    c.dialogue.show();
    // With two printers, 0 is the fixed row and 3 the empty last one. The slot is called directly
    // first, then row 3 gets a real click.
    for (int ligne : { 0, 3 }) {
        c.dialogue.Tableau4_Click(ligne);
        QCOMPARE(c.grasses(), QList<int> { 1 });
        QCOMPARE(c.dialogue.liste().ligne(), 1);
    }
    c.cliquer(3);
    QCOMPARE(ImprimanteCourante::nom(), Bureau);
}

void TestDirectPrint::refreshKeepsThePick()
{
    Choix c;
    c.cliquer(2);
    // A printer added before the pick: the pick keeps its name, not its row.
    Imprimantes::remplacer({ Atelier, Bureau, Salon }, Bureau);
    c.dialogue.Timer1_Timer();
    QCOMPARE(c.lignes(), (QStringList { QString(), Atelier, Bureau, Salon, QString() }));
    QCOMPARE(c.grasses(), QList<int> { 3 });
    QCOMPARE(ImprimanteCourante::nom(), Salon);
    // The picked one removed: the first of the new list.
    Imprimantes::remplacer({ Atelier, Bureau }, Bureau);
    c.dialogue.Timer1_Timer();
    QCOMPARE(c.grasses(), QList<int> { 1 });
    QCOMPARE(ImprimanteCourante::nom(), Atelier);
    // Same count, another name: the list is built again.
    Imprimantes::remplacer({ QStringLiteral("Cuisine"), Bureau }, Bureau);
    c.dialogue.Timer1_Timer();
    QCOMPARE(c.lignes(), (QStringList { QString(), QStringLiteral("Cuisine"), Bureau, QString() }));
    QCOMPARE(ImprimanteCourante::nom(), QStringLiteral("Cuisine"));
}

void TestDirectPrint::noPrinter()
{
    // Must come before the dialog is built, because the opening itself gives the message.
    Imprimantes::remplacer({}, QString());
    ImprimanteCourante::reinitialiser();
    Choix c;
    QCOMPARE(m_messages, QStringList { AucuneImprimante });
    // The opening gives one message and starts one program, and so does each refused print. The
    // settings button starts a program too, hence 1, 2, then 3.
    QCOMPARE(m_dossiers, 1);
    QCOMPARE(c.lignes(), (QStringList { QString(), QString() }));
    c.dialogue.show();
    c.bouton("Image3");
    QVERIFY(c.dialogue.isVisible()); // stays open
    QCOMPARE(m_messages, (QStringList { AucuneImprimante, AucuneImprimante }));
    QCOMPARE(m_dossiers, 2);
    QCOMPARE(EchangeImpression::lirePremier(), QString());
    c.bouton("Image4"); // the printer settings
    QCOMPARE(m_dossiers, 3);
    QVERIFY(c.dialogue.isVisible());
    // A printer installed meanwhile shows at the next tick and is chosen.
    Imprimantes::remplacer({ Salon }, Salon);
    c.dialogue.Timer1_Timer();
    QCOMPARE(c.grasses(), QList<int> { 1 });
    c.bouton("Image3");
    QCOMPARE(EchangeImpression::lirePremier(), QStringLiteral("Ok"));
    QCOMPARE(ImprimanteCourante::nom(), Salon);
}

void TestDirectPrint::currentPrinterNotListed()
{
    // The default printer is a name the list does not hold, so no row can be marked.
    Imprimantes::remplacer({ Bureau, Salon }, QStringLiteral("Ancienne"));
    ImprimanteCourante::reinitialiser();
    Choix c;
    c.dialogue.show();
    QVERIFY(c.grasses().isEmpty());
    // The list has not changed, and a tick must not pick a printer in the user's place. In
    // refreshKeepsThePick() the tick does choose one, but after the picked printer has left the
    // list.
    c.dialogue.Timer1_Timer();
    QVERIFY(c.grasses().isEmpty());
    // "Ok" only for a listed printer.
    c.bouton("Image3");
    QVERIFY(c.dialogue.isVisible());
    QCOMPARE(m_messages, QStringList { QStringLiteral("Choisissez d'abord une imprimante dans la liste.") });
    QCOMPARE(EchangeImpression::lirePremier(), QString());
    c.cliquer(1);
    c.bouton("Image3");
    QCOMPARE(EchangeImpression::lirePremier(), QStringLiteral("Ok"));
    QCOMPARE(ImprimanteCourante::nom(), Bureau);
}

void TestDirectPrint::printerGoneBeforePrint()
{
    Choix c;
    c.dialogue.show();
    c.cliquer(2);
    // No tick is called before the print button, so the print itself must notice that the printer
    // is gone. It then refreshes the table and marks Bureau, without answering "Ok".
    Imprimantes::remplacer({ Bureau }, Bureau); // gone within the second
    c.bouton("Image3");
    QVERIFY(c.dialogue.isVisible());
    QCOMPARE(m_messages,
        QStringList {
            QStringLiteral("L'imprimante « Salon » n'est plus disponible : choisissez-en une autre dans la liste.") });
    QCOMPARE(c.lignes(), (QStringList { QString(), Bureau, QString() }));
    QCOMPARE(c.grasses(), QList<int> { 1 });
    QCOMPARE(EchangeImpression::lirePremier(), QString());
}

// Through the caller: the timer takes in a new printer within a second, and
// Escape answers the modal box.
void TestDirectPrint::realWindow()
{
    bool vu = false;
    // choisirImprimante() blocks until the dialog closes, so these steps are queued beforehand and
    // run inside its event loop.
    QTimer::singleShot(0, this, [&] {
        auto *c = qobject_cast<DirectPrint *>(QApplication::activeModalWidget());
        // A failed check leaves only this lambda. The dialog would stay open until the guard timer
        // closes it, and vu would stay false.
        QVERIFY(c);
        Imprimantes::remplacer({ Bureau, Salon, Atelier }, Bureau);
        auto *tableau = c->findChild<QTableWidget *>(QStringLiteral("Tableau4"));
        // Five rows: the fixed one, three printers and the empty last one. The wait lets events
        // run, so it is the dialog's own timer that refreshes the table.
        QTRY_COMPARE_WITH_TIMEOUT(tableau->rowCount(), 5, 3000);
        QCOMPARE(c->liste().ligne(), 1); // the pick kept
        saveGrab(c, QStringLiteral("pictures_direct_print"));
        vu = true;
        QTest::keyClick(c, Qt::Key_Escape);
    });
    // Closes the modal dialog after ten seconds, so that a failure above ends the test instead of
    // blocking it for good.
    QTimer garde;
    garde.setSingleShot(true);
    connect(&garde, &QTimer::timeout, this, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    garde.start(10000);
    QVERIFY(!DialoguesImages::choisirImprimante());
    // A dialog closed by the guard also counts as a cancel, so this is what proves that the steps
    // ran to their end.
    QVERIFY(vu);
}

QTEST_MAIN(TestDirectPrint)
#include "test_direct_print.moc"

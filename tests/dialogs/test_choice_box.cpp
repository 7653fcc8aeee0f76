// The choice box through "MessageMultiQuestions.tmp": rows, heights, keys,
// hover and exits.
#include "EchangeChoix.h"
#include "MessageMultiQuestion.h"
#include "TestSupport.h"

#include <QLabel>
#include <QTest>

namespace
{
// Finds a row's label by its object name, with k counted from 1 like the digits in the answers.
// findChild gives null for a name that is not there, and the tests use the result unchecked.
QLabel *rang(QWidget &b, int k)
{
    return b.findChild<QLabel *>(QStringLiteral("Question(%1)").arg(k));
}
void taper(QWidget *w, const QString &t)
{
    // The key code says nothing here, so a digit can be recognised only from the event's text.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, t, Qt::NoModifier);
}
} // namespace

class TestChoiceBox : public QObject
{
    Q_OBJECT
private slots:
    void rowsHeightsAndKeys_data();
    void rowsHeightsAndKeys();
    void clickAndCancelExits_data();
    void clickAndCancelExits();
    void hoverHighlightsOneRow();
    void grabs();
};

void TestChoiceBox::rowsHeightsAndKeys_data()
{
    QTest::addColumn<QStringList>("choix");
    QTest::addColumn<int>("hauteur"); // twips
    QTest::addColumn<QString>("touches"); // keys typed in order, the first that answers wins
    QTest::addColumn<QString>("reponse");
    const QString o = QStringLiteral("Ouvrir une image"), c = QStringLiteral("Coller une image du presse-papier");
    // Rows 3 to 5 are blank, so "3", "4" and "5" are ignored and "2" answers. The blank before the
    // digit belongs to the expected answer.
    QTest::newRow("two rows, 3-5 do nothing, 2 picks") << QStringList { o, c, "", "", "" } << 2895 << "3452"
                                                       << " 2";
    QTest::newRow("one row") << QStringList { o } << 2040 << "1"
                             << " 1";
    // The height follows the last filled row, not the number of filled rows: two choices here, yet
    // 3750 twips against 2895 when they sit in rows 1 and 2. Row 3 also keeps its own digit.
    QTest::newRow("rows 1 and 3: 2 does nothing") << QStringList { o, "   ", c } << 3750 << "23"
                                                  << " 3";
    QTest::newRow("four") << QStringList { "a", "b", "c", "d", "" } << 4575 << "4"
                          << " 4";
    QTest::newRow("five, keypad digit") << QStringList { "a", "b", "c", "d", "e" } << 5415 << "5"
                                        << " 5";
    // Without any choice the box is as tall as with five. The empty answer tells the test that the
    // box must still be open after the digits.
    QTest::newRow("none: only Escape ends it") << QStringList { "", "", "", "", "" } << 5415 << "12345"
                                               << "";
}

void TestChoiceBox::rowsHeightsAndKeys()
{
    QFETCH(QStringList, choix);
    QFETCH(int, hauteur);
    QFETCH(QString, touches);
    QFETCH(QString, reponse);
    // Declared before the box, so the folder is destroyed after it.
    TempProgramFolder dossier;
    QVERIFY(EchangeChoix::ecrireRequete(choix, QStringLiteral("Vous souhaitez :")));
    const QByteArray avant = dossier.read(EchangeChoix::nomFichier());
    MessageMultiQuestion b;
    b.show();
    // 15 twips to the pixel: 2040 gives 136, 5415 gives 361.
    QCOMPARE(b.height(), hauteur / 15);
    // value() yields an empty string past the end of the list, so a one-choice request also checks
    // that rows 2 to 5 are hidden.
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(rang(b, k)->isVisible(), !choix.value(k - 1).trimmed().isEmpty());
    QTest::keyClick(&b, Qt::Key_Return); // Enter does nothing
    QVERIFY(b.isVisible());
    for (QChar t : touches) {
        if (!b.isVisible())
            break;
        taper(&b, QString(t));
    }
    // No digit may answer here: the file must still be byte for byte the request. Escape then
    // closes the box, and the checks below run with "Annuler" as the answer.
    if (reponse.isEmpty()) {
        QVERIFY(b.isVisible());
        QCOMPARE(dossier.read(EchangeChoix::nomFichier()), avant);
        QTest::keyClick(&b, Qt::Key_Escape);
        reponse = QStringLiteral("Annuler");
    }
    QVERIFY(!b.isVisible());
    // The comparison after this one leaves out the first choice and pads the request with empty
    // strings, so a one-choice list is expected back as four empty records.
    QCOMPARE(EchangeChoix::lireReponse(), reponse);
    // Records 2 to 6 keep the caller's request.
    QCOMPARE(EchangeChoix::lireChoix().mid(1), (choix + QStringList(5, QString())).mid(1, 4));
    QCOMPARE(EchangeChoix::lireIntitule(), QStringLiteral("Vous souhaitez :"));
}

void TestChoiceBox::clickAndCancelExits_data()
{
    // Either the object name of a label to click, or one of the words "Escape" and "system", which
    // the test handles apart.
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("reponse");
    QTest::newRow("click row 2") << "Question(2)"
                                 << " 2";
    QTest::newRow("close picture") << "Image1"
                                   << "Annuler";
    QTest::newRow("Escape") << "Escape"
                            << "Annuler";
    QTest::newRow("system close") << "system"
                                  << "Annuler";
}

void TestChoiceBox::clickAndCancelExits()
{
    QFETCH(QString, sortie);
    QFETCH(QString, reponse);
    TempProgramFolder dossier;
    // The blanks around the first choice must be gone from its row, and the ampersand must come
    // through single, not doubled.
    EchangeChoix::ecrireRequete({ QStringLiteral("  Agrandir  "), QStringLiteral("Imprimer & copier") });
    MessageMultiQuestion b;
    b.show();
    QCOMPARE(rang(b, 1)->text(), QStringLiteral("Agrandir"));
    QCOMPARE(rang(b, 2)->text(), QStringLiteral("Imprimer & copier"));
    if (sortie == QLatin1String("Escape"))
        QTest::keyClick(&b, Qt::Key_Escape);
    else if (sortie == QLatin1String("system"))
        b.close();
    else
        QTest::mouseClick(b.findChild<QLabel *>(sortie), Qt::LeftButton);
    QVERIFY(!b.isVisible());
    QCOMPARE(EchangeChoix::lireReponse(), reponse);
}

void TestChoiceBox::hoverHighlightsOneRow()
{
    TempProgramFolder dossier;
    EchangeChoix::ecrireRequete({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    MessageMultiQuestion b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY(rang(b, 1)->autoFillBackground()); // row 1 highlighted at open
    QTest::mouseMove(rang(b, 3));
    QVERIFY(rang(b, 3)->autoFillBackground());
    QVERIFY(!rang(b, 1)->autoFillBackground());
    QCOMPARE(b.rangSurvole(), 3);
    // A point outside the rows: the hovered row falls back to 0 while the highlight stays, so the
    // two are separate states.
    QTest::mouseMove(&b, QPoint(3, 3));
    QCOMPARE(b.rangSurvole(), 0);
    QVERIFY(rang(b, 3)->autoFillBackground()); // the last highlighted row stays
}

void TestChoiceBox::grabs()
{
    TempProgramFolder dossier;
    EchangeChoix::ecrireRequete(
        { QStringLiteral("Ouvrir une image"), QStringLiteral("Coller une image du presse-papier"),
            QStringLiteral("Effacer l'image"), QStringLiteral("Copier l'image dans le presse-papier") });
    MessageMultiQuestion b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    // Moves the highlight off row 1, where it sits at opening, so the picture shows a hovered row.
    QTest::mouseMove(rang(b, 2));
    saveGrab(&b, QStringLiteral("dialogs_choix"));
}

QTEST_MAIN(TestChoiceBox)
#include "test_choice_box.moc"

// The one-button boxes and the yes/no boxes, driven as a child would: the
// request is written, the box shown, clicked or keyed, the file read back.
#include "CocheNePlusAfficher.h"
#include "EchangeMessage.h"
#include "MessageCritique.h"
#include "MessageInformation.h"
#include "MessageInformationNpa.h"
#include "MessageQuestion.h"
#include "MessageQuestionNpa.h"
#include "MessageValidation.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFragment>

#include <memory>

namespace
{
// The data tables carry these values as int and the tests cast them back. The numbers also appear
// in row names: "critique-3" is the critical box left by Escape.
enum Sortie { Ok, Fermer, Entree, Echap, Oui, Non, SystemeFerme };

// Runs one exit on a shown box.
void sortir(QDialog &b, Sortie s)
{
    // The caller must choose an exit that its box has: findChild returns null for a missing label,
    // and the click would have no widget to go to.
    switch (s) {
    case Ok:
        QTest::mouseClick(b.findChild<QLabel *>(QStringLiteral("Image2")), Qt::LeftButton);
        break;
    case Fermer:
        QTest::mouseClick(b.findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
        break;
    case Entree:
        // Sent to the dialog itself, whichever widget has the focus.
        QTest::keyClick(&b, Qt::Key_Return);
        break;
    case Echap:
        QTest::keyClick(&b, Qt::Key_Escape);
        break;
    case Oui:
        QTest::mouseClick(b.findChild<QLabel *>(QStringLiteral("Command1")), Qt::LeftButton);
        break;
    case Non:
        QTest::mouseClick(b.findChild<QLabel *>(QStringLiteral("Command2")), Qt::LeftButton);
        break;
    case SystemeFerme:
        // Closes the window without a click or a key, so it checks that the answer does not depend
        // on the close picture.
        b.close();
        break;
    }
}

QColor couleurTexte(QWidget *w)
{
    // A QLabel paints its text with this palette role, so the hover tests can read colour changes
    // without looking at pixels.
    return w->palette().color(QPalette::WindowText);
}

// Clicks the picture and its caption in turn, starting with the picture, so both must toggle the
// tick. From an unticked box an odd count leaves it on and an even count off: three clicks go on,
// off, on.
void cocher(QDialog &b, int fois)
{
    for (int i = 0; i < fois; ++i)
        QTest::mouseClick(
            b.findChild<QLabel *>(i % 2 ? QStringLiteral("Label4") : QStringLiteral("Image10")), Qt::LeftButton);
}
} // namespace

// Most tests follow one pattern: write the request, build and show the box, leave it through
// sortir(), then read the file again. Where the kind of box varies, it is held as a QDialog, whose
// virtual destructor deletes the real type correctly.
class TestMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void oneButtonExitsLeaveTheFileUntouched_data();
    void oneButtonExitsLeaveTheFileUntouched();
    void textAreaShowsShortTextInLabelAndLongTextInRichBox_data();
    void textAreaShowsShortTextInLabelAndLongTextInRichBox();
    void informationBoxSwallowsTypedLetters();
    void questionExits_data();
    void questionExits();
    void heldEnterNeverConfirms();
    void wordButtonsHoverColours_data();
    void wordButtonsHoverColours();
    void frameHoverPictures();
    void dragHandleMovesAndRightButtonCentres();
    void questionNpaExitsWriteAnswerAndTick_data();
    void questionNpaExitsWriteAnswerAndTick();
    void informationNpaOnlyOkAnswers_data();
    void informationNpaOnlyOkAnswers();
    void grabs();
};

void TestMessageBoxes::oneButtonExitsLeaveTheFileUntouched_data()
{
    QTest::addColumn<bool>("critique");
    QTest::addColumn<int>("sortie");
    // Two boxes with five exits each give ten rows. Oui and Non are left out, as these boxes have
    // a single button.
    for (bool c : { false, true })
        for (int s : { Ok, Fermer, Entree, Echap, SystemeFerme })
            QTest::addRow("%s-%d", c ? "critique" : "information", s) << c << s;
}

void TestMessageBoxes::oneButtonExitsLeaveTheFileUntouched()
{
    QFETCH(bool, critique);
    QFETCH(int, sortie);
    TempProgramFolder dossier;
    // Records 2 and 3 get contents of their own, so a box that cleared or rewrote them would be
    // noticed.
    QVERIFY(EchangeMessage::ecrireRequete(
        { QStringLiteral("Base enregistrée"), QStringLiteral("x"), QStringLiteral("y") }));
    const QByteArray avant = dossier.read(QStringLiteral("Message.tmp"));
    // The casts give both branches the same pointer type; the two classes have no implicit
    // conversion to each other.
    std::unique_ptr<QDialog> b(
        critique ? static_cast<QDialog *>(new MessageCritique) : static_cast<QDialog *>(new MessageInformation));
    b->show();
    QCOMPARE(b->size(), QSize(313, 301));
    QCOMPARE(b->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Base enregistrée"));
    // The text colour tells the two boxes apart: amber for the critical one, blue-green for the
    // information one.
    QCOMPARE(couleurTexte(b->findChild<QLabel *>(QStringLiteral("Label1"))),
        critique ? QColor(200, 141, 0) : QColor(33, 147, 169));
    sortir(*b, Sortie(sortie));
    QVERIFY(!b->isVisible());
    QCOMPARE(dossier.read(QStringLiteral("Message.tmp")), avant);
}

void TestMessageBoxes::textAreaShowsShortTextInLabelAndLongTextInRichBox_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("estLong");
    QTest::addColumn<QString>("affiche"); // label text when short
    // 188 letters and two blanks make 190, the longest text for the label. The next one, two
    // blanks and 189 letters, makes 191. The blanks show whether a box measures the text before or
    // after trimming it.
    const QString t190 = QStringLiteral("a").repeated(188) + QStringLiteral("  ");
    const QString t191 = QStringLiteral("  ") + QStringLiteral("b").repeated(189);
    QTest::newRow("information 190") << "MessageInformation" << t190 << false << t190;
    QTest::newRow("information 191") << "MessageInformation" << t191 << true << QString();
    QTest::newRow("critique 191") << "MessageCritique" << t191 << true << QString();
    // The question box trims what it puts in the label, so 188 letters remain of the 190
    // characters; the information box above keeps the two blanks.
    QTest::newRow("question trims 190") << "MessageQuestion" << t190 << false << QStringLiteral("a").repeated(188);
    // Trimmed, this text would have 189 characters and fit the label. It must go to the rich box
    // with its blanks, so the length is measured before trimming.
    QTest::newRow("question 191 untrimmed") << "MessageQuestion" << t191 << true << QString();
    // The tags and the ampersand must appear as characters, not be taken as formatting.
    QTest::newRow("markup shown as typed")
        << "MessageInformation" << QStringLiteral("<b>gras</b> & <i>") << false << QStringLiteral("<b>gras</b> & <i>");
    // An empty request is a short text: the label is empty and the rich box stays hidden.
    QTest::newRow("empty critique") << "MessageCritique" << QString() << false << QString();
}

void TestMessageBoxes::textAreaShowsShortTextInLabelAndLongTextInRichBox()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    QFETCH(bool, estLong);
    QFETCH(QString, affiche);
    TempProgramFolder dossier;
    QVERIFY(EchangeMessage::ecrireTexte(texte));
    std::unique_ptr<QDialog> b;
    if (boite == QLatin1String("MessageCritique"))
        b.reset(new MessageCritique);
    else if (boite == QLatin1String("MessageQuestion"))
        b.reset(new MessageQuestion);
    else
        b.reset(new MessageInformation);
    b->show();
    auto *label = b->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *riche = b->findChild<QTextEdit *>(QStringLiteral("Text1"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(riche->isVisible(), estLong);
    if (estLong) {
        QCOMPARE(riche->toPlainText(), texte);
        // The caret must be at the start with nothing selected, so that a long text opens at its
        // beginning and without a highlight.
        QCOMPARE(riche->textCursor().position(), 0);
        QVERIFY(!riche->textCursor().hasSelection());
        // alignment() may hold other flags, so only the horizontal centre bit is compared.
        QCOMPARE(riche->document()->firstBlock().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The character format of the first run of text, read from the document itself: it shows
        // the font and colour applied to the text, whatever the widget's own defaults are.
        const QTextCharFormat f = riche->document()->firstBlock().begin().fragment().charFormat();
        QCOMPARE(f.font().family(), QStringLiteral("Dosis"));
        QCOMPARE(f.foreground().color(), couleurTexte(label));
        if (boite == QLatin1String("MessageCritique"))
            QCOMPARE(label->text(), QStringLiteral("Atttention"));
    } else {
        QCOMPARE(label->text(), affiche);
    }
}

void TestMessageBoxes::informationBoxSwallowsTypedLetters()
{
    TempProgramFolder dossier;
    // 300 characters exceed the 190 of the label, so the rich text box is the one shown and could
    // receive the letters.
    EchangeMessage::ecrireTexte(QStringLiteral("x").repeated(300));
    MessageInformation b;
    b.show();
    // A widget gets the keyboard focus only in an active window, so the focus check has to wait
    // for this.
    QVERIFY(QTest::qWaitForWindowActive(&b));
    // The focus belongs on the line edit "Text2", not on the rich text. Typed letters land there,
    // and the message must stay unchanged.
    QTRY_COMPARE(QApplication::focusWidget(), b.findChild<QLineEdit *>(QStringLiteral("Text2")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(b.findChild<QTextEdit *>(QStringLiteral("Text1"))->toPlainText(), QStringLiteral("x").repeated(300));
    QVERIFY(b.isVisible());
}

// Leaving without a choice is its own answer, "Annuler", and must not be confused with "Non".
// Enter counts as "Oui".
void TestMessageBoxes::questionExits_data()
{
    QTest::addColumn<int>("sortie");
    QTest::addColumn<QString>("reponse");
    QTest::newRow("Oui button") << int(Oui) << "Oui";
    QTest::newRow("Enter") << int(Entree) << "Oui";
    QTest::newRow("Non button") << int(Non) << "Non";
    QTest::newRow("close picture") << int(Fermer) << "Annuler";
    QTest::newRow("Escape") << int(Echap) << "Annuler";
    QTest::newRow("closed by the system") << int(SystemeFerme) << "Annuler";
}

void TestMessageBoxes::questionExits()
{
    QFETCH(int, sortie);
    QFETCH(QString, reponse);
    TempProgramFolder dossier;
    // A stale "Oui" in record 2 and 3 must stay; record 1 is the question.
    EchangeMessage::ecrireRequete(
        { QStringLiteral("Veux-tu effacer cette base ?"), QStringLiteral("Oui"), QStringLiteral("z") });
    MessageQuestion b;
    b.show();
    sortir(b, Sortie(sortie));
    QVERIFY(!b.isVisible());
    // The answer replaces the question in record 1, the same record the request text was read
    // from.
    QCOMPARE(EchangeMessage::lireTexte(), reponse);
    QCOMPARE(EchangeMessage::lireReponse().texte, QStringLiteral("Oui")); // record 2 untouched
}

void TestMessageBoxes::heldEnterNeverConfirms()
{
    TempProgramFolder dossier;
    EchangeMessage::ecrireTexte(QStringLiteral("Effacer ?"));
    MessageQuestion b;
    b.show();
    // The last argument marks the press as an auto-repeat, which is what a key held down sends. If
    // it counted, Enter still held from an earlier window would answer "Oui" at once.
    QKeyEvent repete(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&b, &repete);
    QVERIFY(b.isVisible());
    // The question is still in record 1, so no answer was written either.
    QCOMPARE(EchangeMessage::lireTexte(), QStringLiteral("Effacer ?"));
}

// The question box and the input box share the behaviour of their two word buttons but not the
// hover colour.
void TestMessageBoxes::wordButtonsHoverColours_data()
{
    QTest::addColumn<bool>("validation");
    QTest::addColumn<QColor>("couleur");
    QTest::newRow("question") << false << QColor(0, 128, 128);
    QTest::newRow("validation") << true << QColor(67, 128, 173);
}

void TestMessageBoxes::wordButtonsHoverColours()
{
    QFETCH(bool, validation);
    QFETCH(QColor, couleur);
    TempProgramFolder dossier;
    std::unique_ptr<QDialog> b;
    if (validation) {
        // The input box needs the three-character code before its prompt, so it gets a full
        // request; the question box needs only a text.
        EchangeMessage::ecrireRequete({ QStringLiteral("030Nom ?"), QString(), QString() });
        b = std::make_unique<MessageValidation>();
    } else {
        EchangeMessage::ecrireTexte(QStringLiteral("Question ?"));
        b = std::make_unique<MessageQuestion>();
    }
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.get()));
    auto *oui = b->findChild<QLabel *>(QStringLiteral("Command1"));
    auto *non = b->findChild<QLabel *>(QStringLiteral("Command2"));
    const QColor gris(128, 128, 128);
    // From here on each step starts from the colours the previous one left, so the order of the
    // moves matters.
    QCOMPARE(couleurTexte(oui), gris);
    QTest::mouseMove(oui);
    QCOMPARE(couleurTexte(oui), couleur);
    QTest::mouseMove(b->findChild<QLabel *>(QStringLiteral("Label1")));
    QCOMPARE(couleurTexte(oui), couleur); // the question leaves the colours
    // Going to the other button must turn the first one grey again, so the two are not coloured
    // together.
    QTest::mouseMove(non);
    QCOMPARE(couleurTexte(oui), gris);
    QCOMPARE(couleurTexte(non), couleur);
    QTest::mouseMove(b->findChild<QLabel *>(QStringLiteral("Image1")));
    QCOMPARE(couleurTexte(non), couleur); // the frame pictures leave them too
    // A bare part of the box, away from labels and pictures: this is where both buttons go back to
    // grey.
    QTest::mouseMove(b.get(), QPoint(5, 200));
    QCOMPARE(couleurTexte(oui), gris);
    QCOMPARE(couleurTexte(non), gris);
}

void TestMessageBoxes::frameHoverPictures()
{
    TempProgramFolder dossier;
    EchangeMessage::ecrireTexte(QStringLiteral("Bonjour"));
    MessageInformation b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    auto *fermer = b.findChild<QLabel *>(QStringLiteral("Image1"));
    auto *poignee = b.findChild<QLabel *>(QStringLiteral("Image3"));
    auto *ok = b.findChild<QLabel *>(QStringLiteral("Image2"));
    // The images are copied before any hover. QImage compares contents, so a picture that is set
    // again later still counts as equal.
    const QImage fermerNormal = fermer->pixmap().toImage();
    const QImage poigneeNormale = poignee->pixmap().toImage();
    const QImage okNormal = ok->pixmap().toImage();
    QTest::mouseMove(fermer);
    QVERIFY(fermer->pixmap().toImage() != fermerNormal);
    // The pointer does not cross the bare box between the two pictures, so entering the handle
    // must itself restore the close picture.
    QTest::mouseMove(poignee); // straight from close to drag
    QVERIFY(poignee->pixmap().toImage() != poigneeNormale);
    QCOMPARE(fermer->pixmap().toImage(), fermerNormal);
    QTest::mouseMove(ok);
    QVERIFY(ok->pixmap().toImage() != okNormal);
    // The bare box restores the last hovered picture, which no neighbouring picture did.
    QTest::mouseMove(&b, QPoint(5, 200));
    QCOMPARE(ok->pixmap().toImage(), okNormal);
    QCOMPARE(poignee->pixmap().toImage(), poigneeNormale);
}

void TestMessageBoxes::dragHandleMovesAndRightButtonCentres()
{
    TempProgramFolder dossier;
    MessageInformation b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    auto *poignee = b.findChild<QLabel *>(QStringLiteral("Image3"));
    // The position at opening is taken as the centred one, and the right button must bring the box
    // back to it.
    const QPoint centre = b.pos();
    b.move(-900, -900); // dragged off the screen
    // Press and release are both sent, so the check does not depend on which of the two recentres
    // the box.
    QTest::mousePress(poignee, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(poignee, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(b.pos(), centre);

    // The press point is the origin of the drag: a move to (25, 15) from (5, 5) must shift the box
    // by (20, 10).
    QTest::mousePress(poignee, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand to state which buttons are held. For a move, Qt expects NoButton as the button
    // that caused the event and the held ones in the next argument.
    QMouseEvent glisse(QEvent::MouseMove, QPointF(25, 15), poignee->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(poignee, &glisse);
    QCOMPARE(b.pos(), centre + QPoint(20, 10));
    // Measured from (5, 5), this move would shift the box by a further (40, 30) if dragging went
    // on with both buttons held.
    QMouseEvent deux(QEvent::MouseMove, QPointF(45, 35), poignee->mapToGlobal(QPointF(45, 35)), Qt::NoButton,
        Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(poignee, &deux);
    QCOMPARE(b.pos(), centre + QPoint(20, 10)); // both buttons: no drag
}

// The tick is written at every exit listed, cancelled ones included. The count of clicks is turned
// into "0" or "1" by its parity: 2 gives "0", 3 gives "1".
void TestMessageBoxes::questionNpaExitsWriteAnswerAndTick_data()
{
    QTest::addColumn<int>("sortie");
    QTest::addColumn<int>("clics");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("coche");
    QTest::newRow("Oui, no tick") << int(Oui) << 0 << "Oui"
                                  << "0";
    QTest::newRow("Non, ticked") << int(Non) << 1 << "Non"
                                 << "1";
    QTest::newRow("Enter, ticked twice") << int(Entree) << 2 << "Oui"
                                         << "0";
    QTest::newRow("Escape, ticked") << int(Echap) << 1 << "Annuler"
                                    << "1";
    QTest::newRow("close, ticked 3 times") << int(Fermer) << 3 << "Annuler"
                                           << "1";
    QTest::newRow("system close") << int(SystemeFerme) << 0 << "Annuler"
                                  << "0";
}

void TestMessageBoxes::questionNpaExitsWriteAnswerAndTick()
{
    QFETCH(int, sortie);
    QFETCH(int, clics);
    QFETCH(QString, reponse);
    QFETCH(QString, coche);
    TempProgramFolder dossier;
    // A tick left on by an earlier box must be overwritten.
    EchangeMessage::ecrireRequete(
        { QStringLiteral("Es-tu sûr de vouloir me quitter ?"), QStringLiteral("1"), QString() });
    MessageQuestionNpa b;
    b.show();
    // Record 2 still holds "1" at this point, so the tick is not taken from the request.
    QVERIFY(!b.coche()->cochee()); // off at every showing
    cocher(b, clics);
    sortir(b, Sortie(sortie));
    const EchangeMessage::Reponse r = EchangeMessage::lireReponse();
    // Record 1 takes the answer and record 2 the tick. This differs from the plain question box,
    // which leaves record 2 alone.
    QCOMPARE(r.reponse, reponse);
    QCOMPARE(r.texte, coche);
}

// The tick is clicked once in each row, but only the Ok picture writes it, as "1" over the message
// in record 1. With the other exits the message stays and the tick is lost.
void TestMessageBoxes::informationNpaOnlyOkAnswers_data()
{
    QTest::addColumn<int>("sortie");
    QTest::addColumn<QString>("record1");
    QTest::newRow("Ok") << int(Ok) << "1";
    // Enter closes this box without writing anything, whereas in the question box with a tick it
    // counts as "Oui".
    QTest::newRow("Enter") << int(Entree) << "Le message";
    QTest::newRow("Escape") << int(Echap) << "Le message";
    QTest::newRow("close") << int(Fermer) << "Le message";
    QTest::newRow("system close") << int(SystemeFerme) << "Le message";
}

void TestMessageBoxes::informationNpaOnlyOkAnswers()
{
    QFETCH(int, sortie);
    QFETCH(QString, record1);
    TempProgramFolder dossier;
    EchangeMessage::ecrireTexte(QStringLiteral("Le message"));
    MessageInformationNpa b;
    b.show();
    cocher(b, 1);
    sortir(b, Sortie(sortie));
    QVERIFY(!b.isVisible());
    QCOMPARE(EchangeMessage::lireTexte(), record1);
}

void TestMessageBoxes::grabs()
{
    TempProgramFolder dossier;
    // Short enough for the label, while the text below exceeds 190 characters and shows the rich
    // text box.
    const QString court = QStringLiteral("Ta base de données « Animaux » a bien été enregistrée !");
    const QString long_ = QStringLiteral("Attention : cette opération va copier toutes tes bases de données sur le "
                                         "lecteur choisi. Les anciennes copies seront remplacées seulement quand la "
                                         "nouvelle copie sera complète. Cela peut prendre quelques minutes, "
                                         "patiente un peu s'il te plaît.");
    struct Cas {
        const char *nom;
        QString texte;
        // Selects the class in the switch below; 4 falls to its default branch.
        int genre;
    };
    for (const Cas &c : { Cas { "information", court, 0 }, Cas { "information_long", long_, 0 },
             Cas { "critique", QStringLiteral("Le disque est plein."), 1 },
             Cas { "question", QStringLiteral("Veux-tu vraiment effacer la base « Animaux » ?"), 2 },
             Cas { "question_npa", QStringLiteral("Es-tu sûr de vouloir me quitter ?"), 3 },
             Cas { "information_npa", court, 4 } }) {
        EchangeMessage::ecrireTexte(c.texte);
        std::unique_ptr<QDialog> b;
        switch (c.genre) {
        case 0:
            b.reset(new MessageInformation);
            break;
        case 1:
            b.reset(new MessageCritique);
            break;
        case 2:
            b.reset(new MessageQuestion);
            break;
        case 3:
            b.reset(new MessageQuestionNpa);
            break;
        default:
            b.reset(new MessageInformationNpa);
            break;
        }
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        // Only the question box is pictured with its tick on; the information box with a tick is
        // pictured with it off.
        if (c.genre == 3)
            cocher(*b, 1);
        // saveGrab's result is used as a file path, so a picture that was not written makes the
        // test fail.
        QVERIFY(QFile::exists(saveGrab(b.get(), QStringLiteral("dialogs_%1").arg(QLatin1String(c.nom)))));
    }
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"

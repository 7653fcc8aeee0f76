// The input box: its code, prompt, pre-filled text, capitalisation and exits,
// through "Message.tmp" as the callers use it.
#include "EchangeMessage.h"
#include "MessageValidation.h"
#include "RequeteValidation.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace
{
// Types a text as keys; letters beyond ASCII go as their text.
void taper(QWidget *w, const QString &texte)
{
    // One event per character, so a refused character does not take its neighbours with it.
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

// Each test writes a request of three records before it builds the box: the code joined to the
// prompt, the pre-filled text, and the word that can switch capitalisation off. The slots ending
// in _data supply the rows that QFETCH reads in the slot of the same name.
class TestInputBox : public QObject
{
    Q_OBJECT
private slots:
    void codeGivesModeAndLimit_data();
    void codeGivesModeAndLimit();
    void promptInLabelUpTo140Characters();
    void prefilledText_data();
    void prefilledText();
    void answerIsTrimmedAndCapitalised_data();
    void answerIsTrimmedAndCapitalised();
    void exits_data();
    void exits();
    void multiLineEnterAddsLineAndKeepsOuterBreaks();
    void passwordPromptShowsBullets();
    void charactersARecordCannotHoldAreRefused();
    void multiLinePasteKeepsWhatFitsWhereItGoes();
    void grabs();
};

// The code is the first three characters of record 1. Digits give the length limit, "max" in the
// three casings tried gives the tall multi-line box, and a zero or unreadable number falls back to
// the 2450 that the multi-line box also accepts.
void TestInputBox::codeGivesModeAndLimit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("limite"); // what the box accepts
    QTest::addColumn<int>("hauteur");
    QTest::newRow("030") << "030" << false << 30 << 301;
    QTest::newRow("002") << "002" << false << 2 << 301;
    QTest::newRow("max") << "max" << true << 2450 << 500;
    QTest::newRow("MAX") << "MAX" << true << 2450 << 500;
    QTest::newRow("Max") << "Max" << true << 2450 << 500;
    // No limit of its own: held to what a record can take back.
    QTest::newRow("000") << "000" << false << 2450 << 301;
    QTest::newRow("abc") << "abc" << false << 2450 << 301;
}

void TestInputBox::codeGivesModeAndLimit()
{
    QFETCH(QString, code);
    QFETCH(bool, multi);
    QFETCH(int, limite);
    QFETCH(int, hauteur);
    TempProgramFolder dossier;
    const QString invite = QStringLiteral("Quel est le nom de ta nouvelle et merveilleuse base de données ?");
    // Code and prompt are written as one string, so the label must show the prompt with the three
    // code characters removed.
    EchangeMessage::ecrireRequete({ code + invite, QString(), QString() });
    MessageValidation b;
    b.show();
    QCOMPARE(b.size(), QSize(313, hauteur));
    QCOMPARE(b.findChild<QLabel *>(QStringLiteral("Label1"))->text(), invite);
    auto *ligne = b.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *multiBox = b.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    QCOMPARE(multiBox->isVisible(), multi);
    QCOMPARE(ligne->isVisible(), !multi);
    // The button keeps its distance from the bottom in both sizes: 500 - 458 and 301 - 259 are
    // both 42.
    QCOMPARE(b.findChild<QLabel *>(QStringLiteral("Command1"))->y(), multi ? 458 : 259);
    // Focus may arrive only once events have run after show(), hence the retrying comparison. The
    // cast gives both branches of the choice a common pointer type.
    QTRY_COMPARE(QApplication::focusWidget(), multi ? static_cast<QWidget *>(multiBox) : ligne);
    // Five characters too many, so the limit has to cut: 35 for code "030", 7 for "002".
    const QString tape = QStringLiteral("x").repeated(limite + 5);
    // The multi-line box gets its 2455 characters in one call. The single line is typed key by
    // key, but with at most 40 keys, which already overshoots the limits of 30 and 2.
    if (multi)
        multiBox->setPlainText(tape);
    else
        QTest::keyClicks(ligne, QStringLiteral("x").repeated(qMin(limite + 5, 40)));
    // For "000" and "abc" the 40 typed characters stay far below 2450, so 2455 more are inserted
    // at once to reach the limit.
    if (!multi && limite > 40)
        ligne->insert(tape);
    QTest::mouseClick(b.findChild<QLabel *>(QStringLiteral("Command1")), Qt::LeftButton);
    const EchangeMessage::Reponse r = EchangeMessage::lireReponse();
    QCOMPARE(r.reponse, QStringLiteral("Valider"));
    // The text is all "x", so trimming removes nothing and a capital changes no length: the size
    // read back is the limit itself.
    QCOMPARE(r.texte.size(), limite);
}

void TestInputBox::promptInLabelUpTo140Characters()
{
    TempProgramFolder dossier;
    // The lengths include the three code characters. 140 leaves a prompt of 137 for the label, 141
    // is the first length to use the rich text box, and 1300 leaves 1297, of which the first 1000
    // are shown.
    for (int longueur : { 140, 141, 1300 }) {
        const QString invite = QStringLiteral("m").repeated(longueur - 3);
        EchangeMessage::ecrireRequete({ QStringLiteral("030") + invite, QString(), QString() });
        MessageValidation b;
        b.show();
        // In this box "Text1" is the single-line input, so the rich text goes by "Text11".
        auto *riche = b.findChild<QTextEdit *>(QStringLiteral("Text11"));
        QCOMPARE(riche->isVisible(), longueur > 140);
        if (longueur > 140)
            QCOMPARE(riche->toPlainText(), invite.left(1000));
        else
            QCOMPARE(b.findChild<QLabel *>(QStringLiteral("Label1"))->text(), invite);
    }
}

// The marker in front of the text decides what happens to it, and it must match in case. Text
// without a known marker is dropped, not shown as it is.
void TestInputBox::prefilledText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("affiche");
    QTest::addColumn<bool>("selectionne");
    // The blanks on both sides go before the text is selected, so the selection covers exactly
    // what is shown and the first key typed replaces it.
    QTest::newRow("Titre-> trimmed, selected") << "050"
                                               << "Titre->  Vacances à la mer  "
                                               << "Vacances à la mer" << true;
    QTest::newRow("titre-> lower case: empty") << "050"
                                               << "titre->Vacances"
                                               << "" << false;
    // The blank after the marker is trimmed here as well; the caret must stand at 8, the length of
    // "Vacances".
    QTest::newRow("NoSel-> caret after") << "050"
                                         << "NoSel-> Vacances"
                                         << "Vacances" << false;
    QTest::newRow("anything else: empty") << "050"
                                          << "Vacances"
                                          << "" << false;
    QTest::newRow("multi-line Titre->") << "max"
                                        << "Titre->Une longue réponse"
                                        << "Une longue réponse" << true;
}

void TestInputBox::prefilledText()
{
    QFETCH(QString, code);
    QFETCH(QString, initial);
    QFETCH(QString, affiche);
    QFETCH(bool, selectionne);
    TempProgramFolder dossier;
    EchangeMessage::ecrireRequete({ code + QStringLiteral("Nouveau nom ?"), initial, QString() });
    MessageValidation b;
    b.show();
    if (code == QLatin1String("max")) {
        auto *m = b.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        QCOMPARE(m->toPlainText(), affiche);
        // QTextCursor gives line breaks in a selection as U+2029, not as "\n". The direct
        // comparison works because the sample has a single line.
        QCOMPARE(m->textCursor().selectedText(), selectionne ? affiche : QString());
    } else {
        auto *l = b.findChild<QLineEdit *>(QStringLiteral("Text1"));
        QCOMPARE(l->text(), affiche);
        QCOMPARE(l->selectedText(), selectionne ? affiche : QString());
        // Checked only without a selection: the caret belongs after the last character, which is 0
        // when nothing was pre-filled.
        if (!selectionne)
            QCOMPARE(l->cursorPosition(), int(affiche.size()));
    }
}

// Record 3 is compared with its case: "Non" keeps the answer as typed, while "" and "non" let the
// first letter become a capital. The outer blanks go either way.
void TestInputBox::answerIsTrimmedAndCapitalised_data()
{
    QTest::addColumn<QString>("majuscule");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("reponse");
    // Trimming has to come before the capital, or the first character would be a blank and "été"
    // would keep its small letter. The capital of é loses its accent here, as do those of ç and à.
    QTest::newRow("é") << ""
                       << "  été "
                       << "Eté";
    QTest::newRow("ç") << ""
                       << "ça"
                       << "Ca";
    QTest::newRow("à") << ""
                       << "à toi"
                       << "A toi";
    // Unlike é, ç and à, this letter keeps its accent when it becomes a capital.
    QTest::newRow("ù gets its capital") << ""
                                        << "ùx"
                                        << "Ùx";
    QTest::newRow("capital kept") << ""
                                  << "Éric"
                                  << "Éric";
    QTest::newRow("digit kept") << ""
                                << "7 nains"
                                << "7 nains";
    // The full Unicode capital of ß is the two letters "SS", so it is left alone rather than made
    // longer.
    QTest::newRow("ß stays") << ""
                             << "ßa"
                             << "ßa";
    // The Unicode capital of µ is a Greek letter, so this sign is left alone too.
    QTest::newRow("µ stays") << ""
                             << "µm"
                             << "µm";
    QTest::newRow("Non keeps as typed") << "Non"
                                        << "  été "
                                        << "été";
    QTest::newRow("non capitalises") << "non"
                                     << "été"
                                     << "Eté";
    // Nothing remains after trimming, so there is no first letter to change. The box still closes
    // and answers "Valider" with an empty text.
    QTest::newRow("blanks only") << ""
                                 << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestInputBox::answerIsTrimmedAndCapitalised()
{
    QFETCH(QString, majuscule);
    QFETCH(QString, tape);
    QFETCH(QString, reponse);
    TempProgramFolder dossier;
    EchangeMessage::ecrireRequete({ QStringLiteral("030Ton prénom ?"), QString(), majuscule });
    MessageValidation b;
    b.show();
    QCOMPARE(EchangeMessage::lireReponse().texte.isEmpty(), true); // nothing left over
    // setText() puts the blanks in directly, so the trimming seen in the answer is done when the
    // box is validated.
    b.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(tape);
    QTest::keyClick(&b, Qt::Key_Return);
    QVERIFY(!b.isVisible());
    EchangeMessage::Reponse r = EchangeMessage::lireReponse();
    QCOMPARE(r.reponse, QStringLiteral("Valider"));
    QCOMPARE(r.texte, reponse);
    // Record 3 holds "" after every showing.
    QCOMPARE(EchangeMessage::lireRequete().majuscule, QString());
}

void TestInputBox::exits_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("texte");
    // Runs the five exits in both modes, since Escape goes to a different editor in each.
    // Cancelling must give an empty text although the box opens with one.
    for (const char *code : { "030", "max" }) {
        // The text is pre-filled as "mon texte"; the capital comes from validating it with record
        // 3 empty.
        QTest::addRow("%s Valider", code) << code << "Valider"
                                          << "Valider"
                                          << "Mon texte";
        QTest::addRow("%s Annuler", code) << code << "Annuler"
                                          << "Annuler"
                                          << "";
        QTest::addRow("%s close picture", code) << code << "Image1"
                                                << "Annuler"
                                                << "";
        QTest::addRow("%s Escape", code) << code << "Escape"
                                         << "Annuler"
                                         << "";
        QTest::addRow("%s system close", code) << code << "system"
                                               << "Annuler"
                                               << "";
    }
}

void TestInputBox::exits()
{
    QFETCH(QString, code);
    QFETCH(QString, sortie);
    QFETCH(QString, reponse);
    QFETCH(QString, texte);
    TempProgramFolder dossier;
    EchangeMessage::ecrireRequete({ code + QStringLiteral("Invite"), QStringLiteral("NoSel->mon texte"), QString() });
    MessageValidation b;
    b.show();
    // Escape goes to the widget with the focus, as a real key would, so the test fails if the
    // editor keeps it for itself. The box itself is the fallback when nothing has the focus. For
    // the clicks below, "Valider" and "Annuler" stand for Command1 and Command2; other names are
    // object names already.
    if (sortie == QLatin1String("Escape"))
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &b, Qt::Key_Escape);
    else if (sortie == QLatin1String("system"))
        b.close();
    else
        QTest::mouseClick(b.findChild<QLabel *>(sortie == QLatin1String("Valider") ? QStringLiteral("Command1")
                                  : sortie == QLatin1String("Annuler")             ? QStringLiteral("Command2")
                                                                                   : sortie),
            Qt::LeftButton);
    QVERIFY(!b.isVisible());
    const EchangeMessage::Reponse r = EchangeMessage::lireReponse();
    QCOMPARE(r.reponse, reponse);
    QCOMPARE(r.texte, texte);
}

void TestInputBox::multiLineEnterAddsLineAndKeepsOuterBreaks()
{
    TempProgramFolder dossier;
    EchangeMessage::ecrireRequete({ QStringLiteral("MAXTa réponse :"), QString(), QString() });
    MessageValidation b;
    b.show();
    auto *m = b.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    QTRY_COMPARE(QApplication::focusWidget(), m);
    // Sent to the editor, not to the box: in this mode Enter must add a line and leave the box
    // open, whereas in the single-line mode it validates.
    QTest::keyClick(m, Qt::Key_Return);
    taper(m, QStringLiteral("  été"));
    QTest::keyClick(m, Qt::Key_Return);
    QVERIFY(b.isVisible());
    QCOMPARE(m->toPlainText(), QStringLiteral("\n  été\n"));
    // Adds a blank after the last line break, the one character that trimming should remove. The
    // two blanks before "été" come after a break, so they stay. The answer begins with a break, so
    // "été" also keeps its small letter although capitalisation is on.
    QTest::keyClicks(m, QStringLiteral(" "));
    QTest::mouseClick(b.findChild<QLabel *>(QStringLiteral("Command1")), Qt::LeftButton);
    // Only the outermost blanks go; the line breaks at either end stay.
    QCOMPARE(EchangeMessage::lireReponse().texte, QStringLiteral("\n  été\n"));
}

void TestInputBox::passwordPromptShowsBullets()
{
    TempProgramFolder dossier;
    struct Cas {
        QString invite;
        bool cache;
    };
    // The first two prompts ask for a password and must be masked. The third has the same code
    // without the password words, and the fourth has the words with another code: neither sign is
    // enough by itself.
    for (const Cas &c : { Cas { QStringLiteral("040Cette base de données est protégée par un mot de passe. Pour "
                                               "l'effacer, tu dois saisir ce dernier :"),
                              true },
             Cas { QStringLiteral("040Ce nom est protégé par un mot de passe.\n\nPour modifier le nom, tu dois saisir "
                                  "le mot de passe :"),
                 true },
             Cas { QStringLiteral(
                       "040Quel sous-répertoire souhaitez-vous créer dans le répertoire suivant : \n\n[ C:\\ ]"),
                 false },
             Cas { QStringLiteral("030Quel est le nom de ta base ? (pas de mot de passe ici)"), false } }) {
        EchangeMessage::ecrireRequete({ c.invite, QString(), QStringLiteral("Non") });
        MessageValidation b;
        b.show();
        QCOMPARE(b.findChild<QLineEdit *>(QStringLiteral("Text1"))->echoMode(),
            c.cache ? QLineEdit::Password : QLineEdit::Normal);
    }
}

void TestInputBox::charactersARecordCannotHoldAreRefused()
{
    TempProgramFolder dossier;
    EchangeMessage::ecrireRequete({ QStringLiteral("030Nom ?"), QString(), QString() });
    MessageValidation b;
    b.show();
    auto *l = b.findChild<QLineEdit *>(QStringLiteral("Text1"));
    // é is accepted while U+4E2D is dropped, so the filter lets through more than ASCII.
    taper(l, QStringLiteral("Zoé\u4e2d"));
    QCOMPARE(l->text(), QStringLiteral("Zoé"));
}

// A paste into a full input box on several lines keeps its part that fits,
// where it was pasted: the text after it stays, and undo goes back.
void TestInputBox::multiLinePasteKeepsWhatFitsWhereItGoes()
{
    TempProgramFolder dossier;
    // Leaves room for exactly three characters: "Début" and its break take 6, the break and "Fin"
    // take 4, and 13 were taken off the maximum. The marker added below is not counted, since it
    // is removed before the text is shown.
    const QString avant = QStringLiteral("Début\n") + QString(RequeteValidation::MaxMultiLigne - 13, QLatin1Char('x'))
        + QStringLiteral("\nFin");
    EchangeMessage::ecrireRequete({ QStringLiteral("MAXTa réponse :"), QStringLiteral("NoSel->") + avant, QString() });
    MessageValidation b;
    b.show();
    auto *m = b.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    QCOMPARE(m->toPlainText(), avant);
    // Position 0 is the very start and 6 is just after the first line break. In both cases there
    // is text behind the caret that the paste must push along, not overwrite or cut.
    for (const int position : { 0, 6 }) {
        QTextCursor c = m->textCursor();
        c.setPosition(position);
        // textCursor() returns a copy, so the move has no effect until the cursor is set back.
        // Setting its position also drops any selection, which the paste would otherwise replace.
        m->setTextCursor(c);
        // Eleven characters for three free places, the last one not allowed in a record: "ABC" is
        // what must remain.
        QGuiApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJ\u4e2d"));
        QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m->toPlainText(), avant.left(position) + QStringLiteral("ABC") + avant.mid(position));
        QCOMPARE(m->textCursor().position(), position + 3);
        // A single undo must restore the whole text. The second position relies on this, as it
        // starts again from the same full box.
        QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->toPlainText(), avant);
    }
}

void TestInputBox::grabs()
{
    TempProgramFolder dossier;
    struct Cas {
        const char *nom;
        QString texte;
        QString initial;
    };
    // Covers a selected pre-filled text, a masked password and the tall multi-line box. The
    // pictures are only saved here; nothing compares them.
    for (const Cas &c :
        { Cas { "validation", QStringLiteral("030Quel est le nom de ta nouvelle et merveilleuse base de données ?"),
              QStringLiteral("Titre->Animaux") },
            Cas { "validation_mot_de_passe",
                QStringLiteral("040Cette base de données est protégée par un mot de passe. Pour enregistrer des "
                               "données sur celle-ci, tu dois saisir le mot de passe :"),
                QStringLiteral("NoSel->secret") },
            Cas { "validation_multi", QStringLiteral("maxÉcris ta réponse :"),
                QStringLiteral("NoSel->Les chats dorment seize heures par jour.\nIls rêvent aussi !") } }) {
        EchangeMessage::ecrireRequete({ c.texte, c.initial, QStringLiteral("Non") });
        MessageValidation b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        saveGrab(&b, QStringLiteral("dialogs_%1").arg(QLatin1String(c.nom)));
    }
}

QTEST_MAIN(TestInputBox)
#include "test_input_box.moc"

// The callers' side: Dialogues with the real boxes (acted on while shown) and
// with the scripted double, the don't-ask-again protocol, passwords and the
// record limits.
#include "CocheNePlusAfficher.h"
#include "Dialogues.h"
#include "DialoguesFactices.h"
#include "EchangeChoix.h"
#include "EchangeMessage.h"
#include "FichierNpa.h"
#include "MessageQuestion.h"
#include "MessageQuestionNpa.h"
#include "MotDePasseEnClair.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace
{
// The boxes' buttons and ticks clicked here are QLabel objects found by object name; a name that
// belongs to another widget type is not found.
void cliquer(QDialog *d, const char *nom)
{
    QTest::mouseClick(d->findChild<QLabel *>(QLatin1String(nom)), Qt::LeftButton);
}
} // namespace

class TestCallerApi : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row. An action still waiting means the box it was armed
    // for did not open, which the test's own checks could miss.
    void cleanup() { QVERIFY2(abandonnerActionsEnAttente() == 0, "an armed action found no modal dialog"); }
    void realBoxesAnswerThroughTheFiles();
    void pendingRequestSurvivesAWriteWhileShown();
    void passwordAnswerIsBlankedOnDisk();
    void npaProtocol_data();
    void npaProtocol();
    void npaWithRealBox();
    void scriptedDoubleRecordsAndAnswers();
    void onlyOfferedChoicesCount();
    void textLongerThanItsRecordIsCut();
    void errorReportAddsAFullStop();
    void unwritableFolderStillShowsTheBox();
};

// The calls to Dialogues block until the box closes, so each action is armed with dansLaBoite()
// before the call that opens its box.
void TestCallerApi::realBoxesAnswerThroughTheFiles()
{
    TempProgramFolder dossier;
    dansLaBoite([](QDialog *d) { cliquer(d, "Command2"); });
    QCOMPARE(Dialogues::question(QStringLiteral("Veux-tu effacer cette fiche ?")), QStringLiteral("Non"));

    dansLaBoite([](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
    QVERIFY(Dialogues::questionOui(QStringLiteral("On continue ?")));

    dansLaBoite([](QDialog *d) {
        // The spaces around the name are dropped and its first letter is capitalised: "  animaux "
        // comes back as "Animaux". The digits at the start of the prompt are not part of the text
        // shown.
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("  animaux "));
        QTest::keyClick(d, Qt::Key_Return);
    });
    QString saisi;
    QVERIFY(Dialogues::validation(QStringLiteral("030Quel est le nom de ta base ?"), saisi));
    QCOMPARE(saisi, QStringLiteral("Animaux"));

    dansLaBoite([](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
    // saisi still holds "Animaux" from the call before; the next check shows that cancelling
    // empties it rather than leaving the old value.
    QVERIFY(!Dialogues::validation(QStringLiteral("030Nom ?"), saisi, QStringLiteral("Titre->Chats")));
    QCOMPARE(saisi, QString());

    // Sent with an unknown key code and the text "2", so the choice has to be recognised from the
    // character typed and not from the key.
    dansLaBoite([](QDialog *d) { QTest::sendKeyEvent(QTest::Click, d, Qt::Key_unknown, QStringLiteral("2"), {}); });
    QCOMPARE(Dialogues::choix({ QStringLiteral("Agrandir"), QStringLiteral("Imprimer") }), 2);

    // A box closed without a choice gives 0, which is no valid choice number.
    dansLaBoite([](QDialog *d) { d->close(); }); // closed by the window system
    QCOMPARE(Dialogues::choix({ QStringLiteral("Agrandir") }), 0);

    dansLaBoite([](QDialog *d) { cliquer(d, "Image2"); });
    Dialogues::information(QStringLiteral("Fini !"));
    // The request stays in the file after the box has closed, so it can still be read here.
    QCOMPARE(EchangeMessage::lireTexte(), QStringLiteral("Fini !"));
}

void TestCallerApi::pendingRequestSurvivesAWriteWhileShown()
{
    // A yes/no that would confirm a deletion never shows another text, even
    // when something writes "Message.tmp" while it is up.
    TempProgramFolder dossier;
    QString vu;
    dansLaBoite([&vu](QDialog *d) {
        // Overwrites the request on disk before the label is read and the box answered, the moment
        // at which a box that read its file again would change its text.
        EchangeMessage::ecrireTexte(QStringLiteral("Le disque est plein."));
        vu = d->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // Escape is reported as "Annuler", distinct from the "Non" of the second button.
    QCOMPARE(Dialogues::question(QStringLiteral("Veux-tu effacer la base « Chats » ?")), QStringLiteral("Annuler"));
    QCOMPARE(vu, QStringLiteral("Veux-tu effacer la base « Chats » ?"));
}

void TestCallerApi::passwordAnswerIsBlankedOnDisk()
{
    TempProgramFolder dossier;
    const QString invite = QStringLiteral(
        "040Cette base de données est protégée par un mot de passe. Pour l'effacer, tu dois saisir ce dernier :");
    // This prompt and the folder prompt further down both begin with 040, so the code alone cannot
    // decide what counts as a password request.
    QVERIFY(Dialogues::estDemandeMotDePasse(invite));
    // Not even for the moment between the box's exit and the caller's read.
    QString pendant = QStringLiteral("not looked");
    dansLaBoite([&](QDialog *d) {
        auto *l = d->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QCOMPARE(l->echoMode(), QLineEdit::Password);
        // Sent character by character as text because QTest::keyClicks works with ASCII characters
        // and cannot type é or è.
        for (QChar c : QStringLiteral("sécrète "))
            QTest::sendKeyEvent(QTest::Click, l, Qt::Key_unknown, QString(c), {});
        cliquer(d, "Command1");
        // Runs after the click but before validation() returns, hence before the caller has read
        // the answer. An empty result means the password was not found. pendant starts as "not
        // looked", so the check below also fails if this line was not reached.
        pendant = motDePasseEnClair(dossier.path(), QStringLiteral("sécrète"));
    });
    QString saisi;
    // With false as last argument the first letter stays as typed: "sécrète " loses its final
    // space but keeps its small s, where the default would capitalise it.
    QVERIFY(Dialogues::validation(invite, saisi, QString(), false));
    QCOMPARE(saisi, QStringLiteral("sécrète"));
    QCOMPARE(pendant, QString());
    // The button pressed stays in the answer file; only the text that goes with it is blanked.
    QCOMPARE(EchangeMessage::lireReponse().reponse, QStringLiteral("Valider"));
    QCOMPARE(EchangeMessage::lireReponse().texte, QString());
    ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(dossier.path(), QStringLiteral("sécrète"));

    // A folder name asked with the same code keeps its answer as usual.
    DialoguesFactices f;
    f.repondreValidation(QStringLiteral("Vacances"));
    QVERIFY(Dialogues::validation(QStringLiteral("040Quel sous-répertoire souhaitez-vous créer ?"), saisi));
    QCOMPARE(EchangeMessage::lireReponse().texte, QStringLiteral("Vacances"));
}

void TestCallerApi::npaProtocol_data()
{
    QTest::addColumn<QByteArray>("contenu"); // record 1 of the key's file; "-" = missing
    QTest::addColumn<bool>("demande");
    // Contents that count as a tick: the value may have a space before it or be written as a
    // decimal.
    for (const char *c : { "1", " 1", "1.0" })
        QTest::addRow("'%s' skips", c) << QByteArray(c) << false;
    // Everything here must ask, including "10", which begins with 1 but is not 1, and "-", for
    // which no file is written.
    for (const char *c : { "0", "", "2", "10", "oui", "-" })
        QTest::addRow("'%s' asks", c) << QByteArray(c) << true;
}

void TestCallerApi::npaProtocol()
{
    QFETCH(QByteArray, contenu);
    QFETCH(bool, demande);
    TempProgramFolder dossier;
    if (contenu != "-")
        QVERIFY(dossier.write(QStringLiteral("NpaQuitter.tmp"), textRecord(contenu, 10)));
    DialoguesFactices f;
    // "Non" tells the two paths apart. With "1" no box opens and the call returns true, leaving
    // the answer unused; with "0" the box opens, takes "Non" and the call returns false. The
    // result is thus the opposite of demande.
    f.repondreQuestion(QStringLiteral("Non"));
    QCOMPARE(
        Dialogues::questionNpa(FichierNpa::quitter(), QStringLiteral("Es-tu sûr de vouloir me quitter ?")), !demande);
    QCOMPARE(f.boites(), demande ? QStringList { QStringLiteral("MessageQuestionNpa") } : QStringList());
    QVERIFY(QFile::exists(dossier.file(QStringLiteral("NpaQuitter.tmp")))); // created empty when missing
}

void TestCallerApi::npaWithRealBox()
{
    TempProgramFolder dossier;
    // Tick + "Non": not done, but never asked again and taken as "Oui".
    dansLaBoite([](QDialog *d) {
        cliquer(d, "Image10");
        cliquer(d, "Command2");
    });
    QVERIFY(!Dialogues::questionNpa(FichierNpa::base(), QStringLiteral("Es-tu sûr de ta base ?")));
    QCOMPARE(RecordFile::read(dossier.file(QStringLiteral("NpaBase.tmp")), 10, 1), QStringLiteral("1"));
    // No action is armed: the stored tick makes the call return true without a box. A box opened
    // here would have nothing to close it.
    QVERIFY(Dialogues::questionNpa(FichierNpa::base(), QStringLiteral("Es-tu sûr de ta base ?")));

    // After the reset deletes the file, it is asked again with the tick off;
    // Escape with the tick on still switches it off, as designed.
    QVERIFY(FichierNpa::supprimer(FichierNpa::base()));
    // Starts as true, the value the check must not find, so the test fails if the action never
    // ran.
    bool cocheeALOuverture = true;
    dansLaBoite([&](QDialog *d) {
        cocheeALOuverture = qobject_cast<MessageQuestionNpa *>(d)->coche()->cochee();
        // Clicking this label ticks the box too; the first part of the test clicked "Image10" for
        // the same effect.
        cliquer(d, "Label4");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(!Dialogues::questionNpa(FichierNpa::base(), QStringLiteral("Es-tu sûr de ta base ?")));
    QVERIFY(!cocheeALOuverture);
    // Escape answers no, yet the tick is still handed over in the second record, and from there it
    // reaches the key's file.
    QCOMPARE(EchangeMessage::lireReponse().texte, QStringLiteral("1"));
    QVERIFY(FichierNpa::nePlusDemander(FichierNpa::base()));

    // A tick left over in record 2 never counts when no box answered.
    DialoguesFactices f; // nothing queued: the box stays unanswered
    EchangeMessage::ecrireReponse({ QString(), QStringLiteral("1") });
    // The unanswered box counts as a no, and the "1" written just before must not be taken for a
    // tick made in it.
    QVERIFY(!Dialogues::questionNpa(FichierNpa::quitter(), QStringLiteral("Quitter ?")));
    QVERIFY(!FichierNpa::nePlusDemander(FichierNpa::quitter()));
}

void TestCallerApi::scriptedDoubleRecordsAndAnswers()
{
    TempProgramFolder dossier;
    DialoguesFactices f;
    // Answers are queued in the order the boxes will ask for them. The information box takes none,
    // so it can come first without using up "Oui".
    f.repondreQuestion(QStringLiteral("Oui"));
    f.repondreValidation(QStringLiteral("  été "));
    f.repondreChoix(2);
    f.annulerValidation();
    Dialogues::information(QStringLiteral("Bonjour"));
    QVERIFY(Dialogues::questionOui(QStringLiteral("Effacer ?")));
    QString saisi;
    QVERIFY(Dialogues::validation(QStringLiteral("030Nom ?"), saisi));
    // The capital loses its accent: "  été " becomes "Eté".
    QCOMPARE(saisi, QStringLiteral("Eté"));
    QCOMPARE(Dialogues::choix({ QStringLiteral("Un"), QStringLiteral("Deux") }), 2);
    QVERIFY(!Dialogues::validation(QStringLiteral("030Autre ?"), saisi));
    // The double records the text without the code at its start, and the texts of a choice joined
    // by " | ".
    QCOMPARE(f.textes(),
        (QStringList { QStringLiteral("Bonjour"), QStringLiteral("Effacer ?"), QStringLiteral("Nom ?"),
            QStringLiteral("Un | Deux"), QStringLiteral("Autre ?") }));
    QCOMPARE(f.enAttente(), 0);
    QVERIFY(f.erreurs().isEmpty());

    // An answer of the wrong kind is not used; the caller gets a no.
    f.repondreChoix(1);
    QVERIFY(!Dialogues::questionOui(QStringLiteral("Encore ?")));
    QCOMPARE(f.erreurs(), QStringList { QStringLiteral("MessageQuestion") });
    // The choice was not consumed by the question, so it is still waiting in the queue.
    QCOMPARE(f.enAttente(), 1);
}

void TestCallerApi::onlyOfferedChoicesCount()
{
    TempProgramFolder dossier;
    DialoguesFactices f;
    // Takes the place of the double's own handler and writes the answer directly, so a number the
    // box would not give can be tried. Here 3 is answered when two texts were passed.
    Dialogues::remplacer([](const QString &) { EchangeChoix::ecrireReponse(QStringLiteral(" 3")); });
    QCOMPARE(Dialogues::choix({ QStringLiteral("Un"), QStringLiteral("Deux") }), 0);
    // Passing three texts does not make 3 acceptable: the call still returns 0.
    Dialogues::remplacer([](const QString &) { EchangeChoix::ecrireReponse(QStringLiteral("3")); });
    QCOMPARE(Dialogues::choix({ QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois") }), 0);
}

void TestCallerApi::textLongerThanItsRecordIsCut()
{
    TempProgramFolder dossier;
    DialoguesFactices f;
    // Put in place beforehand to show an overrun: text written past the first record would land on
    // this answer.
    EchangeMessage::ecrireReponse({ QString(), QStringLiteral("garde") });
    Dialogues::information(QStringLiteral("x").repeated(3000));
    // Of the 3000 characters, 2496 are kept and the last 504 dropped.
    QCOMPARE(EchangeMessage::lireTexte(), QStringLiteral("x").repeated(2496));
    QCOMPARE(EchangeMessage::lireReponse().texte, QStringLiteral("garde")); // record 2 untouched

    f.repondreChoix(1);
    QCOMPARE(Dialogues::choix({ QStringLiteral("y").repeated(1200), QStringLiteral("Deux") }), 1);
    // The first choice is far too long for its record; the second must still read back whole,
    // which shows the cut keeps each text within its own place.
    QCOMPARE(EchangeChoix::lireChoix().at(1), QStringLiteral("Deux"));
}

void TestCallerApi::errorReportAddsAFullStop()
{
    TempProgramFolder dossier;
    DialoguesFactices f;
    Dialogues::rapportErreurNumero(61);
    // With true the report uses the information box; the report by number above uses the critical
    // one. The text is given without a full stop, and the check below expects one.
    Dialogues::rapportErreur(QStringLiteral("Fichier introuvable"), true);
    QCOMPARE(f.boites(), (QStringList { QStringLiteral("MessageCritique"), QStringLiteral("MessageInformation") }));
    QCOMPARE(f.textes().at(0), QStringLiteral("Disque plein."));
    QCOMPARE(f.textes().at(1), QStringLiteral("Fichier introuvable."));
}

void TestCallerApi::unwritableFolderStillShowsTheBox()
{
    // "Message.tmp" that cannot be opened (here a folder of that name): the
    // box is shown from the request held in memory and answers from there.
    TempProgramFolder dossier;
    // A folder of that name cannot be opened for writing even by an administrator, whereas removed
    // write permission would not stop one.
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Message.tmp")));
    QString vu;
    dansLaBoite([&vu](QDialog *d) {
        vu = d->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        cliquer(d, "Command2");
    });
    QCOMPARE(Dialogues::question(QStringLiteral("Effacer ?")), QStringLiteral("Non"));
    QCOMPARE(vu, QStringLiteral("Effacer ?"));

    dansLaBoite([](QDialog *d) {
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("nom"));
        QTest::keyClick(d, Qt::Key_Return);
    });
    QString saisi;
    // The typed answer also comes back from memory, with the usual capital: "nom" gives "Nom".
    QVERIFY(Dialogues::validation(QStringLiteral("030Nom ?"), saisi));
    QCOMPARE(saisi, QStringLiteral("Nom"));

    // A box loaded from the file reports the failure, then still opens.
    QStringList vues;
    dansLaBoite([&vues](QDialog *critique) {
        vues << critique->objectName();
        // Armed while the first box is still up, because both boxes open within the single call to
        // afficher(). Once Return closes the critical box, there is no later point at which the
        // action for the question could be armed.
        dansLaBoite([&vues](QDialog *question) {
            vues << question->objectName();
            cliquer(question, "Command2");
        });
        QTest::keyClick(critique, Qt::Key_Return);
    });
    // Opens the box by name, without a request held in memory, so it has to load its text from the
    // file; question() above did not depend on that.
    Dialogues::afficher(QStringLiteral("MessageQuestion"));
    QCOMPARE(vues, (QStringList { QStringLiteral("MessageCritique"), QStringLiteral("MessageQuestion") }));
    // The box keeps a nonzero error from its loading as soon as it is constructed, before being
    // shown.
    QVERIFY(MessageQuestion().erreurChargement() != 0);
}

QTEST_MAIN(TestCallerApi)
#include "test_caller_api.moc"

// Ask, not found, teach, ask again, found: the whole road through the main window.
#include "AssistantApprentissage.h"
#include "Base.h"
#include "DialoguesFactices.h"
#include "EtapeActions.h"
#include "EtapeTexte.h"
#include "Horloge.h"
#include "PanneauReponses.h"
#include "Pause.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Zoubiko.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

namespace
{
// The real main window with only its program exit emptied, so that a call to terminerProgramme()
// cannot end the test run halfway.
class ZoubikoTest : public Zoubiko
{
protected:
    void terminerProgramme() override { }
};
} // namespace

// Each slot builds its own temporary folder, its own "Animaux" base and its own window, so neither
// needs records left by the other.
class TestRoutePrincipale : public QObject
{
    Q_OBJECT

private slots:
    void demanderApprendreRetrouver()
    {
        Plateforme::utiliserFactices(true);
        TempProgramFolder dossier;
        HorlogeFixe horloge(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        Horloge::remplacer(&horloge);
        // The folder must exist before the base is created, and the base before the question is
        // asked: the teaching below has to find a target to write into.
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        DialoguesFactices dialogues;

        ZoubikoTest z;
        z.show();
        // Later checks use isVisible() and simulated clicks, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        auto *questionBox = z.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        // setPlainText() replaces whatever the box holds, so the same helper serves for both asks;
        // Return then submits the question.
        const auto demander = [&](const QString &q) {
            questionBox->setPlainText(q);
            QTest::keyClick(questionBox, Qt::Key_Return);
        };

        // Ask: nothing found, the wizard opens with the question.
        demander(QStringLiteral("Qu'est-ce qu'un chat ?"));
        AssistantApprentissage *a = z.panneau<AssistantApprentissage>();
        // Polls while events run, since the panel need not be up as soon as the key press returns.
        QTRY_VERIFY(a->estAffiche());
        QCOMPARE(a->question(), QStringLiteral("Qu'est-ce qu'un chat ?"));
        QVERIFY(a->isVisible());

        // Teach, as a child would: click through, type, Enter in the keyword box.
        auto *suivant = a->findChild<QWidget *>(QStringLiteral("Image25"));
        QTest::mouseClick(suivant, Qt::LeftButton);
        QTest::mouseClick(suivant, Qt::LeftButton);
        QPlainTextEdit *reponse = a->etapeTexte()->boiteReponse();
        QPlainTextEdit *motsCles = a->etapeTexte()->boiteMotsCles();
        // A text edit is a scroll area and takes its mouse events through the viewport, so the
        // click goes there, while keys go to the box itself.
        QTest::mouseClick(reponse->viewport(), Qt::LeftButton);
        QTest::keyClicks(reponse, QStringLiteral("Un petit animal qui ronronne."));
        QTest::mouseClick(motsCles->viewport(), Qt::LeftButton);
        QTest::keyClicks(motsCles, QStringLiteral("chat"));
        // Return must not add a line here: "chat", Return, " minou" has to read "chat minou",
        // where an inserted break would give "chat\n minou".
        QTest::keyClick(motsCles, Qt::Key_Return);
        QTest::keyClicks(motsCles, QStringLiteral(" minou"));
        QCOMPARE(motsCles->toPlainText(), QStringLiteral("chat minou"));
        QTest::mouseClick(suivant, Qt::LeftButton);
        QCOMPARE(a->etape(), AssistantApprentissage::Etape::Actions);
        QCOMPARE(a->etapeActions()->baseCible(), QStringLiteral("Animaux"));
        saveGrab(&z, QStringLiteral("teaching_road_actions"));

        // The answer is set before the click because mouseClick() delivers its events directly: a
        // question raised by the handler needs its reply before the call returns.
        dialogues.repondreQuestion(QStringLiteral("Oui"));
        QTest::mouseClick(suivant, Qt::LeftButton);
        QVERIFY(!a->estAffiche());
        // The base was new and empty, so one lesson brings this to 1.
        QCOMPARE(Base::finFiches(QStringLiteral("Animaux")), 1);
        QCOMPARE(z.etat().baseCourante, QStringLiteral("Animaux"));
        QVERIFY(Pause::demandes().contains(3000));
        QVERIFY(questionBox->isVisible());

        // Ask again: found.
        demander(QStringLiteral("Qu'est-ce qu'un chat ?"));
        QTRY_VERIFY(z.panneau<PanneauReponses>()->estAffiche());
        QVERIFY(!a->estAffiche());
        QVERIFY(z.findChild<QLabel *>(QStringLiteral("Label1"))
                    ->text()
                    .contains(QStringLiteral("J'ai trouvé ta réponse !")));
        saveGrab(&z, QStringLiteral("teaching_road_found"));
        // The clock is a local of this slot, so the global pointer to it is dropped before it goes
        // out of scope.
        Horloge::remplacer(nullptr);
    }

    // A question pasted with a line break is stored with CR LF, as answers
    // are, and found again when pasted once more.
    void questionColleeSurDeuxLignes()
    {
        Plateforme::utiliserFactices(true);
        TempProgramFolder dossier;
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        DialoguesFactices dialogues;
        ZoubikoTest z;
        z.show();
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        auto *questionBox = z.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        // Goes through the clipboard and Ctrl+V rather than setPlainText(), so the box's own paste
        // handling is exercised. The clipboard text holds a bare LF.
        const auto demander = [&] {
            QTest::mouseClick(questionBox->viewport(), Qt::LeftButton); // the hint goes
            QGuiApplication::clipboard()->setText(QStringLiteral("Qui est\nle roi ?"));
            QTest::keyClick(questionBox, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(questionBox, Qt::Key_Return);
        };

        demander();
        AssistantApprentissage *a = z.panneau<AssistantApprentissage>();
        QTRY_VERIFY(a->estAffiche());
        auto *suivant = a->findChild<QWidget *>(QStringLiteral("Image25"));
        QTest::mouseClick(suivant, Qt::LeftButton);
        QTest::mouseClick(suivant, Qt::LeftButton);
        QTest::mouseClick(a->etapeTexte()->boiteReponse()->viewport(), Qt::LeftButton);
        QTest::keyClicks(a->etapeTexte()->boiteReponse(), QStringLiteral("Le lion."));
        QTest::mouseClick(a->etapeTexte()->boiteMotsCles()->viewport(), Qt::LeftButton);
        // A word shared with the question, like "chat" in the slot above, could let the second ask
        // succeed by keyword and hide a failed match on the line break.
        QTest::keyClicks(a->etapeTexte()->boiteMotsCles(), QStringLiteral("fauve")); // not in the question
        QTest::mouseClick(suivant, Qt::LeftButton);
        dialogues.repondreQuestion(QStringLiteral("Oui"));
        QTest::mouseClick(suivant, Qt::LeftButton);
        QCOMPARE(Base::finFiches(QStringLiteral("Animaux")), 1);

        // Reads the stored bytes, where line endings can be told apart. The second check is not
        // redundant: it also rejects a stray copy with a bare LF, which the CR LF form does not
        // contain.
        const QByteArray octets = dossier.read(QStringLiteral("Animaux.bsg"));
        QVERIFY(octets.contains("Qui est\r\nle roi ?"));
        QVERIFY(!octets.contains("Qui est\nle roi ?"));

        // Asked the same way again: the whole question matches.
        demander();
        QTRY_VERIFY(z.panneau<PanneauReponses>()->estAffiche());
    }
};

// Supplies main() with the application object that widgets need. The moc include follows because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestRoutePrincipale)
#include "test_route_principale.moc"

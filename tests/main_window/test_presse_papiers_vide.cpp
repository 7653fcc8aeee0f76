// Nothing copied yet (a clipboard without a single format, as after a fresh
// start): Ctrl+V, Shift+Insert and the menu's paste in every multi-line box of
// every window. The program goes on, each box keeps its text, and every such
// box is of the program's guarded kinds.
#include "AssistantApprentissage.h"
#include "Base.h"
#include "BoiteTexte.h"
#include "BoiteTexteRiche.h"
#include "DialoguesFactices.h"
#include "EchangeMessage.h"
#include "EcritureFiche.h"
#include "Horloge.h"
#include "MessageInformation.h"
#include "MessageValidation.h"
#include "PanneauParametres.h"
#include "PanneauReponses.h"
#include "Pause.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Zoubiko.h"

#include <QAction>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
// The step that ends the program does nothing here, so no key or click sent to the window can stop
// the test run.
class ZoubikoTest : public Zoubiko
{
protected:
    void terminerProgramme() override { }
};

QString texteDe(QAbstractScrollArea *boite)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(boite))
        return p->toPlainText();
    // The two editor classes share no toPlainText, hence the casts. This second one is not
    // checked: the caller must have made sure that the box is one of the two kinds.
    return qobject_cast<QTextEdit *>(boite)->toPlainText();
}

// Qt builds a new menu on each call and leaves it to the caller, which has to delete it.
QMenu *menuDe(QAbstractScrollArea *boite)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(boite))
        return p->createStandardContextMenu();
    return qobject_cast<QTextEdit *>(boite)->createStandardContextMenu();
}
} // namespace

class TestPressePapiersVide : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_dossier;
    std::unique_ptr<HorlogeFixe> m_horloge;
    std::unique_ptr<DialoguesFactices> m_dialogues;
    // Held as a plain QWidget because the rows open three different window classes.
    std::unique_ptr<QWidget> m_fenetre;

    // The window of a row, shown as a child would reach it.
    void ouvrir(const QString &fenetre)
    {
        // Long on purpose, for the rows that need a long prompt or a long message; the message row
        // even doubles it.
        const QString invite
            = QStringLiteral("Écris ici tout ce que tu veux dire à Zoubiko, sur autant de lignes "
                             "qu'il te faut ; il le gardera pour toi jusqu'à la prochaine fois, même si tu éteins.");
        if (fenetre == QLatin1String("saisie")) {
            // The two message windows take no argument: their text goes through EchangeMessage and
            // has to be written before the window is built.
            EchangeMessage::ecrireRequete({ QStringLiteral("MAX") + invite, QStringLiteral("Déjà là"), QString() });
            m_fenetre = std::make_unique<MessageValidation>();
            m_fenetre->show();
            return;
        }
        if (fenetre == QLatin1String("message")) {
            EchangeMessage::ecrireTexte(invite + invite);
            m_fenetre = std::make_unique<MessageInformation>();
            m_fenetre->show();
            return;
        }
        auto *z = new ZoubikoTest;
        m_fenetre.reset(z);
        // Stopped so that no idle tick makes the face blink or sleep during the pastes.
        z->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        z->show();
        auto *question = z->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QTest::mouseClick(question->viewport(), Qt::LeftButton); // the hint goes
        if (fenetre == QLatin1String("reponses") || fenetre == QLatin1String("assistant")) {
            // The first question matches the record added by init and leads to the answers. The
            // second matches no record, so the wizard opens instead.
            QTest::keyClicks(question,
                fenetre == QLatin1String("reponses") ? QStringLiteral("Le chat ?")
                                                     : QStringLiteral("Un ornithorynque ?"));
            QTest::keyClick(question, Qt::Key_Return);
        }
        // On a timeout this macro returns from ouvrir only, so the caller has to ask whether the
        // test has already failed.
        if (fenetre == QLatin1String("reponses"))
            QTRY_VERIFY_WITH_TIMEOUT(z->panneau<PanneauReponses>()->estAffiche(), 5000);
        if (fenetre == QLatin1String("assistant")) {
            AssistantApprentissage *a = z->panneau<AssistantApprentissage>();
            QTRY_VERIFY_WITH_TIMEOUT(a->estAffiche(), 5000);
            auto *suivant = a->findChild<QWidget *>(QStringLiteral("Image25"));
            // Two clicks on the next button take the wizard to its text step, the one that holds
            // the multi-line boxes.
            QTest::mouseClick(suivant, Qt::LeftButton);
            QTest::mouseClick(suivant, Qt::LeftButton);
            QTRY_COMPARE(a->etape(), AssistantApprentissage::Etape::Texte);
        }
        if (fenetre == QLatin1String("fiche")) {
            // The entry sheet is reached as a child would: settings, then Label27, then the first
            // item of the list. That item exists because init added a record.
            z->panneau<PanneauParametres>()->Image2_Click();
            QTest::mouseClick(z->findChild<QWidget *>(QStringLiteral("Label27")), Qt::LeftButton, {}, QPoint(4, 4));
            auto *liste = z->findChild<QListWidget *>(QStringLiteral("List5"));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        }
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }

    void init()
    {
        Pause::definirEchelle(0);
        m_dossier = std::make_unique<TempProgramFolder>();
        m_horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        Horloge::remplacer(m_horloge.get());
        // Without a base a question would bring the offer to create one, and neither the answers
        // nor the wizard would open.
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"),
            ficheDeTest(
                QStringLiteral("Le chat ?"), QStringLiteral("Il miaule.\nEt il ronronne."), QStringLiteral("chat"))));
        m_dialogues = std::make_unique<DialoguesFactices>();
    }

    void cleanup()
    {
        // The window goes first, while the dialogs, the clock and the folder it may still use are
        // there.
        m_fenetre.reset();
        m_dialogues.reset();
        Horloge::remplacer(nullptr);
        m_dossier.reset();
        // No action may be left waiting, or it would run inside the next test.
        QCOMPARE(abandonnerActionsEnAttente(), 0);
    }

    void collerSansRienDeCopie_data()
    {
        QTest::addColumn<QString>("fenetre");
        // These names are checked after the loop, so that a window which shows no box at all
        // cannot pass.
        QTest::addColumn<QStringList>("montrees"); // the multi-line boxes it shows
        QTest::newRow("main window, question box") << "question" << QStringList { "Text1" };
        QTest::newRow("main window, answer panel") << "reponses" << QStringList { "Text6" };
        QTest::newRow("teaching wizard, text step") << "assistant" << QStringList { "Text3", "Text4" };
        QTest::newRow("entry sheet") << "fiche" << QStringList { "Text11", "Text10", "Text12" };
        QTest::newRow("input box on several lines, long prompt") << "saisie" << QStringList { "Text2", "Text11" };
        QTest::newRow("message box, long text") << "message" << QStringList { "Text1" };
    }

    void collerSansRienDeCopie()
    {
        QFETCH(QString, fenetre);
        QFETCH(QStringList, montrees);
        ouvrir(fenetre);
        // A failed check inside ouvrir ends only that function; going on would use a window that
        // is not in the expected state.
        if (QTest::currentTestFailed())
            return;
        QWidget *w = m_fenetre.get();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QStringList vues;
        // Boxes that are built but hidden go through the pastes as well; only the visible ones are
        // noted in vues.
        for (QAbstractScrollArea *boite : w->findChildren<QAbstractScrollArea *>()) {
            if (!qobject_cast<QPlainTextEdit *>(boite) && !qobject_cast<QTextEdit *>(boite))
                continue;
            const QString nom = boite->objectName();
            // A plain Qt editor fails here, so a new multi-line box has to use one of the two
            // guarded classes.
            QVERIFY2(qobject_cast<BoiteTexte *>(boite) || qobject_cast<BoiteTexteRiche *>(boite), qPrintable(nom));
            if (boite->isVisible())
                vues << nom;
            boite->setFocus();
            const QString avant = texteDe(boite);
            // An object without a single format stands for the empty clipboard, which takes
            // ownership of it. It is set again for each box.
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
            QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(boite, Qt::Key_Insert, Qt::ShiftModifier);
            const std::unique_ptr<QMenu> menu(menuDe(boite));
            // Qt gives its standard paste action this object name. The menu of a read-only box has
            // no such action, and the step is then skipped.
            if (auto *coller = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
                QVERIFY2(!coller->isEnabled(), qPrintable(nom));
                coller->trigger(); // a menu opened before the clipboard emptied
            }
            QCOMPARE(texteDe(boite), avant);
        }
        // Other visible boxes are accepted. On failure the message lists the ones that were seen.
        for (const QString &nom : montrees)
            QVERIFY2(vues.contains(nom), qPrintable(vues.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestPressePapiersVide)
#include "test_presse_papiers_vide.moc"

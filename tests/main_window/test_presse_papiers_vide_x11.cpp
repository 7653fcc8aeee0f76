// On a real X server where nothing was ever copied (neither the clipboard nor
// the selection has an owner): Ctrl+V, Shift+Insert, the middle click and the
// right-click menu, through the X server, in the question box and in the
// entry sheet's boxes. The program goes on and each box keeps its text.
#include "Base.h"
#include "DialoguesFactices.h"
#include "EcritureFiche.h"
#include "PanneauParametres.h"
#include "Pause.h"
#include "Plateforme.h"
#include "ServeurX.h"
#include "TestSupport.h"
#include "Zoubiko.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

namespace
{
// Keys and clicks come from the real server here, so the step that ends the program is made to do
// nothing.
class ZoubikoX : public Zoubiko
{
protected:
    void terminerProgramme() override { }
};

// The X server wants screen coordinates, so the centre of the widget is mapped to them. Button 1
// is the left one, 2 the middle and 3 the right; false means that xdotool did not succeed.
bool cliquer(QWidget *w, const char *bouton = "1")
{
    const QPoint p = w->mapToGlobal(w->rect().center());
    return ServeurX::xdotool({ QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
        QStringLiteral("click"), QString::fromLatin1(bouton) });
}

// Keys go by their X names, such as BackSpace or ctrl+v, and reach whatever widget has the focus.
bool touche(const QString &nom)
{
    return ServeurX::xdotool({ QStringLiteral("key"), nom });
}
} // namespace

class TestPressePapiersVideX11 : public QObject
{
    Q_OBJECT

    // Every way of pasting in a box that has the focus; then a letter typed
    // and erased, so that the pastes are known to have been handled.
    void collerPartout(QPlainTextEdit *boite)
    {
        const QString avant = boite->toPlainText();
        QVERIFY(touche(QStringLiteral("ctrl+v")));
        QVERIFY(touche(QStringLiteral("shift+Insert")));
        QVERIFY(cliquer(boite->viewport(), "2"));
        QVERIFY(cliquer(boite->viewport(), "3"));
        // The click travels through the server, so the menu appears some time after xdotool has
        // returned.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *coller = QApplication::activePopupWidget()->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(coller);
        QVERIFY(!coller->isEnabled());
        QVERIFY(touche(QStringLiteral("Escape")));
        // The menu has to be gone first, or the next keys would go to it and not to the box.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The clicks have moved the cursor. The letter must land at the end of the text for the
        // comparison below to hold.
        QVERIFY(touche(QStringLiteral("ctrl+End")));
        QVERIFY(touche(QStringLiteral("x")));
        QTRY_COMPARE(boite->toPlainText(), avant + QLatin1Char('x'));
        QVERIFY(touche(QStringLiteral("BackSpace")));
        QTRY_COMPARE(boite->toPlainText(), avant);
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }

    void collerSansRienDeCopie()
    {
        Pause::definirEchelle(0);
        TempProgramFolder dossier;
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"),
            ficheDeTest(QStringLiteral("Le chat ?"), QStringLiteral("Il miaule."), QStringLiteral("chat"))));
        DialoguesFactices dialogues;
        ZoubikoX z;
        z.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        z.show();
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        QTest::qWait(300);
        const QMimeData *rien = QGuiApplication::clipboard()->mimeData();
        // The precondition of the whole test: if some program owned the clipboard, the pastes
        // would prove nothing.
        QVERIFY(rien && rien->formats().isEmpty());

        auto *question = z.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(cliquer(question->viewport()));
        QTRY_COMPARE(question->toPlainText(), QString()); // the hint goes
        QVERIFY(ServeurX::xdotool({ QStringLiteral("type"), QStringLiteral("Bonjour") }));
        QTRY_COMPARE(question->toPlainText(), QStringLiteral("Bonjour"));
        collerPartout(question);
        // A failed check in the helper returns from the helper only, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;

        z.panneau<PanneauParametres>()->Image2_Click();
        QVERIFY(cliquer(z.findChild<QWidget *>(QStringLiteral("Label27"))));
        auto *liste = z.findChild<QListWidget *>(QStringLiteral("List5"));
        // The list holds a single item because one base with one record was created above.
        QTRY_VERIFY(liste->isVisible() && liste->count() == 1);
        // The rectangle of an item is given in the coordinates of the viewport, not of the list,
        // so the viewport does the mapping.
        const QPoint ligne = liste->viewport()->mapToGlobal(liste->visualItemRect(liste->item(0)).center());
        QVERIFY(ServeurX::xdotool({ QStringLiteral("mousemove"), QString::number(ligne.x()), QString::number(ligne.y()),
            QStringLiteral("click"), QStringLiteral("1") }));
        QTRY_VERIFY(z.findChild<QWidget *>(QStringLiteral("Picture28"))->isVisible());
        for (const char *nom : { "Text11", "Text10", "Text12" }) {
            auto *boite = z.findChild<QPlainTextEdit *>(QLatin1String(nom));
            QVERIFY(cliquer(boite->viewport()));
            // The keys that follow go to the focused box, so the focus has to arrive before the
            // pastes start.
            QTRY_VERIFY(boite->hasFocus());
            collerPartout(boite);
            if (QTest::currentTestFailed())
                return;
        }
        // The sheet still shows the question of the stored record once its three boxes have been
        // through the pastes.
        QCOMPARE(z.findChild<QPlainTextEdit *>(QStringLiteral("Text11"))->toPlainText(), QStringLiteral("Le chat ?"));
    }
};

ZK_TEST_MAIN_X11(TestPressePapiersVideX11)
#include "test_presse_papiers_vide_x11.moc"

/*
 * Opens the launcher's system message box modally and checks its look and the answer it gives to
 * keys and clicks. Each row of the question table pairs a style with a gesture; the test builds
 * the box, checks its parts, then hands the gesture to a helper that queues it before exec() and
 * returns the box's answer. Keys go to whichever widget has the focus, so the tests also prove
 * where the focus starts.
 */
#include "BoiteSysteme.h"
#include "ChoixSysteme.h"
#include "StyleBoite.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace
{
// Shows the box modally and acts in it once it has the keyboard; a box that
// is still open after 10 s is closed, so a failing test never hangs.
int repondre(BoiteSysteme &b, std::function<void(BoiteSysteme &)> action)
{
    // Queued before exec(), which blocks: the lambda runs inside the box's own event loop. When a
    // wait below fails, the macro returns from the lambda only, so the action is skipped and the
    // 10 s timer ends exec().
    QTimer::singleShot(0, &b, [&b, action] {
        QTRY_VERIFY_WITH_TIMEOUT(b.isVisible() && QApplication::activeWindow() == &b, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && b.isAncestorOf(QApplication::focusWidget()), 5000);
        action(b);
    });
    // The box is the timer's context object, so a box destroyed earlier takes its pending timer
    // with it.
    QTimer::singleShot(10000, &b, [&b] { b.done(0); });
    b.exec();
    return b.reponse();
}

void touche(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
}
} // namespace

class TestBoiteSysteme : public QObject
{
    Q_OBJECT

private slots:
    void questions_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("geste");
        QTest::addColumn<int>("reponse");
        // Enter must give the same answer as Non, since Non is the default button.
        for (int style : { 308, 324 }) {
            QTest::addRow("%d Enter", style) << style << "Entree" << StyleBoite::ReponseNon;
            QTest::addRow("%d Escape", style) << style << "Echap" << StyleBoite::ReponseNon;
            QTest::addRow("%d Oui", style) << style << "Oui" << StyleBoite::ReponseOui;
            QTest::addRow("%d Non", style) << style << "Non" << StyleBoite::ReponseNon;
        }
    }
    void questions()
    {
        QFETCH(int, style);
        QFETCH(QString, geste);
        QFETCH(int, reponse);
        const ChoixSysteme &xp = ChoixSysteme::de(ChoixSysteme::XP);
        BoiteSysteme b(nullptr, xp.texte, style, xp.titre);
        QCOMPARE(b.windowTitle(), QStringLiteral("Avertissement"));
        QCOMPARE(b.text(), xp.texte);
        QCOMPARE(b.icon(), style == 308 ? QMessageBox::Warning : QMessageBox::Information);
        QCOMPARE(b.buttons().size(), 2);
        auto *oui = b.findChild<QPushButton *>(QStringLiteral("Oui"));
        auto *non = b.findChild<QPushButton *>(QStringLiteral("Non"));
        // The buttons are found by object name; their visible text is checked apart, below.
        QVERIFY(oui && non);
        QCOMPARE(oui->text(), QStringLiteral("Oui"));
        QCOMPARE(non->text(), QStringLiteral("Non"));
        QCOMPARE(b.defaultButton(), non);

        const int r = repondre(b, [&](BoiteSysteme &boite) {
            // The picture is taken before the key, which closes the box, and in this branch only,
            // so each style is saved once.
            if (geste == QLatin1String("Entree")) {
                saveGrab(&boite, QStringLiteral("launcher_question_box_%1").arg(style));
                touche(Qt::Key_Return);
            } else if (geste == QLatin1String("Echap")) {
                touche(Qt::Key_Escape);
            } else {
                QTest::mouseClick(geste == QLatin1String("Oui") ? oui : non, Qt::LeftButton);
            }
        });
        QCOMPARE(r, reponse);
    }

    void information()
    {
        // The tags must show as typed, hence the check for plain text below.
        BoiteSysteme b(nullptr, QStringLiteral("Ligne 1\nLigne <b>2</b>"), 320, QStringLiteral("Erreur inconnue"));
        QCOMPARE(b.buttons().size(), 1);
        QCOMPARE(b.buttons().at(0)->text(), QStringLiteral("OK"));
        QCOMPARE(b.textFormat(), Qt::PlainText);
        QCOMPARE(repondre(b, [](BoiteSysteme &) { touche(Qt::Key_Return); }), StyleBoite::ReponseOk);
    }
};

QTEST_MAIN(TestBoiteSysteme)
#include "test_boite_systeme.moc"

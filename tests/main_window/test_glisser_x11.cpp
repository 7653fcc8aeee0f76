// On a real X server, with the mouse as a person moves it: the answer box's
// text selected and dragged into another box of the entry sheet. A drop is
// decided before anything goes in: what fits whole is moved (or copied with
// Ctrl), what fits in part comes in as a copy of that part, and a drop into a
// full box is refused; the source keeps its text unless the drop was a move,
// and the program goes on, whatever path the pointer took.
#include "Base.h"
#include "BoiteTexte.h"
#include "DialoguesFactices.h"
#include "EcritureFiche.h"
#include "LigneTexte.h"
#include "PanneauParametres.h"
#include "Pause.h"
#include "Plateforme.h"
#include "ServeurX.h"
#include "TestSupport.h"
#include "Zoubiko.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QProcess>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
class ZoubikoX : public Zoubiko
{
protected:
    void terminerProgramme() override { }
};

QStringList deplacer(QPoint p)
{
    return { QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("sleep"),
        QStringLiteral("0.08") };
}

// Pressed at `prise`, carried to `lacher` (wandering about it first), let go.
QStringList trajet(QPoint prise, QPoint lacher, bool errant, bool ctrl)
{
    QStringList pas = deplacer(prise);
    pas << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.2");
    for (int i = 1; i <= 6; ++i)
        pas << deplacer(prise + (lacher - prise) * i / 6 + QPoint(i % 2 ? 12 : -12, 0));
    if (errant)
        for (const QPoint &d : { QPoint(30, 4), QPoint(-20, 12), QPoint(60, -6), QPoint(5, 20), QPoint(-8, 2) })
            pas << deplacer(lacher + d);
    if (ctrl)
        pas << QStringLiteral("keydown") << QStringLiteral("ctrl");
    pas << deplacer(lacher) << deplacer(lacher + QPoint(1, 0)) << deplacer(lacher);
    pas << QStringLiteral("mouseup") << QStringLiteral("1");
    if (ctrl)
        pas << QStringLiteral("keyup") << QStringLiteral("ctrl");
    return pas;
}

// xdotool left to run while the program takes the events it makes, as it
// would from a hand on the mouse.
bool xdotoolEnCours(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000))
        return false;
    return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000)
        && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// What a box answered to a drop: the drop goes through the box first, then
// its answer is read.
class TemoinDepot : public QObject
{
public:
    int depots = 0;
    bool accepte = false;
    Qt::DropAction action = Qt::IgnoreAction;

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (e->type() != QEvent::Drop || m_dedans)
            return false;
        m_dedans = true;
        QCoreApplication::sendEvent(objet, e);
        m_dedans = false;
        const auto *d = static_cast<QDropEvent *>(e);
        ++depots;
        accepte = d->isAccepted();
        action = accepte ? d->dropAction() : Qt::IgnoreAction;
        return true;
    }

private:
    bool m_dedans = false;
};
} // namespace

class TestGlisserX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_dossier;
    std::unique_ptr<DialoguesFactices> m_dialogues;
    std::unique_ptr<ZoubikoX> m_z;

    template <typename T = QWidget> T *w(const char *nom) const
    {
        return m_z->findChild<T *>(QString::fromLatin1(nom));
    }

private slots:
    void initTestCase()
    {
        Plateforme::utiliserFactices(true);
        Pause::definirEchelle(0);
        m_dossier = std::make_unique<TempProgramFolder>();
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        // Longer than its box: the sheet shows its first 100 characters.
        const QString question = QStringLiteral("Pourquoi ") + QStringLiteral("le ciel bleu ").repeated(9);
        QCOMPARE(question.size(), 126);
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"),
            ficheDeTest(question, QStringLiteral("Reponse longue."), QStringLiteral("ciel"))));
        m_dialogues = std::make_unique<DialoguesFactices>();
        m_z = std::make_unique<ZoubikoX>();
        m_z->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        m_z->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_z.get()));
        QTest::qWait(300);

        m_z->panneau<PanneauParametres>()->Image2_Click();
        QTest::mouseClick(w("Label27"), Qt::LeftButton);
        auto *liste = w<QListWidget>("List5");
        QTRY_VERIFY(liste->isVisible() && liste->count() == 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        QTRY_VERIFY(w("Picture28")->isVisible());
        QCOMPARE(w<QPlainTextEdit>("Text11")->toPlainText(), question.left(100));
        QTest::qWait(200);
    }
    void cleanupTestCase()
    {
        m_z.reset();
        m_dialogues.reset();
        m_dossier.reset();
    }

    void glisserLaReponse_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("selection"); // characters selected in the target on each side of the point
        QTest::addColumn<int>("point"); // where the pointer lets go, -1 the end
        QTest::addColumn<bool>("errant"); // the pointer wanders inside the target first
        QTest::addColumn<bool>("ctrl"); // Ctrl held at the drop
        QTest::addColumn<QString>("entre"); // what comes into the target
        QTest::addColumn<int>("action"); // what the drag gets back
        const QString phrase = QStringLiteral("Pourquoi ") + QStringLiteral("le ciel bleu ").repeated(9);
        const QString q100 = phrase.left(100);
        const QString q95 = phrase.left(95);
        const QString reponse = QStringLiteral("Reponse longue.");
        const int rien = int(Qt::IgnoreAction);
        const int copie = int(Qt::CopyAction);
        const int deplace = int(Qt::MoveAction);
        QTest::newRow("full question, a wandering path") << "Text11" << q100 << 0 << 9 << true << false << "" << rien;
        QTest::newRow("full question, a straight path") << "Text11" << q100 << 0 << 9 << false << false << "" << rien;
        QTest::newRow("partly free question") << "Text11" << q95 << 0 << 9 << true << false << "Repon" << copie;
        QTest::newRow("over a selection") << "Text11" << q95 << 5 << 15 << false << false << "Repon" << copie;
        QTest::newRow("room for it all: a move") << "Text11"
                                                 << "Le chat ?" << 0 << 3 << true << false << reponse << deplace;
        QTest::newRow("room for it all: a copy with Ctrl")
            << "Text11"
            << "Le chat ?" << 0 << 3 << false << true << reponse << copie;
        QTest::newRow("full link name") << "Text14" << QString(50, QLatin1Char('n')) << 0 << -1 << true << false << ""
                                        << rien;
        QTest::newRow("partly free link name")
            << "Text14" << QString(40, QLatin1Char('n')) << 0 << -1 << false << false << "Reponse lo" << copie;
    }
    void glisserLaReponse()
    {
        QFETCH(QString, cible);
        QFETCH(QString, avant);
        QFETCH(int, selection);
        QFETCH(int, point);
        QFETCH(bool, errant);
        QFETCH(bool, ctrl);
        QFETCH(QString, entre);
        QFETCH(int, action);
        const QString texteReponse = QStringLiteral("Reponse longue.");
        auto *source = w<BoiteTexte>("Text10");
        source->charger(texteReponse);
        source->selectAll();
        QWidget *boite = w(cible.toLatin1().constData());
        auto *lignes = qobject_cast<BoiteTexte *>(boite);
        auto *ligne = qobject_cast<LigneTexte *>(boite);
        const auto contenu = [&] { return lignes ? lignes->toPlainText() : ligne->text(); };
        QPoint lacher;
        if (lignes) {
            lignes->charger(avant);
            QTextCursor c(lignes->document());
            c.setPosition(point - selection);
            c.setPosition(point + selection, QTextCursor::KeepAnchor);
            lignes->setTextCursor(c);
            c.setPosition(point);
            lacher = lignes->viewport()->mapToGlobal(lignes->cursorRect(c).center());
        } else {
            ligne->charger(avant);
            lacher = ligne->mapToGlobal(QPoint(ligne->width() - 4, ligne->height() / 2));
        }
        QCOMPARE(contenu(), avant);
        TemoinDepot temoin;
        QWidget *recoit = lignes ? lignes->viewport() : boite;
        recoit->installEventFilter(&temoin);

        // Pressed in the selection (not as a double click after the last
        // row's click), carried to the target, let go.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTextCursor dans(source->document());
        dans.setPosition(3);
        const QPoint prise = source->viewport()->mapToGlobal(source->cursorRect(dans).center());
        QVERIFY(xdotoolEnCours(trajet(prise, lacher, errant, ctrl)));
        QTest::qWait(300);
        recoit->removeEventFilter(&temoin);

        // What came in stands at one place, the text around it whole.
        const QString apres = contenu();
        QCOMPARE(apres.size(), avant.size() + entre.size());
        bool entier = false;
        for (qsizetype p = 0; p <= avant.size() && !entier; ++p)
            entier = apres == avant.left(p) + entre + avant.mid(p);
        QVERIFY2(entier, qPrintable(apres));
        QCOMPARE(source->toPlainText(), action == int(Qt::MoveAction) ? QString() : texteReponse);
        QCOMPARE(int(temoin.accepte ? temoin.action : Qt::IgnoreAction), action);
        QVERIFY(temoin.depots <= 1);

        // The program goes on: typing reaches the answer box.
        QVERIFY(ServeurX::xdotool({ QStringLiteral("mousemove"), QString::number(prise.x()), QString::number(prise.y()),
            QStringLiteral("click"), QStringLiteral("1") }));
        QVERIFY(ServeurX::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+End"), QStringLiteral("exclam") }));
        QTRY_VERIFY(source->toPlainText().endsWith(QLatin1Char('!')));
    }

    // Words moved inside the full question keep its length: the move is the
    // box's own, and goes through.
    void deplacerDansLaQuestionPleine()
    {
        auto *question = w<BoiteTexte>("Text11");
        const QString phrase = QStringLiteral("Pourquoi ") + QStringLiteral("le ciel bleu ").repeated(9);
        const QString avant = phrase.left(100);
        question->charger(avant);
        QTextCursor c(question->document());
        c.setPosition(0);
        c.setPosition(8, QTextCursor::KeepAnchor); // "Pourquoi"
        question->setTextCursor(c);
        c.setPosition(3);
        const QPoint prise = question->viewport()->mapToGlobal(question->cursorRect(c).center());
        c.setPosition(30);
        const QPoint lacher = question->viewport()->mapToGlobal(question->cursorRect(c).center());
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(xdotoolEnCours(trajet(prise, lacher, true, false)));
        QTest::qWait(300);
        const QString apres = question->toPlainText();
        QVERIFY2(apres != avant && apres.count(QStringLiteral("Pourquoi")) == 1, qPrintable(apres));
        QCOMPARE(QString(apres).remove(QStringLiteral("Pourquoi")), avant.mid(8));
    }
};

ZK_TEST_MAIN_X11(TestGlisserX11)
#include "test_glisser_x11.moc"

// Window hooks: an owner sees a hooked window's messages before it does.
#include "ISubclasser.h"
#include "SousClasseur.h"

#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace
{
// A window that notes what reaches its own handlers.
class Fenetre : public QWidget
{
public:
    QStringList recus;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel || e->type() == QEvent::User)
            recus << QStringLiteral("fenetre %1").arg(int(e->type()));
        return QWidget::event(e);
    }
};

class Proprietaire : public ISubclasser
{
public:
    QStringList *journal = nullptr;
    CrochetFenetre *crochet = nullptr;
    bool garder = false; // handles the wheel itself
    bool reposer = false; // hooks again from inside a message, as the browser does on a move

    bool WindowProc(QObject *fenetre, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel || e->type() == QEvent::User)
            *journal << QStringLiteral("proprietaire %1").arg(int(e->type()));
        if (reposer && e->type() == QEvent::User)
            SousClasseur::poserCrochet(*crochet, this, fenetre);
        const bool r = SousClasseur::transmettreMessage(*crochet, fenetre, e);
        return e->type() == QEvent::Wheel && garder ? true : r;
    }
};

void clic(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
}

void molette(QWidget *w)
{
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestCrochet : public QObject
{
    Q_OBJECT

private slots:
    void toutPasseParLeProprietaireAvant()
    {
        Fenetre f;
        CrochetFenetre c;
        Proprietaire p;
        p.journal = &f.recus;
        p.crochet = &c;
        SousClasseur::poserCrochet(c, &p, &f);
        SousClasseur::poserCrochet(c, &p, &f); // twice: still one hook
        QVERIFY(c.installe());
        clic(&f);
        QCOMPARE(f.recus, QStringList({ QStringLiteral("proprietaire 2"), QStringLiteral("fenetre 2") }));

        // What the owner keeps never reaches the window.
        f.recus.clear();
        p.garder = true;
        molette(&f);
        QCOMPARE(f.recus, QStringList { QStringLiteral("proprietaire 31") });

        SousClasseur::oterCrochet(c);
        SousClasseur::oterCrochet(c); // harmless
        QVERIFY(!c.installe());
        f.recus.clear();
        molette(&f);
        QCOMPARE(f.recus, QStringList { QStringLiteral("fenetre 31") });
    }

    void filtre()
    {
        Fenetre f;
        CrochetFenetre c;
        Proprietaire p;
        p.journal = &f.recus;
        p.crochet = &c;
        SousClasseur::poserCrochet(c, &p, &f, true, { int(QEvent::Wheel) });
        clic(&f);
        molette(&f);
        QCOMPARE(f.recus,
            QStringList(
                { QStringLiteral("fenetre 2"), QStringLiteral("proprietaire 31"), QStringLiteral("fenetre 31") }));
    }

    void sansCrochetLaFenetreFaitSeule()
    {
        CrochetFenetre vide;
        QEvent e(QEvent::User);
        QVERIFY(!SousClasseur::transmettreMessage(vide, nullptr, &e));
        SousClasseur::oterCrochet(vide);
        QVERIFY(!vide.installe());
    }

    // Hooked again while one of its messages travels through the hook: the
    // old routing is released afterwards, and the next message passes once.
    void reposeDepuisUnMessage()
    {
        Fenetre f;
        CrochetFenetre c;
        Proprietaire p;
        p.journal = &f.recus;
        p.crochet = &c;
        p.reposer = true;
        SousClasseur::poserCrochet(c, &p, &f);
        QEvent u(QEvent::User);
        QApplication::sendEvent(&f, &u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        p.reposer = false;
        f.recus.clear();
        QApplication::sendEvent(&f, &u);
        QCOMPARE(f.recus, QStringList({ QStringLiteral("proprietaire 1000"), QStringLiteral("fenetre 1000") }));
        QCOMPARE(f.findChildren<QObject *>().size(), 1);
    }

    // A window destroyed while hooked: unhooking its record is harmless.
    void fenetreDetruite()
    {
        CrochetFenetre c;
        Proprietaire p;
        QStringList journal;
        p.journal = &journal;
        p.crochet = &c;
        {
            Fenetre f;
            SousClasseur::poserCrochet(c, &p, &f);
        }
        SousClasseur::oterCrochet(c);
        QVERIFY(!c.installe());
    }
};

QTEST_MAIN(TestCrochet)
#include "test_crochet.moc"

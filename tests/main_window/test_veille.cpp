/*
 * Calls the idle count directly, one tic for each five seconds, under a clock set by hand, so
 * nothing has to wait. Each tic returns the effect the face should show and may rewrite the
 * greeting word in the state it is given; reveiller puts the count back to zero.
 */
#include "EtatZoubiko.h"
#include "Horloge.h"
#include "Veille.h"

#include <QtTest>

// The idle count without a window: blinking, sleep after a minute, waking,
// the greeting word at 18:00.
class TestVeille : public QObject
{
    Q_OBJECT

    HorlogeFixe m_horloge { QDateTime(QDate(2024, 3, 1), QTime(17, 59, 50)) };

private slots:
    void init() { Horloge::remplacer(&m_horloge); }
    void cleanup() { Horloge::remplacer(nullptr); }

    void clignementPuisSommeil()
    {
        Veille v;
        EtatZoubiko etat;
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(v.tic(etat), Veille::Effet::Clignement);
        QCOMPARE(v.secondesInactif(), 55);
        QVERIFY(!v.endormi());
        // Eleven ticks make 55 seconds; the twelfth reaches 60 and brings sleep instead of a
        // blink.
        QCOMPARE(v.tic(etat), Veille::Effet::Sommeil);
        QVERIFY(v.endormi());
        // Asleep it stays asleep; the count stops at ten minutes.
        for (int i = 0; i < 200; ++i)
            QCOMPARE(v.tic(etat), Veille::Effet::Sommeil);
        QCOMPARE(v.secondesInactif(), Veille::Plafond);

        QVERIFY(v.reveiller());
        QCOMPARE(v.secondesInactif(), 0);
        QVERIFY(!v.endormi());
        // Awake, a sign of the child only starts the count again.
        v.tic(etat);
        QVERIFY(!v.reveiller());
        QCOMPARE(v.secondesInactif(), 0);
    }

    void visageTemporaireSuspend()
    {
        Veille v;
        EtatZoubiko etat;
        etat.motSalutation = QStringLiteral("?");
        etat.visageTemporaireActif = true;
        // A temporary face stops the whole tick: neither the count nor the greeting word moves.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(v.tic(etat), Veille::Effet::Aucun);
        QCOMPARE(v.secondesInactif(), 0);
        QCOMPARE(etat.motSalutation, QStringLiteral("?"));
    }

    void salutationSuitLHorloge()
    {
        Veille v;
        EtatZoubiko etat;
        // The clock is shared by the slots and starts at 17:59:50, so the slots before this one
        // must not move it.
        v.tic(etat);
        QCOMPARE(etat.motSalutation, QStringLiteral("Bonjour"));
        m_horloge.regler(QDateTime(QDate(2024, 3, 1), QTime(18, 0)));
        v.tic(etat);
        QCOMPARE(etat.motSalutation, QStringLiteral("Bonsoir"));
        m_horloge.regler(QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
        v.tic(etat);
        QCOMPARE(etat.motSalutation, QStringLiteral("Bonjour"));
    }
};

QTEST_MAIN(TestVeille)
#include "test_veille.moc"

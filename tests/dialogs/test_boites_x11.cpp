// The message boxes on a real X server without a window manager, as on a
// kiosk session: each box paints at its first show and takes the keyboard
// itself, so keys typed without a click answer it.
#include "Dialogues.h"
#include "ServeurX.h"
#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace
{
// Distinct colours in a sample of the box's area on the screen itself.
int couleursALEcran(const QRect &zone)
{
    const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage boite = ecran.copy(zone);
    QSet<QRgb> couleurs;
    for (int y = 0; y < boite.height(); y += 2)
        for (int x = 0; x < boite.width(); x += 2)
            couleurs.insert(boite.pixel(x, y));
    return int(couleurs.size());
}
} // namespace

class TestBoitesX11 : public QObject
{
    Q_OBJECT

    // Waits (bounded) for the box, checks what the screen shows, then types
    // through the X server with the pointer away from every window.
    void repondreParLeClavier(const QStringList &touches, const QString &nomPng)
    {
        ServeurX::quandBoiteALEcran(
            5000, 300,
            [=, this](QWidget *boite) {
                m_couleurs = couleursALEcran(boite->frameGeometry());
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QDir(qEnvironmentVariable("ZK_TEST_OUTPUT", QDir::tempPath()))
                        .filePath(nomPng + QStringLiteral(".png")));
                ServeurX::xdotool({ QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0") });
                for (const QString &t : touches)
                    ServeurX::xdotool(t.startsWith(QLatin1String("type:")) ? QStringList { QStringLiteral("type"),
                                          QStringLiteral("--delay"), QStringLiteral("30"), t.mid(5) }
                                                                           : QStringList { QStringLiteral("key"), t });
            },
            // A box that did not take the keyboard stays: close it after a while so the test ends.
            3000, QStringLiteral("the keys did not reach the box"), [this](const QString &e) { m_erreur = e; });
    }

    QString m_erreur;
    int m_couleurs = 0;

private slots:
    void init()
    {
        m_erreur.clear();
        m_couleurs = 0;
    }

    void boites_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<QString>("reponse");
        QTest::newRow("quit question, Enter") << "quitter" << QStringList { "Return" } << "Oui";
        QTest::newRow("yes/no question, Escape") << "question" << QStringList { "Escape" } << "Annuler";
        QTest::newRow("yes/no question, Enter") << "question" << QStringList { "Return" } << "Oui";
        QTest::newRow("input box, typed then Enter") << "saisie" << QStringList { "type:Lune", "Return" } << "Lune";
        QTest::newRow("information, Enter") << "information" << QStringList { "Return" } << "";
    }

    void boites()
    {
        QFETCH(QString, boite);
        QFETCH(QStringList, touches);
        QFETCH(QString, reponse);
        TempProgramFolder dossier;
        // A window of the program behind the box, never clicked.
        QWidget fenetre;
        fenetre.setWindowFlag(Qt::FramelessWindowHint);
        fenetre.setGeometry(500, 80, 493, 842);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

        repondreParLeClavier(touches, QStringLiteral("x11-") + boite);
        QString obtenu;
        if (boite == QLatin1String("quitter")) {
            obtenu = Dialogues::questionNpa(
                         QStringLiteral("NpaQuitter"), QStringLiteral("Es-tu sûr de vouloir me quitter ?"))
                ? QStringLiteral("Oui")
                : QStringLiteral("Non");
        } else if (boite == QLatin1String("question")) {
            obtenu = Dialogues::question(QStringLiteral("Veux-tu continuer ?"));
        } else if (boite == QLatin1String("saisie")) {
            QString saisi;
            if (Dialogues::validation(QStringLiteral("030Quel est le nom ?"), saisi))
                obtenu = saisi;
        } else {
            Dialogues::information(QStringLiteral("C'est fait !"));
        }
        QVERIFY2(m_erreur.isEmpty(), qPrintable(m_erreur));
        // A painted box shows its frame, pictures and text: many colours, not one black square.
        QVERIFY2(m_couleurs > 20, qPrintable(QStringLiteral("%1 colours on screen").arg(m_couleurs)));
        QCOMPARE(obtenu, reponse);
    }
};

ZK_TEST_MAIN_X11(TestBoitesX11)

#include "test_boites_x11.moc"

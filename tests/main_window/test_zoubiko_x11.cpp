// The main road on a real X server without a window manager, as on a kiosk
// session: every key and click goes through the X server (xdotool), as a
// child's would. Ask, no answer, teach, ask again, answered; then the quit
// question by keyboard and by mouse. A key typed while the character blinks
// reaches the question box.
#include "AssistantApprentissage.h"
#include "Base.h"
#include "EcritureFiche.h"
#include "EtapeTexte.h"
#include "Fiche.h"
#include "PanneauReponses.h"
#include "Pause.h"
#include "Plateforme.h"
#include "ServeurX.h"
#include "TestSupport.h"
#include "Zoubiko.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace
{
class ZoubikoX : public Zoubiko
{
public:
    int fins = 0;

protected:
    void terminerProgramme() override { ++fins; }
};

bool cliquer(QWidget *w, QPoint point)
{
    const QPoint p = w->mapToGlobal(point);
    return ServeurX::xdotool({ QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
        QStringLiteral("click"), QStringLiteral("1") });
}

bool cliquer(QWidget *w)
{
    return cliquer(w, w->rect().center());
}

bool taper(const QString &texte)
{
    return ServeurX::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), texte });
}

bool touche(const QString &nom)
{
    return ServeurX::xdotool({ QStringLiteral("key"), nom });
}

void ecran(const QString &nom)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(qEnvironmentVariable("ZK_TEST_OUTPUT", QDir::tempPath())).filePath(nom + QStringLiteral(".png")));
}

// Notes, for every key that reaches the question box, whether the eyes were closed.
class TemoinTouches : public QObject
{
public:
    TemoinTouches(QWidget *yeux, QWidget *fenetre)
        : m_yeux(yeux)
        , m_fenetre(fenetre)
    {
    }
    QList<bool> pendantClignement;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            pendantClignement << m_yeux->isVisibleTo(m_fenetre);
        return false;
    }

private:
    QWidget *m_yeux;
    QWidget *m_fenetre;
};
} // namespace

class TestZoubikoX11 : public QObject
{
    Q_OBJECT

    QString m_erreur;

    // Acts in the next modal box once the screen shows it; a box still there
    // long after is closed, so that a box the keys never reach ends the test.
    void dansLaBoiteX(std::function<void(QWidget *)> action)
    {
        ServeurX::quandBoiteALEcran(10000, 200, action, 5000, QStringLiteral("the box did not answer"),
            [this](const QString &e) { m_erreur = e; });
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }

    void routePrincipale()
    {
        TempProgramFolder dossier;
        // The faces and pictures of the ready program folder, for the screenshots.
        const QDir pret(QStringLiteral(ZK_PROGRAM_DIR));
        for (const QString &f :
            pret.entryList({ QStringLiteral("*.ima"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp") }, QDir::Files))
            QFile::copy(pret.filePath(f), dossier.file(f));
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));

        ZoubikoX z;
        z.findChild<QTimer *>(QStringLiteral("Timer1"))->stop(); // the blinks come from the test
        z.show();
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        QTest::qWait(300);
        auto *question = z.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        auto *yeux = z.findChild<QLabel *>(QStringLiteral("Image8"));
        const QString demande = QStringLiteral("Qui est le roi des animaux ?");

        // Ask: a click on the box's edge empties the hint, the typing stands alone.
        QVERIFY(cliquer(question, QPoint(question->width() / 2, 1)));
        QTRY_COMPARE(question->toPlainText(), QString());
        QVERIFY(taper(QStringLiteral("Qui est le roi des anim")));
        QTRY_COMPARE(question->toPlainText(), QStringLiteral("Qui est le roi des anim"));

        // Keys typed while the eyes are closed reach the box. xdotool starts
        // first; its key is read once the blink has begun. A slow machine may
        // deliver a key after the blink: the next letter tries again.
        TemoinTouches temoin(yeux, &z);
        question->installEventFilter(&temoin);
        Pause::definirEchelle(1); // the blink as long as it really lasts
        auto retablir = qScopeGuard([] { Pause::definirEchelle(0); });
        QString saisi = question->toPlainText();
        bool pendantClignement = false;
        for (qsizetype i = saisi.size(); i < demande.size() && !pendantClignement; ++i) {
            temoin.pendantClignement.clear();
            QProcess xdotool;
            xdotool.start(QStringLiteral("xdotool"), { QStringLiteral("type"), demande.mid(i, 1) });
            z.Timer1_Timer();
            QVERIFY(xdotool.state() == QProcess::NotRunning || xdotool.waitForFinished(5000));
            saisi += demande.at(i);
            QTRY_COMPARE(question->toPlainText(), saisi); // the key was not lost
            pendantClignement = temoin.pendantClignement.value(0);
            QTRY_VERIFY(!yeux->isVisibleTo(&z));
        }
        retablir.dismiss();
        Pause::definirEchelle(0);
        question->removeEventFilter(&temoin);
        QVERIFY2(pendantClignement, "no key came during a blink: the machine is too slow");
        if (saisi != demande)
            QVERIFY(taper(demande.mid(saisi.size())));
        QTRY_COMPARE(question->toPlainText(), demande);
        ecran(QStringLiteral("x11-road-question"));

        // No answer: the wizard opens on the question.
        QVERIFY(touche(QStringLiteral("Return")));
        AssistantApprentissage *a = z.panneau<AssistantApprentissage>();
        QTRY_VERIFY(a->estAffiche());
        QCOMPARE(a->question(), demande);

        // Teach, clicking and typing.
        auto *suivant = a->findChild<QWidget *>(QStringLiteral("Image25"));
        QVERIFY(cliquer(suivant));
        QTRY_COMPARE(a->etape(), AssistantApprentissage::Etape::Son);
        QVERIFY(cliquer(suivant));
        QTRY_COMPARE(a->etape(), AssistantApprentissage::Etape::Texte);
        QPlainTextEdit *reponse = a->etapeTexte()->boiteReponse();
        QPlainTextEdit *motsCles = a->etapeTexte()->boiteMotsCles();
        QVERIFY(cliquer(reponse->viewport()));
        QVERIFY(taper(QStringLiteral("Le lion est le roi des animaux.")));
        QTRY_COMPARE(reponse->toPlainText(), QStringLiteral("Le lion est le roi des animaux."));
        QVERIFY(cliquer(motsCles->viewport()));
        QVERIFY(taper(QStringLiteral("lion")));
        QVERIFY(touche(QStringLiteral("Return")));
        QTRY_COMPARE(motsCles->toPlainText(), QStringLiteral("lion"));
        QVERIFY(cliquer(suivant));
        QTRY_COMPARE(a->etape(), AssistantApprentissage::Etape::Actions);

        // The save asks which base: Enter answers, the pointer away from every window.
        dansLaBoiteX([](QWidget *) {
            ecran(QStringLiteral("x11-road-save-question"));
            ServeurX::xdotool({ QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0") });
            touche(QStringLiteral("Return"));
        });
        QVERIFY(cliquer(suivant));
        QTRY_COMPARE(Base::finFiches(QStringLiteral("Animaux")), 1);
        QVERIFY2(m_erreur.isEmpty(), qPrintable(m_erreur));
        QTRY_VERIFY(!a->estAffiche());
        QTRY_VERIFY(question->isVisible());

        // Ask again: answered.
        QVERIFY(cliquer(question));
        QTRY_COMPARE(question->toPlainText(), QString());
        QVERIFY(taper(demande));
        QTRY_COMPARE(question->toPlainText(), demande);
        QVERIFY(touche(QStringLiteral("Return")));
        QTRY_VERIFY(z.panneau<PanneauReponses>()->estAffiche());
        QTest::qWait(200);
        ecran(QStringLiteral("x11-road-answered"));

        // Quit by keyboard: Escape closes the answers, Escape asks, Enter says yes.
        QVERIFY(touche(QStringLiteral("Escape")));
        QTRY_VERIFY(!z.panneau<PanneauReponses>()->estAffiche());
        dansLaBoiteX([](QWidget *) { touche(QStringLiteral("Return")); });
        QVERIFY(touche(QStringLiteral("Escape")));
        QTRY_COMPARE(z.fins, 1);
        QVERIFY2(m_erreur.isEmpty(), qPrintable(m_erreur));

        // Quit by mouse: the quit button, then "Oui".
        dansLaBoiteX([](QWidget *boite) {
            ecran(QStringLiteral("x11-road-quit-question"));
            cliquer(boite->findChild<QWidget *>(QStringLiteral("Command1")));
        });
        QVERIFY(cliquer(z.findChild<QWidget *>(QStringLiteral("Image3"))));
        QTRY_COMPARE(z.fins, 2);
        QVERIFY2(m_erreur.isEmpty(), qPrintable(m_erreur));
    }

    // Escape closes one panel at a time, also after the print menu and the
    // thumbnails of a second answer: the answer closes and the greeting
    // comes back; only then does Escape ask to quit.
    void echapSurLesReponses()
    {
        TempProgramFolder dossier;
        const QDir pret(QStringLiteral(ZK_PROGRAM_DIR));
        for (const QString &f : pret.entryList({ QStringLiteral("*.ima") }, QDir::Files))
            QFile::copy(pret.filePath(f), dossier.file(f));
        for (const char *nom : { "10000000000000001.img", "10000000000000002.img" }) {
            QImage i(90, 60, QImage::Format_RGB32);
            i.fill(Qt::darkCyan);
            QVERIFY(i.save(dossier.file(QLatin1String(nom)), "BMP"));
        }
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        Fiche lion = ficheDeTest(QStringLiteral("Le lion ?"), QStringLiteral("Il rugit."), QStringLiteral("lion"));
        lion.photo1 = QStringLiteral("10000000000000001.img");
        lion.adresseInternet = QStringLiteral("https://lion.example/");
        lion.nomLien = QStringLiteral("Le lion");
        Fiche chat = ficheDeTest(QStringLiteral("Le chat ?"), QStringLiteral("Il miaule."), QStringLiteral("chat"));
        chat.photo1 = QStringLiteral("10000000000000002.img");
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"), lion));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"), chat));

        ZoubikoX z;
        z.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        z.show();
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        QTest::qWait(300);
        auto *question = z.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        PanneauReponses *reponses = z.panneau<PanneauReponses>();
        QWidget *vignettes = z.findChild<QWidget *>(QStringLiteral("Picture20"));
        QWidget *agrandie = z.findChild<QWidget *>(QStringLiteral("Picture21"));
        const auto demander = [&](const QString &texte) {
            return cliquer(question) && QTest::qWaitFor([&] { return question->toPlainText().isEmpty(); })
                && taper(texte) && QTest::qWaitFor([&] { return question->toPlainText() == texte; })
                && touche(QStringLiteral("Return")) && QTest::qWaitFor([&] { return reponses->estAffiche(); });
        };
        // A choice box answered by its number key.
        const auto choisir = [this](QWidget *bouton) {
            dansLaBoiteX([](QWidget *) { touche(QStringLiteral("1")); });
            return cliquer(bouton);
        };
        // Escape, after which no quit question may come.
        int questions = 0;
        const auto echap = [&] {
            ServeurX::quandBoiteALEcran(
                600, 100,
                [&questions](QWidget *) {
                    ++questions;
                    touche(QStringLiteral("Escape"));
                },
                3000, QString(), [](const QString &) {});
            const bool ok = touche(QStringLiteral("Escape"));
            QTest::qWait(800);
            return ok && questions == 0;
        };

        // The first answer: links list opened and closed, thumbnails, one enlarged.
        QVERIFY(demander(QStringLiteral("Le lion ?")));
        QVERIFY(cliquer(reponses->findChild<QWidget *>(QStringLiteral("Image46"))));
        QTRY_VERIFY(reponses->listeAffichee());
        // The pointer over the answer text puts the list away.
        QVERIFY(echap());
        QTRY_VERIFY(!reponses->listeAffichee());
        // Left open, as a second click on its button leaves it: the thumbnails
        // put it away, so that no Escape goes to a list under them.
        QVERIFY(cliquer(reponses->findChild<QWidget *>(QStringLiteral("Image46"))));
        QVERIFY(cliquer(reponses->findChild<QWidget *>(QStringLiteral("Image46"))));
        QTRY_VERIFY(reponses->listeAffichee());
        QVERIFY(choisir(reponses->findChild<QWidget *>(QStringLiteral("Image58"))));
        QTRY_VERIFY(vignettes->isVisible());
        QVERIFY(choisir(z.findChild<QWidget *>(QStringLiteral("SVignette1"))));
        QTRY_VERIFY(agrandie->isVisible());
        QVERIFY2(m_erreur.isEmpty(), qPrintable(m_erreur));
        QVERIFY(echap());
        QVERIFY(!agrandie->isVisible() && vignettes->isVisible());
        QVERIFY(echap());
        QVERIFY(!vignettes->isVisible() && reponses->isVisible());
        QVERIFY(echap());
        QVERIFY(!reponses->estAffiche());

        // The second answer, without a link: the print menu in the links' place.
        QVERIFY(demander(QStringLiteral("Le chat ?")));
        QVERIFY(choisir(reponses->findChild<QWidget *>(QStringLiteral("Image58"))));
        QTRY_VERIFY(vignettes->isVisible());
        QVERIFY2(m_erreur.isEmpty(), qPrintable(m_erreur));
        ecran(QStringLiteral("x11-escape-thumbnails"));
        QVERIFY(echap());
        QVERIFY(!vignettes->isVisible() && reponses->isVisible());
        QVERIFY2(echap(), "Escape on the answer asked to quit");
        QVERIFY(!reponses->estAffiche());
        QCOMPARE(z.fins, 0);
    }
};

ZK_TEST_MAIN_X11(TestZoubikoX11)

#include "test_zoubiko_x11.moc"

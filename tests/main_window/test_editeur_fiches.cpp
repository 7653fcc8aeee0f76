// The entry editor inside the real window: reached from the settings panel,
// its panels in the window's Escape and Enter routing.
#include "Base.h"
#include "DialoguesFactices.h"
#include "EcritureFiche.h"
#include "Horloge.h"
#include "PanneauParametres.h"
#include "Pause.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Zoubiko.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

// Every test starts from a fresh program folder holding the base Animaux with two entries, and
// from a new window built on it; init and cleanup do this around each test function.
class TestEditeurFiches : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_dossier;
    // Horloge is given only the bare pointer, so this object stays alive until cleanup has called
    // Horloge::remplacer(nullptr).
    std::unique_ptr<HorlogeFixe> m_horloge;
    std::unique_ptr<Zoubiko> m_z;
    std::unique_ptr<DialoguesFactices> m_dialogues;

    // Looks a control up by object name. A missing name ends the whole run through qFatal, so
    // callers use the result without a null check.
    template <typename T = QWidget> T *w(const char *nom) const
    {
        T *c = m_z->findChild<T *>(QString::fromLatin1(nom));
        if (!c)
            qFatal("no control %s", nom);
        return c;
    }
    void cliquer(QWidget *c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, 4)); }
    // Clicks row n, counted from 0, of the entry list. The click goes to the viewport because item
    // views take their mouse events there; the row must exist.
    void ligne(int n)
    {
        auto *l = w<QListWidget>("List5");
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(n)).center());
    }

    // The settings panel's own captions and controls that the shown entry
    // list covers only in part, so that they would be seen half drawn.
    QStringList demiCouverts() const
    {
        QWidget *reglages = w("Picture25");
        QWidget *liste = w("Picture27");
        QStringList out;
        const QObjectList enfants = reglages->children();
        // Qt keeps children in stacking order, so only siblings before the list can lie under it.
        // A list that is not a child of the panel gives -1 and an empty result, which is why the
        // test checks the parent first.
        const qsizetype rangListe = enfants.indexOf(liste);
        for (qsizetype i = 0; i < rangListe; ++i) {
            auto *c = qobject_cast<QWidget *>(enfants.at(i));
            if (!c || c->isHidden())
                continue;
            // Both rectangles are in the panel's coordinates. With a list starting at x = 30, a
            // caption from 10 to 50 at the same height is reported, while one wholly inside the
            // list is not.
            if (c->geometry().intersects(liste->geometry()) && !liste->geometry().contains(c->geometry()))
                out << c->objectName();
        }
        return out;
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }

    void init()
    {
        Pause::definirEchelle(0);
        m_dossier = std::make_unique<TempProgramFolder>();
        m_horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        Horloge::remplacer(m_horloge.get());
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"),
            ficheDeTest(QStringLiteral("Le chat ?"), QStringLiteral("Il miaule."), QStringLiteral("chat"))));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"),
            ficheDeTest(QStringLiteral("Le chien ?"), QStringLiteral("Il aboie."), QStringLiteral("chien"))));
        m_z = std::make_unique<Zoubiko>();
        // Stopped before the window is shown, so that its timeouts cannot act in the middle of a
        // test.
        m_z->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        m_z->show();
        m_dialogues = std::make_unique<DialoguesFactices>();
    }

    void cleanup()
    {
        m_dialogues.reset();
        m_z.reset();
        Horloge::remplacer(nullptr);
        m_dossier.reset();
        // Comes last because a failing QCOMPARE leaves the function at once, which would skip any
        // reset placed after it.
        QCOMPARE(abandonnerActionsEnAttente(), 0);
    }

    void duPanneauDeReglagesALaFicheEtRetour()
    {
        PanneauParametres *reglages = m_z->panneau<PanneauParametres>();
        // The same handler opens and closes the panel: this call shows it, the next one below
        // hides it, and the third shows it again.
        reglages->Image2_Click();
        QCOMPARE(w<QLabel>("Label22")->text(), QStringLiteral("Animaux"));
        cliquer(w("Label27"));
        QWidget *liste = w("Picture27");
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->parentWidget(), reglages);
        QVERIFY(w("Image70")->isHidden() && w("Image71")->isHidden() && w("Image80")->isHidden());
        QCOMPARE(w<QLabel>("Label53")->text(), QStringLiteral("2 données"));
        QCOMPARE(demiCouverts(), QStringList());
        QVERIFY(w("MentionLegale")->isHidden());

        // After a click in the question box, Enter adds no line break there.
        ligne(1);
        QVERIFY(w("Picture28")->isVisible());
        QCOMPARE(demiCouverts(), QStringList());
        auto *question = w<QPlainTextEdit>("Text11");
        question->setFocus();
        cliquer(question->viewport());
        QTest::keyClick(question, Qt::Key_Return);
        QCOMPARE(question->toPlainText(), QStringLiteral("Le chien ?"));
        auto *reponse = w<QPlainTextEdit>("Text10");
        reponse->setFocus();
        cliquer(reponse->viewport());
        // The click may have left the cursor anywhere in the text; End makes sure the line break
        // lands after "Il aboie.".
        QTest::keyClick(reponse, Qt::Key_End);
        QTest::keyClick(reponse, Qt::Key_Return);
        QCOMPARE(reponse->toPlainText(), QStringLiteral("Il aboie.\n"));

        // Escape: the sheet, then the list, whose close counts the bases again.
        w<QLabel>("Label54")->clear();
        // Emptying the label beforehand makes its text, checked after the second Escape, proof
        // that closing the list filled it again. 27 is the Escape character.
        QVERIFY(m_z->Form_KeyPress(27));
        QVERIFY(w("Picture28")->isHidden());
        QVERIFY(liste->isVisible());
        QVERIFY(m_z->Form_KeyPress(27));
        QVERIFY(liste->isHidden());
        QVERIFY(!w("Image70")->isHidden());
        QVERIFY(!w("MentionLegale")->isHidden());
        QVERIFY(!w<QLabel>("Label54")->text().isEmpty());
        QVERIFY(reglages->isVisible());

        // The sheet left open in a closed panel: Enter searches, the next opening hides it.
        cliquer(w("Label27"));
        ligne(0);
        cliquer(w<QPlainTextEdit>("Text11")->viewport());
        reglages->Image2_Click();
        QVERIFY(reglages->isHidden());
        // Read just before the key press, so only the search started by Enter counts.
        const int recherches = m_z->nombreRecherches();
        w<QPlainTextEdit>("Text1")->setPlainText(QStringLiteral("chat"));
        QTest::keyClick(w("Text1"), Qt::Key_Return);
        QCOMPARE(m_z->nombreRecherches(), recherches + 1);
        reglages->Image2_Click();
        QVERIFY(reglages->isVisible());
        QVERIFY(w("Picture27")->isHidden() && w("Picture28")->isHidden());
        QVERIFY(!w("Shape6")->isHidden() && !w("Image79")->isHidden());
    }
};

QTEST_MAIN(TestEditeurFiches)
#include "test_editeur_fiches.moc"

/*
 * Drives the answer panel from hand-made search results and checks what its controls show and do.
 * Each test builds a Fenetre, passes a ResultatRecherche to the panel's afficher, then clicks
 * controls found by object name and reads back geometry, scroll positions or recorded calls.
 * Before each test init puts lambdas in place of the choice dialog and the link opener, and
 * cleanup removes them. Choices queued by a test travel back to the panel through EchangeChoix,
 * and the printer dialog's reply through EchangeImpression.
 */
#include "Dialogues.h"
#include "DialoguesFactices.h"
#include "DialoguesImages.h"
#include "EchangeChoix.h"
#include "EchangeImpression.h"
#include "FauxOuvreur.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "Ouvreur.h"
#include "PanneauReponses.h"
#include "PanneauVignettes.h"
#include "Pause.h"
#include "ServicesFactices.h"
#include "ServicesFenetre.h"
#include "TestSupport.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace
{

// A result as the search leaves it: answers joined by two line breaks.
ResultatRecherche resultat(const QStringList &reponses, const QStringList &questions, int liens, int images)
{
    ResultatRecherche r;
    r.issue = ResultatRecherche::Reponses;
    for (const QString &reponse : reponses) {
        // Taken before the text grows: the first answer gets 1, a later one the length of the text
        // so far, which is where its separator begins. "Oui." then "Non." gives 1 and 4, though
        // "Non." itself starts at index 6.
        r.positionsReponses << (r.texte.isEmpty() ? 1 : int(r.texte.size()));
        r.texte += (r.texte.isEmpty() ? QString() : QStringLiteral("\n\n")) + reponse;
        r.reponsesDonnees << reponse;
    }
    // Rows only for answers that have a question text.
    for (int i = 0; i < questions.size(); ++i) {
        // Skipping the row and its position together keeps both lists the same length. Questions
        // "Un ?", "" and "Trois ?" leave two rows, the second pointing at the third answer.
        if (questions.at(i).isEmpty())
            continue;
        r.questions << questions.at(i);
        // A question with no answer at its index gets -1, the mark for a row without a recorded
        // position.
        r.positionsQuestions << (i < r.positionsReponses.size() ? r.positionsReponses.at(i) : -1);
    }
    for (int i = 1; i <= liens; ++i)
        r.liensTrouves << Lien { QStringLiteral("https://site%1.example/").arg(i), QStringLiteral("Lien %1").arg(i) };
    for (int i = 1; i <= images; ++i)
        r.imagesTrouvees << QStringLiteral("p%1.img").arg(i);
    return r;
}

// Gives the title plus the asked number of lines, so 3 makes four lines. They are joined by single
// line breaks, which keeps the double break for the gap between answers.
QString longue(const QString &titre, int lignes)
{
    QStringList l { titre };
    for (int i = 1; i <= lignes; ++i)
        l << QStringLiteral("%1, ligne %2 : les volcans crachent de la lave très chaude.").arg(titre).arg(i);
    return l.join(QLatin1Char('\n'));
}

// A bare parent window holding the two panels. The panels belong to the window through Qt
// parenting. The services are declared before the window and so are destroyed after it, since the
// panels go on reading them: links() changes a flag there and the panel sees it.
struct Fenetre {
    ServicesFactices services;
    QWidget fenetre;
    PanneauReponses *reponses;
    PanneauVignettes *vignettes;
    Fenetre()
    {
        // The geometry checks in smallAndFull rest on this size: the small panel starts at y = 440
        // and is 348 high, which reaches 788.
        fenetre.resize(440, 788);
        QPalette ciel = fenetre.palette();
        ciel.setColor(QPalette::Window, QColor(0x7F, 0xB2, 0xE0));
        fenetre.setPalette(ciel);
        fenetre.setAutoFillBackground(true);
        vignettes = new PanneauVignettes(services, &fenetre);
        reponses = new PanneauReponses(services, &fenetre);
        // Linked before any result is shown, because the answer panel's afficher also fills the
        // thumbnails panel, as buttons() checks.
        reponses->lierVignettes(vignettes);
        fenetre.show();
    }
    // Returns null when no control of that type has the name, and the callers do not check, so a
    // wrong name crashes the test.
    template <typename T> T *controle(const char *nom) { return fenetre.findChild<T *>(QLatin1String(nom)); }
};

} // namespace

class TestPanneauReponses : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Pause::definirEchelle(0);
        // Qt Test runs all the functions on one object, so whatever an earlier test recorded or
        // left queued would still be here.
        m_choix.clear();
        m_ouverts.clear();
        m_dialogues.clear();
        // Hands out the queued choices in order, one per dialog. A dialog no test prepared for is
        // answered with "Annuler".
        Dialogues::remplacer([this](const QString &) {
            EchangeChoix::ecrireReponse(m_choix.isEmpty() ? QStringLiteral("Annuler") : m_choix.takeFirst());
        });
        // Records the address and reports success, so nothing is really opened.
        Ouvreur::remplacer([this](const QString &adresse) {
            m_ouverts << adresse;
            return true;
        });
    }
    void cleanup()
    {
        Dialogues::remplacer(nullptr);
        // The lambda that printMenu installs refers to that function's local variables, so it must
        // not remain for a later test.
        DialoguesImages::remplacer(nullptr);
        Ouvreur::remplacer(nullptr);
    }

    void buttons_data();
    void buttons();
    void smallAndFull();
    void questionRowScrollsToItsAnswer();
    void links();
    void failedLinks_data();
    void failedLinks();
    void printMenu();
    void closeAndPopup();
    void sameLookAfterAnotherSearch();

private:
    QStringList m_choix;
    QStringList m_ouverts;
    QStringList m_dialogues;
};

void TestPanneauReponses::buttons_data()
{
    QTest::addColumn<int>("liens");
    QTest::addColumn<int>("images");
    QTest::addColumn<bool>("imprimer");
    QTest::addColumn<int>("gaucheImprimer");
    // The print button stands at 190 when there is a link and at 250 when there is none. The last
    // row checks its place even though the button is hidden there.
    QTest::newRow("links and pictures") << 2 << 1 << true << 190;
    QTest::newRow("pictures, no link") << 0 << 3 << true << 250;
    QTest::newRow("no picture") << 1 << 0 << false << 190;
}

void TestPanneauReponses::buttons()
{
    QFETCH(int, liens);
    QFETCH(int, images);
    QFETCH(bool, imprimer);
    QFETCH(int, gaucheImprimer);
    TempProgramFolder dir;
    Fenetre f;
    f.reponses->afficher(resultat({ QStringLiteral("Oui.") }, { QStringLiteral("Q ?") }, liens, images));
    QVERIFY(f.reponses->estAffiche());
    QCOMPARE(f.controle<QWidget>("Image46")->isVisible(), liens > 0);
    QCOMPARE(f.controle<QWidget>("Image58")->isVisible(), imprimer);
    QCOMPARE(f.controle<QWidget>("Image58")->x(), gaucheImprimer);
    QCOMPARE(f.controle<QListWidget>("List3")->count(), liens);
    // Three pictures still make a single page, so the count expected here depends only on whether
    // there are any.
    QCOMPARE(f.vignettes->nombrePages(), images > 0 ? 1 : 0);
}

void TestPanneauReponses::smallAndFull()
{
    TempProgramFolder dir;
    Fenetre f;
    // Forty lines overflow the 265 pixel box, which the scrolling below needs: with a short text
    // the bar would stay at 0 and its reset would prove nothing.
    f.reponses->afficher(
        resultat({ longue(QStringLiteral("Les volcans"), 40) }, { QStringLiteral("Volcans ?") }, 1, 1));
    auto *texte = f.controle<QTextEdit>("Text6");
    auto *bouton = f.controle<QWidget>("Image43");
    const QRect petite(0, 440, 440, 348);
    QCOMPARE(f.reponses->geometry(), petite);
    QCOMPARE(texte->geometry(), QRect(16, 13, 408, 265));
    QCOMPARE(bouton->y(), 284);
    saveGrab(&f.fenetre, QStringLiteral("panneau_reponses"));

    texte->verticalScrollBar()->setValue(200);
    QTest::mouseClick(bouton, Qt::LeftButton);
    QVERIFY(f.reponses->pleinePage());
    QCOMPARE(f.reponses->geometry(), QRect(0, 0, 440, 788));
    // The panel gains 440 pixels (788 - 348), and the text box (265 to 705) and the button (284 to
    // 724) each follow by the same amount.
    QCOMPARE(texte->height(), 705);
    QCOMPARE(bouton->y(), 724);
    QCOMPARE(texte->verticalScrollBar()->value(), 0);
    saveGrab(&f.fenetre, QStringLiteral("panneau_reponses_plein"));

    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(f.reponses->geometry(), petite);
    QCOMPARE(texte->height(), 265);
    QCOMPARE(texte->textCursor().position(), 0);
}

void TestPanneauReponses::questionRowScrollsToItsAnswer()
{
    TempProgramFolder dir;
    Fenetre f;
    // The second answer has no question text: its row is missing, the third keeps its own answer.
    const QStringList reponses { longue(QStringLiteral("Réponse un"), 30), longue(QStringLiteral("Réponse deux"), 30),
        longue(QStringLiteral("Réponse trois"), 30), longue(QStringLiteral("Réponse quatre"), 30) };
    // Four answers but three question entries, one of them empty: the fourth answer has no row,
    // and the extra row added below brings the list to three.
    ResultatRecherche r = resultat(reponses, { QStringLiteral("Un ?"), QString(), QStringLiteral("Trois ?") }, 0, 0);
    r.questions << QStringLiteral("Cent unième ?"); // beyond the recorded positions
    r.positionsQuestions << -1;
    f.reponses->afficher(r);
    auto *texte = f.controle<QTextEdit>("Text6");
    auto *liste = f.controle<QListWidget>("List8");
    QCOMPARE(liste->count(), 3);

    QTest::mouseClick(f.controle<QWidget>("Image102"), Qt::LeftButton);
    QVERIFY(f.reponses->listeAffichee());
    QVERIFY(liste->isVisible());
    QCOMPARE(f.controle<QWidget>("Picture19")->pos(), QPoint(7, 117));

    // Row 1 is "Trois ?", whose answer is the third. Reading the row number as an answer number
    // would lead to "Réponse deux".
    const QRect ligne = liste->visualItemRect(liste->item(1));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
    QVERIFY(f.reponses->pleinePage());
    QVERIFY(f.reponses->listeAffichee()); // a row click leaves the list open
    QVERIFY(texte->textCursor().block().text().startsWith(QStringLiteral("Réponse trois")));
    QVERIFY(texte->verticalScrollBar()->value() > 0);
    QVERIFY(qAbs(texte->cursorRect().top()) <= 6); // the answer's first line at the top
    saveGrab(&f.fenetre, QStringLiteral("panneau_reponses_question"));

    const int avant = texte->verticalScrollBar()->value();
    f.reponses->List8_Click(2); // no position recorded: nothing moves
    QCOMPARE(texte->verticalScrollBar()->value(), avant);

    // The recorded position of the first answer is 1, yet the cursor must end at 0, the very start
    // of the text.
    f.reponses->List8_Click(0);
    QCOMPARE(texte->verticalScrollBar()->value(), 0);
    QCOMPARE(texte->textCursor().position(), 0);
}

void TestPanneauReponses::links()
{
    TempProgramFolder dir;
    Fenetre f;
    ResultatRecherche r = resultat({ QStringLiteral("Oui.") }, { QStringLiteral("Q ?") }, 0, 0);
    // Four rows are clicked and a single address comes out: the file address, the empty one and
    // the bare path never reach the opener.
    r.liensTrouves = { { QStringLiteral("https://x"), QStringLiteral("Bon") },
        { QStringLiteral("file:///etc/passwd"), QStringLiteral("Fichier") }, { QString(), QStringLiteral("Vide") },
        { QStringLiteral("/bin/sh"), QStringLiteral("Programme") } };
    f.reponses->afficher(r);
    QTest::mouseClick(f.controle<QWidget>("Image46"), Qt::LeftButton);
    auto *liste = f.controle<QListWidget>("List3");
    QVERIFY(liste->isVisible());
    QCOMPARE(f.controle<QWidget>("Picture19")->x(), 110);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("Bon"));
    for (int ligne = 0; ligne < liste->count(); ++ligne)
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
    QCOMPARE(m_ouverts, QStringList { QStringLiteral("https://x") });

    // The settings panel's link: the product page even with the panel hidden, once.
    f.reponses->fermer();
    m_ouverts.clear();
    // With no row selected, the opening that follows can only come from the flag.
    liste->setCurrentRow(-1);
    f.services.e.ouvrirPageProduit = true;
    f.reponses->List3_Click();
    QCOMPARE(m_ouverts, QStringList { PanneauReponses::pageProduit() });
    // The flag is used up by one call. Were it to stay set, the next click on row 0 would open the
    // product page again instead of the link.
    QVERIFY(!f.services.e.ouvrirPageProduit);
    liste->setCurrentRow(0);
    f.reponses->List3_Click();
    QCOMPARE(m_ouverts.last(), QStringLiteral("https://x"));
}

void TestPanneauReponses::failedLinks_data()
{
    QTest::addColumn<FauxOuvreur::Issue>("issue");
    QTest::newRow("opener fails") << FauxOuvreur::Issue::Echec;
    QTest::newRow("no opener") << FauxOuvreur::Issue::Absent;
}

// A browser that fails, or none: the product page says so once the answer is
// known; an answer's own link stays silent.
void TestPanneauReponses::failedLinks()
{
    QFETCH(FauxOuvreur::Issue, issue);
    TempProgramFolder dir;
    Fenetre f;
    ResultatRecherche r = resultat({ QStringLiteral("Oui.") }, { QStringLiteral("Q ?") }, 0, 0);
    r.liensTrouves = { { QStringLiteral("https://x"), QStringLiteral("Bon") } };
    f.reponses->afficher(r);
    FauxOuvreur faux(issue);
    DialoguesFactices boites;
    f.controle<QListWidget>("List3")->setCurrentRow(0);
    f.reponses->List3_Click();
    // Each time looked at once the opener is reaped and its end handled.
    QVERIFY(faux.attendreFin());
    QVERIFY(boites.textes().isEmpty());
    f.services.e.ouvrirPageProduit = true;
    f.reponses->List3_Click();
    QVERIFY(faux.attendreFin());
    QCOMPARE(boites.boites(), QStringList { QStringLiteral("MessageInformation") });
    QCOMPARE(boites.textes(), QStringList { QStringLiteral("Fichier introuvable.") });
    // With a failing opener both the link and the product page start it, hence 2; with none,
    // nothing can start. The message is the same in both cases.
    QCOMPARE(faux.departs().size(), issue == FauxOuvreur::Issue::Absent ? 0 : 2);
    QCOMPARE(boites.boites().size(), 1); // and no box later
}

void TestPanneauReponses::printMenu()
{
    TempProgramFolder dir;
    Fenetre f;
    f.reponses->afficher(resultat({ longue(QStringLiteral("Les volcans"), 3) }, { QStringLiteral("Volcans ?") }, 0, 2));
    Imprimantes::remplacer({ QStringLiteral("Bureau"), QStringLiteral("Salon") }, QStringLiteral("Bureau"));
    const QString pdf = dir.file(QStringLiteral("sortie.pdf"));
    ImprimanteCourante::setSortiePdf(pdf);
    // Pages of the job the printer received; no file means nothing printed.
    auto imprimees = [&] {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray d = f.readAll();
        return int(d.count("/Type /Page") - d.count("/Type /Pages"));
    };
    // Captured by reference, so changing it later changes what the dialog replies. While empty, it
    // stands for a dialog closed without agreeing.
    QString reponseImprimante;
    DialoguesImages::remplacer([&](const QString &d) {
        m_dialogues << d;
        QCOMPARE(EchangeImpression::lirePremier(), QString()); // emptied before showing
        // Differs from the default "Bureau", so finding "Salon" afterwards shows that the dialog's
        // choice was kept.
        ImprimanteCourante::choisir(QStringLiteral("Salon"));
        EchangeImpression::ecrire(reponseImprimante, reponseImprimante.isEmpty() ? QString() : QStringLiteral("3"));
    });

    // Each choice is taken off the queue when used, so the list is filled again before every click
    // on the print button.
    m_choix = { QStringLiteral("Annuler") };
    f.reponses->Image58_Click();
    QVERIFY(m_dialogues.isEmpty());
    QVERIFY(!f.vignettes->estAffiche());

    // This choice leads to the printer dialog, whose reply is still empty: the dialog is shown
    // once and no file is written.
    m_choix = { QStringLiteral(" 2") };
    f.reponses->Image58_Click();
    QCOMPARE(m_dialogues, QStringList { DialoguesImages::choixImprimante() });
    QCOMPARE(imprimees(), 0);

    reponseImprimante = QStringLiteral("Ok");
    m_choix = { QStringLiteral(" 2") };
    f.reponses->Image58_Click();
    QCOMPARE(m_dialogues.size(), 2);
    QCOMPARE(ImprimanteCourante::nom(), QStringLiteral("Salon"));
    QCOMPARE(imprimees(), 1); // one page, whatever number of copies came back
    // Without this, the last check would count the page printed here instead of seeing that the
    // thumbnails choice prints nothing.
    QFile::remove(pdf);

    m_choix = { QStringLiteral(" 1") };
    QTest::mouseClick(f.controle<QWidget>("Image58"), Qt::LeftButton);
    QVERIFY(f.vignettes->estAffiche());
    QVERIFY(f.vignettes->isVisible());
    QCOMPARE(imprimees(), 0);
    // The printer list was replaced for the whole process, so it is put back for the tests that
    // follow.
    Imprimantes::retablir();
}

void TestPanneauReponses::closeAndPopup()
{
    TempProgramFolder dir;
    Fenetre f;
    f.reponses->afficher(resultat({ QStringLiteral("Oui.") }, { QStringLiteral("Q ?") }, 1, 0));
    auto *popup = f.controle<QWidget>("Picture19");
    QTest::mouseClick(f.controle<QWidget>("Image46"), Qt::LeftButton);
    QVERIFY(popup->isVisible());
    // Moving the pointer over the answer text is enough to hide the popup, with no click.
    QTest::mouseMove(f.controle<QTextEdit>("Text6")->viewport(), QPoint(50, 50));
    QVERIFY(!popup->isVisible());

    // The question list is opened first so that closing the panel can be seen to put it away as
    // well.
    QTest::mouseClick(f.controle<QWidget>("Image102"), Qt::LeftButton);
    QTest::mouseClick(f.controle<QWidget>("Image40"), Qt::LeftButton);
    QVERIFY(!f.reponses->estAffiche());
    QVERIFY(!f.reponses->isVisible());
    QVERIFY(!f.reponses->listeAffichee());
    QCOMPARE(f.services.fermetures, 1);
}

// Each composition starts from the box's own format: the same answers look the
// same after a search whose first answer had a large title as in a fresh window.
void TestPanneauReponses::sameLookAfterAnotherSearch()
{
    TempProgramFolder dir;
    const ResultatRecherche loup = resultat(
        { QStringLiteral("Le loup hurle à la lune."), QStringLiteral("Les loups vivent en meute dans les forêts.") },
        {}, 0, 0);
    // Size, weight and colour of every character of the answer box.
    const auto aspect = [](Fenetre &f) {
        QTextDocument *doc = f.controle<QTextEdit>("Text6")->document();
        QStringList out;
        // Within a line, charFormat describes the character before the cursor, so the walk starts
        // at 1. characterCount includes the final paragraph mark, which the strict comparison
        // leaves out: "Oui." counts 5 and is read at 1 to 4.
        for (int i = 1; i < doc->characterCount(); ++i) {
            QTextCursor c(doc);
            c.setPosition(i);
            const QTextCharFormat cf = c.charFormat();
            out << QStringLiteral("%1:%2/%3/%4")
                       .arg(i)
                       .arg(cf.font().pointSizeF())
                       .arg(cf.font().weight())
                       .arg(cf.foreground().color().name());
        }
        return out;
    };
    // One window shows only the wolf answers; the other shows the volcano text first and then the
    // same answers. Any format carried over from the first display would make the two lists
    // differ, and the index in each entry tells where.
    Fenetre neuve;
    neuve.reponses->afficher(loup);
    Fenetre apres;
    apres.reponses->afficher(resultat({ longue(QStringLiteral("Les volcans"), 1) }, {}, 0, 0));
    apres.reponses->afficher(loup);
    QCOMPARE(aspect(apres), aspect(neuve));
}

QTEST_MAIN(TestPanneauReponses)
#include "test_panneau_reponses.moc"

/*
 * Checks the answer search end to end: records are written into bases in a temporary program
 * folder, a question is put to RechercheReponses::chercher, and the result is compared field by
 * field. The helpers at the top build a record, a base and a search with near-default settings;
 * tests that follow the search as it runs call it directly with a SuiviRecherche whose callbacks
 * count or collect. The cases go from splitting a question into words, through matching, order,
 * duplicates and limits, to damaged bases and picture names that leave the folder.
 */
#include "Base.h"
#include "DossierProgramme.h"
#include "EcritureFiche.h"
#include "RechercheReponses.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace
{
// The answer comes first here, while ficheDeTest wants the question first. Leaving the question
// out gives "Une question", which reponsesLongues expects to find in its results.
Fiche entree(const QString &reponse, const QString &motsCles, const QString &question = QStringLiteral("Une question"))
{
    return ficheDeTest(question, reponse, motsCles);
}

// Only a name is given, no folder, so the calling test must declare its TempProgramFolder before
// this. A failed QVERIFY leaves this function alone: the failure is recorded, but the calling test
// runs on with an incomplete base.
void base(const QString &nom, const QList<Fiche> &fiches, bool exclue = false)
{
    QVERIFY(Base::creer(nom, true));
    if (exclue)
        QVERIFY(Base::ecrireEnTete(nom, QString(), true, nullptr));
    for (const Fiche &f : fiches)
        QVERIFY(EcritureFiche::ajouter(nom, f));
}

// Changes a single setting from its default and passes no callbacks, so tests that watch the
// progress of a search cannot use it.
ResultatRecherche chercher(const QString &question, const QString &imagesDoublon = QString())
{
    Parametres p;
    p.imagesDoublon = imagesDoublon;
    return RechercheReponses::chercher(question, p);
}
} // namespace

// Holds no member data: each test that needs bases makes its own folder and fills it, so the tests
// do not depend on the order they run in.
class TestRecherche : public QObject
{
    Q_OBJECT

private slots:
    void motsVides()
    {
        const QStringList &m = RechercheReponses::motsVides();
        // The size counts a repeated entry, since "au" is there twice. Turning the list into a set
        // would break both checks.
        QCOMPARE(m.size(), 80);
        QCOMPARE(m.count(QStringLiteral("au")), 2);
        // The ends are trimmed and capitals lowered, but the cut is made at each single space: the
        // two spaces before "là" leave an empty word between them, and it is kept.
        QCOMPARE(RechercheReponses::mots(QStringLiteral("  Je SUIS  là ")),
            (QStringList { QStringLiteral("je"), QStringLiteral("suis"), QString(), QStringLiteral("là") }));
        // Blank input gives no word at all, not a list holding one empty word.
        QCOMPARE(RechercheReponses::mots(QStringLiteral("   ")), QStringList());
    }

    void correspondance_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("questionFiche");
        QTest::addColumn<QString>("motsCles");
        QTest::addColumn<bool>("trouve");
        const QString autre = QStringLiteral("Autre chose");
        // "je" and "suis" are dropped as stop words, which leaves "là" to be compared with the
        // keywords. The record's question differs, so the match can come from the keyword alone.
        QTest::newRow("only là is tested") << QStringLiteral("Je suis là") << autre << QStringLiteral("là") << true;
        QTest::newRow("stop word not a keyword")
            << QStringLiteral("Je suis là") << autre << QStringLiteral("suis") << false;
        // Even a question identical to the record's finds nothing when all its words are stop
        // words: the whole-question comparison does not save it.
        QTest::newRow("stop words only, whole question")
            << QStringLiteral("Je suis") << QStringLiteral("je suis") << QStringLiteral("je suis") << false;
        QTest::newRow("question mark removed") << QStringLiteral("Quoi?") << autre << QStringLiteral("quoi") << true;
        // The word loses one closing mark at each keyword it is compared with, and stays shortened
        // for the next. "chat?!" is "chat?" at the first keyword and "chat" at the second, so
        // "chat? x" and "x chat" match. With "chat x" it is still "chat?" when "chat" comes up,
        // and already past it once it has become "chat".
        QTest::newRow("one mark per keyword, 1st")
            << QStringLiteral("chat?!") << autre << QStringLiteral("chat? x") << true;
        QTest::newRow("one mark per keyword, 2nd")
            << QStringLiteral("chat?!") << autre << QStringLiteral("x chat") << true;
        QTest::newRow("two marks too early") << QStringLiteral("chat?!") << autre << QStringLiteral("chat x") << false;
        QTest::newRow("letter case and accents") << QStringLiteral("ÉTÉ") << autre << QStringLiteral("Été") << true;
        QTest::newRow("keyword case") << QStringLiteral("volcans") << autre << QStringLiteral("lave VOLCANS") << true;
        // The keywords are empty, so only the whole-question comparison can succeed; it must
        // ignore the outer spaces and the letter case.
        QTest::newRow("whole question") << QStringLiteral(" Qu'est-ce qu'un VOLCAN ? ")
                                        << QStringLiteral("Qu'est-ce qu'un volcan ?") << QString() << true;
        QTest::newRow("no partial word") << QStringLiteral("chien") << autre << QStringLiteral("chiens") << false;
        // Two spaces make an empty word on both sides: "a", "", "b" against "x", "", "y". The
        // empty ones are equal and count as a match; with a single space in the keywords, as in
        // the next row, there is no such pair.
        QTest::newRow("empty word, empty keyword") << QStringLiteral("a  b") << autre << QStringLiteral("x  y") << true;
        QTest::newRow("no empty keyword") << QStringLiteral("a  b") << autre << QStringLiteral("x y") << false;
        QTest::newRow("outside code page") << QStringLiteral("日本") << autre << QStringLiteral("x") << false;
    }
    void correspondance()
    {
        QFETCH(QString, question);
        QFETCH(QString, questionFiche);
        QFETCH(QString, motsCles);
        QFETCH(bool, trouve);
        TempProgramFolder t;
        base(QStringLiteral("B"), { entree(QStringLiteral("La réponse."), motsCles, questionFiche) });
        const ResultatRecherche r = chercher(question);
        QCOMPARE(r.issue, trouve ? ResultatRecherche::Reponses : ResultatRecherche::AucuneReponse);
        QCOMPARE(r.reponsesDonnees.size(), trouve ? 1 : 0);
    }

    // Follows one search over two bases and checks the returned lists and the callbacks together,
    // so that both tell the same story.
    void ordreEtDoublons()
    {
        TempProgramFolder t;
        Fiche a = entree(QStringLiteral("Les chats miaulent."), QStringLiteral("chat"), QStringLiteral("Les chats"));
        a.photo1 = QStringLiteral("a.img");
        a.adresseInternet = QStringLiteral("https://a");
        a.nomLien = QStringLiteral("Lien A");
        Fiche b = entree(QStringLiteral("Un chat dort."), QStringLiteral("dodo chat"), QString());
        b.photo2 = QStringLiteral("b.img");
        Fiche copie = a; // same answer in a later base: shown once, adds nothing
        copie.question = QStringLiteral("Encore");
        copie.photo1 = QStringLiteral("copie.img");
        copie.adresseInternet = QStringLiteral("https://c");
        copie.nomLien = QStringLiteral("Lien C");
        // Listing order ignores letter case: "alpha" before "Beta".
        base(QStringLiteral("Beta"), { copie });
        // Created second but read first. In a case-sensitive order "Beta" would come before
        // "alpha", and copie would become the first answer, with its own question, link and
        // picture.
        base(QStringLiteral("alpha"), { a, b });

        int annonces = 0;
        QList<QString> premieres;
        QStringList images;
        SuiviRecherche suivi;
        suivi.annonce = [&] { ++annonces; };
        suivi.premiereReponse
            = [&](const Fiche &f, const QString &reponse) { premieres << f.question + QLatin1Char('|') + reponse; };
        suivi.imageTrouvee = [&](int n, const QString &image) { images << QString::number(n) + image; };
        const ResultatRecherche r = RechercheReponses::chercher(QStringLiteral("Mon chat ?"), Parametres(), suivi);

        QCOMPARE(r.issue, ResultatRecherche::Reponses);
        QCOMPARE(r.reponsesDonnees,
            (QStringList { QStringLiteral("Les chats miaulent."), QStringLiteral("Un chat dort.") }));
        QCOMPARE(r.texte, QStringLiteral("Les chats miaulent.\n\nUn chat dort."));
        // "Les chats miaulent." has 19 characters, and 19 is the second position: the two line
        // breaks are not counted. It is therefore not the index of the second answer's first
        // letter, which is 21 in the joined text.
        QCOMPARE(r.positionsReponses, (QList<int> { 1, 19 }));
        QCOMPARE(r.questions, QStringList { QStringLiteral("Les chats") }); // an empty question adds no row
        QCOMPARE(r.positionsQuestions, QList<int> { 1 });
        QCOMPARE(r.liensTrouves, QList<Lien> { (Lien { QStringLiteral("https://a"), QStringLiteral("Lien A") }) });
        QCOMPARE(r.imagesTrouvees, (QStringList { QStringLiteral("a.img"), QStringLiteral("b.img") }));
        QCOMPARE(images, (QStringList { QStringLiteral("1a.img"), QStringLiteral("2b.img") }));
        QCOMPARE(annonces, 1);
        // One entry for two answers: this callback runs for the first answer only, while
        // imageTrouvee runs for every picture kept.
        QCOMPARE(premieres, QStringList { QStringLiteral("Les chats|Les chats miaulent.") });
        QCOMPARE(r.premiere, a);
        QVERIFY(!r.fermerApresReponse && !r.baseDesactiveeVue && r.rechercheAnnoncee);
    }

    void lienDejaListe_data()
    {
        QTest::addColumn<QString>("imagesDoublon");
        QTest::addColumn<QStringList>("images");
        QTest::newRow("off") << QString() << QStringList { QStringLiteral("1.img") };
        QTest::newRow("on") << QStringLiteral(
            "1") << QStringList { QStringLiteral("1.img"), QStringLiteral("2.img"), QStringLiteral("3.img") };
    }
    // Both records share an address but not a link name, and the link is listed once, so the
    // address decides what is a duplicate. With the setting off, the second record loses all its
    // pictures, even those not seen before, yet still gives its answer.
    void lienDejaListe()
    {
        QFETCH(QString, imagesDoublon);
        QFETCH(QStringList, images);
        TempProgramFolder t;
        Fiche a = entree(QStringLiteral("Un"), QStringLiteral("mer"));
        a.adresseInternet = QStringLiteral("https://mer");
        a.nomLien = QStringLiteral("La mer");
        a.photo1 = QStringLiteral("1.img");
        Fiche b = a;
        b.reponse = QStringLiteral("Deux");
        b.nomLien = QStringLiteral("Encore la mer");
        b.photo1 = QStringLiteral("2.img");
        b.photo3 = QStringLiteral("3.img");
        base(QStringLiteral("B"), { a, b });
        const ResultatRecherche r = chercher(QStringLiteral("mer"), imagesDoublon);
        QCOMPARE(r.liensTrouves.size(), 1);
        QCOMPARE(r.reponsesDonnees.size(), 2);
        QCOMPARE(r.imagesTrouvees, images);
    }

    // Each block has its own folder, destroyed at the closing brace, so the bases of one case
    // cannot reach the next.
    void issues()
    {
        {
            TempProgramFolder t;
            int annonces = 0;
            SuiviRecherche suivi;
            suivi.annonce = [&] { ++annonces; };
            const ResultatRecherche r = RechercheReponses::chercher(QStringLiteral("chat"), Parametres(), suivi);
            QCOMPARE(r.issue, ResultatRecherche::AucuneBase);
            // With no base to read, the search returns before announcing itself. Excluded bases,
            // in the next block, do let the announcement happen.
            QVERIFY(!r.rechercheAnnoncee);
            QCOMPARE(annonces, 0);
        }
        {
            // Every base excluded: no answer (not the no-base offer), and it says so.
            TempProgramFolder t;
            base(QStringLiteral("A"), { entree(QStringLiteral("r"), QStringLiteral("chat")) }, true);
            base(QStringLiteral("B"), { entree(QStringLiteral("s"), QStringLiteral("chat")) }, true);
            const ResultatRecherche r = chercher(QStringLiteral("chat"));
            QCOMPARE(r.issue, ResultatRecherche::AucuneReponse);
            QVERIFY(r.baseDesactiveeVue && r.rechercheAnnoncee);
            base(QStringLiteral("C"), { entree(QStringLiteral("t"), QStringLiteral("chat")) });
            // A and B hold the same keyword but stay skipped: one active base beside them does not
            // bring them back.
            QCOMPARE(chercher(QStringLiteral("chat")).reponsesDonnees, QStringList { QStringLiteral("t") });
        }
        {
            TempProgramFolder t;
            base(QStringLiteral("A"), { entree(QStringLiteral("r"), QStringLiteral("chat")) });
            const ResultatRecherche r = chercher(QStringLiteral("chien"));
            QCOMPARE(r.issue, ResultatRecherche::AucuneReponse);
            QVERIFY(!r.baseDesactiveeVue);
        }
    }

    void fermerApresReponse()
    {
        TempProgramFolder t;
        Fiche a = entree(QStringLiteral("Au revoir !"), QStringLiteral("fin"));
        a.fermerApresReponse = QStringLiteral("1");
        base(QStringLiteral("A"), { entree(QStringLiteral("Premier"), QStringLiteral("début")), a });
        base(QStringLiteral("B"), { a, entree(QStringLiteral("Jamais lu"), QStringLiteral("fin")) });
        // A later answer's flag never closes.
        ResultatRecherche r = chercher(QStringLiteral("début fin"));
        QVERIFY(!r.fermerApresReponse);
        // "Premier", "Au revoir !" and "Jamais lu": the second copy of the flagged record, in B,
        // repeats an answer already given and adds nothing.
        QCOMPARE(r.reponsesDonnees.size(), 3);
        // The first answer's flag stops the search at once.
        r = chercher(QStringLiteral("fin"));
        QVERIFY(r.fermerApresReponse);
        QCOMPARE(r.issue, ResultatRecherche::Reponses);
        // "Premier" lacks the keyword, so the flagged record is now the first answer, and "Jamais
        // lu" in the next base is not reached.
        QCOMPARE(r.reponsesDonnees, QStringList { QStringLiteral("Au revoir !") });
    }

    // 50 records with three pictures each offer 150, and the search keeps 100. The answers all
    // differ, so none is dropped as a duplicate.
    void limiteImages()
    {
        TempProgramFolder t;
        QList<Fiche> fiches;
        for (int i = 0; i < 50; ++i) {
            Fiche f = entree(QStringLiteral("Réponse %1").arg(i), QStringLiteral("image"));
            f.photo1 = QStringLiteral("%1a.img").arg(i);
            f.photo2 = QStringLiteral("%1b.img").arg(i);
            f.photo3 = QStringLiteral("%1c.img").arg(i);
            fiches << f;
        }
        base(QStringLiteral("B"), fiches);
        int vues = 0;
        SuiviRecherche suivi;
        suivi.imageTrouvee = [&](int, const QString &) { ++vues; };
        const ResultatRecherche r = RechercheReponses::chercher(QStringLiteral("image"), Parametres(), suivi);
        QCOMPARE(r.imagesTrouvees.size(), 100);
        // Records 0 to 32 give 33 x 3 = 99 pictures, so the hundredth is the first one of record
        // 33. The limit can thus fall in the middle of a record.
        QCOMPARE(r.imagesTrouvees.last(), QStringLiteral("33a.img"));
        QCOMPARE(vues, 100);
        // The limit stops the pictures, not the search: records past it still give their answers.
        QCOMPARE(r.reponsesDonnees.size(), 50);
    }

    void reponsesLongues()
    {
        TempProgramFolder t;
        Fiche longue = entree(QString(), QStringLiteral("lave"));
        longue.fichierReponse = QStringLiteral("long.txt");
        QVERIFY(t.write(longue.fichierReponse, "Ligne un\r\nLigne deux"));
        // Its answer file is never written. Placed ahead of the good record, it shows that an
        // unreadable answer leaves no trace: no text, no question row, and no claim to being the
        // first answer.
        Fiche perdue = entree(QString(), QStringLiteral("lave"), QStringLiteral("Perdue"));
        perdue.fichierReponse = QStringLiteral("efface.txt");
        base(QStringLiteral("B"), { perdue, longue });
        const ResultatRecherche r = chercher(QStringLiteral("lave"));
        QCOMPARE(r.reponsesDonnees, QStringList { QStringLiteral("Ligne un\nLigne deux") });
        QCOMPARE(r.questions, QStringList { QStringLiteral("Une question") });
        QCOMPARE(r.premiere, longue);
    }

    // Damaged bases from a removable drive: nothing read outside the folder, no crash.
    void basesAbimees()
    {
        TempProgramFolder racine;
        QVERIFY(QDir(racine.path()).mkdir(QStringLiteral("prog")));
        // The program folder becomes a subfolder, so that "../x.txt" is a real file outside it yet
        // still within the temporary folder.
        DossierProgramme::definir(racine.file(QStringLiteral("prog")));
        QVERIFY(racine.write(QStringLiteral("x.txt"), "dehors"));
        const QString prog = racine.file(QStringLiteral("prog")) + QLatin1Char('/');
        for (const char *n : { "tronquee.bsg", "compte_trop_long.bsg", "annexes_piegees.bsg", "vide.bsg" })
            QVERIFY(QFile::copy(
                QStringLiteral(ZK_TEST_DATA "/bases/") + QString::fromLatin1(n), prog + QString::fromLatin1(n)));
        // A link's relative target is resolved from the folder holding the link, so both links
        // lead to the x.txt above prog: one as a text file, the other posing as a base.
        QVERIFY(QFile::link(QStringLiteral("../x.txt"), prog + QStringLiteral("lien.txt")));
        QVERIFY(QFile::link(QStringLiteral("../x.txt"), prog + QStringLiteral("dehors.bsg")));

        const ResultatRecherche r = chercher(QStringLiteral("piege suite chat"));
        QCOMPARE(r.issue, ResultatRecherche::Reponses);
        QCOMPARE(r.reponsesDonnees,
            (QStringList { QStringLiteral("Une vraie réponse."), QStringLiteral("La suite est lue."),
                QStringLiteral("Les chats miaulent.") }));
        // "dehors" is the whole content of x.txt; finding it in the answers would mean that a path
        // out of the folder had been followed.
        QVERIFY(!r.texte.contains(QStringLiteral("dehors")));
        QCOMPARE(r.imagesTrouvees, QStringList { QStringLiteral("sure.img") });
    }

    // A picture name that leads out of the program folder is skipped alone: the
    // pictures after it keep their places and numbers.
    void imageDangereuseSautee()
    {
        // Covers both ways out, a climbing relative path and an absolute one. No picture is
        // created on disk, so the names alone decide what is kept.
        TempProgramFolder dossier;
        Fiche a = entree(QStringLiteral("Le lion rugit."), QStringLiteral("lion"));
        a.photo1 = QStringLiteral("../dehors.img");
        a.photo2 = QStringLiteral("lion.img");
        a.photo3 = QStringLiteral("/etc/passwd");
        Fiche b = entree(QStringLiteral("La lionne chasse."), QStringLiteral("lion"));
        b.photo1 = QStringLiteral("lionne.img");
        base(QStringLiteral("Animaux"), { a, b });
        QStringList dessinees;
        SuiviRecherche suivi;
        suivi.imageTrouvee
            = [&](int numero, const QString &image) { dessinees << QStringLiteral("%1 %2").arg(numero).arg(image); };
        const ResultatRecherche r = RechercheReponses::chercher(QStringLiteral("lion"), Parametres(), suivi);
        QCOMPARE(r.imagesTrouvees, (QStringList { QStringLiteral("lion.img"), QStringLiteral("lionne.img") }));
        // The number counts the pictures kept, not the field they came from: lion.img sits in
        // photo2 but is number 1, because the refused photo1 uses up no number.
        QCOMPARE(dessinees, (QStringList { QStringLiteral("1 lion.img"), QStringLiteral("2 lionne.img") }));
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestRecherche)
#include "test_recherche.moc"

/*
 * Checks the helpers that work on the program folder: finding and listing files, naming new side
 * files, and reading or writing the small record files that hold settings, flags and messages
 * between windows. The helpers are not told which folder to use: they work in the
 * TempProgramFolder of the running test, which must therefore exist before they are called.
 * Several tests write through a helper and then read the raw records, so that both the values and
 * their place on disk are fixed. Clock and chance are replaced by fixed sources where a name
 * depends on them.
 */
#include "DossierProgramme.h"
#include "DrapeauBullesAide.h"
#include "DrapeauDisquettes.h"
#include "EchangeChoix.h"
#include "EchangeMessage.h"
#include "EchangeOuvrir.h"
#include "FichierNpa.h"
#include "FichierResolution.h"
#include "FichierSysteme.h"
#include "Hasard.h"
#include "Horloge.h"
#include "NomFichierAnnexe.h"
#include "Parametres.h"
#include "RecordFile.h"
#include "TableReactions.h"
#include "TableSons.h"
#include "TableVisages.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QtTest>

class TestProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void caseInsensitiveLookup();
    void listingSortedAndFiltered();
    void listingSortMatchesComparison_data();
    void listingSortMatchesComparison();
    void sideFileNames();
    void sideFileNameClash();
    void tables();
    void settings();
    void exchanges();
    void stateFiles();
};

void TestProgramFolder::caseInsensitiveLookup()
{
    TempProgramFolder dir;
    dir.write("Content.ima", "x");
    dir.write("paramètres.prm", "y");
    QCOMPARE(DossierProgramme::fichier("Content.ima"), dir.file("Content.ima"));
    // An existing file is found whatever the letter case asked for, and the path returned has the
    // spelling on disk.
    QCOMPARE(DossierProgramme::fichier("CONTENT.IMA"), dir.file("Content.ima"));
    QCOMPARE(DossierProgramme::fichier(QStringLiteral("Paramètres.prm")), dir.file(QStringLiteral("paramètres.prm")));
    // With no match the name is returned as given, which lets a caller create the file.
    QCOMPARE(DossierProgramme::fichier("new.tmp"), dir.file("new.tmp"));
    // A bare name has no directory part: separators, a drive prefix and the parent folder are all
    // refused.
    QVERIFY(!DossierProgramme::estNomNu("../x"));
    QVERIFY(!DossierProgramme::estNomNu("/etc/passwd"));
    QVERIFY(!DossierProgramme::estNomNu("C:x"));
    QVERIFY(!DossierProgramme::estNomNu(".."));
    QVERIFY(DossierProgramme::estNomNu("05032024070809123.img"));
}

void TestProgramFolder::listingSortedAndFiltered()
{
    TempProgramFolder dir;
    // The names are out of order and include a capital extension that must match, a hidden file
    // and another extension that must not.
    for (const char *n : { "zoo.bsg", "Animaux.BSG", "bateaux.bsg", ".cache.bsg", "notes.txt" })
        dir.write(n, "");
    // A folder whose name fits the pattern must not be listed as a file.
    QDir(dir.path()).mkdir("dossier.bsg");
    QCOMPARE(DossierProgramme::lister("*.bsg"), QStringList({ "Animaux.BSG", "bateaux.bsg", "zoo.bsg" }));
}

// The sort folds each name once; it must give the order of the pairwise
// letter-case-blind comparison, ties broken by the exact names, for names of
// every kind a folder holds (accents, ß, Greek, digits, characters beyond
// the basic plane, names that are prefixes of others), and for folders whose
// names are all ASCII or all in the basic plane, which fold more cheaply.
void TestProgramFolder::listingSortMatchesComparison_data()
{
    QTest::addColumn<QStringList>("morceaux");
    // The characters [, _ and ` lie between Z and a in ASCII. Folding to upper case puts them
    // after the letters and folding to lower case puts them before, so a sort that folds the other
    // way from the comparison is caught.
    const QStringList ascii = { QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("_"),
        QStringLiteral(" "), QStringLiteral("."), QStringLiteral("Z"), QStringLiteral("["), QStringLiteral("`"),
        QStringLiteral("~"), QStringLiteral("z") };
    // These letters have irregular case rules: the two sharp s beside a plain ss, three forms of
    // sigma, the dotted and dotless i, a ligature and full-width letters.
    const QStringList plan = ascii
        + QStringList { QStringLiteral("é"), QStringLiteral("É"), QStringLiteral("ß"), QStringLiteral("ẞ"),
              QStringLiteral("ss"), QStringLiteral("Σ"), QStringLiteral("σ"), QStringLiteral("ς"), QStringLiteral("İ"),
              QStringLiteral("ı"), QStringLiteral("µ"), QStringLiteral("Μ"), QStringLiteral("\uFB01"),
              QStringLiteral("\uFF21"), QStringLiteral("\uFF41") };
    // These take two UTF-16 units each, starting at 0xD800 or above. By unit they sort before
    // U+FB01 and U+FF21, by code point after them, so the two orders can be told apart.
    QTest::newRow("tout") << plan
            + QStringList { QStringLiteral("\U00010400"), QStringLiteral("\U00010428"), QStringLiteral("\U0001F600") };
    QTest::newRow("plan de base") << plan;
    QTest::newRow("ascii") << ascii;
}

void TestProgramFolder::listingSortMatchesComparison()
{
    QFETCH(QStringList, morceaux);
    QStringList noms;
    // The fixed seed gives the same names on every run, so a failure can be repeated.
    QRandomGenerator g(29);
    for (int i = 0; i < 3000; ++i) {
        QString n;
        // bounded(4) gives 0 to 3, so a name has one to four pieces. With so few pieces, 3000
        // draws produce many duplicates, prefixes and names that differ in case alone.
        for (int k = 0, l = 1 + g.bounded(4); k < l; ++k)
            n += morceaux.at(g.bounded(int(morceaux.size())));
        noms << n;
    }
    QStringList attendu = noms;
    // The reference order comes from the plain pairwise comparison, which trierListing has to
    // reproduce.
    std::stable_sort(attendu.begin(), attendu.end(), DossierProgramme::lessListing);
    DossierProgramme::trierListing(noms);
    QCOMPARE(noms, attendu);
}

void TestProgramFolder::sideFileNames()
{
    TempProgramFolder dir;
    HorlogeFixe clock(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    HasardFixe chance({ 4321, 1000 });
    Horloge::remplacer(&clock);
    Hasard::remplacer(&chance);
    NomFichierAnnexe names;
    // The name is day, month, year, hour, minute and second, then the drawn number: 05 03 2024, 07
    // 08 09, 4321.
    QCOMPARE(names.nouveau(".img"), QStringLiteral("050320240708094321.img"));
    QCOMPARE(names.nouveau(".txt"), QStringLiteral("050320240708091000.txt"));
    // The clock and chance are local objects, so they are detached before they go out of scope.
    Horloge::remplacer(nullptr);
    Hasard::remplacer(nullptr);
}

void TestProgramFolder::sideFileNameClash()
{
    TempProgramFolder dir;
    dir.write("050320240708095555.img", "taken");
    HorlogeFixe clock(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    // The first call uses 5555 twice, as that file exists, and settles on 6666. The second call
    // draws 6666, already given out, and moves on to 7777.
    HasardFixe chance({ 5555, 5555, 6666, 6666, 7777 });
    Horloge::remplacer(&clock);
    Hasard::remplacer(&chance);
    NomFichierAnnexe names;
    QCOMPARE(names.nouveau(".img"), QStringLiteral("050320240708096666.img")); // file exists
    QCOMPARE(names.nouveau(".img"), QStringLiteral("050320240708097777.img")); // drawn already
    Horloge::remplacer(nullptr);
    Hasard::remplacer(nullptr);
}

void TestProgramFolder::tables()
{
    QCOMPARE(TableVisages::fichier(1), QStringLiteral("Content.ima"));
    QCOMPARE(TableVisages::fichier(7), QStringLiteral("Original.ima"));
    QCOMPARE(TableVisages::legende(10), QStringLiteral("Je me sens triste"));
    // Numbers start at 1, and one past the end of the table gives an empty string.
    QCOMPARE(TableVisages::fichier(11), QString());
    // Sound 1 is the choice of silence: it has a caption but no file.
    QCOMPARE(TableSons::fichier(1), QString());
    QCOMPARE(TableSons::legende(1), QStringLiteral("Pas de son !"));
    QCOMPARE(TableSons::fichier(2), QStringLiteral("Ah ben non.wav"));
    QCOMPARE(TableSons::fichier(29), QStringLiteral("Voici ce que j'ai trouvé.wav"));
    QCOMPARE(TableReactions::visage(1), QStringLiteral("Triste.ima"));
    QCOMPARE(TableReactions::son(1), QStringLiteral("Déçu.wav"));
    QCOMPARE(TableReactions::visage(3), QStringLiteral("Neutre.ima"));
    QCOMPARE(TableReactions::son(3), QStringLiteral("Euh ben je sais pas.wav"));
    QCOMPARE(TableReactions::son(4), QString());
}

void TestProgramFolder::settings()
{
    TempProgramFolder dir;
    // The folder is empty here, so the decor comes from the default and not from a file.
    Parametres p = Parametres::lire();
    QCOMPARE(p.decor, QStringLiteral("decor_champ.jpg"));
    QCOMPARE(p.couperTousLesSons, QString());
    // With false the default is left out, so a caller can tell that nothing was stored.
    QCOMPARE(Parametres::lire(false).decor, QString());
    p.couperTousLesSons = "1";
    p.decor = "decor_neige.jpg";
    QVERIFY(p.ecrire());
    // Five records of 500 bytes; the decor is the third.
    QCOMPARE(dir.read(QStringLiteral("Paramètres.prm")).size(), 2500);
    QCOMPARE(RecordFile::read(dir.file(QStringLiteral("Paramètres.prm")), 500, 3), QStringLiteral("decor_neige.jpg"));
    QCOMPARE(Parametres::lire().couperTousLesSons, QStringLiteral("1"));
}

void TestProgramFolder::exchanges()
{
    TempProgramFolder dir;
    QVERIFY(EchangeMessage::ecrireRequete({ "040Mot de passe ?", "Titre->x", "Non" }));
    const auto req = EchangeMessage::lireRequete();
    QCOMPARE(req.texte, QStringLiteral("040Mot de passe ?"));
    QCOMPARE(req.texteInitial, QStringLiteral("Titre->x"));
    QCOMPARE(req.majuscule, QStringLiteral("Non"));
    QCOMPARE(EchangeMessage::lireRequete().texteInitial, QString()); // not read twice
    QVERIFY(EchangeMessage::ecrireReponse({ "Valider", "secret" }));
    // Clears the typed text, which may be a password, and leaves the button pressed in place.
    QVERIFY(EchangeMessage::effacerTexteSaisi());
    QCOMPARE(EchangeMessage::lireReponse().reponse, QStringLiteral("Valider"));
    QCOMPARE(EchangeMessage::lireReponse().texte, QString());

    QVERIFY(EchangeChoix::ecrireRequete({ "Ouvrir", "Coller" }, "Image"));
    // There are five choice slots, and unused ones read back as empty strings.
    QCOMPARE(EchangeChoix::lireChoix(), QStringList({ "Ouvrir", "Coller", "", "", "" }));
    // The answer is a number with a leading blank. Text that is no number, or a number beyond the
    // five slots, gives 0.
    QCOMPARE(EchangeChoix::numeroChoisi(" 2"), 2);
    QCOMPARE(EchangeChoix::numeroChoisi("Annuler"), 0);
    QCOMPARE(EchangeChoix::numeroChoisi(" 6"), 0);

    // With no file yet the answer is no, and asking creates the file.
    QVERIFY(!FichierNpa::nePlusDemander(FichierNpa::quitter()));
    QVERIFY(QFile::exists(dir.file("NpaQuitter.tmp")));
    RecordFile::write(dir.file("NpaQuitter.tmp"), 10, 1, "1.0");
    QVERIFY(FichierNpa::nePlusDemander(FichierNpa::quitter()));

    QVERIFY(EchangeOuvrir::ecrireRequete({ "*.bmp", "C:\\Images" }));
    // On disk the start folder carries the prefix Path, which lireRequete takes off.
    QCOMPARE(RecordFile::read(dir.file("Ouvrir.tmp"), 1000, 2), QStringLiteral("PathC:\\Images"));
    const auto o = EchangeOuvrir::lireRequete();
    QCOMPARE(o.dossierDepart, QStringLiteral("C:\\Images"));
    // Reading the request empties record 2, so an old start folder is not used again.
    QCOMPARE(RecordFile::read(dir.file("Ouvrir.tmp"), 1000, 2), QString());
}

// The optional files nothing writes: each read at its record length, and
// created empty by the read only where the windows always did so.
void TestProgramFolder::stateFiles()
{
    {
        TempProgramFolder dir;
        // The read-only call comes first because the default mode creates the file, after which
        // its absence could no longer be checked.
        QCOMPARE(DrapeauBullesAide::lire(RecordFile::Mode::ReadOnly), 0.0);
        QVERIFY(!QFile::exists(dir.file("BullesAide.tmp")));
        QCOMPARE(DrapeauBullesAide::lire(), 0.0);
        QCOMPARE(dir.read("BullesAide.tmp"), QByteArray());
        QVERIFY(!DrapeauDisquettes::sansDisquettes());
        QVERIFY(!FichierSysteme::avecTailleTotale());
        QCOMPARE(FichierResolution::lire(), QString());
        QVERIFY(!QFile::exists(dir.file("InclusDisquettes.tmp")));
        QVERIFY(!QFile::exists(dir.file(QStringLiteral("Système.osc"))));
        QCOMPARE(dir.read(QStringLiteral("Résolution.tmp")), QByteArray());
        QVERIFY(QFile::exists(dir.file(QStringLiteral("Résolution.tmp"))));
    }

    // The first two flags compare a number, so " 1.0" counts as 1 and "2" does not. The last
    // compares exact text: "W10" and "Xp" match, while "XP" and "W10 " with a trailing blank do
    // not.
    const struct {
        const char *valeur;
        bool bulles, disquettes, taille;
    } cas[] = {
        { "1", true, true, false },
        { " 1.0", true, true, false },
        { "2", false, false, false },
        { "", false, false, false },
        { "W10", false, false, true },
        { "Xp", false, false, true },
        { "XP", false, false, false },
        { "W10 ", false, false, false },
    };
    for (const auto &c : cas) {
        // A new folder for each case keeps one case's files out of the next.
        TempProgramFolder dir;
        const QByteArray dix = textRecord(c.valeur, 10);
        // "Système.osc": record 2 of 100 bytes, after a record 1 that reads as the code.
        const QByteArray systeme = textRecord(c.valeur, 100) + textRecord(c.valeur, 100);
        QVERIFY(dir.write("BullesAide.tmp", dix) && dir.write("InclusDisquettes.tmp", dix));
        QVERIFY(dir.write(QStringLiteral("Système.osc"), systeme));
        QVERIFY(dir.write(QStringLiteral("Résolution.tmp"), textRecord(c.valeur, 20)));
        QCOMPARE(DrapeauBullesAide::lire() == 1, c.bulles);
        QCOMPARE(DrapeauBullesAide::lire(RecordFile::Mode::ReadOnly) == 1, c.bulles);
        QCOMPARE(DrapeauDisquettes::sansDisquettes(), c.disquettes);
        QCOMPARE(FichierSysteme::avecTailleTotale(), c.taille);
        // The resolution comes back as stored, leading or trailing blanks included.
        QCOMPARE(FichierResolution::lire(), QString::fromLatin1(c.valeur));
        // Reading leaves every byte as it was.
        QCOMPARE(dir.read("BullesAide.tmp"), dix);
        QCOMPARE(dir.read("InclusDisquettes.tmp"), dix);
        QCOMPARE(dir.read(QStringLiteral("Système.osc")), systeme);
        QCOMPARE(dir.read(QStringLiteral("Résolution.tmp")), textRecord(c.valeur, 20));
    }

    // Record 1 of "Système.osc" is not the code.
    TempProgramFolder dir;
    // The file ends after 100 bytes, so record 2 is missing and the matching text in record 1 must
    // not count.
    QVERIFY(dir.write(QStringLiteral("Système.osc"), textRecord("W10", 100)));
    QVERIFY(!FichierSysteme::avecTailleTotale());
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_program_folder.moc"

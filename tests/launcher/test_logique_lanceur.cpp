/*
 * Checks the launcher's decisions and files without showing a window: screen size, the record that
 * allows a direct start, the stored system choice, message texts and styles, the font copy and the
 * state of the main program. Tests that touch files make a temporary program folder first, and the
 * launcher's functions then work in it without being given a path. The direct-start record has two
 * readers, one quick and one used by the window, and the tests hold them to the same answer except
 * where the quick one must give up. File contents are compared byte by byte, so record lengths and
 * padding are part of what is fixed here.
 */
#include "ChoixSysteme.h"
#include "CopiePolice.h"
#include "DemarrageRapide.h"
#include "FichierSpecial.h"
#include "FichiersLanceur.h"
#include "GardeTubes.h"
#include "ProgrammePrincipal.h"
#include "StyleBoite.h"
#include "TestSupport.h"
#include "VerificationEcran.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestLogiqueLanceur : public QObject
{
    Q_OBJECT

private slots:
    // Sizes are in twips, 15 to a pixel: 21600 / 15 = 1440 and 13500 / 15 = 900. The two rows
    // after the minimum take 15 twips off one side only, so each side has to fail by itself.
    void ecran_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<bool>("suffisant");
        QTest::addColumn<QString>("legende");
        QTest::newRow("exactly the minimum") << 21600 << 13500 << true << "(1440 x 900)";
        QTest::newRow("one pixel narrower") << 21585 << 13500 << false << "(1439 x 900)";
        QTest::newRow("one pixel lower") << 21600 << 13485 << false << "(1440 x 899)";
        // The caption divides by 15 whatever the real pixel is: 16392 / 15 = 1092.8 and 9216 / 15
        // = 614.4, although at 12 twips the screen has 1366 x 768 pixels. Fractions are shown, not
        // rounded.
        QTest::newRow("12 twips a pixel") << 16392 << 9216 << false << "(1092.8 x 614.4)";
        QTest::newRow("2560 x 1440 at 200 %") << 19200 << 10800 << false << "(1280 x 720)";
        QTest::newRow("large") << 28800 << 16200 << true << "(1920 x 1080)";
    }
    void ecran()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(bool, suffisant);
        QFETCH(QString, legende);
        QCOMPARE(VerificationEcran::suffisant(largeur, hauteur), suffisant);
        QCOMPARE(VerificationEcran::legende(largeur, hauteur), legende);
    }

    // A record starts with a two-byte count, low byte first, followed by that many characters.
    // Only the exact text "1" allows the direct start.
    void lancementDirect_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("direct");
        QTest::newRow("missing") << false << QByteArray() << false;
        QTest::newRow("empty") << true << QByteArray() << false;
        QTest::newRow("abc") << true << textRecord("abc", 10) << false;
        QTest::newRow("1") << true << textRecord("1", 10) << true;
        QTest::newRow("1 in a 100-byte record") << true << textRecord("1", 100) << true;
        // Count 1, then "1", and nothing more: the file ends before the ten bytes of a record, but
        // the text is complete, so it counts.
        QTest::newRow("record cut short") << true << fromHex("01 00 31") << true;
        // The count is 0x40 = 64 while only 8 bytes follow; such a record is refused although a
        // "1" comes first.
        QTest::newRow("count beyond the record") << true << fromHex("40 00 31 00 00 00 00 00 00 00") << false;
        QTest::newRow("blank before") << true << textRecord(" 1", 10) << false;
        QTest::newRow("11") << true << textRecord("11", 10) << false;
    }
    void lancementDirect()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, direct);
        TempProgramFolder dossier;
        if (present)
            QVERIFY(dossier.write(FichiersLanceur::LanceProgramme, contenu));
        // The launcher's straight start reads the record by hand, to the same rules.
        QCOMPARE(DemarrageRapide::lancementDirect(QFile::encodeName(dossier.path()).toStdString()), direct);
        // Must come after the quick reader: this one creates a missing file, and the "missing" row
        // would then reach the quick reader as an empty file.
        QCOMPARE(FichiersLanceur::lancementDirect(), direct);
        // Reading creates a missing file empty and changes nothing else.
        QVERIFY(QFile::exists(dossier.file(FichiersLanceur::LanceProgramme)));
        // For the "missing" row the expected content is empty, which is also what the newly
        // created file holds.
        QCOMPARE(dossier.read(FichiersLanceur::LanceProgramme), contenu);
    }

    // Where the straight start is not sure, it leaves the start to the window.
    void lancementDirectDouteux()
    {
        TempProgramFolder dossier;
        const std::string chemin = QFile::encodeName(dossier.path()).toStdString();
        // The name differs from the expected one in letter case only. The quick reader looks for
        // the exact name and gives up, while the other one finds the file.
        QVERIFY(dossier.write(QStringLiteral("lanceprogramme.TMP"), textRecord("1", 10)));
        QVERIFY(!DemarrageRapide::lancementDirect(chemin));
        QVERIFY(FichiersLanceur::lancementDirect()); // found in another letter case
        QVERIFY(QFile::remove(dossier.file(QStringLiteral("lanceprogramme.TMP"))));
        // Nothing named "ailleurs" exists, so the link dangles.
        QVERIFY(QFile::link(dossier.file(QStringLiteral("ailleurs")), dossier.file(FichiersLanceur::LanceProgramme)));
        QVERIFY(!DemarrageRapide::lancementDirect(chemin)); // a link to nothing
        QVERIFY(QFile::remove(dossier.file(FichiersLanceur::LanceProgramme)));
        // A folder under the file's name: it exists but holds no record.
        QVERIFY(QDir(dossier.path()).mkdir(FichiersLanceur::LanceProgramme));
        QVERIFY(!DemarrageRapide::lancementDirect(chemin));
        QVERIFY(QDir(dossier.path()).rmdir(FichiersLanceur::LanceProgramme));
        // A pipe, a device (root) or a socket: read as nothing at once, by both.
        for (const FichierSpecial::Genre g : FichierSpecial::Genres) {
            const QString depart = dossier.file(FichiersLanceur::LanceProgramme);
            const QString creation = FichierSpecial::creer(depart, g);
            // A non-empty result is the reason why this kind could not be made. That is accepted
            // from an ordinary user, who may not create devices, but root must be able to make
            // every kind.
            if (!creation.isEmpty()) {
                QVERIFY2(::geteuid() != 0, qPrintable(creation));
                continue;
            }
            // Set up before the reads, since opening a pipe that has no writer can block for good;
            // the guard's expiry then tells a hang from a quick refusal.
            GardeTubes garde({ dossier.path() });
            QVERIFY(!DemarrageRapide::lancementDirect(chemin));
            QVERIFY(!FichiersLanceur::lancementDirect());
            QVERIFY2(!garde.expiree(), qPrintable(FichierSpecial::nom(g)));
            // The reads must leave the special file as it was, not replace it with an ordinary
            // one.
            QVERIFY(FichierSpecial::est(depart, g));
        }
    }

    void enregistrements()
    {
        TempProgramFolder dossier;
        // Two records of 100 bytes, first the system's name, then its code; codeSysteme() reads
        // back the second.
        QVERIFY(FichiersLanceur::ecrireSysteme(QStringLiteral("Windows 8"), QStringLiteral("W8")));
        QVERIFY(FichiersLanceur::ecrireLancementDirect());
        QVERIFY(FichiersLanceur::ecrirePoliceInstallee());
        QCOMPARE(
            dossier.read(QStringLiteral("SystèmeStart.osc")), textRecord("Windows 8", 100) + textRecord("W8", 100));
        QCOMPARE(dossier.read(QStringLiteral("LanceProgramme.tmp")), textRecord("1", 10));
        QCOMPARE(dossier.read(QStringLiteral("PolicePasse.tmp")), textRecord("1", 10));
        QCOMPARE(FichiersLanceur::codeSysteme(), QStringLiteral("W8"));
        QVERIFY(FichiersLanceur::lancementDirect());
        QVERIFY(FichiersLanceur::policeInstallee());

        // A choice made again overwrites both records and keeps what follows.
        QByteArray avant = textRecord("Windows 10", 100) + textRecord("W10", 100) + textRecord("autre", 100);
        // The file starts with three records, 300 bytes. Writing the choice must change the first
        // 200 in place; opening it truncated would lose "autre".
        QVERIFY(dossier.write(QStringLiteral("SystèmeStart.osc"), avant));
        QVERIFY(FichiersLanceur::ecrireSysteme(QStringLiteral("Windows XP"), QStringLiteral("XP")));
        QCOMPARE(dossier.read(QStringLiteral("SystèmeStart.osc")),
            textRecord("Windows XP", 100) + textRecord("XP", 100) + textRecord("autre", 100));
    }

    void ecritureImpossible()
    {
        TempProgramFolder dossier;
        // A folder where the file should be: nothing can be written.
        QVERIFY(QDir(dossier.path()).mkdir(FichiersLanceur::LanceProgramme));
        // A folder in the way stops the write even for root, which a read-only file would not.
        QVERIFY(!FichiersLanceur::ecrireLancementDirect());
        QVERIFY(!FichiersLanceur::lancementDirect());
    }

    void choix()
    {
        const QList<ChoixSysteme> &t = ChoixSysteme::tous();
        QCOMPARE(t.size(), 5);
        // The expected rows stand in the same order as the list, so one index serves both.
        const struct {
            const char *nom, *code;
            int style;
            const char *titre;
        } attendus[] = {
            { "Windows XP", "XP", 308, "Avertissement" },
            { "Windows Vista", "Vista", 308, "Avertissement" },
            { "Windows 7", "W7", 308, "Avertissement" },
            { "Windows 8", "W8", 324, "Information" },
            { "Windows 10", "W10", 324, "Information" },
        };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t[i].nom, QString::fromUtf8(attendus[i].nom));
            QCOMPARE(t[i].code, QString::fromUtf8(attendus[i].code));
            QCOMPARE(t[i].style, attendus[i].style);
            QCOMPARE(t[i].titre, QString::fromUtf8(attendus[i].titre));
            QVERIFY(!t[i].texte.contains(QLatin1Char('\r')));
            // The enum value of each system equals its place in the list. Reordering one without
            // the other breaks this check.
            QCOMPARE(int(ChoixSysteme::de(t[i].systeme).systeme), i);
        }
        // Compared whole, line breaks included, as they are part of the wording.
        QCOMPARE(t[0].texte,
            QStringLiteral("ATTENTION : Si vous utilisez Windows XP, aucune procédure n'est\nnécessaire pour faire "
                           "fonctionner le logiciel, mais si vous utilisez\nWindows Vista, 7, 8 ou 10, vous devez "
                           "cliquer sur les icônes appropriées.\n\nVeuillez confirmer que votre système est bien "
                           "Windows XP :"));
        QVERIFY(t[1].texte.contains(QStringLiteral("ce programme sous Windows Vista ne s'affiche qu'une seule fois.")));
        // The line break falls before "Windows 7" here, where the Vista text has a plain blank, so
        // the two searches differ.
        QVERIFY(t[2].texte.contains(QStringLiteral("ce programme sous\nWindows 7 ne s'affiche qu'une seule fois.")));
        for (int i : { 1, 2 }) {
            QVERIFY(t[i].texte.startsWith(QStringLiteral("ATTENTION : Avez-vous suivi la procédure")));
            QVERIFY(t[i].texte.endsWith(QStringLiteral("vous devrez recommencer.\n\nSouhaitez-vous continuer ?")));
        }
        for (int i : { 3, 4 }) {
            // Paragraphs are separated by one blank line. The first, the fifth and the last are
            // compared in full; only the first changes with the system.
            const QStringList parties = t[i].texte.split(QStringLiteral("\n\n"));
            QCOMPARE(parties.size(), 8);
            QCOMPARE(parties[0],
                QStringLiteral("TRES IMPORTANT, pour faire fonctionner le logiciel sous %1, appliquez ce qui suit :")
                    .arg(i == 3 ? QStringLiteral("Windows 8/8.1") : QStringLiteral("Windows 10")));
            QCOMPARE(parties[4],
                QStringLiteral("> Cochez IMPERATIVEMENT la case [Executer ce programme en tant qu'administrateur], "
                               "auquel cas des erreurs importantes apparaîtront."));
            QCOMPARE(parties[7],
                QStringLiteral("Une fois que vous aurez procédé à ces changements, veuillez revenir ici et cliquer "
                               "sur [Oui] :"));
            // Three line breaks in a row would still split into eight parts, with one part
            // starting on a stray break, so the count alone would not show it.
            QVERIFY(!t[i].texte.contains(QStringLiteral("\n\n\n")));
        }
    }

    // The code is matched exactly: another letter case, a trailing blank or an empty code gives
    // false.
    void guideEnCinqEtapes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("cinq");
        QTest::newRow("XP") << "XP" << true;
        QTest::newRow("Vista") << "Vista" << true;
        QTest::newRow("xp") << "xp" << false;
        QTest::newRow("VISTA") << "VISTA" << false;
        QTest::newRow("W7") << "W7" << false;
        QTest::newRow("W10") << "W10" << false;
        QTest::newRow("XP with a blank") << "XP " << false;
        QTest::newRow("empty") << "" << false;
    }
    void guideEnCinqEtapes()
    {
        QFETCH(QString, code);
        QFETCH(bool, cinq);
        QCOMPARE(ChoixSysteme::guideEnCinqEtapes(code), cinq);
    }

    void styles()
    {
        using B = StyleBoite::Boutons;
        using I = StyleBoite::Icone;
        // Buttons, icon and default button are all drawn from one style number. The default is an
        // index from 0, so 1 is the second button, Non in a Oui/Non box.
        QCOMPARE(StyleBoite::boutons(308), B::OuiNon);
        QCOMPARE(StyleBoite::icone(308), I::Avertissement);
        QCOMPARE(StyleBoite::boutonParDefaut(308), 1);
        QCOMPARE(StyleBoite::boutons(324), B::OuiNon);
        QCOMPARE(StyleBoite::icone(324), I::Information);
        QCOMPARE(StyleBoite::boutonParDefaut(324), 1);
        // The second button as default means nothing with one button.
        QCOMPARE(StyleBoite::boutons(320), B::Ok);
        QCOMPARE(StyleBoite::icone(320), I::Information);
        // Index 0, the only button there is.
        QCOMPARE(StyleBoite::boutonParDefaut(320), 0);
        QCOMPARE(StyleBoite::icone(16), I::Critique);
    }

    void copiePolice()
    {
        TempProgramFolder dossier;
        QTemporaryDir maison;
        // This folder does not exist yet: the copy has to create it.
        const QString polices = maison.filePath(QStringLiteral("fonts"));
        const QString cible = QDir(polices).filePath(QStringLiteral("dosis.light.ttf"));

        // No font in the program folder: nothing copied.
        QVERIFY(!CopiePolice::copier(polices));
        // A failed copy must not leave an empty or partial font behind.
        QVERIFY(!QFile::exists(cible));

        QVERIFY(dossier.write(QStringLiteral("dosis.light.ttf"), QByteArray("police v2")));
        QVERIFY(CopiePolice::copier(polices));
        QFile f(cible);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("police v2"));
        // Other users must be able to read the installed font, so the copy may not keep owner-only
        // rights.
        QVERIFY(QFileInfo(cible).permissions() & QFile::ReadOther);
        f.close();

        // A file of that name is replaced; a link of that name is replaced by
        // the file, and what it pointed to stays as it was.
        const QString ailleurs = maison.filePath(QStringLiteral("ailleurs.ttf"));
        // Removed first because QFile::link does not overwrite an existing name.
        QVERIFY(QFile::remove(cible));
        {
            // The block closes the file, which flushes "autre" to disk before the copy runs.
            QFile a(ailleurs);
            QVERIFY(a.open(QIODevice::WriteOnly));
            a.write("autre");
        }
        QVERIFY(QFile::link(ailleurs, cible));
        QVERIFY(CopiePolice::copier(polices));
        // Checked before the content: had the copy been written through the link, reading the
        // target would give "police v2" just the same. The unchanged "autre" below proves the
        // other half.
        QVERIFY(!QFileInfo(cible).isSymLink());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("police v2"));
        QFile a(ailleurs);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArray("autre"));
        // No temporary file left behind.
        QCOMPARE(
            QDir(polices).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("dosis.light.ttf") });

        // A font folder that cannot be made.
        QVERIFY(!CopiePolice::copier(QDir(ailleurs).filePath(QStringLiteral("fonts"))));
        // An empty path, as when no font folder is known, is a failure and not a copy into the
        // current folder.
        QVERIFY(!CopiePolice::copier(QString()));
    }

    void programmePrincipal()
    {
        TempProgramFolder dossier;
        // The path is asked for once, while the program's state is looked up again at each call,
        // so the steps below can change the disk under the same path.
        const QString chemin = ProgrammePrincipal::chemin();
        QCOMPARE(chemin, dossier.file(QStringLiteral("Lancement")));
        QVERIFY(ProgrammePrincipal::probleme(chemin).contains(QStringLiteral("introuvable")));
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Lancement")));
        // A folder of that name is reported as not found, like a missing file.
        QVERIFY(ProgrammePrincipal::probleme(chemin).contains(QStringLiteral("introuvable")));
        QVERIFY(QDir(dossier.path()).rmdir(QStringLiteral("Lancement")));
        // Written without the execute right, which gives a message of its own.
        QVERIFY(dossier.write(QStringLiteral("Lancement"), "#!/bin/sh\n"));
        QVERIFY(ProgrammePrincipal::probleme(chemin).contains(QStringLiteral("n'est pas exécutable")));
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // An empty text means that nothing stands in the way of the start.
        QCOMPARE(ProgrammePrincipal::probleme(chemin), QString());
        QVERIFY(ProgrammePrincipal::echecDemarrage(chemin).contains(chemin));
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestLogiqueLanceur)
#include "test_logique_lanceur.moc"

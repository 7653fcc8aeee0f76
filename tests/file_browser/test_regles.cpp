// The browser's and the drive chooser's rules that need no window.
#include "AppuiLong.h"
#include "CadreApercu.h"
#include "EffacementDossier.h"
#include "InformationFichier.h"
#include "Lecteurs.h"
#include "LigneLecteur.h"
#include "MenuDossier.h"
#include "ModesOuvrir.h"
#include "MotsClesRecherche.h"
#include "NomSaisi.h"
#include "ResultatsRecherche.h"
#include "TextesTaille.h"
#include "TypesLecteur.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Checks the fixed rules as plain functions: values go in, texts, rectangles, colours or flags
// come out. Most tests are table driven: Qt Test runs the slot named with _data first to fill the
// rows, then calls the slot of the same name once per row, where QFETCH reads the inputs and QTEST
// compares a result with the named column. Column names and types must therefore agree between the
// two slots of a pair. The remaining tests state their cases inline, and no state is kept in the
// class, so the slots don't depend on one another's order.
class TestRegles : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a filter, the window title it selects and the patterns finally listed. A
    // filter can widen: one picture extension brings the whole picture list, and "*.CSV" also
    // brings "*.txt".
    void modes_data()
    {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("motifs");
        const QString images = ModesOuvrir::listeImages();
        // The four picture rows share one list but not one title: only bmp, in either case,
        // announces an image, while JPG and ico keep the general title.
        QTest::newRow("bmp") << "*.bmp"
                             << "Ouvrir un fichier image" << images;
        QTest::newRow("BMP") << "*.BMP"
                             << "Ouvrir un fichier image" << images;
        QTest::newRow("JPG") << "*.JPG"
                             << "Ouvrir un fichier" << images;
        QTest::newRow("ico") << "*.ico"
                             << "Ouvrir un fichier" << images;
        QTest::newRow("txt") << "*.txt"
                             << "Ouvrir un fichier"
                             << "*.txt";
        QTest::newRow("exe") << "*.exe" << QString::fromUtf8("Ouvrir un fichier exécutable") << "*.exe";
        QTest::newRow("wav") << "*.wav"
                             << "Ouvrir un fichier son"
                             << "*.wav";
        // "*.vid" and "*.msq" stand for a family of extensions and are replaced by it, so neither
        // pattern appears in its own result. "*.mid" stays alone although the music family
        // contains it too.
        QTest::newRow("vid") << "*.vid" << QString::fromUtf8("Ouvrir un fichier vidéo")
                             << "*.avi;*.mov;*.mpg;*.wmv;*.m1v;*.mp2;*.mp4;*.mpa;*.mpe";
        QTest::newRow("msq") << "*.msq"
                             << "Ouvrir un fichier musique"
                             << "*.mp3;*.wma;*.mid;*.snd;*.aif";
        QTest::newRow("mid") << "*.mid"
                             << "Ouvrir un fichier midi"
                             << "*.mid";
        QTest::newRow("csv") << "*.CSV"
                             << "Ouvrir un fichier"
                             << "*.csv;*.txt";
        // "*.fch" opens the list to all files, whereas an empty filter keeps empty patterns and is
        // not turned into "*.*".
        QTest::newRow("fch") << "*.fch"
                             << "Ouvrir un fichier"
                             << "*.*";
        QTest::newRow("vide") << ""
                              << "Ouvrir un fichier"
                              << "";
    }
    void modes()
    {
        QFETCH(QString, filtre);
        const ModeOuvrir m = ModesOuvrir::mode(filtre);
        QTEST(m.titre, "titre");
        QTEST(m.motifs, "motifs");
        // The flag is checked on every row, so it must be true for "*.exe" and false for all the
        // other filters of the table.
        QCOMPARE(m.executable, filtre == QLatin1String("*.exe"));
    }

    // The count line's total and the drive chooser's sizes share one text;
    // the preview's differs.
    void tailles_data()
    {
        QTest::addColumn<qint64>("octets");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("apercu");
        // Units are decimal, 1000 and not 1024. Below 1000 the total counts bytes, while the
        // preview already shows thousands and gives 0 Ko. The trailing blank is part of the
        // expected text: the preview has it in every row, the total only after "octets".
        QTest::newRow("0") << qint64(0) << "0 octets "
                           << "0 Ko ";
        QTest::newRow("532") << qint64(532) << "532 octets "
                             << "0 Ko ";
        QTest::newRow("999") << qint64(999) << "999 octets "
                             << "0 Ko ";
        QTest::newRow("1000") << qint64(1000) << "1,00 Ko"
                              << "1 Ko ";
        // The two texts treat the remainder differently: 1499 bytes is 1,499 Ko, which the total
        // rounds to 1,50 while the preview cuts it to 1.
        QTest::newRow("1499") << qint64(1499) << "1,50 Ko"
                              << "1 Ko ";
        // The unit is chosen from the byte count before rounding. 999999 is still under a million,
        // so it stays in Ko even though 999,999 rounds up to 1 000,00; the preview cuts it to 999.
        QTest::newRow("999999") << qint64(999999) << "1 000,00 Ko"
                                << "999 Ko ";
        QTest::newRow("1000000") << qint64(1000000) << "1,00 Mo"
                                 << "1,00 Mo ";
        QTest::newRow("1500000") << qint64(1500000) << "1,50 Mo"
                                 << "1,50 Mo ";
        // 2700000000 doesn't fit a signed 32-bit integer, so this row also guards the 64-bit path.
        // From here on the preview stays in Mo where the total moves to Go and To.
        QTest::newRow("2,7 Go") << qint64(2700000000LL) << "2,70 Go"
                                << "2 700,00 Mo ";
        QTest::newRow("1 To") << qint64(1000000000000LL) << "1,00 To"
                              << "1 000 000,00 Mo ";
        // To is the largest unit used: 12345 of them are written with grouped thousands rather
        // than in a further unit.
        QTest::newRow("12 345 To") << qint64(12345000000000000LL) << "12 345,00 To"
                                   << "12 345 000 000,00 Mo ";
    }
    void tailles()
    {
        QFETCH(qint64, octets);
        QTEST(TextesTaille::total(octets), "total");
        QTEST(TextesTaille::apercu(octets), "apercu");
    }

    void ligneDesFichiers()
    {
        // Zero takes the plural here and only one file takes the singular. The size part depends
        // on the last argument alone: 5000 bytes with false adds nothing, and 0 bytes with true
        // still adds a total. The blank that the total leaves after "octets" is gone at the end of
        // this line.
        QCOMPARE(TextesTaille::nombreFichiers(0, 0, false), QStringLiteral("0 fichiers"));
        QCOMPARE(TextesTaille::nombreFichiers(0, 0, true), QStringLiteral("0 fichiers - Taille totale : 0 octets"));
        QCOMPARE(TextesTaille::nombreFichiers(1, 999, true), QStringLiteral("1 fichier - Taille totale : 999 octets"));
        QCOMPARE(
            TextesTaille::nombreFichiers(12, 3450000, true), QStringLiteral("12 fichiers - Taille totale : 3,45 Mo"));
        QCOMPARE(TextesTaille::nombreFichiers(1, 5000, false), QStringLiteral("1 fichier"));
    }

    // Natural sizes in pixels -> where the preview shows them, in twips.
    void ajustement_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("icone");
        QTest::addColumn<QRectF>("place");
        // The expected places all fit an area 3030 wide and 3690 high whose corner is at 3570, 990
        // and whose centre is at 5085, 2835. Here 100 pixels are 1500 twips, enlarged by 2.02 to
        // the full width of 3030, and the top is 2835 - 1515 = 1320.
        QTest::newRow("100 x 100") << QSize(100, 100) << false << QRectF(3570, 1320, 3030, 3030);
        QTest::newRow("404 x 100") << QSize(404, 100) << false << QRectF(3570, 2460, 3030, 750);
        // Height is the limit here: 492 pixels are 7380 twips, halved to 3690. The width of 1500
        // is halved as well, to 750, and centred at 5085 - 375 = 4710.
        QTest::newRow("100 x 492") << QSize(100, 492) << false << QRectF(4710, 990, 750, 3690);
        QTest::newRow("202 x 100 own size") << QSize(202, 100) << false << QRectF(3570, 2085, 3030, 1500);
        // 640 x 480 is 9600 x 7200 twips. Width binds first, 3030 / 9600, which gives a height of
        // 2272.5 and a top of 2835 - 1136.25 = 1698.75. The quarter units show that the result
        // must not be rounded to whole twips.
        QTest::newRow("640 x 480") << QSize(640, 480) << false << QRectF(3570, 1698.75, 3030, 2272.5);
        QTest::newRow("100 x 400") << QSize(100, 400) << false << QRectF(4623.75, 990, 922.5, 3690);
        // Icons are not enlarged: 32 pixels remain 480 twips and are only centred. They are
        // reduced when too big, as the next row shows with 3840 twips brought down to 3030.
        QTest::newRow("icon 32") << QSize(32, 32) << true << QRectF(4845, 2595, 480, 480);
        QTest::newRow("icon 256 brought inside") << QSize(256, 256) << true << QRectF(3570, 1320, 3030, 3030);
    }
    void ajustement()
    {
        QFETCH(QSize, pixels);
        QFETCH(bool, icone);
        // One pixel is taken as 15 twips, which is 1440 twips per inch at 96 pixels per inch. The
        // factor is fixed, so the expected places don't vary with the screen running the test.
        const QSizeF twips(pixels.width() * 15.0, pixels.height() * 15.0);
        QTEST(icone ? CadreApercu::icone(twips) : CadreApercu::image(twips), "place");
    }

    // The rows go through the drive types 0 to 5 as plain numbers, then the cases where something
    // else than the type decides. Unknown, removable and RAM drives have different words but share
    // code 2.
    void typesLecteur_data()
    {
        QTest::addColumn<QChar>("lettre");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("inscriptible");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("code");
        QTest::newRow("inconnu") << QChar('E') << 0 << false << "Lecteur"
                                 << "2";
        QTest::newRow("amovible") << QChar('E') << 1 << false << "Lecteur amovible"
                                  << "2";
        QTest::newRow("fixe") << QChar('c') << 2 << false << "Disque dur"
                              << "1";
        QTest::newRow("reseau") << QChar('G') << 3 << false << QString::fromUtf8("Réseau") << "5";
        QTest::newRow("optique") << QChar('F') << 4 << false << "Lecteur optique"
                                 << "3";
        // Being writable changes both word and code of an optical drive, 3 becoming 3e.
        QTest::newRow("inscriptible") << QChar('F') << 4 << true << "Optique inscriptible"
                                      << "3e";
        QTest::newRow("ram") << QChar('H') << 5 << false << "Disque RAM"
                             << "2";
        // The letters A and B win over the reported type, in either case: a fixed disk at a and an
        // optical drive at B are both named as floppy drives.
        QTest::newRow("a fixe") << QChar('a') << 2 << false << "Lecteur disquette"
                                << "4";
        QTest::newRow("b optique") << QChar('B') << 4 << false << "Lecteur disquette"
                                   << "4";
    }
    void typesLecteur()
    {
        QFETCH(QChar, lettre);
        QFETCH(int, type);
        QFETCH(bool, inscriptible);
        const TypeLecteur t = TypesLecteur::identifier(lettre, type, inscriptible);
        QTEST(t.mot, "mot");
        QTEST(t.code, "code");
        // The icon must follow from the code alone, so drives with the same code share it.
        // Comparing with the lookup isn't enough, since an unknown code gives an empty name on
        // both sides; the next check excludes that.
        QCOMPARE(t.icone, TypesLecteur::icone(t.code));
        QVERIFY(!t.icone.isEmpty());
    }

    // The letter is put in upper case and followed by a colon and two blanks. The volume name
    // comes next, or the type word when that name is empty or made only of blanks. Code 9 is not a
    // known one and yields an empty icon name.
    void libelles()
    {
        QCOMPARE(TypesLecteur::libelle(QChar('c'), QStringLiteral("Principal"), QStringLiteral("Disque dur")),
            QStringLiteral("C:  Principal"));
        QCOMPARE(TypesLecteur::libelle(QChar('D'), QString(), QStringLiteral("Disque dur")),
            QStringLiteral("D:  Disque dur"));
        QCOMPARE(TypesLecteur::libelle(QChar('E'), QStringLiteral("   "), QStringLiteral("Lecteur amovible")),
            QStringLiteral("E:  Lecteur amovible"));
        QCOMPARE(TypesLecteur::icone(QStringLiteral("9")), QString());
    }

    // Fills one line of the chooser from a drive description. The later drives are copies changed
    // in a few fields, so each keeps whatever the earlier steps set, including the free space of
    // 50001 bytes.
    void lignes()
    {
        Lecteur plein;
        plein.lettre = QChar('H');
        plein.type = Lecteur::Fixe;
        plein.racineLisible = true;
        plein.taille = 1000000;
        // 50000 of 1000000 bytes is the limit itself and already counts as nearly full: the free
        // size gets an exclamation mark and the warning colour.
        plein.libre = 50000; // exactly 5 %
        plein.systemeFichiers = QStringLiteral("ext4");
        LigneLecteur l = LigneLecteur::remplir(plein);
        QCOMPARE(l.libelle, QStringLiteral("H:  Disque dur"));
        QCOMPARE(l.total, QStringLiteral("1,00 Mo"));
        QCOMPARE(l.disponible, QStringLiteral("50,00 Ko !"));
        QCOMPARE(l.couleurDisponible, QColor(0xC0, 0x40, 0x00));
        QCOMPARE(l.couleurLibelle, QColor(0x34, 0x36, 0x47));
        QVERIFY(l.detailsVisibles && !l.grise);
        // One byte more lifts the warning although the text still reads 50,00 Ko, so the
        // comparison must use the bytes and not the rounded text.
        plein.libre = 50001;
        QCOMPARE(LigneLecteur::remplir(plein).disponible, QStringLiteral("50,00 Ko"));

        Lecteur illisible = plein;
        illisible.type = Lecteur::Optique;
        illisible.racineLisible = false;
        // The name is set on purpose: with an unreadable root the caption must ignore it and fall
        // back on the type word. The line is greyed and its details are hidden.
        illisible.nomVolume = QStringLiteral("DISQUE");
        l = LigneLecteur::remplir(illisible);
        QCOMPARE(l.libelle, QStringLiteral("H:  Lecteur optique"));
        QVERIFY(l.grise && !l.detailsVisibles);
        QCOMPARE(l.couleurLibelle, LigneLecteur::couleurGrise());

        Lecteur cd = plein;
        cd.type = Lecteur::Optique;
        // Free space means nothing on a read-only drive, so dashes replace the size even though
        // the copy still carries a value for it.
        cd.lectureSeule = true;
        l = LigneLecteur::remplir(cd);
        QCOMPARE(l.code, QStringLiteral("3"));
        QCOMPARE(l.disponible, QStringLiteral("---"));

        // Copied from the unreadable drive, so the only difference is the type. That alone keeps a
        // network drive from being greyed, while its details remain hidden.
        Lecteur reseau = illisible;
        reseau.type = Lecteur::Reseau;
        l = LigneLecteur::remplir(reseau);
        QVERIFY(!l.grise && !l.detailsVisibles); // still chosen, caption alone
        QVERIFY(l.serieItalique);
        QCOMPARE(l.couleurLibelle, QColor(0x34, 0x58, 0x9C));

        // Each line adds 495 from two lines to thirteen: 2415 + 11 x 495 = 7860. A fourteenth
        // would give 8355, but the height stops at 8250. Zero lines give that same limit rather
        // than the smallest window.
        QCOMPARE(LigneLecteur::hauteurFenetre(2), 2415);
        QCOMPARE(LigneLecteur::hauteurFenetre(3), 2910);
        QCOMPARE(LigneLecteur::hauteurFenetre(13), 7860);
        QCOMPARE(LigneLecteur::hauteurFenetre(14), 8250);
        QCOMPARE(LigneLecteur::hauteurFenetre(0), 8250);
    }

    // The last column is the action behind the second entry, the one whose meaning changes with
    // the folder: rename for an ordinary folder, erase the drive for the root of D, and nothing
    // for the root of C, whose menu has a single entry. The lower case c shows that the letter is
    // compared without regard to case.
    void menuDossier_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QStringList>("choix");
        QTest::addColumn<int>("deux");
        const QString creer = QString::fromUtf8("Créer un dossier");
        QTest::newRow("dossier") << "C:\\Images" << QStringList { creer, "Renommer ce dossier", "Effacer ce dossier" }
                                 << int(MenuDossier::Action::Renommer);
        QTest::newRow("racine D") << "D:\\" << QStringList { creer, "Effacer ce lecteur" }
                                  << int(MenuDossier::Action::EffacerLecteur);
        QTest::newRow("racine c") << "c:\\" << QStringList { creer } << int(MenuDossier::Action::Aucune);
    }
    void menuDossier()
    {
        QFETCH(QString, dossier);
        QTEST(MenuDossier::choix(dossier), "choix");
        QTEST(int(MenuDossier::action(dossier, 2)), "deux");
        // Positions count from 1 and creating a folder is first in each of the menus. Positions
        // outside the menu, 0 as well as 4, must give no action rather than the nearest entry.
        QCOMPARE(MenuDossier::action(dossier, 1), MenuDossier::Action::Creer);
        QCOMPARE(MenuDossier::action(dossier, 4), MenuDossier::Action::Aucune);
        QCOMPARE(MenuDossier::action(dossier, 0), MenuDossier::Action::Aucune);
    }

    // Typed names never lead elsewhere nor carry what Windows refuses.
    void nomsSaisis_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("valide");
        QTest::newRow("simple") << "Vacances 2024" << true;
        QTest::newRow("tiret accent") << QString::fromUtf8("Été-été") << true;
        QTest::newRow("points dedans") << "a.b.c" << true;
        // Separators are refused wherever they stand, which keeps a name from reaching another
        // folder. Dots inside a name are fine, but a name may neither begin nor end with one.
        QTest::newRow("remonte") << "..\\x" << false;
        QTest::newRow("barre") << "a/b" << false;
        QTest::newRow("antislash") << "a\\b" << false;
        QTest::newRow(".") << "." << false;
        QTest::newRow("..") << ".." << false;
        QTest::newRow("cache") << ".cache" << false;
        QTest::newRow("point final") << "nom." << false;
        // Windows drops a final blank or dot when it creates a file, so the name on disk would
        // differ from the one typed.
        QTest::newRow("blanc final") << "nom " << false;
        QTest::newRow("deux-points") << "C:x" << false;
        // The forbidden character is placed between two letters, so that it alone can cause the
        // refusal. It also serves as the row's name, which tells which one failed.
        for (const char *c : { "*", "?", "\"", "<", ">", "|" })
            QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c)) << false;
        QTest::newRow("controle") << QStringLiteral("a\tb") << false;
        // Cyrillic letters have no place in the Windows-1252 code page, whereas the accented
        // letters accepted above do.
        QTest::newRow("hors 1252") << QString::fromUtf8("смайл") << false;
        QTest::newRow("vide") << "" << false;
    }
    void nomsSaisis()
    {
        QFETCH(QString, nom);
        QTEST(NomSaisi::valide(nom), "valide");
    }

    // The split is made at the last dot, which goes with the extension, and case is kept. A dot at
    // the very start or end doesn't split, so the extension is then empty. In each row base
    // followed by extension gives back the whole name.
    void extensions_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plusieurs points") << "a.b.c.jpg"
                                          << "a.b.c"
                                          << ".jpg";
        QTest::newRow("majuscules") << "x.JPG"
                                    << "x"
                                    << ".JPG";
        QTest::newRow("point au debut") << ".bashrc"
                                        << ".bashrc"
                                        << "";
        QTest::newRow("point a la fin") << "nom."
                                        << "nom."
                                        << "";
        QTest::newRow("sans point") << "noext"
                                    << "noext"
                                    << "";
    }
    void extensions()
    {
        QFETCH(QString, nom);
        const NomSaisi::Parties p = NomSaisi::separer(nom);
        QTEST(p.base, "base");
        QTEST(p.extension, "extension");
    }

    void motsCles_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QStringList>("mots");
        // The result has five entries in every row, filled up with empty strings, and runs of
        // blanks produce no empty word. Level 0 keeps the words whole; level 1 cuts each to its
        // first three letters.
        QTest::newRow("blancs") << "  Photo   Album  " << 0 << QStringList { "Photo", "Album", "", "", "" };
        QTest::newRow("niveau 1") << "Photo Album" << 1 << QStringList { "Pho", "Alb", "", "", "" };
        QTest::newRow("niveau 2") << "Photo Album" << 2 << QStringList { "Pho", "Alb", "PA", "", "" };
        // At level 2 the third entry holds initials. With four words, P, A and R take the place of
        // the third word, which would have been Rap, and the fourth is still cut to Pro.
        QTest::newRow("niveau 2, quatre mots")
            << "Photo Album Rapide Pro" << 2 << QStringList { "Pho", "Alb", "PAR", "Pro", "" };
        // A single word gets no initials, even at level 2. In the next row the sixth word is
        // dropped because there are only five entries.
        QTest::newRow("un seul mot") << "Dessin" << 2 << QStringList { "Des", "", "", "", "" };
        QTest::newRow("six mots") << "a b c d e f" << 0 << QStringList { "a", "b", "c", "d", "e" };
    }
    void motsCles()
    {
        QFETCH(QString, texte);
        QFETCH(int, niveau);
        QTEST(MotsClesRecherche::depuisTexte(texte, MotsClesRecherche::Niveau(niveau)), "mots");
    }

    void correspondances()
    {
        const QStringList dessin
            = MotsClesRecherche::depuisTexte(QStringLiteral("DESSIN"), MotsClesRecherche::ParDefaut);
        // A word may match anywhere in the file name, whatever the case. The refusal of dessi.exe
        // also shows that the default level doesn't shorten: DES would have matched it.
        QVERIFY(MotsClesRecherche::correspond(dessin, QStringLiteral("mondessin.exe")));
        QVERIFY(!MotsClesRecherche::correspond(dessin, QStringLiteral("dessi.exe")));
        const QStringList exe = MotsClesRecherche::depuisTexte(QStringLiteral("exe"), MotsClesRecherche::ParDefaut);
        QVERIFY(MotsClesRecherche::correspond(exe, QStringLiteral("jeu.EXE")));
        // Five empty words must match nothing. Any string contains the empty one, so a plain
        // search that didn't skip them would accept every file.
        QVERIFY(!MotsClesRecherche::correspond(QStringList(5, QString()), QStringLiteral("jeu.exe")));
    }

    void reponsesDeRecherche_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("dossier");
        // The path is cut at the last backslash, which belongs to neither part, so a file in the
        // root gives C: without it.
        QTest::newRow("racine") << "C:\\prog.exe"
                                << "prog.exe"
                                << "C:";
        QTest::newRow("dossier") << "D:\\jeux\\x.exe"
                                 << "x.exe"
                                 << "D:\\jeux";
        QTest::newRow("vide") << ""
                              << ""
                              << "";
        // Without a backslash, or with one only at the start, there is no folder to name. Both
        // parts then come back empty, and the text is not taken as a file name.
        QTest::newRow("sans antislash") << "abc"
                                        << ""
                                        << "";
        QTest::newRow("antislash au debut") << "\\x"
                                            << ""
                                            << "";
    }
    void reponsesDeRecherche()
    {
        QFETCH(QString, chemin);
        const ResultatsRecherche::Reponse r = ResultatsRecherche::separer(chemin);
        QTEST(r.nom, "nom");
        QTEST(r.dossier, "dossier");
    }

    // The lines of the file information, each ended by a line feed.
    void informationFichier()
    {
        InformationFichier::Donnees d;
        d.image = true;
        d.dimensions = QSize(640, 480);
        d.taille = 84000;
        d.attributs = 32;
        d.modification = QDateTime(QDate(2026, 12, 14), QTime(23, 5, 9));
        // The size uses the preview's text, whose final blank explains the two blanks before the
        // bracket. Seconds are left out of the time: 23:05:09 reads 23:05.
        QCOMPARE(InformationFichier::texte(QStringLiteral("photo.jpg"), d),
            QString::fromUtf8("Fichier : photo.jpg\nDimensions : 640 x 480 pixels\nTaille de l'image : 84 Ko  "
                              "(compressé)\nAttribut du fichier : Archive\nDate de modification : 14/12/2026\n"
                              "Heure de modification : 23:05\n"));
        // 33 is 32 + 1. The line appears for a single attribute such as 32 and is dropped for this
        // combination. The gif name on the same data shows that the compression remark hangs on
        // the extension.
        d.attributs = 33; // read-only and archive: no attribute line
        QVERIFY(!InformationFichier::texte(QStringLiteral("photo.gif"), d).contains(QStringLiteral("Attribut")));
        QVERIFY(!InformationFichier::texte(QStringLiteral("photo.gif"), d).contains(QString::fromUtf8("compressé")));

        // Read from real files: a picture, and a text file without write right.
        QTemporaryDir dossier;
        const QString photo = dossier.filePath(QStringLiteral("vue.bmp"));
        // The picture is written with 24 bits per pixel: 64 x 3 x 48 = 9216 bytes plus 54 of
        // headers, 9270 in all, which the preview's text cuts to 9 Ko.
        QImage i(64, 48, QImage::Format_RGB32);
        i.fill(Qt::green);
        QVERIFY(i.save(photo, "BMP"));
        const QString notes = dossier.filePath(QStringLiteral("notes.txt"));
        QFile f(notes);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(1500000, 'x')) == 1500000);
        f.close();
        const QDateTime quand(QDate(2026, 12, 14), QTime(23, 5, 9));
        // The date is set in a second opening, once the content is written and closed, because
        // writing would move it again. It must also come before the write right is removed, or
        // this opening would fail.
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(quand, QFileDevice::FileModificationTime));
        f.close();
        QVERIFY(QFile::setPermissions(notes, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const QString texteNotes = InformationFichier::texte(
            QStringLiteral("notes.txt"), InformationFichier::lire(QStringLiteral("notes.txt"), notes));
        QCOMPARE(texteNotes,
            QStringLiteral("Fichier : notes.txt\nTaille du fichier : 1,50 Mo \nAttribut du fichier : Lecture seule\n"
                           "Date de modification : 14/12/2026\nHeure de modification : 23:05\n"));
        const QString textePhoto = InformationFichier::texte(
            QStringLiteral("vue.bmp"), InformationFichier::lire(QStringLiteral("vue.bmp"), photo));
        // Only the beginning is compared, since the picture's date is the moment it was saved. The
        // whole text is printed if the check fails.
        QVERIFY2(textePhoto.startsWith(
                     QStringLiteral("Fichier : vue.bmp\nDimensions : 64 x 48 pixels\nTaille de l'image : 9 Ko \n"
                                    "Attribut du fichier : Normal\n")),
            qPrintable(textePhoto));
    }

    void questionsEffacement()
    {
        // For a folder, only its last part is shown between the brackets and the drive is named by
        // its letter. A root is asked about as a drive instead, with the path shown as given,
        // lower case included.
        QCOMPARE(EffacementDossier::question(QStringLiteral("D:\\Photos\\Ete")),
            QString::fromUtf8("Etes-vous certain de vouloir effacer définitivement le répertoire suivant et tous ses "
                              "fichiers :\n\n[ Ete ]\n\nCe répertoire se situe dans le lecteur D."));
        QCOMPARE(EffacementDossier::question(QStringLiteral("e:\\")),
            QStringLiteral("Etes-vous certain de vouloir effacer le lecteur suivant :\n\n[ e:\\ ]"));
        QCOMPARE(EffacementDossier::texteInacheve(QStringLiteral("C:\\A")),
            QString::fromUtf8("La procédure a été interrompue car le répertoire [C:\\A] contient des fichiers ouverts "
                              "ou actifs qui ne peuvent être effacés."));
    }

    void appuiLong()
    {
        // The limit is strict: 500 is still a short press and 501 a long one. Duration alone
        // doesn't decide, as 900 without the second condition stays short.
        QVERIFY(!AppuiLong::releaseLongue(500, true));
        QVERIFY(AppuiLong::releaseLongue(501, true));
        QVERIFY(!AppuiLong::releaseLongue(900, false)); // no beep yet: a short click
    }
};

// Starts a QCoreApplication only, so the tests run without a display. QImage, QColor and the
// geometry types work that way; a QPixmap or a widget would not. The moc file is included after it
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestRegles)
#include "test_regles.moc"

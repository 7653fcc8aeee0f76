/*
 * Checks the Windows-style drive letters and paths laid over the mounts of a Linux machine, and
 * the way back from native paths. The fixture builds folders in a temporary directory and installs
 * them through Lecteurs as a made-up mount table, which is state shared by the whole process.
 * Slots run in the order they are declared and rely on that table, so a slot that installs another
 * one calls initTestCase again before the next starts. Path rules are checked as plain text first,
 * then the letters, then translation against real files, name look-ups that ignore letter case,
 * and the parsing of mountinfo. The last slot reads the real machine.
 */
#include "CheminWindows.h"
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "OperationsFichiers.h"
#include "RacineOuverte.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <sys/inotify.h>
#include <unistd.h>

// The temporary folder lasts as long as the test object, so files made by one slot or data row are
// still there for the next. Slots that need a known content delete their own subfolder first.
class TestChemins : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_racine;
    QString m_home, m_usb, m_cd, m_reseau, m_sousHome;

    // mkpath also succeeds on a folder that exists, which is what allows initTestCase to be run
    // again in the middle of the tests.
    QString dossier(const QString &nom)
    {
        const QString c = m_racine.filePath(nom);
        QDir().mkpath(c);
        return c;
    }

    // The figures 1000 and 400 are arbitrary and distinct, so that a swap of size and free space
    // would show in lettres(). The flags for removable, optical and read-only are left for the
    // caller to set.
    static Montage montage(const QString &racine, const QString &fs, const QString &dev = QString())
    {
        Montage m;
        m.racine = racine;
        m.systemeFichiers = fs;
        m.peripherique = dev;
        m.taille = 1000;
        m.libre = 400;
        return m;
    }
    // The flag is set by hand and not derived with Montage::estSysteme. Temporary folders usually
    // lie under /tmp, and by the rules checked in systeme() the whole made-up table would then
    // count as system mounts.
    static Montage systeme(const QString &racine, const QString &fs)
    {
        Montage m = montage(racine, fs);
        m.systeme = true;
        return m;
    }

private slots:
    // Also serves as the reset after a slot has installed its own table. Installing a table starts
    // the letters afresh, so the same mounts get the same letters again.
    void initTestCase()
    {
        m_home = dossier(QStringLiteral("home/eleve"));
        m_usb = dossier(QStringLiteral("media/CLE USB"));
        m_cd = dossier(QStringLiteral("media/cdrom"));
        m_reseau = dossier(QStringLiteral("mnt/partage"));
        m_sousHome = dossier(QStringLiteral("home/eleve/Carte"));
        QList<Montage> table;
        table << montage(QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        Montage usb = montage(m_usb, QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"));
        usb.amovible = true;
        usb.nomVolume = QStringLiteral("VACANCES");
        Montage cd = montage(m_cd, QStringLiteral("iso9660"), QStringLiteral("/dev/sr0"));
        cd.optique = true;
        cd.lectureSeule = true;
        // The order here is deliberately not the order of the letters, which lettres() expects by
        // mount point. The volume inside the home folder serves the longest-root check in
        // traduction().
        table << usb << cd << montage(m_reseau, QStringLiteral("cifs"), QStringLiteral("//serveur/partage"))
              << montage(m_sousHome, QStringLiteral("exfat"), QStringLiteral("/dev/mmcblk0p1"))
              << systeme(QStringLiteral("/proc"), QStringLiteral("proc"))
              << systeme(dossier(QStringLiteral("run/user/1000")), QStringLiteral("tmpfs"));
        // The first argument becomes C:, and the mount at "/" becomes D:. The other visible mounts
        // follow from E:.
        Lecteurs::remplacer(m_home, table);
    }

    // The table belongs to the process, not to this object, so it has to be given back explicitly.
    void cleanupTestCase() { Lecteurs::retablir(); }

    // estRacine, parent and dernierComposant work on the text as it stands, while normaliser alone
    // resolves dots, doubled separators and the case of the letter. The expected columns therefore
    // differ for the same input.
    void regles_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("racine");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("dernier");
        QTest::addColumn<QString>("normal");
        QTest::newRow("root") << "C:\\" << true << "C:\\"
                              << ""
                              << "C:\\";
        // A letter without a backslash already counts as a root. The parent gains the backslash
        // but keeps the small letter; normaliser gives the capital.
        QTest::newRow("bare drive") << "e:" << true << "e:\\"
                                    << ""
                                    << "E:\\";
        // The parent of a first-level name keeps its backslash, "C:\", whereas that of a deeper
        // one has none, "C:\Images". joindre has to cope with both forms.
        QTest::newRow("first level") << "C:\\Images" << false << "C:\\"
                                     << "Images"
                                     << "C:\\Images";
        QTest::newRow("deeper") << "C:\\Images\\Vacances" << false << "C:\\Images"
                                << "Vacances"
                                << "C:\\Images\\Vacances";
        // The parent is cut at the final backslash, which leaves an empty last part. normaliser
        // drops the dot, lets ".." cancel B, skips the empty part between the two backslashes and
        // turns the slash round, giving C:\A\C.
        QTest::newRow("dots and slashes") << "c:/A\\.\\B\\..\\\\C\\" << false << "c:/A\\.\\B\\..\\\\C"
                                          << ""
                                          << "C:\\A\\C";
        // A ".." at the root has nothing to cancel and is dropped, so a path cannot climb out of
        // its drive.
        QTest::newRow("above the root") << "D:\\..\\..\\etc" << false << "D:\\..\\.."
                                        << "etc"
                                        << "D:\\etc";
        // A path without a drive letter comes back whole from parent and dernierComposant, and
        // normaliser answers with an empty string. Code that walks up by parent() must not expect
        // to reach a root here.
        QTest::newRow("not windows") << "/etc/passwd" << false << "/etc/passwd"
                                     << "/etc/passwd"
                                     << "";
    }
    void regles()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, racine);
        QCOMPARE(CheminWindows::estRacine(chemin), racine);
        QTEST(CheminWindows::parent(chemin), "parent");
        QTEST(CheminWindows::dernierComposant(chemin), "dernier");
        QTEST(CheminWindows::normaliser(chemin), "normal");
    }

    void joindreEtNoms()
    {
        // The separator is added only where the folder does not end with one: a drive root already
        // does, C:\A does not.
        QCOMPARE(CheminWindows::joindre(QStringLiteral("E:\\"), QStringLiteral("Export base Zoubiko")),
            QStringLiteral("E:\\Export base Zoubiko"));
        QCOMPARE(
            CheminWindows::joindre(QStringLiteral("C:\\A"), QStringLiteral("b.bsg")), QStringLiteral("C:\\A\\b.bsg"));
        QCOMPARE(CheminWindows::lecteur(QStringLiteral("e:\\x")), QStringLiteral("E:"));
        QVERIFY(CheminWindows::nomRepresentable(QStringLiteral("Été à l'école.jpg")));
        // A backslash is an ordinary character in a Linux file name, but in a Windows path it
        // would split the name in two. Such a name is refused, as are a line break, characters
        // outside the supported set and an empty name.
        QVERIFY(!CheminWindows::nomRepresentable(QStringLiteral("a\\b")));
        QVERIFY(!CheminWindows::nomRepresentable(QStringLiteral("ligne\nsuivante")));
        QVERIFY(!CheminWindows::nomRepresentable(QString::fromUtf8("chat 猫")));
        QVERIFY(!CheminWindows::nomRepresentable(QString()));
    }

    void lettres()
    {
        const QList<Lecteur> l = Lecteurs::liste();
        QStringList vus;
        // One string per drive, letter=root/type, so a failure shows the whole difference. For D:
        // the root is itself a slash, hence "D:=//2". The type numbers are those of the rows in
        // types_data().
        for (const Lecteur &x : l)
            vus << x.nom() + QLatin1Char('=') + x.racine + QLatin1Char('/') + QString::number(x.type);
        // System mounts hidden; the others from E: by mount point.
        const QStringList attendu = {
            QStringLiteral("C:=") + m_home + QStringLiteral("/2"),
            QStringLiteral("D:=//2"),
            QStringLiteral("E:=") + m_sousHome + QStringLiteral("/2"),
            QStringLiteral("F:=") + m_cd + QStringLiteral("/4"),
            QStringLiteral("G:=") + m_usb + QStringLiteral("/1"),
            QStringLiteral("H:=") + m_reseau + QStringLiteral("/3"),
        };
        QCOMPARE(vus, attendu);
        const auto g = Lecteurs::lecteur(CheminWindows::lecteur(QStringLiteral("g:\\photos")));
        QVERIFY(g);
        QCOMPARE(g->nomVolume, QStringLiteral("VACANCES"));
        QCOMPARE(g->taille, 1000);
        QCOMPARE(g->libre, 400);
        QCOMPARE(g->systemeFichiers, QStringLiteral("vfat"));
        QVERIFY(g->racineLisible);
        // The letter is accepted with or without its colon. An unknown letter gives an empty
        // result that must be tested before use.
        QVERIFY(Lecteurs::lecteur(QStringLiteral("F"))->lectureSeule);
        QVERIFY(!Lecteurs::lecteur(QStringLiteral("Z:")));
        QVERIFY(!Lecteurs::lecteur(QStringLiteral("A:")));
    }

    // A volume keeps its letter for the whole run and gets it back when it
    // returns; a volume seen for the first time never takes the letter of
    // one that is away, until every letter has been held.
    void lettresStables()
    {
        // A failed QCOMPARE returns from the slot at once. The guard puts the standard table back
        // on that path too, otherwise the later slots would fail with it.
        const auto retour = qScopeGuard([this] { initTestCase(); });
        const auto cle = [this](const QString &nom, const QString &peripherique) {
            Montage m = montage(dossier(QStringLiteral("cles/") + nom), QStringLiteral("vfat"), peripherique);
            m.amovible = true;
            m.nomVolume = nom.toUpper();
            return m;
        };
        // Lists the letters after D: with the last folder of their root, as in "E:b F:d". C: and
        // D: are left out because they do not move.
        const auto vus = [] {
            QStringList l;
            for (const Lecteur &x : Lecteurs::liste())
                if (x.lettre > QLatin1Char('D'))
                    l << x.nom() + QFileInfo(x.racine).fileName();
            return l.join(QLatin1Char(' '));
        };
        const Montage racine = montage(QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        const Montage a = cle(QStringLiteral("a"), QStringLiteral("/dev/sdf1"));
        const Montage b = cle(QStringLiteral("b"), QStringLiteral("/dev/sdb1"));
        const Montage c = cle(QStringLiteral("c"), QStringLiteral("/dev/sdc1"));
        const Montage d = cle(QStringLiteral("d"), QStringLiteral("/dev/sdd1"));
        // Only the mount point differs from b; device and volume name are the same. The letter
        // must follow the volume, not the folder it is mounted on.
        Montage bAilleurs = b;
        bAilleurs.racine = dossier(QStringLiteral("cles/b2"));

        Lecteurs::remplacer(m_home, { racine, b, d });
        QCOMPARE(vus(), QStringLiteral("E:b F:d"));
        Lecteurs::brancher(c); // sorts before d, comes after it
        QCOMPARE(vus(), QStringLiteral("E:b F:d G:c"));
        Lecteurs::debrancher(b.racine);
        QCOMPARE(vus(), QStringLiteral("F:d G:c"));
        QVERIFY(!Lecteurs::lecteur(QStringLiteral("E:")));
        // While its volume is away the letter leads nowhere: translation gives an empty string and
        // does not fall back on another drive.
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("E:\\DCIM")), QString());
        Lecteurs::brancher(a); // first by mount point, yet never on the letter of b
        QCOMPARE(vus(), QStringLiteral("F:d G:c H:a"));
        Lecteurs::brancher(b);
        QCOMPARE(vus(), QStringLiteral("E:b F:d G:c H:a"));
        Lecteurs::debrancher(b.racine);
        Lecteurs::brancher(bAilleurs); // the same stick, mounted elsewhere
        QCOMPARE(vus(), QStringLiteral("E:b2 F:d G:c H:a"));

        // Every letter held once: a newcomer takes the lowest one free now.
        QList<Montage> plein { racine };
        // E: to Z: are 22 letters, so v00 gets E: and v21 gets Z:. With the root at index 0 of
        // plein, index 2 is F: and index 4 is H:.
        for (int i = 0; i < 22; ++i)
            plein << cle(QStringLiteral("v%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("/dev/sdv%1").arg(i));
        Lecteurs::remplacer(m_home, plein);
        QCOMPARE(Lecteurs::liste().last().nom(), QStringLiteral("Z:"));
        // H: is freed before F:, yet the first newcomer must get F:. This tells the lowest free
        // letter apart from the one freed first.
        Lecteurs::debrancher(plein.at(4).racine); // H:
        Lecteurs::debrancher(plein.at(2).racine); // F:
        Lecteurs::brancher(a);
        Lecteurs::brancher(b);
        QCOMPARE(Lecteurs::lecteur(QStringLiteral("F:"))->racine, a.racine);
        QCOMPARE(Lecteurs::lecteur(QStringLiteral("H:"))->racine, b.racine);
        Lecteurs::brancher(c); // no letter is free now: no drive
        const QList<Lecteur> tous = Lecteurs::liste();
        // C: to Z: make 24. A volume that finds no letter is left out of the list without
        // disturbing the others.
        QCOMPARE(tous.size(), 24);
        QVERIFY(std::none_of(tous.cbegin(), tous.cend(), [&](const Lecteur &l) { return l.racine == c.racine; }));
    }

    // A choice holds the mount behind its letter: pulled, or another folder
    // put at its mount point, it is no longer available; an open root stays
    // on the mount it was opened on.
    void lecteurChoisi()
    {
        const auto retour = qScopeGuard([this] { initTestCase(); });
        const Montage racine = montage(QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        Montage cle
            = montage(dossier(QStringLiteral("choix/cle")), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"));
        cle.amovible = true;
        Lecteurs::remplacer(m_home, { racine, cle });
        // A whole path may be given; its letter alone is used, in capitals.
        const LecteurChoisi e = LecteurChoisi::actuel(QStringLiteral("e:\\DCIM"));
        QVERIFY(e.valide());
        QCOMPARE(e.nom(), QStringLiteral("E:"));
        QVERIFY(!LecteurChoisi::actuel(QStringLiteral("F:")).valide());
        QCOMPARE(e.verifier(), 0);

        Lecteurs::debrancher(cle.racine);
        // The choice is not bound to the moment it was made: verifier asks again each time, fails
        // while the stick is out and succeeds once the same one is back.
        QCOMPARE(e.verifier(), int(ErreursSysteme::PeripheriqueNonDisponible));
        Lecteurs::brancher(cle); // the same stick back
        QCOMPARE(e.verifier(), 0);

        RacineOuverte ouverte;
        QCOMPARE(e.ouvrir(ouverte), 0);
        DossierOuvert dossier;
        // An open root answers for its own letter and refuses a path on another drive.
        QCOMPARE(ouverte.ouvrirDossier(QStringLiteral("F:\\x"), dossier), int(ErreursSysteme::CheminIntrouvable));
        // Another folder takes the mount point while the root is open: what
        // is written through the open root lands on the first one.
        const QString ailleurs = m_racine.filePath(QStringLiteral("choix/ancienne"));
        // Renaming moves the folder itself, and a handle held on it goes along, while mkpath puts
        // a different folder at the old path. Reaching the root by path again would therefore
        // write to the wrong place.
        QVERIFY(QDir().rename(cle.racine, ailleurs));
        QVERIFY(QDir().mkpath(cle.racine));
        QCOMPARE(ouverte.ouvrirDossier(QStringLiteral("e:\\"), dossier), 0);
        // This creates a folder, despite the extension in its name. Only the place where it
        // appears matters here.
        QCOMPARE(OperationsFichiers::creerDossier(dossier, QStringLiteral("note.txt")), 0);
        QVERIFY(QFileInfo::exists(ailleurs + QStringLiteral("/note.txt")));
        QVERIFY(!QFileInfo::exists(cle.racine + QStringLiteral("/note.txt")));
        // The mount table has not changed since the last check, so the comparison must look at
        // what really stands at the mount point, not just at the table.
        QCOMPARE(e.verifier(), int(ErreursSysteme::PeripheriqueNonDisponible));
        QVERIFY(LecteurChoisi::actuel(QStringLiteral("E:")).valide()); // the letter names the new folder
    }

    void types_data()
    {
        // The file system is weighed before the removable flag: the udf row is removable and still
        // gives 4. A kind that is not recognised gives 0 and is not taken for a disk.
        QTest::addColumn<QString>("fs");
        QTest::addColumn<QString>("dev");
        QTest::addColumn<bool>("amovible");
        QTest::addColumn<int>("type");
        QTest::newRow("disk") << "ext4"
                              << "/dev/nvme0n1p2" << false << 2;
        QTest::newRow("usb stick") << "vfat"
                                   << "/dev/sdc1" << true << 1;
        QTest::newRow("dvd by fs") << "udf"
                                   << "/dev/sdd" << true << 4;
        QTest::newRow("nfs") << "nfs4"
                             << "srv:/x" << false << 3;
        QTest::newRow("ram") << "tmpfs"
                             << "tmpfs" << false << 5;
        QTest::newRow("unknown") << "fuse.weird"
                                 << "weird" << false << 0;
    }
    void types()
    {
        QFETCH(QString, fs);
        QFETCH(QString, dev);
        QFETCH(bool, amovible);
        Montage m;
        m.racine = QStringLiteral("/media/x");
        m.systemeFichiers = fs;
        m.peripherique = dev;
        m.amovible = amovible;
        QTEST(Lecteurs::typeDe(m), "type");
    }

    void traduction()
    {
        // The names on disk have capitals where the request below has none and the reverse, with
        // an accented letter among them. ASCII-only folding would not find the file.
        QFile f(m_home + QStringLiteral("/Images/Été.JPG"));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Images")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Letter case differs: the existing entry is found, as on the original.
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("c:\\IMAGES\\été.jpg")), f.fileName());
        // A last name that does not exist yet is kept as given under the folder found, so the
        // result can serve to create a file. This differs from an unknown drive such as Q:, which
        // gives an empty string.
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("C:\\Images\\nouveau.bmp")),
            m_home + QStringLiteral("/Images/nouveau.bmp"));
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("D:\\etc\\hosts")), QStringLiteral("/etc/hosts"));
        // The root of C: is the home folder, and ".." stops there: it does not lead to the parent
        // on disk.
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("C:\\..\\..")), m_home);
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("G:\\")), m_usb);
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("Q:\\x")), QString());

        QCOMPARE(CheminWindows::depuisNatif(f.fileName()), QString::fromUtf8("C:\\Images\\Été.JPG"));
        QCOMPARE(CheminWindows::depuisNatif(m_home), QStringLiteral("C:\\"));
        // The longest root wins: a volume mounted inside the home folder.
        QCOMPARE(CheminWindows::depuisNatif(m_sousHome + QStringLiteral("/a")), QStringLiteral("E:\\a"));
        QCOMPARE(CheminWindows::depuisNatif(QStringLiteral("/usr/share")), QStringLiteral("D:\\usr\\share"));
        QCOMPARE(CheminWindows::depuisNatif(QStringLiteral("/")), QStringLiteral("D:\\"));
        // Some native paths have no Windows form, for a character in a name or for a name of 300
        // letters. They come back empty, so callers must handle a file that exists and yet cannot
        // be shown.
        QCOMPARE(CheminWindows::depuisNatif(m_home + QStringLiteral("/a\\b")), QString());
        QCOMPARE(CheminWindows::depuisNatif(m_home + QLatin1Char('/') + QString(300, QLatin1Char('x'))), QString());
    }

    // A name that comes as text (stored in a base, typed) is found as it
    // stands, else as the only name of its folder that differs from it in
    // letter case alone; two such names or none: the name as given, which
    // then leads nowhere. A path the browser shows (Exacts) is taken as it
    // stands. Each name is a folder holding a file of its own name.
    void nomsEnAutresLettres_data()
    {
        // disque lists the names present, donne the one asked for and trouve the answer. Where the
        // answer is undecided or missing, trouve repeats donne, which is then absent from disque.
        QTest::addColumn<QStringList>("disque");
        QTest::addColumn<QString>("donne");
        QTest::addColumn<QString>("trouve");
        QTest::newRow("exact parmi deux") << QStringList { "Chat", "chat" } << "chat"
                                          << "chat";
        QTest::newRow("seul en autres lettres") << QStringList { "Chat", "Chien" } << "CHAT"
                                                << "Chat";
        QTest::newRow("accent en autres lettres")
            << QStringList { QString::fromUtf8("Été") } << QString::fromUtf8("éTÉ") << QString::fromUtf8("Été");
        QTest::newRow("deux en autres lettres") << QStringList { "Chat", "chat" } << "CHAT"
                                                << "CHAT";
        QTest::newRow("aucun") << QStringList { "Chien" } << "chat"
                               << "chat";
    }
    void nomsEnAutresLettres()
    {
        QFETCH(QStringList, disque);
        QFETCH(QString, donne);
        QFETCH(QString, trouve);
        const QString natif = m_home + QStringLiteral("/Casse");
        // The slot runs once per row, and names left by the previous row would change how many
        // candidates match.
        QDir(natif).removeRecursively();
        for (const QString &n : disque) {
            QVERIFY(QDir().mkpath(natif + QLatin1Char('/') + n));
            QFile f(natif + QLatin1Char('/') + n + QLatin1Char('/') + n);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // True when the look-up ends on a name that is really there. With Chat and chat on disk,
        // CHAT is expected back as CHAT, which is not in the list, so nothing can be opened.
        const bool existe = disque.contains(trouve);
        DossierOuvert d;
        QCOMPARE(DossierOuvert::ouvrir(natif, d), 0);
        QCOMPARE(d.entree(donne), trouve);
        DossierOuvert::Index index(d);
        QCOMPARE(index.entree(donne), trouve);
        // Asked twice on purpose: the first call may have to read the folder, and the second must
        // give the same answer from memory.
        QCOMPARE(index.entree(donne), trouve); // from what it read

        const QString chemin = QStringLiteral("c:\\CASSE\\") + donne;
        // The rule applies at each level, CASSE included. With only Chat on disk, CHAT\CHAT
        // becomes Chat/Chat. If the folder is not settled, nothing below it can be searched, and
        // the last name stays as given.
        QCOMPARE(CheminWindows::versNatif(chemin + QLatin1Char('\\') + donne),
            natif + QLatin1Char('/') + trouve + QLatin1Char('/') + (existe ? trouve : donne));
        // Exacts skips the search, so the folder is spelled here as it is on disk. Use it for
        // names that came from a listing, where a file differing in case alone must not be
        // substituted.
        QCOMPARE(CheminWindows::versNatif(QStringLiteral("C:\\Casse\\") + donne, CheminWindows::Noms::Exacts),
            natif + QLatin1Char('/') + donne);
        QCOMPARE(CheminWindows::commeSurLeDisque(chemin), QStringLiteral("C:\\Casse\\") + trouve);

        RacineOuverte racine;
        QCOMPARE(LecteurChoisi::actuel(QStringLiteral("C:")).ouvrir(racine), 0);
        DossierOuvert sous;
        QCOMPARE(racine.ouvrirDossier(chemin, sous) == 0, existe);
        // The file inside bears the name of its folder, so finding it proves that the intended
        // folder was opened and not its twin.
        if (existe)
            QCOMPARE(sous.nature(trouve), DossierOuvert::Nature::Fichier);
        // With Exacts the opening depends on donne itself being on disk: CHAT fails beside a lone
        // Chat, although the same request succeeds just above without it.
        QCOMPARE(racine.ouvrirDossier(QStringLiteral("C:\\Casse\\") + donne, sous, CheminWindows::Noms::Exacts) == 0,
            disque.contains(donne));

        // The bare names of the program folder follow the same rule.
        const QString programme = DossierProgramme::chemin();
        // The program folder is a setting of the whole process. The old path is captured by value
        // and put back even if the comparison fails.
        const auto retour = qScopeGuard([programme] { DossierProgramme::definir(programme); });
        DossierProgramme::definir(natif);
        QCOMPARE(DossierProgramme::fichier(donne), natif + QLatin1Char('/') + trouve);
    }

    // The look-ups of one operation read the folder once, whatever the
    // number of names missing as they stand; the names it adds count.
    void indexLuUneFois()
    {
        const QString natif = m_home + QStringLiteral("/Index");
        QDir(natif).removeRecursively();
        QVERIFY(QDir().mkpath(natif));
        for (int i = 0; i < 50; ++i) {
            QFile f(natif + QStringLiteral("/Photo%1.img").arg(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The folder is opened before the watch is set, so this opening is not counted among the
        // reads below.
        DossierOuvert d;
        QCOMPARE(DossierOuvert::ouvrir(natif, d), 0);
        // Non-blocking, because the loop below reads until nothing is left; otherwise its last
        // read would wait forever.
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto fermer = qScopeGuard([fd] { ::close(fd); });
        QVERIFY(::inotify_add_watch(fd, QFile::encodeName(natif).constData(), IN_OPEN) >= 0);
        DossierOuvert::Index index(d);
        // None of the 100 names exists as written. The first 50 are found in other letters, the
        // other 50 not at all, so a version that read the folder again for each miss would show up
        // in the count.
        for (int i = 0; i < 100; ++i)
            QCOMPARE(index.entree(QStringLiteral("PHOTO%1.IMG").arg(i)),
                i < 50 ? QStringLiteral("Photo%1.img").arg(i) : QStringLiteral("PHOTO%1.IMG").arg(i));
        // The buffer is read through inotify_event pointers and must have their alignment. One
        // read can return several events.
        alignas(inotify_event) char tampon[4096];
        int lectures = 0;
        for (ssize_t n = ::read(fd, tampon, sizeof tampon); n > 0; n = ::read(fd, tampon, sizeof tampon))
            for (char *p = tampon; p < tampon + n;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(p)->len)
                lectures += reinterpret_cast<inotify_event *>(p)->len == 0 ? 1 : 0;
        QCOMPARE(lectures, 1);

        // A twin this operation made: the name in other letters is no longer one.
        QFile twin(natif + QStringLiteral("/photo1.img"));
        QVERIFY(twin.open(QIODevice::WriteOnly));
        // The index does not look at the disk again, so whoever creates a file must tell it. Two
        // names now match PHOTO1.IMG when case is ignored, and the request comes back as given.
        index.ajouter(QStringLiteral("photo1.img"));
        QCOMPARE(index.entree(QStringLiteral("PHOTO1.IMG")), QStringLiteral("PHOTO1.IMG"));
    }

    void mountinfo()
    {
        const QByteArray texte
            = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
              "30 22 0:5 / /proc rw,nosuid - proc proc rw\n"
              "40 22 8:17 / /media/eleve/MA\\040CLE ro,nosuid shared:5 master:2 - vfat /dev/sdb1 ro\n"
              "41 22 8:18 / /mnt/x rw - ext4 /dev/sdb2 rw\n"
              "42 22 8:19 / /mnt/x rw - xfs /dev/sdb3 rw\n"
              "43 22 8:20 / /mnt/y rw,relatime - ext4 /dev/sdb4 ro,errors=remount-ro\n"
              "garbage line\n";
        const QList<Montage> m = Montage::lireMountinfo(texte);
        QCOMPARE(m.size(), 5);
        QCOMPARE(m.at(2).racine, QStringLiteral("/media/eleve/MA CLE"));
        QCOMPARE(m.at(2).identifiant, 40);
        QVERIFY(m.at(2).lectureSeule);
        QVERIFY(!m.at(3).lectureSeule);
        // Read-only can come from either side of the dash. Here the mount options say rw and those
        // of the file system say ro, so both have to be looked at.
        QVERIFY(m.at(4).lectureSeule); // the file system itself went read-only
        QCOMPARE(m.at(2).peripherique, QStringLiteral("/dev/sdb1"));
        QCOMPARE(m.at(3).systemeFichiers, QStringLiteral("xfs")); // the later mount hides the earlier
        QVERIFY(Montage::estSysteme(m.at(1)));
        QVERIFY(!Montage::estSysteme(m.at(2)));
    }

    void systeme_data()
    {
        // Neither path nor file system decides alone. vfat is hidden under /boot/efi but shown
        // under /run/media; tmpfs is shown in /media but hidden in /srv; ext4 is hidden under /tmp
        // but shown in /srv. A change to one rule should be checked against these pairs.
        QTest::addColumn<QString>("racine");
        QTest::addColumn<QString>("fs");
        QTest::addColumn<bool>("systeme");
        QTest::newRow("root") << "/"
                              << "ext4" << false;
        QTest::newRow("proc") << "/proc"
                              << "proc" << true;
        QTest::newRow("user runtime") << "/run/user/1000"
                                      << "tmpfs" << true;
        QTest::newRow("snap") << "/snap/core/1"
                              << "squashfs" << true;
        QTest::newRow("efi") << "/boot/efi"
                             << "vfat" << true;
        QTest::newRow("under /tmp") << "/tmp/x"
                                    << "ext4" << true;
        QTest::newRow("container") << "/var/lib/docker/overlay2/x"
                                   << "overlay" << true;
        // A folder beginning with a dot anywhere in the path is enough to hide the mount, here
        // .cache, although it lies in a user's home.
        QTest::newRow("hidden folder") << "/home/eleve/.cache/doc"
                                       << "fuse.portail" << true;
        QTest::newRow("desktop removable") << "/run/media/eleve/CLE"
                                           << "vfat" << false;
        QTest::newRow("ram disk in /media") << "/media/ram"
                                            << "tmpfs" << false;
        QTest::newRow("tmpfs elsewhere") << "/srv/cache"
                                         << "tmpfs" << true;
        QTest::newRow("data disk") << "/srv/donnees"
                                   << "ext4" << false;
    }
    void systeme()
    {
        QFETCH(QString, racine);
        QFETCH(QString, fs);
        Montage m;
        m.racine = racine;
        m.systemeFichiers = fs;
        QTEST(Montage::estSysteme(m), "systeme");
    }

    void machineReelle()
    {
        // From here to the next initTestCase the drives are the real ones of the machine running
        // the test, so the checks below bear on general properties and not on fixed letters or
        // sizes.
        Lecteurs::retablir();
        const auto c = Lecteurs::lecteur(QStringLiteral("C:"));
        const auto d = Lecteurs::lecteur(QStringLiteral("D:"));
        const QList<Lecteur> tous = Lecteurs::liste();
        for (const Lecteur &l : tous)
            qInfo() << l.nom() << l.racine << l.type << l.systemeFichiers << l.nomVolume << l.taille << l.libre;
        // The made-up table is put back before the first check, since a failing one would leave
        // the slot early. The real values have been taken into c, d and tous by then.
        initTestCase();
        QVERIFY(c && d);
        QCOMPARE(c->racine, QDir::homePath());
        QCOMPARE(d->racine, QStringLiteral("/"));
        QVERIFY(c->taille > 0);
        QVERIFY(c->libre >= 0 && c->libre <= c->taille);
        QVERIFY(c->racineLisible);
        QVERIFY(!c->systemeFichiers.isEmpty());
        for (const Lecteur &l : tous) {
            QVERIFY(!l.racine.startsWith(QLatin1String("/proc")));
            QVERIFY(!l.racine.startsWith(QLatin1String("/sys")));
            // A: and B: are not given out, whatever is plugged in; C: is the home folder and D:
            // the root of the machine.
            QVERIFY(l.lettre != QLatin1Char('A') && l.lettre != QLatin1Char('B'));
        }
    }
};

// Runs on a QCoreApplication, so no display is needed: nothing tested here draws.
QTEST_GUILESS_MAIN(TestChemins)
#include "test_chemins.moc"

/*
 * Runs copy, rename, delete, folder and listing operations on real files and checks both the
 * number returned and what is left on disk. A test names its files by C: paths; place() resolves
 * such a path and opens the folder that holds the file, and the operation then works on a bare
 * name in that folder. Results are read back through native paths, which do not pass through the
 * resolution being tested. The drive table, the replaced write function and the openat2 switch
 * outlive a single test, so whoever changes one has to put it back. Tests that need a mount or a
 * special file go to the skip macro when the system refuses it.
 */
#include "CheminWindows.h"
#include "DossierAilleurs.h"
#include "DossierOuvert.h"
#include "ErreursSysteme.h"
#include "FichierSpecial.h"
#include "GardeTubes.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "MontageTmpfs.h"
#include "OperationsFichiers.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <sys/mount.h>
#include <unistd.h>

// Windows-form paths on C:, which the fake table puts in a temporary folder.
class TestFichiers : public QObject
{
    Q_OBJECT

private:
    // The folder is created under the current directory, with the X's replaced by a unique suffix.
    // Its path stays the same for the whole run: init() deletes and recreates the folder at that
    // path, so the drive table set in initTestCase() stays valid.
    QTemporaryDir m_home { QDir::currentPath() + QStringLiteral("/fichiers-XXXXXX") };

    QString natif(const QString &relatif) const { return m_home.filePath(relatif); }
    // Only the drive is added, so the relative part must already use backslashes: src\a.bsg
    // becomes C:\src\a.bsg.
    static QString c(const QString &relatif) { return QStringLiteral("C:\\") + relatif; }
    // Creates missing parent folders and truncates a file that already exists. False means the
    // open failed or fewer bytes were accepted than given, so callers wrap it in QVERIFY.
    bool ecrire(const QString &relatif, const QByteArray &octets) const
    {
        QDir().mkpath(QFileInfo(natif(relatif)).absolutePath());
        QFile f(natif(relatif));
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    }
    // An unreadable or missing file gives the marker text rather than an empty array, so a lost
    // file cannot be mistaken for an empty one.
    QByteArray lire(const QString &relatif) const
    {
        QFile f(natif(relatif));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    // Hidden files are included, so a leftover whose name starts with a dot shows up too.
    // Subfolders are left out, which is why dst/plein never appears in the expected lists.
    QStringList restes(const QString &relatif) const
    {
        return QDir(natif(relatif)).entryList(QDir::Files | QDir::Hidden);
    }

    // A Windows-form path as the folder that holds it, open (closed when it
    // cannot be opened), and its last name there: the acts below work by name
    // in an open folder.
    struct Place {
        DossierOuvert dossier;
        QString nom;
    };
    // For C:\src\a.bsg, nom is a.bsg and dossier is the src folder under m_home. The name comes
    // from the resolved path, not from the text given, so it carries the spelling that resolution
    // produced.
    static Place place(const QString &windows)
    {
        Place p;
        const QString chemin = CheminWindows::resoudre(windows);
        if (!chemin.isEmpty()) {
            p.nom = QFileInfo(chemin).fileName();
            // The number returned here is dropped on purpose of the rows with a missing folder:
            // dossier stays closed, and the operation that receives it must itself answer 76.
            DossierOuvert::ouvrir(QFileInfo(chemin).absolutePath(), p.dossier);
        }
        return p;
    }
    // The default options allow an existing target to be replaced; copieFidele relies on that.
    // Both folders are locals, so they stay open until the copy has returned.
    static int copier(const QString &source, const QString &cible, const OperationsFichiers::OptionsCopie &o = {})
    {
        const Place depuis = place(source);
        const Place vers = place(cible);
        return OperationsFichiers::copier(depuis.dossier, depuis.nom, vers.dossier, vers.nom, o);
    }
    static int supprimer(const QString &fichier)
    {
        const Place f = place(fichier);
        return OperationsFichiers::supprimer(f.dossier, f.nom);
    }

private slots:
    // QtTest runs this once, before the first init(). From here until cleanupTestCase(), drives
    // come from the table given here and not from the machine's own mounts.
    void initTestCase()
    {
        Montage racine;
        racine.racine = QStringLiteral("/");
        racine.systemeFichiers = QStringLiteral("ext4");
        Lecteurs::remplacer(m_home.path(), { racine });
    }
    void cleanupTestCase() { Lecteurs::retablir(); }

    // QtTest calls this before every data row as well as before every plain test, so a row that
    // renames or deletes src/a.bsg does not affect the next one.
    void init()
    {
        // removeRecursively deletes the folder itself along with its contents, so it has to be
        // made again before anything is written.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        QVERIFY(ecrire(QStringLiteral("src/a.bsg"), "contenu de la base"));
        QVERIFY(ecrire(QStringLiteral("dst/existant.bsg"), "ancien"));
        // plein holds sous, which makes plein a folder that cannot be removed and sous an empty
        // one that can.
        QDir().mkpath(natif(QStringLiteral("dst/plein/sous")));
    }

    // Columns a and b are relative to C:, except that b may be a full path or empty when the
    // operation takes one name. A numero of 0 is success. The copy rows separate a missing file in
    // an existing folder (src\rien.bsg, 53) from a missing folder (nulle\part.bsg, 76).
    void erreurs_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("numero");
        QTest::newRow("copy ok") << "copier"
                                 << "src\\a.bsg"
                                 << "dst\\a.bsg" << 0;
        QTest::newRow("copy missing source") << "copier"
                                             << "src\\rien.bsg"
                                             << "dst\\x" << 53;
        QTest::newRow("copy source folder missing") << "copier"
                                                    << "nulle\\part.bsg"
                                                    << "dst\\x" << 76;
        QTest::newRow("copy target folder missing") << "copier"
                                                    << "src\\a.bsg"
                                                    << "nulle\\x.bsg" << 76;
        QTest::newRow("copy no-replace") << "copierSansRemplacer"
                                         << "src\\a.bsg"
                                         << "dst\\existant.bsg" << 58;
        QTest::newRow("copy a folder") << "copier"
                                       << "src"
                                       << "dst\\x" << 75;
        QTest::newRow("rename ok") << "renommer"
                                   << "src\\a.bsg"
                                   << "dst\\b.bsg" << 0;
        // A plain POSIX rename would silently replace the target. Here the existing file must win,
        // with the same 58 as a copy that may not replace.
        QTest::newRow("rename onto existing") << "renommer"
                                              << "src\\a.bsg"
                                              << "dst\\existant.bsg" << 58;
        QTest::newRow("rename missing") << "renommer"
                                        << "src\\rien"
                                        << "dst\\b" << 53;
        QTest::newRow("rename into missing folder") << "renommer"
                                                    << "src\\a.bsg"
                                                    << "nulle\\b" << 76;
        QTest::newRow("delete missing") << "supprimer"
                                        << "src\\rien"
                                        << "" << 53;
        QTest::newRow("delete a folder") << "supprimer"
                                         << "src"
                                         << "" << 75;
        QTest::newRow("mkdir existing") << "creerDossier"
                                        << "src"
                                        << "" << 75;
        QTest::newRow("mkdir under missing") << "creerDossier"
                                             << "nulle\\part"
                                             << "" << 76;
        QTest::newRow("rmdir not empty") << "supprimerDossier"
                                         << "dst\\plein"
                                         << "" << 75;
        // A missing folder gives 76 here, whereas deleting a missing file gives 53.
        QTest::newRow("rmdir missing") << "supprimerDossier"
                                       << "nulle"
                                       << "" << 76;
        QTest::newRow("rmdir ok") << "supprimerDossier"
                                  << "dst\\plein\\sous"
                                  << "" << 0;
        QTest::newRow("unknown drive") << "copier"
                                       << "src\\a.bsg"
                                       << "Q:\\x" << 76;
    }
    void erreurs()
    {
        QFETCH(QString, operation);
        QFETCH(QString, a);
        QFETCH(QString, b);
        const Place pa = place(c(a));
        // dst\x has no drive and becomes C:\dst\x, while Q:\x is kept. An empty b gives a closed
        // folder and an empty name, which the one-name operations do not use.
        const Place pb = b.isEmpty() ? Place() : place(CheminWindows::estCheminWindows(b) ? b : c(b));
        OperationsFichiers::OptionsCopie options;
        options.remplacer = operation != QLatin1String("copierSansRemplacer");
        // No row expects -1, so an operation name that matches no branch below fails the test
        // instead of passing unnoticed.
        int n = -1;
        // The prefix catches both copier and copierSansRemplacer; the two differ only in
        // options.remplacer, set above.
        if (operation.startsWith(QLatin1String("copier")))
            n = OperationsFichiers::copier(pa.dossier, pa.nom, pb.dossier, pb.nom, options);
        else if (operation == QLatin1String("renommer"))
            n = OperationsFichiers::renommer(pa.dossier, pa.nom, pb.dossier, pb.nom);
        else if (operation == QLatin1String("supprimer"))
            n = OperationsFichiers::supprimer(pa.dossier, pa.nom);
        else if (operation == QLatin1String("creerDossier"))
            n = OperationsFichiers::creerDossier(pa.dossier, pa.nom);
        else if (operation == QLatin1String("supprimerDossier"))
            n = OperationsFichiers::supprimerDossier(pa.dossier, pa.nom);
        QTEST(n, "numero");
        // Nothing half-done: the target that existed keeps its bytes.
        QCOMPARE(lire(QStringLiteral("dst/existant.bsg")), QByteArray("ancien"));
        // Whether the operation succeeded or failed, no file with .copie in its name may remain in
        // dst.
        QCOMPARE(restes(QStringLiteral("dst")).filter(QStringLiteral(".copie")), QStringList());
    }

    void copieFidele()
    {
        QVERIFY(QFile::setPermissions(natif(QStringLiteral("src/a.bsg")), QFile::ReadOwner));
        // Three days back, so a copy stamped with the time of copying cannot match by chance.
        const QDateTime avant = QDateTime::currentDateTime().addDays(-3);
        QFile src(natif(QStringLiteral("src/a.bsg")));
        // setFileTime needs an open file. Read-only is enough, since the owner may set the times,
        // and the permissions set above would refuse a write to an ordinary user.
        QVERIFY(src.open(QIODevice::ReadOnly));
        QVERIFY(src.setFileTime(avant, QFileDevice::FileModificationTime));
        src.close();
        // The upper-case spelling must find src/a.bsg, so this also checks that names are matched
        // without regard to case on a file system that does distinguish it.
        QCOMPARE(copier(c(QStringLiteral("SRC\\A.BSG")), c(QStringLiteral("dst\\existant.bsg"))), 0);
        QCOMPARE(lire(QStringLiteral("dst/existant.bsg")), QByteArray("contenu de la base"));
        // Compared in whole seconds, so a fraction lost on the way does not count as a difference.
        QCOMPARE(OperationsFichiers::dateModification(c(QStringLiteral("dst\\existant.bsg"))).toSecsSinceEpoch(),
            avant.toSecsSinceEpoch());
        // The 18 is the byte length of the text init() writes to src/a.bsg. A missing file gives
        // -1, which keeps it apart from an empty file of length 0.
        QCOMPARE(OperationsFichiers::longueur(c(QStringLiteral("dst\\existant.bsg"))), 18);
        QCOMPARE(OperationsFichiers::longueur(c(QStringLiteral("dst\\rien"))), -1);
        // Onto itself: nothing happens, nothing is lost.
        QCOMPARE(copier(c(QStringLiteral("src\\a.bsg")), c(QStringLiteral("src\\A.bsg"))), 0);
        QCOMPARE(lire(QStringLiteral("src/a.bsg")), QByteArray("contenu de la base"));
    }

    // A pipe, a device or a socket is never opened, read or copied: refused
    // as a missing file, whatever asks for it.
    void fichiersSpeciaux_data()
    {
        QTest::addColumn<int>("genre");
        // The kind travels as an int in the column and is cast back to the enum in the test.
        for (const FichierSpecial::Genre g : FichierSpecial::Genres)
            QTest::newRow(qPrintable(FichierSpecial::nom(g))) << int(g);
    }
    void fichiersSpeciaux()
    {
        QFETCH(int, genre);
        // An empty string means the special file was created; otherwise the text is the reason
        // handed to the skip macro.
        const QString creation
            = FichierSpecial::creer(natif(QStringLiteral("src/special.bsg")), FichierSpecial::Genre(genre));
        if (!creation.isEmpty())
            ZK_SKIP_UNLESS_POSSIBLE(creation);
        // Opening a pipe for reading blocks while nobody writes to it. The guard is therefore in
        // place before the first copy and is questioned after the last open.
        const GardeTubes garde({ m_home.path() });
        OperationsFichiers::OptionsCopie ordinaires;
        ordinaires.fichierOrdinaireSeulement = true;
        // The refusal must be the same with default options and with fichierOrdinaireSeulement, so
        // it cannot depend on the caller asking for it.
        for (const OperationsFichiers::OptionsCopie &o : { OperationsFichiers::OptionsCopie(), ordinaires })
            QCOMPARE(copier(c(QStringLiteral("src\\special.bsg")), c(QStringLiteral("dst\\existant.bsg")), o), 53);
        QCOMPARE(lire(QStringLiteral("dst/existant.bsg")), QByteArray("ancien"));
        DossierOuvert src;
        QCOMPARE(DossierOuvert::ouvrir(natif(QStringLiteral("src")), src), 0);
        int fd = -1;
        QCOMPARE(OperationsFichiers::ouvrirLecture(src, QStringLiteral("special.bsg"), &fd), 53);
        // A refused open must leave fd untouched; a descriptor handed out here would have no one
        // to close it.
        QCOMPARE(fd, -1);
        QVERIFY(!garde.expiree());
        QCOMPARE(restes(QStringLiteral("dst")), QStringList { QStringLiteral("existant.bsg") });
    }

    // Each row pairs the errno a failing write sets with the number the copy must return. A full
    // disk and an exhausted quota both give 61.
    void disqueEnPanne_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("numero");
        QTest::newRow("full") << int(ENOSPC) << 61;
        QTest::newRow("quota") << int(EDQUOT) << 61;
        QTest::newRow("removed") << int(ENODEV) << 68;
        QTest::newRow("i/o") << int(EIO) << 57;
    }
    void disqueEnPanne()
    {
        QFETCH(int, err);
        QVERIFY(ecrire(QStringLiteral("src/gros.bsg"), QByteArray(300000, 'x')));
        qint64 ecrit = 0;
        // Stands in for write(2) and keeps its contract: errno is set before -1 is returned. A
        // chunk that would take the total past 100000 bytes is refused whole. With chunks of 65536
        // bytes, the first would pass and the second, reaching 131072, would fail.
        OperationsFichiers::remplacerEcriture([&](int fd, const char *d, unsigned long n) -> long {
            if (ecrit + qint64(n) > 100000) {
                errno = err;
                return -1;
            }
            ecrit += qint64(n);
            return long(::write(fd, d, n));
        });
        const int n = copier(c(QStringLiteral("src\\gros.bsg")), c(QStringLiteral("dst\\existant.bsg")));
        // Removed before any check, because a failing QTEST or QCOMPARE returns at once and would
        // leave installed a function that refers to the local variables err and ecrit.
        OperationsFichiers::remplacerEcriture(nullptr);
        QTEST(n, "numero");
        // Proves that some bytes had been written before the failure, so the checks below concern
        // a copy interrupted midway.
        QVERIFY(ecrit > 0);
        QCOMPARE(lire(QStringLiteral("dst/existant.bsg")), QByteArray("ancien"));
        QCOMPARE(restes(QStringLiteral("dst")), QStringList { QStringLiteral("existant.bsg") });
    }

    // The kernel itself reports the full disk here: 256 KiB cannot fit in a 64 KiB volume. The
    // partial file must be gone afterwards.
    void tmpfsPlein()
    {
        const MontageTmpfs petit(natif(QStringLiteral("petit")), "64k");
        if (!petit.monte())
            ZK_SKIP_UNLESS_POSSIBLE(petit.erreur() + QStringLiteral("; the fault-injecting copier covers it"));
        QVERIFY(ecrire(QStringLiteral("src/gros.bsg"), QByteArray(256 * 1024, 'x')));
        const int n = copier(c(QStringLiteral("src\\gros.bsg")), c(QStringLiteral("petit\\gros.bsg")));
        QCOMPARE(n, 61);
        QCOMPARE(ErreursSysteme::texte(n), QStringLiteral("Disque plein"));
        QCOMPARE(restes(QStringLiteral("petit")), QStringList());
    }

    void attributs()
    {
        QVERIFY(ecrire(QStringLiteral("src/.cache"), "x"));
        QVERIFY(ecrire(QStringLiteral("src/lecture.txt"), "x"));
        QVERIFY(QFile::setPermissions(natif(QStringLiteral("src/lecture.txt")), QFile::ReadOwner | QFile::ReadGroup));
        QCOMPARE(OperationsFichiers::attributs(c(QStringLiteral("src\\a.bsg"))), 0);
        QCOMPARE(OperationsFichiers::attributs(c(QStringLiteral("src\\.cache"))), int(OperationsFichiers::Cache));
        QCOMPARE(OperationsFichiers::attributs(c(QStringLiteral("src"))), int(OperationsFichiers::Dossier));
        QCOMPARE(OperationsFichiers::attributs(c(QStringLiteral("src\\rien"))), -1);
        // Only the read-only bit is compared, so other bits may be set; the checks above require
        // the exact value.
        QCOMPARE(
            OperationsFichiers::attributs(c(QStringLiteral("src\\lecture.txt"))) & OperationsFichiers::LectureSeule,
            int(OperationsFichiers::LectureSeule));
        // Read-only, it is deleted all the same.
        QCOMPARE(supprimer(c(QStringLiteral("src\\lecture.txt"))), 0);
        QCOMPARE(OperationsFichiers::attributs(c(QStringLiteral("src\\lecture.txt"))), -1);
    }

    // Path resolution must keep the link's own name. If it followed the link, the delete would hit
    // src/a.bsg and the last check would read the absent marker.
    void suppressionDuLienSeul()
    {
        QVERIFY(QFile::link(natif(QStringLiteral("src/a.bsg")), natif(QStringLiteral("dst/lien"))));
        QCOMPARE(supprimer(c(QStringLiteral("dst\\lien"))), 0);
        QCOMPARE(lire(QStringLiteral("src/a.bsg")), QByteArray("contenu de la base"));
    }

    // A folder to act in is reached from the drive's root one name at a
    // time: a symbolic link on the way (the folder itself, a folder above
    // it, a child of the root), to a folder on another mount or on the same
    // one, is refused, with openat2 and with the walk that stands in for it.
    // What is only shown still follows the link. The folder above the link
    // is reached, and there an act on the link's name never reaches the
    // target, which stays byte for byte.
    void dossierAtteintParUnLien_data()
    {
        QTest::addColumn<bool>("openat2");
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<bool>("ailleurs");
        // The first path is where the link is created, relative to m_home; the second is the
        // folder asked for. The second row asks for sub, which does exist in the target, so its
        // refusal comes from the link and not from a missing folder. The third also differs in
        // case.
        const QList<std::pair<const char *, std::pair<QString, QString>>> positions {
            { "le dossier lui-meme", { QStringLiteral("Photos/Lien"), QStringLiteral("C:\\Photos\\Lien") } },
            { "un parent", { QStringLiteral("Photos/Lien"), QStringLiteral("C:\\Photos\\Lien\\sub") } },
            { "enfant de la racine", { QStringLiteral("Lien"), QStringLiteral("c:\\LIEN") } },
        };
        // Two ways of walking, three positions and two kinds of target make twelve rows.
        for (const bool openat2 : { true, false })
            for (const auto &[position, chemins] : positions)
                for (const bool ailleurs : { true, false })
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1, %2, %3")
                                       .arg(QLatin1String(openat2 ? "openat2" : "parcours"), QLatin1String(position),
                                           QLatin1String(ailleurs ? "autre montage" : "meme systeme"))))
                        << openat2 << chemins.first << chemins.second << ailleurs;
    }
    void dossierAtteintParUnLien()
    {
        QFETCH(bool, openat2);
        QFETCH(QString, lien);
        QFETCH(QString, dossier);
        QFETCH(bool, ailleurs);
        const DossierAilleurs autre(m_home.path());
        if (ailleurs && !autre.pret())
            ZK_SKIP_UNLESS_POSSIBLE(autre.erreur());
        // Without another mount, the target is a sibling folder inside m_home, hence on the same
        // file system as the link.
        const QString cible = ailleurs ? autre.chemin() + QStringLiteral("/cible") : natif(QStringLiteral("dehors"));
        QVERIFY(ecrireFichier(cible + QStringLiteral("/sub/a.txt"), "a"));
        QVERIFY(ecrireFichier(cible + QStringLiteral("/b.txt"), "b"));
        QVERIFY(QDir().mkpath(natif(QStringLiteral("Photos"))));
        QVERIFY(QFile::link(cible, natif(lien)));
        const QMap<QString, QByteArray> avant = arborescence(cible);
        DossierOuvert::utiliserOpenat2(openat2);
        // The switch is static, so it is restored by a guard: a failing check returns early and
        // would otherwise leave later tests on the fallback walk.
        const auto retour = qScopeGuard([] { DossierOuvert::utiliserOpenat2(true); });

        RacineOuverte racine;
        QCOMPARE(LecteurChoisi::actuel(QStringLiteral("C:")).ouvrir(racine), 0);
        DossierOuvert d;
        QCOMPARE(racine.ouvrirDossier(dossier, d), int(ErreursSysteme::AtteintParUnLien));
        QVERIFY(!d.ouvert());
        QCOMPARE(racine.verifierLecture(dossier), 0);
        // For Photos/Lien the path is Photos, giving C:\Photos. For Lien alone, QFileInfo gives a
        // single dot, which stands for the drive's root and must become C:\.
        const QString dessus = QFileInfo(lien).path() == QLatin1String(".")
            ? QStringLiteral("C:\\")
            : QStringLiteral("C:\\") + QFileInfo(lien).path();
        DossierOuvert parent;
        QCOMPARE(racine.ouvrirDossier(dessus, parent), 0);
        const QString nom = QFileInfo(lien).fileName();
        QCOMPARE(parent.nature(nom), DossierOuvert::Nature::Lien);
        // The link is not taken for the folder it points to: removing it as a folder answers 76,
        // as for a missing one. Its name still counts as taken, so creating a folder there answers
        // 75, and copying it is refused with 75.
        QCOMPARE(OperationsFichiers::supprimerDossier(parent, nom), 76);
        QCOMPARE(OperationsFichiers::creerDossier(parent, nom), 75);
        QCOMPARE(OperationsFichiers::copier(parent, nom, parent, QStringLiteral("copie"), {}), 75);
        QCOMPARE(arborescence(cible), avant);
        QVERIFY(QFileInfo(natif(lien)).isSymLink());
    }

    // A volume mounted inside a drive (root): a folder in it is another
    // mount, refused by both ways of walking; so is a folder of the same
    // file system mounted a second time (a bind mount).
    void dossierSurUnAutreMontage_data()
    {
        QTest::addColumn<bool>("openat2");
        QTest::addColumn<bool>("lie");
        QTest::newRow("openat2, tmpfs") << true << false;
        QTest::newRow("parcours, tmpfs") << false << false;
        QTest::newRow("openat2, meme systeme monte ailleurs") << true << true;
        QTest::newRow("parcours, meme systeme monte ailleurs") << false << true;
    }
    void dossierSurUnAutreMontage()
    {
        QFETCH(bool, openat2);
        QFETCH(bool, lie);
        if (::geteuid() != 0)
            ZK_SKIP_UNLESS_POSSIBLE("mounting needs root");
        // Written in both cases, because the last check opens this folder directly.
        QVERIFY(ecrireFichier(natif(QStringLiteral("dehors/a.txt")), "a"));
        // Declared outside the branch so that the tmpfs stays mounted until the test ends; it
        // stays null for a bind mount.
        std::unique_ptr<MontageTmpfs> tmpfs;
        const QString point = natif(QStringLiteral("Montage"));
        QVERIFY(QDir().mkpath(point));
        if (lie) {
            // A bind mount keeps the device number of its source, so comparing device numbers
            // alone would not reveal the crossing.
            QCOMPARE(::mount(QFile::encodeName(natif(QStringLiteral("dehors"))).constData(),
                         QFile::encodeName(point).constData(), nullptr, MS_BIND, nullptr),
                0);
        } else {
            tmpfs = std::make_unique<MontageTmpfs>(point);
            if (!tmpfs->monte())
                ZK_SKIP_UNLESS_POSSIBLE(tmpfs->erreur());
            QVERIFY(ecrireFichier(point + QStringLiteral("/a.txt"), "a"));
        }
        // Created only once the mount has succeeded, so there is nothing to undo before this
        // point. racine and d are declared later and therefore destroyed first. A bind mount left
        // in place would let the recursive delete in init() reach dehors through it.
        const auto demonter = qScopeGuard([&] {
            if (lie)
                ::umount2(QFile::encodeName(point).constData(), MNT_DETACH);
            DossierOuvert::utiliserOpenat2(true);
        });
        // Made after mounting, so it lies inside the mounted volume and not in the folder hidden
        // beneath it.
        QVERIFY(QDir().mkpath(point + QStringLiteral("/sous")));
        DossierOuvert::utiliserOpenat2(openat2);
        RacineOuverte racine;
        QCOMPARE(LecteurChoisi::actuel(QStringLiteral("C:")).ouvrir(racine), 0);
        DossierOuvert d;
        QCOMPARE(racine.ouvrirDossier(QStringLiteral("C:\\Montage"), d), int(ErreursSysteme::SurUnAutreLecteur));
        QCOMPARE(racine.ouvrirDossier(QStringLiteral("C:\\Montage\\sous"), d), int(ErreursSysteme::SurUnAutreLecteur));
        QCOMPARE(racine.verifierLecture(QStringLiteral("C:\\Montage\\sous")), 0);
        // With the bind mount, this is the very folder refused above under Montage: the route
        // decides, not the contents.
        QCOMPARE(racine.ouvrirDossier(QStringLiteral("C:\\dehors"), d), 0);
    }

    void listes()
    {
        // A tab, a DEL or a backslash cannot stand in a Windows-form name: not listed.
        for (const char *n :
            { "b.JPG", "A.jpg", "c.jpeg", "Zèbre.jpg", ".cachee.jpg", "LISEZMOI", "a\\b.jpg", "t\tb.jpg", "d\x7f.jpg" })
            QVERIFY(ecrire(QStringLiteral("liste/") + QString::fromUtf8(n), "x"));
        QDir().mkpath(natif(QStringLiteral("liste/Sous")));
        QDir().mkpath(natif(QStringLiteral("liste/autre")));
        QDir().mkpath(natif(QStringLiteral("liste/.git")));
        // The pattern ignores case, since b.JPG matches, but c.jpeg does not. The order ignores
        // case too: plain byte order would put Zèbre.jpg before b.JPG.
        QCOMPARE(OperationsFichiers::listerFichiers(c(QStringLiteral("liste")), QStringLiteral("*.jpg")),
            (QStringList { QStringLiteral("A.jpg"), QStringLiteral("b.JPG"), QString::fromUtf8("Zèbre.jpg") }));
        // Nine files were written; the hidden one and the three whose names hold a backslash, a
        // tab or a DEL drop out, leaving five. Subfolders are not counted.
        QCOMPARE(OperationsFichiers::listerFichiers(c(QStringLiteral("liste"))).size(), 5);
        QCOMPARE(OperationsFichiers::listerDossiers(c(QStringLiteral("liste"))),
            (QStringList { QStringLiteral("autre"), QStringLiteral("Sous") }));
    }

    // Both opens fail with the same system error, ENOENT, so telling 53 from 76 depends on whether
    // the parent folder exists.
    void numerosDeFichier()
    {
        QFile absent(natif(QStringLiteral("src/rien.bsg")));
        QVERIFY(!absent.open(QIODevice::ReadOnly));
        QCOMPARE(ErreursSysteme::depuisFichier(absent), 53);
        QFile sansDossier(natif(QStringLiteral("nulle/rien.bsg")));
        QVERIFY(!sansDossier.open(QIODevice::ReadOnly));
        QCOMPARE(ErreursSysteme::depuisFichier(sansDossier), 76);
        QCOMPARE(ErreursSysteme::texte(68), QStringLiteral("Périphérique non disponible"));
        QCOMPARE(ErreursSysteme::texte(419), QStringLiteral("Autorisation d'utiliser l'objet refusée"));
        // A number without a message of its own must still give some text to show.
        QVERIFY(!ErreursSysteme::texte(12345).isEmpty());
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display. The moc file
// is included because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestFichiers)
#include "test_fichiers.moc"

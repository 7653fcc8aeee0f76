// The walks over folder trees: the deletion of the file browser with its
// protections, and the walk of the file search. On temporary folders, with a
// fake drive table whose C: (the home folder) and E: (a stick) are folders
// of the test.
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "Lecteurs.h"
#include "MontageTmpfs.h"
#include "MotifsFichiers.h"
#include "ParcoursDossiers.h"
#include "ProtectionsChemins.h"
#include "SuppressionArborescence.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool fichier(const QString &chemin, const QByteArray &octets = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A chain of `niveaux` folders below `dossier` ("n1/n2/..."), a file in the last.
QString chaine(const QString &dossier, int niveaux)
{
    QString c = dossier;
    for (int i = 1; i <= niveaux; ++i)
        c += QStringLiteral("/n%1").arg(i);
    fichier(c + QStringLiteral("/fond.txt"));
    return c;
}
} // namespace

class TestArborescences : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/arbres-XXXXXX") };
    std::unique_ptr<TempProgramFolder> m_programme;

    QString c(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("c-home/") + relatif); }
    QString e(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("e-cle/") + relatif); }
    QString dehors(const QString &relatif = QString()) const
    {
        return m_base.filePath(QStringLiteral("dehors/") + relatif);
    }

    // The deletion of a folder given by its path, through the folder that
    // holds it (lecteur: a drive's root, its content only).
    static std::unique_ptr<SuppressionArborescence> suppression(const QString &natif, bool lecteur = false)
    {
        DossierOuvert d;
        DossierOuvert::ouvrir(lecteur ? natif : QFileInfo(natif).absolutePath(), d);
        if (lecteur)
            return std::make_unique<SuppressionArborescence>(d);
        return std::make_unique<SuppressionArborescence>(d, QFileInfo(natif).fileName());
    }
    static SuppressionArborescence::Bilan toutEffacer(const QString &natif, bool lecteur = false)
    {
        const auto s = suppression(natif, lecteur);
        if (s->ouvrir() != 0)
            return {};
        return s->passe([] { return false; });
    }

private slots:
    void init()
    {
        QDir(m_base.path()).removeRecursively();
        for (const QString &d : { c(), e(), dehors() })
            QVERIFY(QDir().mkpath(d));
        Montage racine;
        racine.racine = QStringLiteral("/");
        racine.systemeFichiers = QStringLiteral("ext4");
        Montage cle;
        cle.racine = e();
        cle.peripherique = QStringLiteral("/dev/sdz1");
        cle.systemeFichiers = QStringLiteral("vfat");
        cle.amovible = true;
        Lecteurs::remplacer(c(), { racine, cle });
        m_programme = std::make_unique<TempProgramFolder>();
    }
    void cleanup()
    {
        m_programme.reset();
        Lecteurs::retablir();
    }

    void protections_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("contenu");
        QTest::addColumn<int>("raison");
        QTest::newRow("/") << "/" << false << int(ProtectionsChemins::RacineSysteme);
        QTest::newRow("home") << "c-home" << false << int(ProtectionsChemins::DossierPersonnel);
        QTest::newRow("home/") << "c-home/" << false << int(ProtectionsChemins::DossierPersonnel);
        QTest::newRow("programme") << "<programme>" << false << int(ProtectionsChemins::DossierProgramme);
        QTest::newRow("au-dessus du programme")
            << "<programme>/.." << false << int(ProtectionsChemins::DossierProgramme);
        QTest::newRow("point de montage") << "e-cle" << false << int(ProtectionsChemins::PointDeMontage);
        QTest::newRow("contenu du lecteur") << "e-cle" << true << int(ProtectionsChemins::Aucune);
        QTest::newRow("usr") << "/usr" << false << int(ProtectionsChemins::DossierSysteme);
        QTest::newRow("usr/share") << "/usr/share/doc" << false << int(ProtectionsChemins::DossierSysteme);
        QTest::newRow("etc") << "/etc" << false << int(ProtectionsChemins::DossierSysteme);
        QTest::newRow("var/tmp/x") << "/var/tmp/x" << false << int(ProtectionsChemins::DossierSysteme);
        QTest::newRow("en haut de /") << "/media" << false << int(ProtectionsChemins::DossierSysteme);
        QTest::newRow("dossier de l'utilisateur") << "c-home/Photos" << false << int(ProtectionsChemins::Aucune);
        QTest::newRow("sur la cle") << "e-cle/Photos" << false << int(ProtectionsChemins::Aucune);
        QTest::newRow("lien vers /usr") << "c-home/lien" << false << int(ProtectionsChemins::Aucune);
        QTest::newRow("sous un lien vers /usr")
            << "c-home/lien/share" << false << int(ProtectionsChemins::DossierSysteme);
    }
    void protections()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, contenu);
        QVERIFY(QDir().mkpath(c(QStringLiteral("Photos"))));
        QVERIFY(QFile::link(QStringLiteral("/usr"), c(QStringLiteral("lien"))));
        if (chemin.startsWith(QLatin1String("<programme>")))
            chemin.replace(QStringLiteral("<programme>"), m_programme->path());
        else if (!chemin.startsWith(QLatin1Char('/')))
            chemin = m_base.filePath(chemin);
        QTEST(int(ProtectionsChemins::raison(chemin, contenu)), "raison");
    }

    // One pass empties a nested tree: hidden files, a folder without write
    // right, a link, a file in the deepest level; the target itself goes.
    void arbreImbrique()
    {
        QVERIFY(fichier(c(QStringLiteral("T/a.jpg"))));
        QVERIFY(fichier(c(QStringLiteral("T/.cache/x"))));
        QVERIFY(fichier(c(QStringLiteral("T/s1/.cache"))));
        QVERIFY(fichier(c(QStringLiteral("T/s1/s2/b.txt"))));
        QVERIFY(fichier(c(QStringLiteral("T/ro/c.txt"))));
        QVERIFY(QFile::setPermissions(c(QStringLiteral("T/ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        chaine(c(QStringLiteral("T")), SuppressionArborescence::ProfondeurMax);
        const auto b = toutEffacer(c(QStringLiteral("T")));
        QVERIFY(!b.bloque);
        QVERIFY(!b.resteQuelqueChose);
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("T"))));
        QVERIFY(QFileInfo::exists(c()));
    }

    // A link to a folder outside: the link goes, never what it points at;
    // the same when the target itself is such a link.
    void liensJamaisSuivis()
    {
        QVERIFY(fichier(dehors(QStringLiteral("precieux.txt")), "garde"));
        QVERIFY(fichier(c(QStringLiteral("T/a.txt"))));
        QVERIFY(QFile::link(dehors(), c(QStringLiteral("T/vers-dehors"))));
        QVERIFY(QFile::link(dehors(), c(QStringLiteral("lien-dossier"))));
        QVERIFY(!toutEffacer(c(QStringLiteral("T"))).resteQuelqueChose);
        QVERIFY(!toutEffacer(c(QStringLiteral("lien-dossier"))).resteQuelqueChose);
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("T"))));
        QVERIFY(!QFileInfo(c(QStringLiteral("lien-dossier"))).isSymLink());
        QFile f(dehors(QStringLiteral("precieux.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("garde"));
    }

    // A drive's content: everything on it goes, the root stays.
    void contenuDuLecteur()
    {
        QVERIFY(fichier(e(QStringLiteral("photo.jpg"))));
        QVERIFY(fichier(e(QStringLiteral(".Trash-1000/x"))));
        QVERIFY(fichier(e(QStringLiteral("Album/b.jpg"))));
        const auto b = toutEffacer(e(), true);
        QVERIFY(!b.resteQuelqueChose);
        QVERIFY(QFileInfo(e()).isDir());
        QCOMPARE(QDir(e()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Below 21 levels nothing is listed: the rest stays and says where.
    void auDelaDe21Niveaux()
    {
        QVERIFY(fichier(c(QStringLiteral("T/haut.txt"))));
        chaine(c(QStringLiteral("T")), SuppressionArborescence::ProfondeurMax + 1);
        const auto b = toutEffacer(c(QStringLiteral("T")));
        QVERIFY(b.bloque && b.resteQuelqueChose);
        QString niveau21;
        for (int i = 1; i <= 21; ++i)
            niveau21 += (i > 1 ? QStringLiteral("/") : QString()) + QStringLiteral("n%1").arg(i);
        QCOMPARE(b.dossierBloque, niveau21);
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("T/haut.txt"))));
        QVERIFY(QFileInfo::exists(c(QStringLiteral("T/") + niveau21 + QStringLiteral("/n22/fond.txt"))));
    }

    // The stop request is read before each subfolder: after the third
    // folder emptied the walk ends, what follows is untouched.
    void arretApresLeTroisiemeDossier()
    {
        for (const char *s : { "s1", "s2", "s3", "s4", "s5" }) {
            QVERIFY(fichier(c(QStringLiteral("T/%1/a.txt").arg(QLatin1String(s)))));
            QVERIFY(fichier(c(QStringLiteral("T/%1/b.txt").arg(QLatin1String(s)))));
        }
        QVERIFY(fichier(c(QStringLiteral("T/propre.txt"))));
        const auto s = suppression(c(QStringLiteral("T")));
        QCOMPARE(s->ouvrir(), 0);
        int appels = 0;
        const auto b = s->passe([&] { return ++appels >= 3; });
        QVERIFY(b.arretee);
        QVERIFY(b.resteQuelqueChose);
        QCOMPARE(appels, 3); // T, s1, s2
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("T/propre.txt"))));
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("T/s1"))));
        QCOMPARE(QDir(c(QStringLiteral("T/s2"))).entryList(QDir::Files), QStringList());
        for (const char *reste : { "s3", "s4", "s5" })
            QCOMPARE(QDir(c(QStringLiteral("T/") + QLatin1String(reste))).entryList(QDir::Files).size(), 2);
    }

    void cibleIntrouvable()
    {
        QVERIFY(suppression(c(QStringLiteral("absent")))->ouvrir() != 0);
        QVERIFY(QFileInfo(c()).isDir());
    }

    // A volume mounted in the tree (a tmpfs, or a folder of the same file
    // system mounted a second time): never entered, what it holds stays,
    // and the pass says where it stopped. Mounted on the target itself, the
    // target is refused as another drive.
    void montageJamaisEntre_data()
    {
        QTest::addColumn<bool>("lie");
        QTest::addColumn<bool>("surLaCible");
        QTest::newRow("tmpfs dedans") << false << false;
        QTest::newRow("meme systeme monte dedans") << true << false;
        QTest::newRow("tmpfs sur la cible") << false << true;
        QTest::newRow("meme systeme monte sur la cible") << true << true;
    }
    void montageJamaisEntre()
    {
        QFETCH(bool, lie);
        QFETCH(bool, surLaCible);
        if (::geteuid() != 0)
            ZK_SKIP_UNLESS_POSSIBLE("mounting needs root");
        QVERIFY(fichier(c(QStringLiteral("T/a.txt"))));
        const QString point = c(surLaCible ? QStringLiteral("T") : QStringLiteral("T/m"));
        QVERIFY(QDir().mkpath(point));
        std::unique_ptr<MontageTmpfs> tmpfs;
        if (lie) {
            QCOMPARE(::mount(QFile::encodeName(dehors()).constData(), QFile::encodeName(point).constData(), nullptr,
                         MS_BIND, nullptr),
                0);
        } else {
            tmpfs = std::make_unique<MontageTmpfs>(point);
            if (!tmpfs->monte())
                ZK_SKIP_UNLESS_POSSIBLE(tmpfs->erreur());
        }
        const auto demonter = qScopeGuard([&] {
            if (lie)
                ::umount2(QFile::encodeName(point).constData(), MNT_DETACH);
        });
        QVERIFY(fichier(point + QStringLiteral("/garde/b.txt"), "garde"));
        const QMap<QString, QByteArray> avant = arborescence(point);

        const auto s = suppression(c(QStringLiteral("T")));
        if (surLaCible) {
            QCOMPARE(s->ouvrir(), int(ErreursSysteme::SurUnAutreLecteur));
        } else {
            QCOMPARE(s->ouvrir(), 0);
            const auto b = s->passe([] { return false; });
            QVERIFY(b.bloque && b.resteQuelqueChose);
            QCOMPARE(b.dossierBloque, QString());
            QVERIFY(!QFileInfo::exists(c(QStringLiteral("T/a.txt"))));
        }
        QCOMPARE(arborescence(point), avant);
    }

    // The search walk: depth 21 below the start is examined, 22 is not;
    // hidden names and folders reached through a link are left out; files
    // by name, a folder's files before its subfolders.
    void parcours()
    {
        const QString fond21 = chaine(c(QStringLiteral("S/p")), 20); // p + 20 levels = 21 below S
        QVERIFY(fichier(fond21 + QStringLiteral("/n21.exe")));
        QVERIFY(fichier(fond21 + QStringLiteral("/n21/n22.exe")));
        QVERIFY(fichier(c(QStringLiteral("S/B.EXE"))));
        QVERIFY(fichier(c(QStringLiteral("S/a.exe"))));
        QVERIFY(fichier(c(QStringLiteral("S/notes.txt"))));
        QVERIFY(fichier(c(QStringLiteral("S/.cache/cache.exe"))));
        QVERIFY(fichier(c(QStringLiteral("S/.x.exe"))));
        QVERIFY(fichier(dehors(QStringLiteral("dehors.exe"))));
        QVERIFY(QFile::link(dehors(), c(QStringLiteral("S/lien"))));
        QVERIFY(QFile::link(dehors(QStringLiteral("dehors.exe")), c(QStringLiteral("S/raccourci.exe"))));
        QStringList vus;
        QStringList dossiers;
        ParcoursDossiers::Rappels r;
        r.dossier = [&](const QString &d) { dossiers << d; };
        r.fichier = [&](const QString &d, const QString &nom) { vus << (d + QLatin1Char('|') + nom); };
        ParcoursDossiers::parcourir(QStringLiteral("C:\\S"), QStringLiteral("*.exe"), 21, r);
        QCOMPARE(vus.mid(0, 3),
            QStringList({ QStringLiteral("C:\\S|a.exe"), QStringLiteral("C:\\S|B.EXE"),
                QStringLiteral("C:\\S|raccourci.exe") }));
        QCOMPARE(vus.size(), 4);
        QVERIFY(vus.last().endsWith(QStringLiteral("\\n20|n21.exe")));
        QCOMPARE(dossiers.first(), QStringLiteral("C:\\S"));
        QCOMPARE(dossiers.size(), 22); // S, p, n1 ... n20: never n21, nor .cache, nor the link

        // A stop before the first subfolder: only the start's own files.
        vus.clear();
        r.continuer = [] { return false; };
        ParcoursDossiers::parcourir(QStringLiteral("C:\\S"), QStringLiteral("*.exe"), 21, r);
        QCOMPARE(vus.size(), 3);
    }

    // The machine's own root: the walk stays on its file system and never
    // walks /proc or /sys, not even when asked to start there.
    void parcoursSurUnSeulSysteme()
    {
        QStringList dossiers;
        ParcoursDossiers::Rappels r;
        r.dossier = [&](const QString &d) { dossiers << d; };
        ParcoursDossiers::parcourir(QStringLiteral("D:\\proc"), QStringLiteral("*.*"), 2, r);
        QCOMPARE(dossiers, QStringList());
        ParcoursDossiers::parcourir(QStringLiteral("D:\\"), QStringLiteral("*.exe"), 1, r);
        QVERIFY(dossiers.contains(QStringLiteral("D:\\")));
        QVERIFY(dossiers.contains(QStringLiteral("D:\\etc")));
        QVERIFY(!dossiers.contains(QStringLiteral("D:\\proc")));
        QVERIFY(!dossiers.contains(QStringLiteral("D:\\sys")));
    }

    void motifs_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("suffixe") << "*.bmp;*.jpg"
                                 << "Photo.JPG" << true;
        QTest::newRow("autre") << "*.bmp;*.jpg"
                               << "photo.jpeg" << false;
        QTest::newRow("juste le suffixe") << "*.jpg"
                                          << ".jpg" << false;
        QTest::newRow("tout") << "*.*"
                              << "sans-point" << true;
        QTest::newRow("accent") << QString::fromUtf8("*.été") << QString::fromUtf8("x.ÉTÉ") << true;
        QTest::newRow("joker") << "img?.png"
                               << "IMG1.png" << true;
        QTest::newRow("joker et suffixe") << "img?.png;*.JPG"
                                          << "vacances.jpg" << true;
        QTest::newRow("joker refusé") << "img?.png;*.jpg"
                                      << "img12.png" << false;
        QTest::newRow("suffixe seul") << "*.bmp;*.jpg"
                                      << "photo.bmp.txt" << false;
    }
    void motifs()
    {
        QFETCH(QString, liste);
        QFETCH(QString, nom);
        const MotifsFichiers m(liste);
        QTEST(m.accepte(nom), "accepte");
        // The cheap test on bytes never turns a match away, and decides alone for ASCII names.
        if (m.accepte(nom))
            QVERIFY(m.peutAccepter(QFile::encodeName(nom)));
        const QByteArray octets = QFile::encodeName(nom);
        if (QString::fromLatin1(octets) == nom)
            QCOMPARE(m.accepteAscii(octets), m.accepte(nom));
    }
};

QTEST_MAIN(TestArborescences)
#include "test_arborescences.moc"

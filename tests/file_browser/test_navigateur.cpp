// The file browser as a user works it, on a fake drive table whose volumes
// are temporary folders: C: a home folder, D: the root file system, E: a
// removable stick, F: a read-only disc.
#include "ChoisirLecteur.h"
#include "Dialogues.h"
#include "DialoguesFactices.h"
#include "DialoguesImages.h"
#include "EchangeOuvrir.h"
#include "GrilleFlex.h"
#include "Lecteurs.h"
#include "OutilsNavigateur.h"
#include "OuvrirFichierDriveInterface.h"
#include "ParametresImageAgrandie.h"
#include "PeripheriqueMultimediaFactice.h"
#include "Plateforme.h"
#include "RecordFile.h"
#include "SansDroitsRoot.h"
#include "TestSupport.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <ftw.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
bool image(const QString &chemin, QSize taille, const char *format = "BMP", QColor couleur = Qt::blue)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QImage i(taille, QImage::Format_RGB32);
    i.fill(couleur);
    return i.save(chemin, format);
}

// Removes a tree whatever its names (bytes that are not UTF-8 included).
void toutEffacer(const QString &dossier)
{
    ::nftw(
        QFile::encodeName(dossier).constData(),
        [](const char *chemin, const struct stat *, int, struct FTW *) {
            ::remove(chemin);
            // Zero keeps nftw() walking, so one entry that cannot be removed does not stop the
            // others. FTW_DEPTH hands over the contents before their folder, which must be empty
            // to go; FTW_PHYS hands over links themselves, so a link to ".." is removed and not
            // followed.
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}
} // namespace

// Each test gets empty volumes, a new program folder and a new record of message boxes from
// init(), then opens the browser and checks three things: what the widgets show, which boxes came
// up, and what was left in the record files. Paths given to the browser are in Windows form
// (C:\Images), while files are made through c(), e() and f(), which give the real path behind each
// letter. Only the base folder and the image viewer's replacement last for the whole run.
class TestNavigateur : public QObject
{
    Q_OBJECT

private:
    // Qt puts random characters in place of XXXXXX. The folder lies under the current directory
    // and is removed when the test object goes.
    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/navigateur-XXXXXX") };
    // Holds the record files through which the tests and the browser exchange requests, answers
    // and settings; new for each test, so no record carries over.
    std::unique_ptr<TempProgramFolder> m_programme;
    // Keeps the boxes the browser asked for and the answers to give them. surveillance() drops it
    // early to put its own handler in place, so it can be null by the time cleanup() runs.
    std::unique_ptr<DialoguesFactices> m_boites;
    // One entry per call of the viewer: its name, a blank, then the path it was asked to show.
    QStringList m_visionneuse;

    // With no argument the result ends in a slash, so it can serve as a folder name or as a
    // prefix.
    QString c(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("c-home/") + relatif); }
    QString e(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("e-cle/") + relatif); }
    QString f(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("f-cd/") + relatif); }

    // Sets the drive table. C: comes from the folder in the first argument, the other letters from
    // the mounts. Their order in the list does not set the letter: the disc stands before the
    // stick, yet the stick is E: and the disc F:.
    void table(bool avecCle = true)
    {
        const Montage racine = montageRacine();
        const Montage cle = montageCle(e());
        Montage disque;
        disque.racine = f();
        disque.peripherique = QStringLiteral("/dev/sr0");
        disque.systemeFichiers = QStringLiteral("iso9660");
        disque.nomVolume = QStringLiteral("PHOTOS");
        disque.optique = true;
        disque.lectureSeule = true;
        QList<Montage> m { racine, disque };
        // Left out when a test pulls the stick while the browser is open.
        if (avecCle)
            m << cle;
        Lecteurs::remplacer(c(), m);
    }

    // The search goes down through nested widgets, so a label inside a panel is found too. The
    // result is null if no label bears that object name, and the tests use it unchecked.
    static QLabel *label(OuvrirFichierDriveInterface &d, const QString &nom) { return d.findChild<QLabel *>(nom); }

private slots:
    void initTestCase()
    {
        // Comes before any browser is built, so that each one gets the replaced platform services.
        Plateforme::utiliserFactices(true);
        // The path is read at the moment of the call, which also checks that the browser stored it
        // before asking for the viewer.
        DialoguesImages::remplacer([this](const QString &nom) {
            m_visionneuse << nom + QLatin1Char(' ') + ParametresImageAgrandie::lire().chemin;
        });
    }
    void cleanupTestCase()
    {
        // The replacement captures `this`, so it has to be taken out while the test object still
        // exists.
        DialoguesImages::remplacer(nullptr);
        Lecteurs::retablir();
    }

    // Runs before each test and before each row of a data-driven one. The volume folders are made
    // before table() declares them as drives.
    void init()
    {
        // Works on raw names because contenuDesGrilles() leaves a file whose name is not valid
        // UTF-8. The base folder itself goes as well; mkpath() below makes it again along with the
        // volumes.
        toutEffacer(m_base.path());
        for (const QString &d : { c(), e(), f() })
            QVERIFY(QDir().mkpath(d));
        m_programme = std::make_unique<TempProgramFolder>();
        m_boites = std::make_unique<DialoguesFactices>();
        m_visionneuse.clear();
        // The chooser's replacement is global: without this, an answer set by an earlier test
        // would still be given.
        ChoisirLecteur::remplacer(nullptr);
        // The journal is shared by the players, so what an earlier test left there would be mixed
        // with this one's commands.
        PeripheriqueMultimediaFactice::viderJournalCommun();
        table();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(). Emptying both pointers here also means that
        // the next init() builds new objects with no older ones still alive.
        m_boites.reset();
        m_programme.reset();
        ChoisirLecteur::remplacer(nullptr);
    }

    // Without a start folder: the root of the program folder's drive, and
    // record 2 emptied by the load.
    void ouvertureSansDossier()
    {
        auto d = ouvrir();
        QCOMPARE(d->dossier(), QStringLiteral("D:\\"));
        QCOMPARE(label(*d, QStringLiteral("ChoixLecteurAvant"))->text(), QStringLiteral("D:  Disque dur"));
        QCOMPARE(label(*d, QStringLiteral("RepEnCours"))->text(), QStringLiteral("D:\\"));
        QCOMPARE(d->titre(), QStringLiteral("Ouvrir un fichier image"));
        QCOMPARE(RecordFile::read(m_programme->file(EchangeOuvrir::nomFichier()), 1000, 2), QString());
        // The load empties the folder record but leaves the filter in record 1.
        QCOMPARE(RecordFile::read(m_programme->file(EchangeOuvrir::nomFichier()), 1000, 1), QStringLiteral("*.bmp"));
        QVERIFY(m_boites->requetes().isEmpty());
    }

    // `depart` is the folder asked for, the other columns what must come out. The last two rows
    // fail in different ways, a missing folder on a known drive and a letter that is not in the
    // table, and both must end at D:\. C: and D: share code 1, as both are hard disks; the stick
    // has 2 and the disc 3.
    void ouvertureDansDossier_data()
    {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("code");
        QTest::newRow("C") << "C:\\Images"
                           << "C:\\Images"
                           << "C:  Disque dur"
                           << "1";
        QTest::newRow("E") << "E:\\Photos"
                           << "E:\\Photos"
                           << "E:  CLE"
                           << "2";
        QTest::newRow("disque") << "F:\\"
                                << "F:\\"
                                << "F:  PHOTOS"
                                << "3";
        QTest::newRow("disparu") << "E:\\Parti"
                                 << "D:\\"
                                 << "D:  Disque dur"
                                 << "1";
        QTest::newRow("lecteur absent") << "K:\\Photos"
                                        << "D:\\"
                                        << "D:  Disque dur"
                                        << "1";
    }
    void ouvertureDansDossier()
    {
        QFETCH(QString, depart);
        // Images and Photos exist for each row; E:\Parti is never made, which is what the
        // "disparu" row needs.
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images"))) && QDir().mkpath(e(QStringLiteral("Photos"))));
        auto d = ouvrir(depart);
        QTEST(d->dossier(), "dossier");
        QTEST(label(*d, QStringLiteral("ChoixLecteurAvant"))->text(), "libelle");
        QTEST(d->codeLecteur(), "code");
        QVERIFY(m_boites->requetes().isEmpty()); // a missing start folder says nothing
    }

    void pasDeDossierSansLeMotPath()
    {
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images"))));
        RecordFile r(m_programme->file(EchangeOuvrir::nomFichier()), 1000);
        QVERIFY(r.writeText(1, QStringLiteral("*.bmp")) && r.writeText(2, QStringLiteral("pathC:\\Images")));
        // The record file is still open here, so its contents must reach the disk before the
        // browser reads them.
        r.flush();
        // Never shown: the start folder is already settled when the constructor returns.
        OuvrirFichierDriveInterface d;
        QCOMPARE(d.dossier(), QStringLiteral("D:\\"));
    }

    // Folders and files of the picture list, sorted without regard to letter
    // case; hidden names and names a Windows-form path cannot carry left out.
    void contenuDesGrilles()
    {
        // Nine files are made and four must be listed. Five drop out: notes.txt for its extension,
        // the others for a leading dot, Cyrillic letters, a backslash, or bytes that are not
        // UTF-8.
        QVERIFY(image(c(QStringLiteral("Images/b.JPG")), QSize(4, 4), "JPG"));
        QVERIFY(image(c(QStringLiteral("Images/a.bmp")), QSize(4, 4)));
        // PNG data under a .gif name, since Qt can read GIF but not write it. The listing goes by
        // the name, so this makes no difference here.
        QVERIFY(image(c(QString::fromUtf8("Images/Zèbre.gif")), QSize(4, 4), "PNG"));
        QVERIFY(image(c(QStringLiteral("Images/.cache.jpg")), QSize(4, 4), "JPG"));
        QVERIFY(image(c(QString::fromUtf8("Images/смайл.jpg")), QSize(4, 4), "JPG"));
        // On this file system a backslash is an ordinary character in a name; in a Windows-form
        // path it would read as a separator.
        QVERIFY(image(c(QStringLiteral("Images/a\\b.jpg")), QSize(4, 4), "JPG"));
        QVERIFY(fichier(c(QStringLiteral("Images/notes.txt"))));
        QVERIFY(fichier(c(QStringLiteral("Images/icone.ICO"))));
        // Built as bytes and opened with the system call, because a QString cannot carry the bytes
        // FF FE through to the file name.
        const QByteArray pasUtf8 = QFile::encodeName(c(QStringLiteral("Images/"))) + QByteArray("\xff\xfe.jpg");
        // One check covers both calls: if open() fails it gives -1, and close(-1) fails in turn.
        QVERIFY(::close(::open(pasUtf8.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
        for (const char *dossier : { "Vacances", " Espace", ".cache", "aube" })
            QVERIFY(QDir().mkpath(c(QStringLiteral("Images/") + QLatin1String(dossier))));
        // A link to itself never resolves to a folder, so it must be missing from the list. The
        // next one points to a real folder and must be there.
        QVERIFY(QFile::link(QStringLiteral("boucle"), c(QStringLiteral("Images/boucle"))));
        QVERIFY(QFile::link(QStringLiteral(".."), c(QStringLiteral("Images/parent"))));

        auto d = ouvrir(QStringLiteral("C:\\Images"));
        // The blank of " Espace" is not displayed but still counts in the sort: it puts the name
        // first, where "Espace" without it would come after "aube". "parent" before "Vacances"
        // shows that case is ignored.
        QCOMPARE(lignes(grille(*d, "Tableau")),
            QStringList({ QStringLiteral("Espace"), QStringLiteral("aube"), QStringLiteral("parent"),
                QStringLiteral("Vacances") }));
        // In plain byte order "Zèbre.gif" would come first, as capitals precede small letters;
        // here it comes last.
        QCOMPARE(lignes(grille(*d, "Tableau2")),
            QStringList({ QStringLiteral("a.bmp"), QStringLiteral("b.JPG"), QStringLiteral("icone.ICO"),
                QString::fromUtf8("Zèbre.gif") }));
        QCOMPARE(label(*d, QStringLiteral("NbFichiers"))->text(), QStringLiteral("4 fichiers"));
        QCOMPARE(label(*d, QStringLiteral("RepEnCours"))->text(), QStringLiteral("Images"));
        // The first column carries the row's icon as a pixmap; lignes() reads only the second.
        QVERIFY(!grille(*d, "Tableau2")->model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());

        saveGrab(d.get(), QStringLiteral("file_browser_folder"));
        // The folder whose name begins with a blank opens all the same.
        QTest::mouseClick(grille(*d, "Tableau")->viewport(), Qt::LeftButton, {}, centre(grille(*d, "Tableau"), 1));
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images\\ Espace"));
        QVERIFY(m_boites->requetes().isEmpty());
    }

    void tailleTotaleSelonSysteme()
    {
        // 600 + 900 = 1500 bytes, shown below as "1,50 Ko": a Ko is 1000 bytes here, as dividing
        // by 1024 would give 1,46. The total has two decimals and a comma.
        QVERIFY(fichier(c(QStringLiteral("a.bmp")), QByteArray(600, 'x')));
        QVERIFY(fichier(c(QStringLiteral("b.bmp")), QByteArray(900, 'x')));
        auto d = ouvrir(QStringLiteral("C:\\"));
        QCOMPARE(label(*d, QStringLiteral("NbFichiers"))->text(), QStringLiteral("2 fichiers"));
        // Record 2 of this file, in records of 100, decides whether the total is shown: "W10"
        // brings it, "XP" takes it away. Formate_Click() has to read it again at each call, since
        // the same window shows both results.
        QVERIFY(RecordFile::write(m_programme->file(QString::fromUtf8("Système.osc")), 100, 2, QStringLiteral("W10")));
        QCOMPARE(d->Formate_Click(), 0);
        QCOMPARE(
            label(*d, QStringLiteral("NbFichiers"))->text(), QStringLiteral("2 fichiers - Taille totale : 1,50 Ko"));
        QVERIFY(RecordFile::write(m_programme->file(QString::fromUtf8("Système.osc")), 100, 2, QStringLiteral("XP")));
        d->Formate_Click();
        QCOMPARE(label(*d, QStringLiteral("NbFichiers"))->text(), QStringLiteral("2 fichiers"));
    }

    // Entering a file previews it; a click on the preview shows it full screen.
    void apercuEtVisionneuse()
    {
        // Wider than the preview, so it must shrink, while the 100 x 100 picture below must grow.
        QVERIFY(image(c(QStringLiteral("Images/large.jpg")), QSize(404, 100), "JPG", Qt::red));
        QVERIFY(image(c(QStringLiteral("Images/petite.bmp")), QSize(100, 100)));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        GrilleFlex *g = grille(*d, "Tableau2");
        QLabel *apercu = label(*d, QStringLiteral("Picture2"));
        QLabel *taille = label(*d, QStringLiteral("Label5"));
        QVERIFY(!apercu->isVisible());

        // Row 1 is large.jpg, row 2 petite.bmp.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        QVERIFY(apercu->isVisible());
        // The picture fills a square 202 pixels wide and keeps its proportions: 404 x 100 is
        // halved to 202 x 50. It is centred in height, 164 + 25 = 189, the same middle as the full
        // square checked further down, 88 + 101 = 189.
        QCOMPARE(placeDansLaFenetre(apercu), QRect(238, 164, 202, 50));
        // The text gives the size of the file's picture, not that of the reduced preview.
        QVERIFY(taille->text().startsWith(QStringLiteral("404 x 100 pixels - ")));
        QVERIFY(taille->text().endsWith(QStringLiteral(" Ko ")));
        saveGrab(d.get(), QStringLiteral("file_browser_preview"));

        // Moving with the keyboard must refresh the preview just as a click does.
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(placeDansLaFenetre(apercu), QRect(238, 88, 202, 202));
        cliquer(apercu);
        QCOMPARE(
            m_visionneuse, QStringList { QStringLiteral("ImageAgrandie ") + c(QStringLiteral("Images/petite.bmp")) });
        QVERIFY(d->isVisible());

        // Another folder: the preview goes.
        d->Image2_Click();
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        QVERIFY(!apercu->isVisible() && !taille->isVisible());
    }

    // Broken pictures preview nothing, say nothing; a broken icon file shows
    // the notice and is answered as nothing chosen.
    void imagesAbimees()
    {
        // PNG data in a file named .bmp: the preview must go by the contents, which the "30 x 20
        // pixels" check on row 3 confirms.
        QVERIFY(image(c(QStringLiteral("x/vraie.png.bmp")), QSize(30, 20), "PNG")); // lies about its kind
        QByteArray jpeg;
        {
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            QImage i(300, 300, QImage::Format_RGB32);
            i.fill(Qt::green);
            i.save(&b, "JPG");
        }
        // The first third of a valid JPEG, so the decoder meets the end of the data before the end
        // of the picture.
        QVERIFY(fichier(c(QStringLiteral("x/tronquee.jpg")), jpeg.left(jpeg.size() / 3)));
        QVERIFY(fichier(c(QStringLiteral("x/texte.gif")), "ceci n'est pas une image"));
        QVERIFY(fichier(c(QStringLiteral("x/zz.ico")), "pas une icone"));
        auto d = ouvrir(QStringLiteral("C:\\x"));
        GrilleFlex *g = grille(*d, "Tableau2");
        QCOMPARE(lignes(g),
            QStringList({ QStringLiteral("texte.gif"), QStringLiteral("tronquee.jpg"), QStringLiteral("vraie.png.bmp"),
                QStringLiteral("zz.ico") }));
        QLabel *apercu = label(*d, QStringLiteral("Picture2"));
        // Sets the current row directly, counted from 1, so each file is entered without a click.
        g->definirLigneCourante(1);
        QVERIFY(!apercu->isVisible());
        // No check on the preview: a decoder may give part of a cut JPEG or nothing at all. What
        // is required is that no box appears, which the check on requetes() covers for all four
        // files.
        g->definirLigneCourante(2); // whatever the decoder makes of it, quietly
        g->definirLigneCourante(3);
        QVERIFY(apercu->isVisible());
        QVERIFY(label(*d, QStringLiteral("Label5"))->text().startsWith(QStringLiteral("30 x 20 pixels")));
        g->definirLigneCourante(4);
        QVERIFY(!apercu->isVisible());
        // The notice is a label in the window, not a message box, hence the empty list of requests
        // just after.
        QVERIFY(label(*d, QStringLiteral("Label2"))->isVisible());
        QCOMPARE(label(*d, QStringLiteral("Label2"))->text(), QString::fromUtf8("Icône non reconnu."));
        QVERIFY(m_boites->requetes().isEmpty());

        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, 4));
        QVERIFY(!d->isVisible());
        // The file is empty but the folder is filled in. That sets this answer apart from a
        // cancel, where both are empty, as annulation() checks.
        QCOMPARE(EchangeOuvrir::lireReponse().fichier, QString());
        QCOMPARE(EchangeOuvrir::lireReponse().dossier, QStringLiteral("C:\\x"));
    }

    // `natif` is the same file as seen below c(). The "racine" row checks that the answer keeps
    // the final backslash of C:\, while a deeper folder has none.
    void doubleClicRepond_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("natif");
        QTest::newRow("dossier") << "C:\\Images"
                                 << "Images/a.bmp";
        QTest::newRow("racine") << "C:\\"
                                << "a.bmp";
    }
    void doubleClicRepond()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, natif);
        QVERIFY(image(c(natif), QSize(8, 8)));
        // In the "racine" row this adds a second file to the listing; a.bmp still sorts first, so
        // row 1 is the right target in both rows.
        QVERIFY(image(c(QStringLiteral("b.bmp")), QSize(8, 8)));
        auto d = ouvrir(dossier);
        GrilleFlex *g = grille(*d, "Tableau2");
        // Away from the files: nothing.
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, QPoint(20, g->viewport()->height() - 5));
        // With two rows at most, a point 5 pixels above the bottom of the grid lies on no file.
        QVERIFY(d->isVisible());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        QVERIFY(!d->isVisible());
        const EchangeOuvrir::Reponse r = EchangeOuvrir::lireReponse();
        QCOMPARE(r.fichier, QStringLiteral("a.bmp"));
        QCOMPARE(r.dossier, dossier);
        // The last command sent to the media device on the way out must be its closing.
        QVERIFY(PeripheriqueMultimediaFactice::journalCommun().endsWith(QStringLiteral("Close")));
    }

    // A file gone since the listing: said in French, the panes follow, the
    // browser stays.
    void fichierDisparu()
    {
        QVERIFY(image(c(QStringLiteral("a.bmp")), QSize(8, 8)));
        QVERIFY(image(c(QStringLiteral("b.bmp")), QSize(8, 8)));
        auto d = ouvrir(QStringLiteral("C:\\"));
        // Removed after the listing, so row 1 still names a.bmp when it is double-clicked.
        QVERIFY(QFile::remove(c(QStringLiteral("a.bmp"))));
        GrilleFlex *g = grille(*d, "Tableau2");
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        QVERIFY(d->isVisible());
        QCOMPARE(m_boites->textes(), QStringList { QStringLiteral("Fichier introuvable.") });
        // The folder has been listed again: the missing file is gone from the grid and the other
        // one remains.
        QCOMPARE(lignes(g), QStringList { QStringLiteral("b.bmp") });
    }

    // The number picks the way out in annulation(): 0 clicks the closing image, 1 presses Escape,
    // 2 closes the window.
    void annulation_data()
    {
        QTest::addColumn<int>("maniere");
        QTest::newRow("image de fermeture") << 0;
        QTest::newRow("Echap") << 1;
        QTest::newRow("fenetre fermee") << 2;
    }
    void annulation()
    {
        QFETCH(int, maniere);
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images"))));
        // Opened in a real folder, so the empty folder in the answer must come from the cancel and
        // not from the request.
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        if (maniere == 0)
            cliquer(label(*d, QStringLiteral("Image11")));
        else if (maniere == 1)
            QTest::keyClick(grille(*d, "Tableau2"), Qt::Key_Escape);
        else
            d->close();
        QVERIFY(!d->isVisible());
        const EchangeOuvrir::Reponse r = EchangeOuvrir::lireReponse();
        QCOMPARE(r.fichier, QString());
        // Both fields empty is how callers recognise a cancel.
        QCOMPARE(r.dossier, QString());
    }

    // While a long job runs, the ways out only ask it to stop.
    void travailEnCours()
    {
        auto d = ouvrir(QStringLiteral("C:\\"));
        // From here on Escape, the closing image, the window's close and Image20 must set the stop
        // request and leave the window open.
        d->definirTravailEnCours(true);
        QTest::keyClick(grille(*d, "Tableau2"), Qt::Key_Escape);
        QVERIFY(d->demandeArret());
        // Cleared after each way out, otherwise the next check would pass on the request left by
        // the one before.
        d->definirDemandeArret(false);
        cliquer(label(*d, QStringLiteral("Image11")));
        QVERIFY(d->demandeArret());
        d->definirDemandeArret(false);
        d->close();
        // close() itself is refused. The window still being visible also shows that Escape and the
        // closing image did not hide it earlier.
        QVERIFY(d->isVisible() && d->demandeArret());
        d->definirDemandeArret(false);
        cliquer(label(*d, QStringLiteral("Image20")));
        QVERIFY(d->demandeArret());
        // With the flag down, the same Escape key closes the browser at once.
        d->definirTravailEnCours(false);
        QTest::keyClick(grille(*d, "Tableau2"), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    }

    // Three rows a notch; turning away from the user at the top stays there.
    void molette()
    {
        // The number is padded to two digits (f00.bmp to f39.bmp), so names sort in numeric order.
        // Forty rows are enough for both grids to scroll.
        for (int i = 0; i < 40; ++i)
            QVERIFY(fichier(c(QStringLiteral("f%1.bmp").arg(i, 2, 10, QLatin1Char('0')))));
        for (int i = 0; i < 40; ++i)
            QVERIFY(QDir().mkpath(c(QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0')))));
        auto d = ouvrir(QStringLiteral("C:\\"));
        GrilleFlex *fichiers = grille(*d, "Tableau2");
        GrilleFlex *dossiers = grille(*d, "Tableau");
        // Qt counts 120 for one notch of an ordinary wheel, positive when turned away from the
        // user. sendEvent() delivers the event before it returns, so the grid can be checked right
        // after.
        const auto tourner = [](GrilleFlex *g, int delta) {
            const QPoint p = g->viewport()->rect().center();
            QWheelEvent w(p, g->viewport()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(g->viewport(), &w);
        };
        QCOMPARE(fichiers->ligneHaut(), 1);
        tourner(fichiers, 120);
        QCOMPARE(fichiers->ligneHaut(), 1);
        tourner(fichiers, -120);
        // One notch moves three rows: 1 to 4, then 7, then back to 4.
        QCOMPARE(fichiers->ligneHaut(), 4);
        tourner(fichiers, -120);
        QCOMPARE(fichiers->ligneHaut(), 7);
        tourner(fichiers, 120);
        QCOMPARE(fichiers->ligneHaut(), 4);
        // 4 x -30 = -120, one notch: the grid must add up small turns, as none of them alone is
        // worth three rows. The top row goes from 4 to 7.
        for (int i = 0; i < 4; ++i) // a touchpad: small turns make one notch
            tourner(fichiers, -30);
        QCOMPARE(fichiers->ligneHaut(), 7);
        QCOMPARE(dossiers->ligneHaut(), 1); // each grid on its own
        // Two notches in a single event, so six rows: 1 to 7.
        tourner(dossiers, -240);
        QCOMPARE(dossiers->ligneHaut(), 7);
        QCOMPARE(fichiers->ligneHaut(), 7);
    }

    // A folder opened from a scrolled grid shows both its grids from their
    // first row; a grid scrolled to its end shows its top row whole.
    void dossierOuvertDepuisUneGrilleDefilee()
    {
        // Liste holds 31 folders (A01 to A30, then Zfin) and 30 files. Zfin holds 30 of each as
        // well: with a short list inside, the grids would start at row 1 whatever the scrolling
        // before.
        for (int i = 1; i <= 30; ++i) {
            QVERIFY(QDir().mkpath(c(QStringLiteral("Liste/A%1").arg(i, 2, 10, QLatin1Char('0')))));
            QVERIFY(QDir().mkpath(c(QStringLiteral("Liste/Zfin/B%1").arg(i, 2, 10, QLatin1Char('0')))));
            QVERIFY(fichier(c(QStringLiteral("Liste/f%1.bmp").arg(i, 2, 10, QLatin1Char('0')))));
            QVERIFY(fichier(c(QStringLiteral("Liste/Zfin/g%1.bmp").arg(i, 2, 10, QLatin1Char('0')))));
        }
        auto d = ouvrir(QStringLiteral("C:\\Liste"));
        GrilleFlex *dossiers = grille(*d, "Tableau");
        GrilleFlex *fichiers = grille(*d, "Tableau2");
        // Height of the top row's upper edge in the viewport: 0 means the row is whole, a negative
        // value that it is cut.
        const auto hautDeLaLigneHaut
            = [](GrilleFlex *g) { return g->visualRect(g->model()->index(g->ligneHaut() - 1, 1)).top(); };
        for (GrilleFlex *g : { dossiers, fichiers }) {
            // Asks for the last row at the top. The grid stops where the last rows fill it, so the
            // test asks for a top row past 20 rather than an exact number, which would depend on
            // the height of the grid.
            g->definirLigneHaut(g->nombreLignes());
            QVERIFY(g->ligneHaut() > 20);
            QCOMPARE(hautDeLaLigneHaut(g), 0);
            const QRect derniere = g->visualRect(g->model()->index(g->nombreLignes() - 1, 1));
            // The last row must be whole too, not cut by the lower edge.
            QVERIFY(derniere.bottom() < g->viewport()->height());
        }
        // Taken from visualRect() and not from centre(), which calls scrollTo() and could move the
        // very position under test. Model row 30 is the 31st folder, Zfin.
        const QPoint zfin = dossiers->visualRect(dossiers->model()->index(30, 1)).center();
        QCOMPARE(dossiers->model()->index(30, 1).data().toString(), QStringLiteral("Zfin"));
        QTest::mouseClick(dossiers->viewport(), Qt::LeftButton, {}, zfin);
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Liste\\Zfin"));
        // The same two grids are filled again for the new folder, so their scroll position
        // survives unless the browser resets it.
        for (GrilleFlex *g : { dossiers, fichiers }) {
            QCOMPARE(g->ligneHaut(), 1);
            QCOMPARE(hautDeLaLigneHaut(g), 0);
        }
        // A hit test near the top edge must agree with what is displayed: the first row is B01.
        QCOMPARE(dossiers->indexAt(QPoint(40, 2)).data().toString(), QStringLiteral("B01"));
    }

    // The watchdog: the stick pulled, one box, back to C:; never a second box
    // while the first is open.
    void surveillance()
    {
        QVERIFY(QDir().mkpath(e(QStringLiteral("Photos"))));
        QVERIFY(QDir().mkpath(c(QStringLiteral("Perso"))));
        auto d = ouvrir(QStringLiteral("E:\\Photos"));
        // The tick is called by hand. With the stick in place it must stay silent.
        d->Timer1_Timer();
        QVERIFY(m_boites->requetes().isEmpty());

        // Pulling the stick takes both steps: its folder disappears, and so does its line in the
        // drive table.
        QVERIFY(QDir(e()).removeRecursively());
        table(false);
        int boites = 0;
        // The recorder goes first, so that the handler below takes the boxes and can act while one
        // is open.
        m_boites.reset();
        // Runs for as long as a box is open. The two ticks inside play a timer that keeps going
        // behind it: if either brought a second box, this handler would be entered again and the
        // count would pass 1.
        Dialogues::remplacer([&](const QString &) {
            ++boites;
            d->Timer1_Timer(); // ticks while the box is open
            d->Timer1_Timer();
        });
        d->Timer1_Timer();
        // The handler refers to local variables, so it is removed before they go out of scope.
        Dialogues::remplacer(nullptr);
        QCOMPARE(boites, 1);
        // A drive lost while browsing leads to C:, whereas a start folder that cannot be found
        // leads to D:.
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        QCOMPARE(label(*d, QStringLiteral("ChoixLecteurAvant"))->text(), QStringLiteral("C:  Disque dur"));
        QCOMPARE(d->codeLecteur(), QStringLiteral("1"));
        // The folder list must be that of C:, not what was left from the stick.
        QCOMPARE(lignes(grille(*d, "Tableau")), QStringList { QStringLiteral("Perso") });
    }

    void surveillanceMessage()
    {
        QVERIFY(QDir().mkpath(c(QStringLiteral("Perso/Sous"))));
        auto d = ouvrir(QStringLiteral("C:\\Perso\\Sous"));
        QVERIFY(QDir(c(QStringLiteral("Perso"))).removeRecursively());
        // No tick by hand here: the browser's own timer must notice the loss while the event loop
        // runs, within 3000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_boites->textes(), QStringList { QString::fromUtf8("Chemin d'accès introuvable.") }, 3000);
        // The parent has gone along with the current folder, and the browser goes to the root of
        // the drive.
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
    }

    void dossierInterdit()
    {
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Prive"))));
        // An empty set of permissions: nobody but root can enter the folder.
        QVERIFY(QFile::setPermissions(c(QStringLiteral("Images/Prive")), QFileDevice::Permissions()));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        GrilleFlex *g = grille(*d, "Tableau");
        {
            // Permission bits do not stop root, so without this guard the click would succeed when
            // the tests run as root. The block ends its effect before the checks.
            SansDroitsRoot s;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        }
        QCOMPARE(
            m_boites->textes(), QStringList { QStringLiteral("Vous n'avez pas la permission d'utiliser ce dossier.") });
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images"));
        // A refused folder stays in the list and the browser stays where it was, unlike a folder
        // that has vanished.
        QCOMPARE(lignes(g), QStringList { QStringLiteral("Prive") });
        // Gives read, write and execute back to the owner (0x7000) and the current user (0x0700),
        // so that the next init() can go through the folder and remove it.
        QFile::setPermissions(c(QStringLiteral("Images/Prive")), QFileDevice::Permissions(0x7700));
    }

    void dossierDisparuAvantLeClic()
    {
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Parti"))));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        // Removed after the listing, so the grid still offers it.
        QVERIFY(QDir().rmdir(c(QStringLiteral("Images/Parti"))));
        GrilleFlex *g = grille(*d, "Tableau");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        QCOMPARE(m_boites->textes(), QStringList { QString::fromUtf8("Chemin d'accès introuvable.") });
        // The browser goes to the root of the drive, although C:\Images itself still exists.
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
    }

    // The drive label: the chooser's answer, its cancel, a drive that cannot be opened.
    void changementDeLecteur()
    {
        QVERIFY(image(e(QStringLiteral("photo.bmp")), QSize(8, 8)));
        auto d = ouvrir(QStringLiteral("C:\\"));
        QLabel *libelle = label(*d, QStringLiteral("ChoixLecteurAvant"));
        // The replaced chooser writes its answer, a label and a code, and returns at once. Two
        // empty strings mean a cancel, which leaves the drive as it was.
        ChoisirLecteur::remplacer([] { EchangeLecteur::ecrire({ QString(), QString() }); });
        cliquer(libelle);
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));

        ChoisirLecteur::remplacer([] { EchangeLecteur::ecrire({ QStringLiteral("E:  CLE"), QStringLiteral("2") }); });
        cliquer(libelle);
        QCOMPARE(d->dossier(), QStringLiteral("E:\\"));
        QCOMPARE(libelle->text(), QStringLiteral("E:  CLE"));
        QCOMPARE(d->codeLecteur(), QStringLiteral("2"));
        QCOMPARE(lignes(grille(*d, "Tableau2")), QStringList { QStringLiteral("photo.bmp") });
        QVERIFY(label(*d, QStringLiteral("Image4"))->parentWidget()->isVisible()); // the drive icon at a root

        // A code the table does not know leaves the icon.
        ChoisirLecteur::remplacer([] {
            // The drive follows the letter in the label while the code picks the icon. Here D:
            // opens, but the unknown code 9 is ignored and codeLecteur() keeps the 2 of the stick.
            EchangeLecteur::ecrire({ QStringLiteral("D:  Disque dur"), QStringLiteral("9") });
        });
        cliquer(libelle);
        QCOMPARE(d->dossier(), QStringLiteral("D:\\"));
        QCOMPARE(d->codeLecteur(), QStringLiteral("2"));

        // A card reader without its card: the report, then C: in label and panes.
        ChoisirLecteur::remplacer([] {
            // K: is not in the table. Its label and code must not linger: after the box, the
            // label, the panes and the code are those of C:.
            EchangeLecteur::ecrire({ QStringLiteral("K:  Lecteur"), QStringLiteral("2") });
        });
        cliquer(libelle);
        QCOMPARE(m_boites->textes(), QStringList { QStringLiteral("Périphérique non disponible.") });
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        QCOMPARE(libelle->text(), QStringLiteral("C:  Disque dur"));
        QCOMPARE(d->codeLecteur(), QStringLiteral("1"));
    }

    // The folder menus: their choices by place; a read-only disc has none.
    void menusDossier()
    {
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images"))));
        QVERIFY(QDir().mkpath(f(QStringLiteral("Album"))));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        QLabel *menu = label(*d, QStringLiteral("Image18"));
        cliquer(menu);
        // The recorder joins the choices of one menu with " | ", so a single entry also shows that
        // a single menu came up.
        QCOMPARE(m_boites->textes(),
            QStringList { QString::fromUtf8("Créer un dossier | Renommer ce dossier | Effacer ce dossier") });
        // The heading of the menu travels in record 6 of the file the box reads.
        QCOMPARE(RecordFile(m_programme->file(QStringLiteral("MessageMultiQuestions.tmp")), 1000).readVariant(6),
            QStringLiteral("Vous souhaitez :"));
        // Emptied between steps, so each check sees the boxes of its own click.
        m_boites->vider();

        d->Image2_Click();
        cliquer(menu); // at the root of C: the creation, without a menu
        // The root of C: can be neither renamed nor erased, which leaves creation as the one
        // choice; it opens its box directly.
        QCOMPARE(m_boites->boites(), QStringList { QStringLiteral("MessageValidation") });
        m_boites->vider();

        ChoisirLecteur::remplacer([] { EchangeLecteur::ecrire({ QStringLiteral("E:  CLE"), QStringLiteral("2") }); });
        cliquer(label(*d, QStringLiteral("ChoixLecteurAvant")));
        // With 0 as the answer the menu leads to no further box, so the single text below is the
        // menu itself.
        m_boites->repondreChoix(0);
        cliquer(menu);
        // At the root of a removable drive, renaming is not offered, and erasing applies to the
        // whole drive instead of a folder.
        QCOMPARE(m_boites->textes(), QStringList { QString::fromUtf8("Créer un dossier | Effacer ce lecteur") });
        m_boites->vider();

        ChoisirLecteur::remplacer([] {
            EchangeLecteur::ecrire({ QStringLiteral("F:  PHOTOS"), QStringLiteral("3") });
        });
        cliquer(label(*d, QStringLiteral("ChoixLecteurAvant")));
        QVERIFY(d->lecteurOptique());
        cliquer(menu);
        QVERIFY(m_boites->requetes().isEmpty());
        // No long press there: no beep, the folder only opens.
        PeripheriqueMultimediaFactice::viderJournalCommun();
        GrilleFlex *g = grille(*d, "Tableau");
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        // Well past the 500 ms of a long press, which would beep on C:.
        QTest::qWait(650);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        QCOMPARE(d->dossier(), QStringLiteral("F:\\Album"));
        QVERIFY(m_boites->requetes().isEmpty());
        QVERIFY(PeripheriqueMultimediaFactice::journalCommun().isEmpty());
    }

    // A press held past 500 ms beeps and its release offers the folder menu
    // of the pressed folder; a short one only opens it.
    void appuiLong()
    {
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Vacances"))));
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Zoo"))));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        GrilleFlex *g = grille(*d, "Tableau");
        m_boites->repondreChoix(0);
        // Row 2 is Zoo, after Vacances. The right button is used here, so the long press is not
        // tied to the left one.
        QTest::mousePress(g->viewport(), Qt::RightButton, {}, centre(g, 2));
        // qWait() keeps the event loop running, without which the timer of the long press could
        // not fire. 650 ms leaves a margin over 500.
        QTest::qWait(650);
        QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, centre(g, 2));
        // The release first opens the pressed folder, so "this folder" in the menu means Zoo and
        // not Images.
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images\\Zoo"));
        QCOMPARE(m_boites->boites(), QStringList { QStringLiteral("MessageMultiQuestion") });
        const QStringList journal = PeripheriqueMultimediaFactice::journalCommun();
        QVERIFY(journal.contains(QStringLiteral("FileName=Beep2.son")));
        QVERIFY(journal.contains(QStringLiteral("Play")));

        m_boites->vider();
        PeripheriqueMultimediaFactice::viderJournalCommun();
        // Goes up from Zoo to Images, so row 1 is Vacances again.
        d->Image2_Click();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images\\Vacances"));
        QVERIFY(m_boites->requetes().isEmpty());
        // Looks for the beep by its file and not for an empty journal, as opening a folder may
        // send other commands to the player.
        QVERIFY(!PeripheriqueMultimediaFactice::journalCommun().contains(QStringLiteral("FileName=Beep2.son")));

        // The current-folder label: a short left click goes up.
        cliquer(label(*d, QStringLiteral("RepEnCours")));
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images"));
    }

    // Sound files: the play button and the file of the current cell.
    void lectureSon()
    {
        // The capital extension must still match the *.wav filter. The contents are not a real
        // sound, as the player only records its commands.
        QVERIFY(fichier(c(QStringLiteral("Sons/chant.WAV")), "RIFF"));
        auto d = ouvrir(QStringLiteral("C:\\Sons"), QStringLiteral("*.wav"));
        GrilleFlex *g = grille(*d, "Tableau2");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        QLabel *audio = label(*d, QStringLiteral("Audio"));
        QVERIFY(audio->isVisible());
        // Drops what selecting the file may have logged, so the list below holds the commands of
        // the button alone.
        PeripheriqueMultimediaFactice::viderJournalCommun();
        cliquer(audio);
        // The order matters: the device is closed before it is set up again, the type and the file
        // come before Open, and Prev goes back to the start before Play. The file name is sent in
        // its Windows form.
        QCOMPARE(PeripheriqueMultimediaFactice::journalCommun(),
            QStringList({ QStringLiteral("Close"), QStringLiteral("TypeAppareil=WaveAudio"),
                QStringLiteral("FileName=C:\\Sons\\chant.WAV"), QStringLiteral("Open"), QStringLiteral("Prev"),
                QStringLiteral("Play") }));
    }

    // Only the file on screen is ever opened: the listing reads names alone.
    void seulLeFichierMontreEstLu()
    {
        // The names run from p000.bmp to p199.bmp. They are written before the watch is set,
        // otherwise making them would count as opening them.
        for (int i = 0; i < 200; ++i)
            QVERIFY(image(c(QStringLiteral("Album/p%1.bmp").arg(i, 3, 10, QLatin1Char('0'))), QSize(40, 30)));
        // Non-blocking, so that reading an empty queue returns at once with an error instead of
        // waiting; the loop below relies on it to end.
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(fd >= 0);
        QVERIFY(::inotify_add_watch(fd, QFile::encodeName(c(QStringLiteral("Album"))).constData(), IN_OPEN) >= 0);
        // Empties the queue and returns the names of the files opened since the previous call.
        const auto ouverts = [fd] {
            QStringList noms;
            // The kernel's records are read in place through a cast, so the buffer needs their
            // alignment.
            alignas(inotify_event) char tampon[64 * 1024];
            for (;;) {
                const ssize_t n = ::read(fd, tampon, sizeof tampon);
                if (n <= 0)
                    break;
                for (char *p = tampon; p < tampon + n;) {
                    const auto *ev = reinterpret_cast<const inotify_event *>(p);
                    // Listing the folder opens the folder itself. That event has no name or
                    // carries IN_ISDIR, and is not counted.
                    if (ev->len && !(ev->mask & IN_ISDIR))
                        noms << QFile::decodeName(ev->name);
                    // Records vary in size: `len` bytes for the name follow the fixed part,
                    // padding included.
                    p += sizeof(inotify_event) + ev->len;
                }
            }
            return noms;
        };
        auto d = ouvrir(QStringLiteral("C:\\Album"));
        GrilleFlex *g = grille(*d, "Tableau2");
        QCOMPARE(g->model()->rowCount(), 200);
        d->Formate_Click();
        QTest::qWait(50); // painted
        // Listing, counting the total and painting must have opened none of the 200 files.
        QCOMPARE(ouverts(), QStringList());
        g->definirLigneCourante(150);
        const QStringList lus = ouverts();
        QVERIFY(!lus.isEmpty());
        // Row 150 is p149.bmp, since p000.bmp is row 1. Compared as a set because one file may be
        // opened several times, for its size and then its pixels.
        QCOMPARE(QSet<QString>(lus.cbegin(), lus.cend()), QSet<QString> { QStringLiteral("p149.bmp") });
        ::close(fd);
    }

    void centMilleFichiers()
    {
        QVERIFY(QDir().mkpath(c(QStringLiteral("Beaucoup"))));
        const QByteArray dossier = QFile::encodeName(c(QStringLiteral("Beaucoup/")));
        // Empty files are enough: the listing needs their names, not their pictures. Each
        // descriptor is closed at once, as so many could not stay open together.
        for (int i = 0; i < 100000; ++i) {
            const QByteArray nom = dossier + "img" + QByteArray::number(i) + ".jpg";
            const int fd = ::open(nom.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        auto d = ouvrir(QStringLiteral("C:\\Beaucoup"));
        QCOMPARE(grille(*d, "Tableau2")->model()->rowCount(), 100000);
        QCOMPARE(label(*d, QStringLiteral("NbFichiers"))->text(), QStringLiteral("100000 fichiers"));
        // Past the last full page, so the grid stops a little earlier; the check accepts any top
        // row above 99000.
        grille(*d, "Tableau2")->definirLigneHaut(99990);
        QTest::qWait(20);
        QVERIFY(grille(*d, "Tableau2")->ligneHaut() > 99000);
    }
};

// Provides main() with its QApplication and runs the private slots in the order they are declared.
// The .moc include has to follow because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestNavigateur)
#include "test_navigateur.moc"

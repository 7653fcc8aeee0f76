// The browser's folder and file operations, its file menu, its search
// assistant and its playback, as a user works them, on a fake drive table
// whose volumes are temporary folders: C: a home folder, D: the root file
// system, E: a removable stick, F: a fixed data disk.
#include "CheminWindows.h"
#include "Dialogues.h"
#include "DialoguesFactices.h"
#include "DossierAilleurs.h"
#include "DossierProgramme.h"
#include "EchangeMessage.h"
#include "EchangeOuvrir.h"
#include "GrilleFlex.h"
#include "Lecteurs.h"
#include "MontageTmpfs.h"
#include "OutilsNavigateur.h"
#include "OuvrirFichierDriveInterface.h"
#include "PanneauRecherche.h"
#include "PeripheriqueMultimediaFactice.h"
#include "Plateforme.h"
#include "ProtectionsDossier.h"
#include "RecordFile.h"
#include "ResultatsRecherche.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
// Warning expected when the chosen drive can no longer be recognised. The tests that pull, replace
// or unmount a stick compare the entire list of warnings with this one text, so a second box would
// fail them as surely as a missing one.
const QString kPerdu = QString::fromUtf8("Le périphérique n'est plus disponible.");

// Reads a file whole for a comparison. A file that cannot be opened gives the marker "<absent>"
// instead of empty bytes, so a lost file and an emptied one show up as different failures in
// QCOMPARE.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Refusal of a folder name that could lead out of the current folder or hide the new one, such as
// "..\x", "a/b" or ".cache". Creation expects it as it stands; renaming expects it with a further
// sentence about permissions.
const QString kIncorrect
    = QString::fromUtf8("Le nom de ce répertoire est incorrect.\n\nVous ne devez mettre aucun signe "
                        "dans ce nom. Seul le signe [-] (moins) est accepté.");
// Refusal of a folder name already taken by a folder or a file, also when the letter case differs.
// Renaming a file has its own wording, written out in menuFichier.
const QString kExiste = QString::fromUtf8("Ce nom de répertoire existe déjà. Trouvez un autre nom.");

// What each act of `operer` says when its folder is reached through a link.
QString refusParUnLien(int acte)
{
    // The list is indexed by the act number that operer takes. The empty string at 2 is a
    // placeholder for erasing the drive, which has no such refusal here; without it acts 3, 4 and
    // 5 would pick the wrong sentence.
    const QStringList faits { QString::fromUtf8("Ce dossier ne peut être effacé."),
        QString::fromUtf8("Ce fichier ne peut être effacé."), QString(),
        QString::fromUtf8("Ce dossier ne peut être renommé."), QString::fromUtf8("Ce fichier ne peut être renommé."),
        QString::fromUtf8("Ce dossier ne peut être créé.") };
    // The first sentence depends on the act, the rest is common to them. acteSurUnAutreMontage
    // cuts this text at its first line break to reuse that sentence, so the act's own part must
    // stay on one line.
    return faits.at(acte)
        + QString::fromUtf8(
            "\n\nCe répertoire est atteint par un lien vers un autre emplacement : rien n'a été modifié.");
}
} // namespace

// Each test works on a disk tree, a drive table, a program folder and a set of scripted boxes that
// init() has just rebuilt. The usual course is to lay out files, open the browser, queue the
// answers, run one act, then compare three things: the boxes shown, the folder displayed and what
// is left on disk. Answers are queued before the act because the click handler runs through its
// boxes before it returns.
class TestOperations : public QObject
{
    Q_OBJECT

private:
    // Parent of the folders that stand for the drives. The Xs are replaced by a unique suffix and
    // the directory is deleted with this object. init() removes and remakes the directory between
    // tests, which works because filePath() only joins strings to a path that stays the same.
    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/operations-XXXXXX") };
    // Program folder of the running test. dossiersProteges points the program at another folder
    // for a moment and uses this object's path to put things back.
    std::unique_ptr<TempProgramFolder> m_programme;
    // Scripted answers and the record of the boxes shown. Tests that install their own handler
    // through Dialogues::remplacer drop this object first, so it can be null when cleanup() resets
    // it again, which is harmless for a unique_ptr.
    std::unique_ptr<DialoguesFactices> m_boites;

    // Native path of something on the fake C:, as in c("Images/Vieux") for
    // <base>/c-home/Images/Vieux. Without an argument it gives the drive's own folder, with a
    // final slash.
    QString c(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("c-home/") + relatif); }
    // The same for the removable stick that init() puts in the table as E:. Tests that replace the
    // drive table may give E: to another folder, and then this path no longer leads to what the
    // browser shows there.
    QString e(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("e-cle/") + relatif); }

    // The file of this row becomes the grid's current cell.
    static void choisirFichier(OuvrirFichierDriveInterface &d, const QString &nom)
    {
        // Grid rows are one higher than list indexes: the first name returned by lignes() is row
        // 1. A name that is not listed gives -1 + 1 = 0 and fails the check. QVERIFY then leaves
        // this helper alone, so the calling test still runs on with the former current cell.
        GrilleFlex *g = grille(d, "Tableau2");
        const int ligne = int(lignes(g).indexOf(nom)) + 1;
        QVERIFY(ligne > 0);
        g->definirLigneCourante(ligne);
    }
    // A stick with the same tree as every other one: a folder, a file in it,
    // a subfolder; each file names its stick.
    Montage cle(const QString &nom, const QString &peripherique) const
    {
        // Besides describing the mount, this writes the stick's files on disk. Calling it again
        // with the same name therefore builds a fresh stick at the same place, which
        // surveillanceDeLIdentite relies on to swap one for another.
        Montage m = montageCle(m_base.filePath(nom));
        m.peripherique = peripherique;
        m.nomVolume = nom.toUpper();
        // The trees are alike but the bytes are not: photo.jpg on cle-a holds
        // "cle-a:DCIM/photo.jpg". An act that landed on the wrong stick, or a file taken from the
        // other one, thus changes a snapshot.
        for (const char *f : { "DCIM/photo.jpg", "DCIM/Vacances/plage.jpg", "lisez-moi.txt" })
            fichier(m.racine + QLatin1Char('/') + QLatin1String(f), nom.toUtf8() + ':' + f);
        return m;
    }
    // Runs one operation of the browser in E:\DCIM (its root for the
    // drive's), answering its box with "Oui" or a name.
    void operer(OuvrirFichierDriveInterface &d, int acte)
    {
        // Acts 1 and 4 work on the current cell of the file grid, so photo.jpg must be selected
        // first. The folder shown has to contain a file of that name.
        if (acte == 1 || acte == 4)
            choisirFichier(d, QStringLiteral("photo.jpg"));
        // Acts 0 to 2 erase and are confirmed by a question; 3 to 5 rename or create and ask for a
        // name. The answer is prepared even where a refusal is expected, so that an act that
        // wrongly went ahead would really change the disk and be noticed.
        if (acte <= 2)
            m_boites->repondreQuestion(QStringLiteral("Oui"));
        else
            m_boites->repondreValidation(QStringLiteral("Neuf"));
        switch (acte) {
        case 0:
        case 2:
            d.Label16_Click();
            break;
        case 1:
            d.Label18_Click();
            break;
        case 3:
            d.Label15_Click();
            break;
        case 4:
            d.Label17_Click();
            break;
        default:
            d.Label14_Click();
            break;
        }
    }
    // Start folder for an act of operer. Act 2 is the one that needs the drive's root; the others
    // need DCIM, which holds the photo.jpg that acts 1 and 4 select.
    static QString dossierDe(int acte) { return acte == 2 ? QStringLiteral("E:\\") : QStringLiteral("E:\\DCIM"); }

    // The texts of the warning boxes shown.
    QStringList avertissements() const
    {
        // Keeps the order in which the boxes were shown and leaves out menus, questions and
        // information boxes. The list grows with each act of a test until the record is emptied
        // with vider(), so tests running several acts compare the whole series.
        QStringList t;
        for (const DialoguesFactices::Requete &r : m_boites->requetes())
            if (r.boite == QLatin1String("MessageCritique"))
                t << r.texte;
        return t;
    }

private slots:
    // Done once, before any browser window is created, as the tests count on the fake devices and
    // their shared log.
    void initTestCase() { Plateforme::utiliserFactices(true); }
    // Undoes the replacement of the drive table. init() sets a new table before each test, so
    // restoring it once at the end is enough.
    void cleanupTestCase() { Lecteurs::retablir(); }
    // Starts each test, and each data row, from empty drives. Rows of one function would otherwise
    // meet the folders that the preceding row created, renamed or left half erased.
    void init()
    {
        // Removes the base directory itself, not just its content. The mkpath calls that follow
        // create it again along with the three drive folders.
        QDir(m_base.path()).removeRecursively();
        for (const QString &d : { c(), e(), m_base.filePath(QStringLiteral("g-data")) })
            QVERIFY(QDir().mkpath(d));
        // The order of the mounts in the table decides the letters: the root file system becomes
        // D:, the stick E: and the data disk F:, while C: is the home folder passed separately.
        // The local variable cle hides the member function of the same name here.
        const Montage racine = montageRacine();
        const Montage cle = montageCle(e());
        Montage data;
        data.racine = m_base.filePath(QStringLiteral("g-data"));
        data.peripherique = QStringLiteral("/dev/sdy1");
        data.systemeFichiers = QStringLiteral("ext4");
        Lecteurs::remplacer(c(), { racine, cle, data });
        m_programme = std::make_unique<TempProgramFolder>();
        m_boites = std::make_unique<DialoguesFactices>();
        // The log is shared by the fake devices and outlives a test. Left full, a sound or a
        // "Play" from an earlier test could satisfy or break a check made on it later.
        PeripheriqueMultimediaFactice::viderJournalCommun();
    }
    void cleanup()
    {
        // An action still waiting when the test ends would run during a later one, against folders
        // and windows that are gone. It counts as a failure of the test that left it, and is
        // checked while the fakes still exist.
        QCOMPARE(abandonnerActionsEnAttente(), 0);
        m_boites.reset();
        m_programme.reset();
    }

    // A new subfolder through the folder menu; typed names that would lead
    // elsewhere or that exist already are refused, and nothing is made.
    void creationDeDossier_data()
    {
        // "tape" is what the user types, "cree" the path expected relative to C:, empty if nothing
        // may be made, and "message" the warning, empty if there is none. The name typed as "neuf"
        // is created as "Neuf", with a capital.
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("cree");
        QTest::addColumn<QString>("message");
        QTest::newRow("nouveau") << "neuf"
                                 << "Images/Neuf" << QString();
        // A name made of blanks is dropped silently: no folder and no warning, unlike the refused
        // names below.
        QTest::newRow("blancs") << "   " << QString() << QString();
        QTest::newRow("existe") << "Vacances" << QString() << kExiste;
        // A Linux file system would accept VACANCES beside Vacances. The browser shows drives in
        // the Windows manner, where the two are one name, so it must refuse.
        QTest::newRow("existe en d'autres lettres") << "VACANCES" << QString() << kExiste;
        QTest::newRow("remonte") << "..\\x" << QString() << kIncorrect;
        QTest::newRow("barre") << "a/b" << QString() << kIncorrect;
        QTest::newRow("cache") << ".cache" << QString() << kIncorrect;
    }
    void creationDeDossier()
    {
        QFETCH(QString, tape);
        QFETCH(QString, cree);
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Vacances"))));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        m_boites->repondreChoix(1);
        m_boites->repondreValidation(tape);
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        // Entry 0 is the menu itself, entry 1 the prompt for the name. value() gives an empty text
        // if the prompt did not come, so the test fails with a readable difference rather than an
        // assertion in the list.
        QCOMPARE(m_boites->textes().value(1),
            QString::fromUtf8("Quel sous-répertoire souhaitez-vous créer dans le répertoire suivant : \n\n[ Images ]"));
        // With no warning, value(0) is an empty string and matches the empty "message" of the rows
        // that expect none.
        QTEST(avertissements().value(0), "message");
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images"));
        QStringList attendus { QStringLiteral("Vacances") };
        // Neuf goes in front because the grid lists names in alphabetical order, before Vacances.
        if (!cree.isEmpty())
            attendus.prepend(QFileInfo(cree).fileName());
        QCOMPARE(lignes(grille(*d, "Tableau")), attendus);
        // "..\x" taken literally would appear beside Images, so the drive's root must hold nothing
        // else. Hidden entries are listed too, or a stray dot folder would go unseen.
        QCOMPARE(QDir(c()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("Images") });
        // The same count one level down, hidden entries included: this is what would reveal a
        // .cache folder that the grid does not show.
        QCOMPARE(
            QDir(c(QStringLiteral("Images"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
            attendus.size());
    }

    // At a root the prompt names the drive, and the folder is made on it.
    void creationALaRacine()
    {
        auto d = ouvrir(QStringLiteral("E:\\"));
        m_boites->repondreValidation(QStringLiteral("Album"));
        d->Label14_Click();
        QCOMPARE(m_boites->textes(),
            QStringList { QString::fromUtf8("Quel sous-répertoire souhaitez-vous créer dans le répertoire suivant : "
                                            "\n\n[ E:\\ ]") });
        QVERIFY(QFileInfo(e(QStringLiteral("Album"))).isDir());
    }

    void renommageDeDossier_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("message");
        // Renaming adds a sentence about permissions to the refusal shared with creation.
        const QString incorrect = kIncorrect
            + QStringLiteral("\n\nIl est aussi possible que vous n'ayez pas la permission de renommer ce dossier.");
        QTest::newRow("nouveau nom") << "plage"
                                     << "C:\\Images\\Plage" << QString();
        // A change of letter case alone counts as the same name, so VACANCES for Vacances is
        // refused as identical and the folder keeps its letters.
        QTest::newRow("meme nom") << "VACANCES"
                                  << "C:\\Images\\Vacances"
                                  << "Le nouveau nom et l'ancien nom sont identiques.";
        // The folder in the way is empty on purpose: on a POSIX system, renaming a directory onto
        // an empty one succeeds and silently replaces it. The refusal therefore has to come from a
        // check made before the rename.
        QTest::newRow("sur un dossier vide") << "Autre"
                                             << "C:\\Images\\Vacances" << kExiste;
        QTest::newRow("sur un fichier") << "Note.txt"
                                        << "C:\\Images\\Vacances" << kExiste;
        QTest::newRow("remonte") << "..\\x"
                                 << "C:\\Images\\Vacances" << incorrect;
        QTest::newRow("barre") << "a/b"
                               << "C:\\Images\\Vacances" << incorrect;
    }
    void renommageDeDossier()
    {
        QFETCH(QString, tape);
        // Three entries are laid out in Images: the folder to rename, an empty folder and a file.
        // The last two are names the rows try to take, and all three are checked afterwards.
        QVERIFY(fichier(c(QStringLiteral("Images/Vacances/plage.jpg")), "sable"));
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Autre"))));
        QVERIFY(fichier(c(QStringLiteral("Images/Note.txt")), "note"));
        auto d = ouvrir(QStringLiteral("C:\\Images\\Vacances"));
        m_boites->repondreChoix(2);
        m_boites->repondreValidation(tape);
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        // Request 1, after the menu, is the prompt. It opens filled with the present name, carried
        // after the "Titre->" prefix.
        QCOMPARE(m_boites->requetes().value(1).texteInitial, QStringLiteral("Titre->Vacances"));
        QTEST(avertissements().value(0), "message");
        // The browser must follow a successful rename to C:\Images\Plage and stay on Vacances
        // after a refusal. The folder it displays is then used to find plage.jpg, which proves
        // that the path shown really exists on disk.
        QTEST(d->dossier(), "dossier");
        // Nothing replaced, nothing lost.
        QCOMPARE(contenu(CheminWindows::versNatif(d->dossier() + QStringLiteral("\\plage.jpg"))), QByteArray("sable"));
        QVERIFY(QFileInfo(c(QStringLiteral("Images/Autre"))).isDir());
        QCOMPARE(contenu(c(QStringLiteral("Images/Note.txt"))), QByteArray("note"));
        // The count stays at three in each row: the folder under its old or new name, Autre and
        // Note.txt. A copy left behind or an entry replaced would change it.
        QCOMPARE(QDir(c(QStringLiteral("Images"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
    }

    // The folders that must stay are refused, before any question.
    void dossiersProteges_data()
    {
        // An empty text means that the act is allowed, a "*" that renaming is not checked for that
        // row. Both columns hold the complete refusal, so a folder protected for the wrong reason
        // fails as well.
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("effacement");
        QTest::addColumn<QString>("renommage");
        QTest::newRow("racine de C")
            << "C:\\" << ProtectionsDossier::texteRacineC()
            << QString::fromUtf8(
                   "Pour des raisons de sécurité, le répertoire racine de ce disque dur ne peut être renommé.");
        // The drive letter in lower case must be protected like the capital one.
        QTest::newRow("racine de c") << "c:\\" << ProtectionsDossier::texteRacineC() << "*";
        // Written in capitals while the folder on disk is "Program Files", so the match must
        // ignore letter case. Erasing is refused but renaming is not. The next row shows that the
        // same name on the stick has no protection.
        QTest::newRow("program files")
            << "C:\\PROGRAM FILES"
            << QString::fromUtf8("Pour des raisons de sécurité, le répertoire contenant tous les programmes de "
                                 "votre ordinateur ne peut être effacé directement.")
            << "";
        QTest::newRow("program files ailleurs") << "E:\\Program Files"
                                                << ""
                                                << "";
        // The Windows folder is known through the record the test writes in
        // LocalisationWindows.lcw. The record says c:\windows and the row C:\Windows, so this
        // comparison too must ignore letter case.
        QTest::newRow("windows") << "C:\\Windows"
                                 << QString::fromUtf8("Pour des raisons de sécurité, le répertoire Windows ne peut "
                                                      "être effacé directement.")
                                 << "";
        QTest::newRow("programme") << "C:\\Jeux\\Zoubiko"
                                   << QString::fromUtf8("Pour des raisons de sécurité, le répertoire de Zoubiko et "
                                                        "ceux qui le contiennent ne peuvent être effacés.")
                                   << QString::fromUtf8("Pour des raisons de sécurité, le répertoire de Zoubiko et "
                                                        "ceux qui le contiennent ne peuvent être renommés.");
        // Erasing C:\Jeux would take C:\Jeux\Zoubiko with it, so the folders above the program are
        // protected along with its own.
        QTest::newRow("au-dessus du programme") << "C:\\Jeux"
                                                << QString::fromUtf8("Pour des raisons de sécurité, le répertoire "
                                                                     "de Zoubiko et ceux qui le contiennent ne "
                                                                     "peuvent être effacés.")
                                                << "*";
        QTest::newRow("point de montage") << "C:\\Montage"
                                          << QString::fromUtf8("Pour des raisons de sécurité, le répertoire sur "
                                                               "lequel un lecteur est monté ne peut être effacé.")
                                          << "*";
        QTest::newRow("systeme") << "D:\\usr"
                                 << QString::fromUtf8("Pour des raisons de sécurité, les répertoires du système ne "
                                                      "peuvent être effacés.")
                                 << "*";
        // The roots of D: and F: are refused as fixed disks, one the system's and one holding
        // data. The stick's root, in the row after them, may be erased.
        QTest::newRow("disque fixe") << "D:\\" << ProtectionsDossier::texteLecteurNonAmovible() << "*";
        QTest::newRow("disque de donnees") << "F:\\" << ProtectionsDossier::texteLecteurNonAmovible() << "*";
        QTest::newRow("cle") << "E:\\"
                             << ""
                             << "*";
        QTest::newRow("dossier de la cle") << "E:\\Photos"
                                           << ""
                                           << "";
    }
    void dossiersProteges()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, renommage);
        for (const char *d : { "Program Files", "Windows", "Jeux/Zoubiko", "Montage" })
            QVERIFY(QDir().mkpath(c(QLatin1String(d))));
        QVERIFY(QDir().mkpath(e(QStringLiteral("Program Files"))));
        QVERIFY(QDir().mkpath(e(QStringLiteral("Photos"))));
        // The program is made to believe it lives in C:\Jeux\Zoubiko. This comes before the record
        // is written, since DossierProgramme is asked for that file's path.
        DossierProgramme::definir(c(QStringLiteral("Jeux/Zoubiko")));
        QVERIFY(RecordFile::write(DossierProgramme::fichier(QStringLiteral("LocalisationWindows.lcw")), 100, 1,
            QStringLiteral("c:\\windows")));
        // A volume mounted in the home folder that is no drive of its own.
        const Montage racine = montageRacine();
        Montage cle;
        cle.racine = e();
        cle.peripherique = QStringLiteral("/dev/sdz1");
        cle.systemeFichiers = QStringLiteral("vfat");
        cle.amovible = true;
        Montage data;
        data.racine = m_base.filePath(QStringLiteral("g-data"));
        data.peripherique = QStringLiteral("/dev/sdy1");
        data.systemeFichiers = QStringLiteral("ext4");
        // Marked as a system mount, it must not become G:, yet its folder C:\Montage must still be
        // recognised as a mount point and protected from erasing.
        Montage montage;
        montage.racine = c(QStringLiteral("Montage"));
        montage.systemeFichiers = QStringLiteral("squashfs");
        montage.systeme = true;
        Lecteurs::remplacer(c(), { racine, cle, data, montage });
        // The answer is stored and the program folder put back before anything is compared. QTEST
        // returns from the function on failure; comparing first would leave the program pointing
        // at C:\Jeux\Zoubiko for the tests that follow.
        const QString refus = ProtectionsDossier::refusEffacement(dossier);
        DossierProgramme::definir(m_programme->path());
        QTEST(refus, "effacement");
        if (renommage != QLatin1String("*")) {
            // Same precaution as above: switch, ask, switch back, and only then compare.
            DossierProgramme::definir(c(QStringLiteral("Jeux/Zoubiko")));
            const QString r = ProtectionsDossier::refusRenommage(dossier);
            DossierProgramme::definir(m_programme->path());
            QCOMPARE(r, renommage);
        }
    }

    // Through the menu: refused before the question, nothing touched.
    void effacementRefuse()
    {
        // Something must be on the disk, otherwise an erasure that wrongly went through would
        // leave no trace.
        QVERIFY(QDir().mkpath(m_base.filePath(QStringLiteral("g-data/Archives"))));
        auto d = ouvrir(QStringLiteral("F:\\"));
        // At a root, choice 2 is the erasing one. The boxes must then be the menu and the warning,
        // with no MessageQuestion in between.
        m_boites->repondreChoix(2);
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        QCOMPARE(m_boites->boites(),
            QStringList({ QStringLiteral("MessageMultiQuestion"), QStringLiteral("MessageCritique") }));
        QCOMPARE(avertissements(), QStringList { ProtectionsDossier::texteLecteurNonAmovible() });
        QVERIFY(QFileInfo(m_base.filePath(QStringLiteral("g-data/Archives"))).isDir());
    }

    // A nested tree, hidden files and a link to a folder outside: the tree
    // goes in one go, the outside stays, the browser shows the parent, and
    // nothing is said.
    void effacementDUnArbre()
    {
        // The tree gathers what a simple deletion could miss or overdo: nested folders, a hidden
        // folder, and a link to Dehors placed two levels down. The link must be removed as a link;
        // following it would erase precieux.txt.
        QVERIFY(fichier(c(QStringLiteral("Dehors/precieux.txt")), "garde"));
        QVERIFY(fichier(c(QStringLiteral("Images/Vieux/a.jpg"))));
        QVERIFY(fichier(c(QStringLiteral("Images/Vieux/.cache/b"))));
        QVERIFY(fichier(c(QStringLiteral("Images/Vieux/Ete/Plage/c.bmp"))));
        QVERIFY(fichier(c(QStringLiteral("Images/Vieux/Test.tmp"))));
        QVERIFY(QFile::link(c(QStringLiteral("Dehors")), c(QStringLiteral("Images/Vieux/Ete/lien"))));
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Garde"))));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        GrilleFlex *g = grille(*d, "Tableau");
        QCOMPARE(lignes(g), QStringList({ QStringLiteral("Garde"), QStringLiteral("Vieux") }));

        // "Non" first: nothing changes.
        m_boites->repondreChoix(0);
        m_boites->repondreQuestion(QStringLiteral("Non"));
        // Row 2 is Vieux, after Garde. A single click on a folder row is enough to open it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 2));
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images\\Vieux"));
        // With choice 0 the menu closes without an act. The second round picks erasing and answers
        // "Non", so both ways of giving up are tried before the real deletion.
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        m_boites->vider();
        m_boites->repondreChoix(3);
        m_boites->repondreQuestion(QStringLiteral("Non"));
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        QVERIFY(QFileInfo(c(QStringLiteral("Images/Vieux/a.jpg"))).exists());

        // Emptying the record makes the indexes start again: the menu is entry 0 and the question
        // entry 1 in the checks below.
        m_boites->vider();
        m_boites->repondreChoix(3);
        m_boites->repondreQuestion(QStringLiteral("Oui"));
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        QCOMPARE(m_boites->textes().value(1),
            QString::fromUtf8("Etes-vous certain de vouloir effacer définitivement le répertoire suivant et tous ses "
                              "fichiers :\n\n[ Vieux ]\n\nCe répertoire se situe dans le lecteur C."));
        // The menu and the question, and nothing after them: a successful deletion shows no
        // message.
        QCOMPARE(m_boites->requetes().size(), 2);
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("Images/Vieux"))));
        QCOMPARE(contenu(c(QStringLiteral("Dehors/precieux.txt"))), QByteArray("garde"));
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Images"));
        // The grid was fetched before the deletion and must have been refilled in place, without
        // the erased folder.
        QCOMPARE(lignes(g), QStringList { QStringLiteral("Garde") });
        QVERIFY(grille(*d, "Tableau2")->isVisible());
        // Both flags must be down again. A stop request left standing could halt the next long
        // task as soon as it started.
        QVERIFY(!d->travailEnCours() && !d->demandeArret());
    }

    // The content of the stick: everything goes, the drive stays shown.
    void effacementDuLecteur()
    {
        // Files at the root, in nested folders and in a hidden folder: together they show that the
        // drive is really emptied, not merely cleared of what the grid lists.
        QVERIFY(fichier(e(QStringLiteral("photo.bmp"))));
        QVERIFY(fichier(e(QStringLiteral("Album/Ete/a.jpg"))));
        QVERIFY(fichier(e(QStringLiteral(".Trash-1000/b"))));
        auto d = ouvrir(QStringLiteral("E:\\"));
        m_boites->repondreChoix(2);
        m_boites->repondreQuestion(QStringLiteral("Oui"));
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        QCOMPARE(m_boites->textes().value(1),
            QStringLiteral("Etes-vous certain de vouloir effacer le lecteur suivant :\n\n[ E:\\ ]"));
        // A root has no parent to fall back to, so the browser stays where it is, unlike after
        // erasing a folder. The mount point itself must survive as well.
        QCOMPARE(d->dossier(), QStringLiteral("E:\\"));
        QVERIFY(QFileInfo(e()).isDir());
        QCOMPARE(QDir(e()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QVERIFY(avertissements().isEmpty());
    }

    // A key, or the close picture, stops the deletion before the next
    // subfolder: no message, the browser stays open on the parent folder.
    void arretDeLEffacement_data()
    {
        QTest::addColumn<int>("maniere");
        QTest::newRow("touche") << 0;
        QTest::newRow("Echap") << 1;
        QTest::newRow("image de fermeture") << 2;
    }
    void arretDeLEffacement()
    {
        QFETCH(int, maniere);
        // A thousand files in ten subfolders make a deletion long enough to be interrupted, and
        // let the checks tell how far it went.
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 100; ++j)
                QVERIFY(fichier(c(QStringLiteral("Gros/d%1/f%2.jpg").arg(i).arg(j))));
        }
        QVERIFY(fichier(c(QStringLiteral("Gros/haut.jpg"))));
        auto d = ouvrir(QStringLiteral("C:\\Gros"));
        // The scripted boxes can give an answer but not plant a stop request at that moment, so a
        // handler of the test's own takes their place.
        m_boites.reset();
        QStringList textes;
        Dialogues::remplacer([&](const QString &boite) {
            textes << boite;
            // Boxes other than the question are recorded and left unanswered. The recorded list
            // would then differ from the single MessageQuestion expected.
            if (boite != QLatin1String("MessageQuestion"))
                return;
            // Arrives with the first pending events the deletion lets run.
            QTimer::singleShot(0, d.get(), [&d, maniere] {
                // An ordinary key, Escape and the close picture must have the same effect. Outside
                // a deletion the last two could close something; here they must only stop the
                // work, which is why the window is checked to be still visible.
                if (maniere == 0)
                    QTest::keyClick(grille(*d, "Tableau"), Qt::Key_A);
                else if (maniere == 1)
                    QTest::keyClick(grille(*d, "Tableau"), Qt::Key_Escape);
                else
                    cliquer(d->findChild<QLabel *>(QStringLiteral("Image11")));
            });
            EchangeMessage::ecrireTexte(QStringLiteral("Oui"));
        });
        // The call returns when the deletion has ended or stopped. The timer set in the handler
        // can fire in the meantime only because the deletion lets pending events run.
        d->Label16_Click();
        // The handler refers to local variables of this function, so it must be detached before
        // they go out of scope.
        Dialogues::remplacer(nullptr);
        QCOMPARE(textes, QStringList { QStringLiteral("MessageQuestion") });
        QVERIFY(d->isVisible());
        QVERIFY(!d->travailEnCours() && !d->demandeArret());
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("Gros/haut.jpg")))); // the target's own files went first
        // The ten subfolders are still there: the stop was seen before the first was touched,
        // after the files lying directly in Gros had gone. d9 with its 100 files confirms that
        // none was begun out of order.
        QCOMPARE(QDir(c(QStringLiteral("Gros"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 10);
        QCOMPARE(QDir(c(QStringLiteral("Gros/d9"))).entryList(QDir::Files).size(), 100);
        QVERIFY(d->findChild<QLabel *>(QStringLiteral("Arret"))->isHidden());
    }

    // What resists (a tree deeper than 21 levels) is said, naming the folder.
    void effacementInacheve()
    {
        // Builds Profond/n1/n2/.../n22 with a file at the bottom, one level more than the deletion
        // goes down.
        QString profond = QStringLiteral("Profond");
        for (int i = 1; i <= 22; ++i)
            profond += QStringLiteral("/n%1").arg(i);
        QVERIFY(fichier(c(profond + QStringLiteral("/fond.txt"))));
        auto d = ouvrir(QStringLiteral("C:\\Profond"));
        m_boites->repondreChoix(3);
        m_boites->repondreQuestion(QStringLiteral("Oui"));
        cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
        // The folder named in the message is the deepest one reached, C:\Profond\n1\...\n21. It
        // cannot be removed because n22 is still inside it.
        QString niveau21 = QStringLiteral("C:\\Profond");
        for (int i = 1; i <= 21; ++i)
            niveau21 += QStringLiteral("\\n%1").arg(i);
        QCOMPARE(avertissements(),
            QStringList { QString::fromUtf8("La procédure a été interrompue car le répertoire [") + niveau21
                + QString::fromUtf8("] contient des fichiers ouverts ou actifs qui ne peuvent être effacés.") });
        // The browser goes to the parent even though the deletion was not completed, and the file
        // at the bottom is intact.
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        QVERIFY(QFileInfo::exists(c(profond + QStringLiteral("/fond.txt"))));
    }

    // The target is taken before the question and checked after it: a
    // folder that changed or vanished meanwhile is never acted on.
    void cibleChangeePendantLaQuestion_data()
    {
        // False: the display moves elsewhere while the target stays on disk. True: the target
        // disappears from the disk while still displayed. The two cases have different messages.
        QTest::addColumn<bool>("disparue");
        QTest::newRow("retour a C") << false;
        QTest::newRow("dossier disparu") << true;
    }
    void cibleChangeePendantLaQuestion()
    {
        QFETCH(bool, disparue);
        QVERIFY(fichier(c(QStringLiteral("Images/Vieux/a.jpg"))));
        QVERIFY(fichier(c(QStringLiteral("Perso/b.jpg"))));
        auto d = ouvrir(QStringLiteral("C:\\Images\\Vieux"));
        m_boites.reset();
        QStringList textes;
        // Unlike the handler in arretDeLEffacement, this one records the text of the box rather
        // than its kind. The text is read first, because the answer is written through the same
        // EchangeMessage.
        Dialogues::remplacer([&](const QString &boite) {
            textes << EchangeMessage::lireTexte();
            if (boite != QLatin1String("MessageQuestion"))
                return;
            if (disparue)
                QDir(c(QStringLiteral("Images/Vieux"))).removeRecursively();
            else
                d->Label19_Click();
            // The "Oui" is given after the change, so the operation resumes with a consent that
            // was meant for a folder no longer shown or no longer there.
            EchangeMessage::ecrireTexte(QStringLiteral("Oui"));
        });
        d->Label16_Click();
        Dialogues::remplacer(nullptr);
        // Two texts: the question, then the reason why nothing was done.
        QCOMPARE(textes.size(), 2);
        QCOMPARE(textes.last(),
            disparue ? QString::fromUtf8("Ce répertoire n'est plus disponible : l'opération n'a pas été faite.")
                     : QString::fromUtf8("Le répertoire affiché a changé : l'opération n'a pas été faite."));
        // Perso lies in the folder the display went back to. It would be lost if the deletion took
        // the folder shown at the time of the answer instead of the one named in the question.
        QVERIFY(QFileInfo::exists(c(QStringLiteral("Perso/b.jpg"))));
        // With the target merely out of view, its file must remain; in the other row the handler
        // itself has removed it.
        QCOMPARE(QFileInfo::exists(c(QStringLiteral("Images/Vieux/a.jpg"))), !disparue);
    }

    // The stick a parent chose keeps its identity: pulled out, replaced at its
    // mount point, or with sticks plugged in around it while the question is
    // read, no operation lands on another stick. Every stick but the chosen
    // one, and the chosen one when it is no longer there, stays byte for byte.
    void lecteurChangePendantLaQuestion_data()
    {
        // Both numbers are indexes: "acte" is the one operer takes, "changement" a position in
        // changementsDeCle(). The names in the list must keep the order of the cases in operer.
        // The rows cover the product of the two lists.
        QTest::addColumn<int>("acte");
        QTest::addColumn<int>("changement");
        const QStringList actes { QStringLiteral("effacer le dossier"), QStringLiteral("effacer le fichier"),
            QStringLiteral("effacer le lecteur"), QStringLiteral("renommer le dossier"),
            QStringLiteral("renommer le fichier"), QStringLiteral("creer un dossier") };
        for (int a = 0; a < actes.size(); ++a)
            for (int c = 0; c < changementsDeCle().size(); ++c)
                QTest::newRow(qPrintable(actes.at(a) + QStringLiteral(", ") + changementsDeCle().at(c))) << a << c;
    }
    void lecteurChangePendantLaQuestion()
    {
        QFETCH(int, acte);
        QFETCH(int, changement);
        // Lets changerDeCle build further sticks with the same tree through this class's cle(),
        // which needs the object and so cannot be passed as a plain function.
        const FabriqueCle fabrique
            = [this](const QString &nom, const QString &peripherique) { return cle(nom, peripherique); };
        const Montage a = cle(QStringLiteral("cle-a"), QStringLiteral("/dev/sdb1"));
        const Montage b = cle(QStringLiteral("cle-b"), QStringLiteral("/dev/sdc1"));
        // The stick cle-a is the one under E:, since it comes right after the root file system;
        // cle-b follows as F:.
        Lecteurs::remplacer(c(), { montageRacine(), a, b });
        auto d = ouvrir(dossierDe(acte));
        QCOMPARE(d->dossier(), dossierDe(acte));
        // Snapshots keyed by the stick's root folder. The map is also handed to changerDeCle, and
        // what it holds after the change is what the last loop compares.
        QMap<QString, QMap<QString, QByteArray>> avant { { a.racine, arborescence(a.racine) },
            { b.racine, arborescence(b.racine) } };
        // Only scheduled here: it runs when the next box opens, that is, once operer has started
        // the act and the target has been chosen. It holds references to locals, so the box must
        // come within this function.
        m_boites->pendantLaProchaine([&] { changerDeCle(changement, a, fabrique, avant); });
        operer(*d, acte);
        if (changement == 3) {
            // The chosen stick is still there: the operation is done on it.
            QCOMPARE(avertissements(), QStringList());
            // take() also removes the chosen stick from the map. Its content had to change, so it
            // must not be among the sticks that the loop below requires unchanged.
            QVERIFY(arborescence(a.racine) != avant.take(a.racine));
        } else {
            // In the other changes the chosen stick is gone or is no longer the same one: a single
            // warning, and a return to C:, the drive that remains.
            QCOMPARE(avertissements(), QStringList { kPerdu });
            QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        }
        for (auto it = avant.cbegin(); it != avant.cend(); ++it)
            QCOMPARE(arborescence(it.key()), it.value());
    }

    // A folder reached through a symbolic link is shown, but no act is done
    // there: the link as the folder itself, as a folder above it, or right
    // at the drive's root, leading to a folder on another mount or on the
    // same file system; on a stick, on C: and (root) on a real tmpfs stick.
    // Each act is refused before its question with its own words, and the
    // link and what it leads to stay byte for byte.
    void acteParUnLien_data()
    {
        // The columns cross three drives, five acts, three positions of the link and two places
        // for its target, which makes 3 x 5 x 3 x 2 = 90 rows. Erasing the whole drive is left out
        // because links are treated differently there; effacementDuLecteurAvecDesLiens covers it.
        QTest::addColumn<int>("lecteur");
        QTest::addColumn<int>("acte");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("ailleurs");
        const QStringList lecteurs { QStringLiteral("cle"), QStringLiteral("C:"), QStringLiteral("cle tmpfs") };
        // The empty name at 2 keeps the indexes equal to the act numbers of operer; the loop below
        // skips it.
        const QStringList actes { QStringLiteral("effacer le dossier"), QStringLiteral("effacer le fichier"), QString(),
            QStringLiteral("renommer le dossier"), QStringLiteral("renommer le fichier"),
            QStringLiteral("creer un dossier") };
        const QStringList positions { QStringLiteral("le dossier"), QStringLiteral("un parent"),
            QStringLiteral("a la racine") };
        for (int l = 0; l < lecteurs.size(); ++l)
            for (const int a : { 0, 1, 3, 4, 5 })
                for (int p = 0; p < positions.size(); ++p)
                    for (const bool ailleurs : { true, false })
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2, lien %3, %4")
                                                     .arg(lecteurs.at(l), actes.at(a), positions.at(p),
                                                         QLatin1String(ailleurs ? "autre montage" : "meme systeme"))))
                            << l << a << p << ailleurs;
    }
    void acteParUnLien()
    {
        QFETCH(int, lecteur);
        QFETCH(int, acte);
        QFETCH(int, position);
        QFETCH(bool, ailleurs);
        // Declared at function level so that the mount lasts until the end of the test, not just
        // of the block that creates it.
        std::unique_ptr<MontageTmpfs> tmpfs;
        QString racine = lecteur == 1 ? c() : e();
        // A real mount needs privileges the run may lack, hence the skip with the mount's own
        // error. Once mounted, it replaces the fake stick as E:.
        if (lecteur == 2) {
            tmpfs = std::make_unique<MontageTmpfs>(m_base.filePath(QStringLiteral("reel")));
            if (!tmpfs->monte())
                ZK_SKIP_UNLESS_POSSIBLE(tmpfs->erreur());
            racine = tmpfs->dossier();
            Lecteurs::remplacer(c(), { montageRacine(), tmpfs->cle() });
        }
        // Elsewhere: another mount than the drive's, or a folder of its own file system.
        const DossierAilleurs autre(m_base.path());
        // This folder shares a file system with the fake C: and E:, but is another mount for the
        // tmpfs stick. So "ailleurs" leads to it when the stick is real, and to DossierAilleurs
        // otherwise; "meme systeme" is the reverse, with a folder inside the tmpfs for the real
        // stick.
        QString cible = m_base.filePath(QStringLiteral("dehors"));
        if (lecteur == 2 && !ailleurs)
            cible = racine + QStringLiteral("/Ailleurs");
        else if (lecteur != 2 && ailleurs) {
            if (!autre.pret())
                ZK_SKIP_UNLESS_POSSIBLE(autre.erreur());
            cible = autre.chemin() + QStringLiteral("/cible");
        }
        // photo.jpg is present both in the target and in its subfolder sub, because the file acts
        // select that name in whichever of the two the browser has opened.
        QVERIFY(fichier(cible + QStringLiteral("/photo.jpg"), "photo"));
        QVERIFY(fichier(cible + QStringLiteral("/sub/photo.jpg"), "photo du dessous"));
        QVERIFY(fichier(cible + QStringLiteral("/sub/Vacances/plage.jpg"), "plage"));
        QVERIFY(QDir().mkpath(racine + QStringLiteral("/Photos")));
        const QString lien = racine + (position == 2 ? QStringLiteral("/Lien") : QStringLiteral("/Photos/Lien"));
        QVERIFY(QFile::link(cible, lien));
        const QString lettre = lecteur == 1 ? QStringLiteral("C:") : QStringLiteral("E:");
        // Position 0 opens the link itself, 1 opens sub below it, where the last component is an
        // ordinary folder, and 2 opens a link lying at the root. Case 1 shows that looking at the
        // last component alone is not enough.
        const QString dossier = lettre
            + QStringList { QStringLiteral("\\Photos\\Lien"), QStringLiteral("\\Photos\\Lien\\sub"),
                  QStringLiteral("\\Lien") }
                  .at(position);
        const QMap<QString, QByteArray> avant = arborescence(cible);

        auto d = ouvrir(dossier);
        QCOMPARE(d->dossier(), dossier); // shown and entered
        QCOMPARE(lignes(grille(*d, "Tableau2")).contains(QStringLiteral("photo.jpg")), true);
        operer(*d, acte);
        QCOMPARE(avertissements(), QStringList { refusParUnLien(acte) });
        QCOMPARE(m_boites->boites(), QStringList { QStringLiteral("MessageCritique") }); // nothing asked first
        QCOMPARE(d->dossier(), dossier);
        QCOMPARE(arborescence(cible), avant);
        QVERIFY(QFileInfo(lien).isSymLink());
        // The link must still lead to the same place: one replaced by a link to something else
        // would pass the check above.
        QCOMPARE(QFileInfo(lien).symLinkTarget(), cible);
    }

    // A volume mounted inside a drive (root): what lies in it is on
    // another drive, and no act is done there.
    void acteSurUnAutreMontage()
    {
        // The tmpfs is mounted inside C: and is not added to the drive table, so the browser
        // reaches it as a plain folder of C:. No link is involved; the mount boundary alone must
        // cause the refusal.
        MontageTmpfs t(c(QStringLiteral("Montage")));
        if (!t.monte())
            ZK_SKIP_UNLESS_POSSIBLE(t.erreur());
        QVERIFY(fichier(t.dossier() + QStringLiteral("/DCIM/photo.jpg"), "photo"));
        QVERIFY(fichier(t.dossier() + QStringLiteral("/DCIM/Vacances/plage.jpg"), "plage"));
        const QMap<QString, QByteArray> avant = arborescence(t.dossier());
        auto d = ouvrir(QStringLiteral("C:\\Montage\\DCIM"));
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Montage\\DCIM"));
        const QString suite
            = QString::fromUtf8("\n\nCe répertoire se trouve sur un autre lecteur : rien n'a été modifié.");
        QStringList attendus;
        // One browser serves the five acts. As a refusal leaves the display on C:\Montage\DCIM,
        // each act starts from the same folder, and the warnings add up in this order.
        for (const int acte : { 0, 1, 3, 4, 5 }) {
            operer(*d, acte);
            // Takes the sentence before the first line break, such as "Ce dossier ne peut être
            // effacé.", and adds the reason that belongs to another drive instead of the one about
            // links.
            attendus << refusParUnLien(acte).section(QLatin1Char('\n'), 0, 0) + suite;
        }
        QCOMPARE(avertissements(), attendus);
        QCOMPARE(arborescence(t.dossier()), avant);
    }

    // "Effacer ce lecteur" on a stick holding links, at its root and below:
    // the links go, never what they lead to, and nothing is said.
    void effacementDuLecteurAvecDesLiens_data()
    {
        // There is no row for a real stick with a target on the same system: the target would then
        // lie on the drive being erased and would rightly go with it.
        QTest::addColumn<bool>("reelle");
        QTest::addColumn<bool>("ailleurs");
        QTest::newRow("cle, autre montage") << false << true;
        QTest::newRow("cle, meme systeme") << false << false;
        QTest::newRow("cle tmpfs, autre montage") << true << true;
    }
    void effacementDuLecteurAvecDesLiens()
    {
        QFETCH(bool, reelle);
        QFETCH(bool, ailleurs);
        std::unique_ptr<MontageTmpfs> tmpfs;
        QString racine = e();
        if (reelle) {
            tmpfs = std::make_unique<MontageTmpfs>(m_base.filePath(QStringLiteral("reel")));
            if (!tmpfs->monte())
                ZK_SKIP_UNLESS_POSSIBLE(tmpfs->erreur());
            racine = tmpfs->dossier();
            Lecteurs::remplacer(c(), { montageRacine(), tmpfs->cle() });
        }
        const DossierAilleurs autre(m_base.path());
        QString cible = m_base.filePath(QStringLiteral("dehors"));
        // With the real stick, the default folder is already on another mount, so DossierAilleurs
        // is needed for the fake stick alone.
        if (ailleurs && !reelle) {
            if (!autre.pret())
                ZK_SKIP_UNLESS_POSSIBLE(autre.erreur());
            cible = autre.chemin() + QStringLiteral("/cible");
        }
        QVERIFY(fichier(cible + QStringLiteral("/sub/photo.jpg"), "photo"));
        QVERIFY(fichier(racine + QStringLiteral("/Photos/a.jpg")));
        // One link at the root and one inside a folder, since the deletion meets them at different
        // depths.
        QVERIFY(QFile::link(cible, racine + QStringLiteral("/Lien")));
        QVERIFY(QFile::link(cible, racine + QStringLiteral("/Photos/Lien")));
        const QMap<QString, QByteArray> avant = arborescence(cible);
        auto d = ouvrir(QStringLiteral("E:\\"));
        operer(*d, 2);
        QCOMPARE(avertissements(), QStringList());
        // QDir::System is added because Qt lists broken links only with that flag. Without it, a
        // link left behind after its target was lost would make the drive look empty.
        QCOMPARE(QDir(racine).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList());
        QCOMPARE(arborescence(cible), avant);
    }

    // The watchdog tells a stick pulled or replaced at its mount point, even
    // when its folder still exists, and goes back to C:.
    void surveillanceDeLIdentite()
    {
        const Montage a = cle(QStringLiteral("cle-a"), QStringLiteral("/dev/sdb1"));
        Lecteurs::remplacer(c(), { montageRacine(), a });
        auto d = ouvrir(QStringLiteral("E:\\DCIM"));
        // A first tick with nothing changed must leave the display alone; otherwise the return to
        // C: further down would prove nothing.
        d->Timer1_Timer();
        QCOMPARE(d->dossier(), QStringLiteral("E:\\DCIM"));
        // The old folder is moved aside and a stick with the same path, device and bytes takes its
        // place. Since the old directory still exists, the new one is necessarily a different
        // directory, and that is what the next tick has to notice.
        QVERIFY(QDir().rename(a.racine, m_base.filePath(QStringLiteral("cle-a-retiree"))));
        cle(QStringLiteral("cle-a"), QStringLiteral("/dev/sdb1"));
        d->Timer1_Timer();
        QCOMPARE(avertissements(), QStringList { kPerdu });
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
    }

    // Real mounts (root): the chosen stick is unmounted before the menu, or
    // while the question is read, the drive table read again or not yet;
    // "Effacer ce lecteur" touches neither the other stick nor what lies at
    // the empty mount point.
    void lecteurDemonteReel_data()
    {
        // 0 unmounts before the menu is opened, 1 and 2 while the question is shown. In case 1 the
        // drive table still lists the stick, so the act cannot rely on the table alone to know
        // that it is gone.
        QTest::addColumn<int>("quand");
        QTest::newRow("avant le menu") << 0;
        QTest::newRow("pendant la question, table pas encore relue") << 1;
        QTest::newRow("pendant la question, table relue") << 2;
    }
    void lecteurDemonteReel()
    {
        QFETCH(int, quand);
        // Two real mounts: the first is the stick that will be pulled, the second a neighbour that
        // must not inherit its letter and be erased in its place.
        MontageTmpfs a(m_base.filePath(QStringLiteral("reel-a")));
        MontageTmpfs b(m_base.filePath(QStringLiteral("reel-b")));
        if (!a.monte() || !b.monte())
            ZK_SKIP_UNLESS_POSSIBLE(a.monte() ? b.erreur() : a.erreur());
        for (const MontageTmpfs *t : { &a, &b }) {
            // The photo contains the path of its own mount point, which makes the two sticks
            // different in content as well.
            QVERIFY(fichier(t->dossier() + QStringLiteral("/DCIM/photo.jpg"), t->dossier().toUtf8()));
            QVERIFY(fichier(t->dossier() + QStringLiteral("/lisez-moi.txt")));
        }
        Lecteurs::remplacer(c(), { montageRacine(), a.cle(), b.cle() });
        auto d = ouvrir(QStringLiteral("E:\\"));
        QCOMPARE(d->lecteurChoisi().lecteur().racine, a.dossier());
        QCOMPARE(Lecteurs::lecteur(QStringLiteral("F:"))->racine, b.dossier());
        const QMap<QString, QByteArray> avantB = arborescence(b.dossier());
        QMap<QString, QByteArray> avantPoint;
        // After unmounting, the folder still exists and shows the disk beneath. A file is written
        // there so that erasing "the drive" by its path would destroy something visible; the
        // snapshot is taken right after.
        const auto retirer = [&] {
            QVERIFY(a.demonter());
            QVERIFY(fichier(a.dossier() + QStringLiteral("/sous-le-point.txt"))); // on the disk below
            avantPoint = arborescence(a.dossier());
            if (quand != 1)
                Lecteurs::debrancher(a.dossier());
        };
        if (quand == 0) {
            retirer();
            m_boites->repondreChoix(2);
            cliquer(d->findChild<QLabel *>(QStringLiteral("Image18")));
            QCOMPARE(m_boites->boites(),
                QStringList({ QStringLiteral("MessageMultiQuestion"), QStringLiteral("MessageCritique") }));
        } else {
            m_boites->pendantLaProchaine(retirer);
            m_boites->repondreQuestion(QStringLiteral("Oui"));
            d->Label16_Click();
            // The handler is called without the menu, so the question is the first text. It still
            // names E:\, which was right when the box opened.
            QCOMPARE(m_boites->textes().value(0),
                QStringLiteral("Etes-vous certain de vouloir effacer le lecteur suivant :\n\n[ E:\\ ]"));
        }
        QCOMPARE(avertissements(), QStringList { kPerdu });
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        QCOMPARE(arborescence(b.dossier()), avantB);
        QCOMPARE(arborescence(a.dossier()), avantPoint);
    }

    // A write-protected stick (a read-only tmpfs, root): every change is
    // refused with the permission wording, nothing is said to be open or
    // to exist already, and nothing changes.
    void supportEnLectureSeule()
    {
        MontageTmpfs t(m_base.filePath(QStringLiteral("reel-ro")));
        if (!t.monte())
            ZK_SKIP_UNLESS_POSSIBLE(t.erreur());
        // The files have to be written before the remount, after which nothing can be added. The
        // description of the stick is also taken afterwards, so that it carries the read-only
        // flag.
        QVERIFY(fichier(t.dossier() + QStringLiteral("/DCIM/photo.jpg"), "photo"));
        QVERIFY(fichier(t.dossier() + QStringLiteral("/DCIM/Vacances/plage.jpg"), "plage"));
        QVERIFY(t.remonterEnLectureSeule());
        const Montage m = t.cle();
        QVERIFY(m.lectureSeule);
        Lecteurs::remplacer(c(), { montageRacine(), m });
        const QMap<QString, QByteArray> avant = arborescence(t.dossier());
        auto d = ouvrir(QStringLiteral("E:\\DCIM"));
        // Erasing the folder comes last: an interrupted deletion takes the browser to the parent
        // folder, where the file acts would not find photo.jpg. The other refusals leave the
        // display in E:\DCIM.
        for (const int acte : { 5, 3, 4, 1, 0 })
            operer(*d, acte);
        const QString lf(QChar(10));
        // One warning per act, in the order of the loop. The last names E:\DCIM\Vacances, the
        // subfolder that resisted first, and not the DCIM that was to be erased.
        QCOMPARE(avertissements(),
            QStringList({
                QString::fromUtf8("Ce dossier ne peut être créé.") + lf + lf
                    + QString::fromUtf8("Il est possible que vous n'ayez pas la permission de créer un dossier dans "
                                        "ce répertoire."),
                QString::fromUtf8("Ce dossier ne peut être renommé.") + lf + lf
                    + QString::fromUtf8("Il est possible que vous n'ayez pas la permission de renommer ce dossier."),
                QString::fromUtf8("Ce fichier ne peut être renommé.") + lf + lf
                    + QString::fromUtf8("Il est possible que vous n'ayez pas la permission de renommer ce fichier."),
                QString::fromUtf8("Ce fichier ne peut être effacé.") + lf + lf
                    + QString::fromUtf8("Il est possible que vous n'ayez pas la permission d'effacer ce fichier."),
                QString::fromUtf8("La procédure a été interrompue car le répertoire [E:\\DCIM\\Vacances] ne peut "
                                  "être effacé.")
                    + lf + lf
                    + QString::fromUtf8("Il est possible que vous n'ayez pas la permission d'effacer ce dossier."),
            }));
        QCOMPARE(arborescence(t.dossier()), avant);
    }

    // The file menu by a long press: three choices; rename keeps the
    // extension and never replaces a file; delete only after "Oui".
    void menuFichier()
    {
        QVERIFY(fichier(c(QStringLiteral("Images/photo.jpg")), "photo"));
        QVERIFY(fichier(c(QStringLiteral("Images/autre.jpg")), "autre"));
        auto d = ouvrir(QStringLiteral("C:\\Images"));
        GrilleFlex *g = grille(*d, "Tableau2");
        m_boites->repondreChoix(0);
        // Row 2 is photo.jpg, after autre.jpg. The button is held for 650 ms before it is
        // released, so that the press counts as a long one and opens the menu.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centre(g, 2));
        QTest::qWait(650);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centre(g, 2));
        QCOMPARE(m_boites->textes(),
            QStringList { QStringLiteral("Renommer ce fichier | Effacer ce fichier | Vous informer sur ce fichier") });
        QVERIFY(PeripheriqueMultimediaFactice::journalCommun().contains(QStringLiteral("FileName=Beep2.son")));

        // Information.
        m_boites->vider();
        // The menu is now called directly and works on the cell that the long press made current,
        // photo.jpg.
        m_boites->repondreChoix(3);
        d->MenuFichier();
        QCOMPARE(m_boites->boites().value(1), QStringLiteral("MessageInformation"));
        QVERIFY(m_boites->textes().value(1).startsWith(QStringLiteral("Fichier : photo.jpg\n")));

        // Rename onto an existing name: refused, both files as they were.
        m_boites->vider();
        // The name is asked without its extension and .jpg is added to the answer, so typing
        // "autre" aims at the existing autre.jpg.
        m_boites->repondreChoix(1);
        m_boites->repondreValidation(QStringLiteral("autre"));
        d->MenuFichier();
        QCOMPARE(m_boites->textes().value(1),
            QStringLiteral("L'ancien nom du fichier est :\n\n[ photo ]\n\nTapez le nouveau nom du fichier :"));
        QCOMPARE(m_boites->requetes().value(1).texteInitial, QStringLiteral("Titre->photo"));
        QCOMPARE(avertissements(),
            QStringList { QString::fromUtf8("Ce nom de fichier existe déja. Trouvez un autre nom.") });
        QCOMPARE(contenu(c(QStringLiteral("Images/photo.jpg"))), QByteArray("photo"));
        QCOMPARE(contenu(c(QStringLiteral("Images/autre.jpg"))), QByteArray("autre"));
        QCOMPARE(RecordFile(m_programme->file(EchangeMessage::nomFichier()), 2500).readVariant(2), QString());

        // Names that would lead elsewhere.
        for (const QString &tape : { QStringLiteral("..\\x"), QStringLiteral("a/b") }) {
            m_boites->vider();
            // Selected again before each attempt, so that the second name is tried on the same
            // file whatever the first refusal did to the current cell.
            choisirFichier(*d, QStringLiteral("photo.jpg"));
            m_boites->repondreValidation(tape);
            d->Label17_Click();
            QCOMPARE(avertissements(),
                QStringList { QString::fromUtf8("Le format de ce fichier est incorrect. Certains signes sont "
                                                "invalides dans le nom du fichier. Seul le trait d'union est "
                                                "autorisé.") });
        }
        // An accepted "..\x" would have moved the photo up beside Images, so the root of C: must
        // still hold that folder alone.
        QCOMPARE(
            QDir(c()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { QStringLiteral("Images") });

        // The same name in other letters; then a new one, extension kept.
        m_boites->vider();
        choisirFichier(*d, QStringLiteral("photo.jpg"));
        m_boites->repondreValidation(QStringLiteral("PHOTO"));
        d->Label17_Click();
        QCOMPARE(avertissements(), QStringList { QStringLiteral("Le nouveau nom et l'ancien nom sont identiques.") });
        m_boites->vider();
        // A typed extension is treated as part of the name: "plage.png" gets its capital, then the
        // file's own extension, and becomes Plage.png.jpg. The type of a file cannot be changed by
        // renaming it.
        m_boites->repondreValidation(QStringLiteral("plage.png"));
        d->Label17_Click();
        QVERIFY(avertissements().isEmpty());
        QCOMPARE(lignes(g), QStringList({ QStringLiteral("autre.jpg"), QStringLiteral("Plage.png.jpg") }));
        QCOMPARE(contenu(c(QStringLiteral("Images/Plage.png.jpg"))), QByteArray("photo"));

        // Delete: "Non" keeps, "Oui" removes.
        m_boites->vider();
        // The grid has been refilled since the rename, so the file to delete is selected afresh.
        // The "Non" and the "Oui" below then apply to the same cell.
        choisirFichier(*d, QStringLiteral("autre.jpg"));
        m_boites->repondreQuestion(QStringLiteral("Non"));
        d->Label18_Click();
        QCOMPARE(m_boites->textes(),
            QStringList {
                QString::fromUtf8("Souhaitez-vous effacer définitivement le fichier suivant :\n\n[ autre.jpg ]") });
        QVERIFY(QFileInfo::exists(c(QStringLiteral("Images/autre.jpg"))));
        m_boites->repondreQuestion(QStringLiteral("Oui"));
        d->Label18_Click();
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("Images/autre.jpg"))));
        QCOMPARE(lignes(g), QStringList { QStringLiteral("Plage.png.jpg") });
    }

    // Two names that differ only in letter case, both listed: every act on
    // the one the grid shows lands on that one or on nothing. Moved away by
    // another program after the listing (before the act, or while its box is
    // open), it is said gone and its twin stays byte for byte; the preview,
    // the play button and the answer never take the twin for it.
    void jumeauxDeCasse_data()
    {
        // These act numbers are not those of operer: 0 and 1 erase and rename a file, 2 and 3 a
        // folder, 4 is the preview, 5 the play button, 6 the double click that answers. The last
        // three open no box before acting, so they have no "pendant" row, which leaves 7 + 4 = 11.
        QTest::addColumn<int>("acte");
        QTest::addColumn<bool>("pendant");
        const QStringList actes { QStringLiteral("effacer le fichier"), QStringLiteral("renommer le fichier"),
            QStringLiteral("effacer le dossier"), QStringLiteral("renommer le dossier"), QStringLiteral("apercu"),
            QStringLiteral("ecoute"), QStringLiteral("reponse") };
        for (int a = 0; a < actes.size(); ++a)
            for (const bool pendant : { false, true })
                if (!pendant || a <= 3)
                    QTest::newRow(
                        qPrintable(actes.at(a) + QLatin1String(pendant ? ", pendant la question" : ", avant l'acte")))
                        << a << pendant;
    }
    void jumeauxDeCasse()
    {
        QFETCH(int, acte);
        QFETCH(bool, pendant);
        // Encodes a small JPEG in memory. Two colours and two sizes give the twins different
        // bytes, so the snapshots can tell which of them was touched.
        const auto photo = [](Qt::GlobalColor couleur, const QSize &taille) {
            QImage i(taille, QImage::Format_RGB32);
            i.fill(couleur);
            QByteArray octets;
            QBuffer b(&octets);
            b.open(QIODevice::WriteOnly);
            i.save(&b, "JPG");
            return octets;
        };
        QVERIFY(fichier(c(QStringLiteral("noms/Chat.jpg")), photo(Qt::red, QSize(30, 20))));
        QVERIFY(fichier(c(QStringLiteral("noms/chat.jpg")), photo(Qt::blue, QSize(40, 10))));
        QVERIFY(fichier(c(QStringLiteral("noms/Chant.wav")), "RIFF Chant"));
        QVERIFY(fichier(c(QStringLiteral("noms/chant.wav")), "RIFF chant"));
        QVERIFY(fichier(c(QStringLiteral("noms/Photos/a.jpg")), "a"));
        QVERIFY(fichier(c(QStringLiteral("noms/photos/b.jpg")), "b"));
        QVERIFY(QDir().mkpath(c(QStringLiteral("ailleurs"))));
        // The folder acts work on the folder displayed, so the browser is opened inside Photos;
        // the others need the list of files in noms. That is also why the row number is not
        // checked for the folder acts.
        const bool surDossier = acte == 2 || acte == 3;
        const QString nom = surDossier ? QStringLiteral("Photos")
            : acte == 5                ? QStringLiteral("Chant.wav")
                                       : QStringLiteral("Chat.jpg");
        auto d = ouvrir(
            surDossier ? QStringLiteral("C:\\noms\\Photos") : QStringLiteral("C:\\noms"), QStringLiteral("*.fch"));
        GrilleFlex *g = grille(*d, "Tableau2");
        const int ligne = int(lignes(g).indexOf(nom)) + 1;
        QVERIFY(surDossier || ligne > 0);
        // What is expected afterwards: the moved one whole where it went, the rest untouched.
        QMap<QString, QByteArray> restent = arborescence(c(QStringLiteral("noms")));
        QMap<QString, QByteArray> parti;
        for (auto it = restent.begin(); it != restent.end();) {
            if (it.key() == nom || it.key().startsWith(nom + QLatin1Char('/'))) {
                parti.insert(it.key(), it.value());
                it = restent.erase(it);
            } else {
                ++it;
            }
        }
        // Plays the other program. The browser is already open, so its grid still shows the old
        // name while the disk holds just the twin, which a search ignoring letter case would
        // wrongly find.
        const auto eloigner
            = [&] { QVERIFY(QDir().rename(c(QStringLiteral("noms/")) + nom, c(QStringLiteral("ailleurs/")) + nom)); };
        if (pendant)
            m_boites->pendantLaProchaine(eloigner);
        else
            eloigner();
        if (acte <= 1)
            choisirFichier(*d, nom);
        if (acte == 0 || acte == 2)
            m_boites->repondreQuestion(QStringLiteral("Oui"));
        else if (acte <= 3)
            m_boites->repondreValidation(QStringLiteral("Neuf"));
        PeripheriqueMultimediaFactice::viderJournalCommun();
        auto *apercu = d->findChild<QLabel *>(QStringLiteral("Picture2"));
        switch (acte) {
        case 0:
            d->Label18_Click();
            break;
        case 1:
            d->Label17_Click();
            break;
        case 2:
            d->Label16_Click();
            break;
        case 3:
            d->Label15_Click();
            break;
        case 4:
            // Showing the twin first proves that the preview works, and leaves its picture on
            // display. Selecting the missing file must then clear it, or the twin's picture would
            // pass for the other's.
            choisirFichier(*d, QStringLiteral("chat.jpg"));
            QVERIFY(apercu->isVisible()); // the twin itself shows
            choisirFichier(*d, nom);
            break;
        case 5: {
            // The play button appears although the file has gone, so the check that matters is
            // made when it is pressed. The log is emptied just before that, to keep what the
            // selection itself may have written out of it.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, ligne));
            auto *audio = d->findChild<QLabel *>(QStringLiteral("Audio"));
            QVERIFY(audio->isVisible());
            PeripheriqueMultimediaFactice::viderJournalCommun();
            cliquer(audio);
            break;
        }
        default:
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, ligne));
            break;
        }
        // Indexed by this test's own act numbers. An empty text means that the act fails quietly,
        // as the preview and the play button do.
        const QStringList attendus { QString::fromUtf8(
                                         "Ce fichier n'est plus disponible : l'opération n'a pas été faite."),
            QString::fromUtf8("Ce fichier n'est plus disponible : l'opération n'a pas été faite."),
            QString::fromUtf8("Ce répertoire n'est plus disponible : l'opération n'a pas été faite."),
            QString::fromUtf8("Ce répertoire n'est plus disponible : l'opération n'a pas été faite."), QString(),
            QString(), QStringLiteral("Fichier introuvable.") };
        QCOMPARE(avertissements(), attendus.at(acte).isEmpty() ? QStringList() : QStringList { attendus.at(acte) });
        // Both halves are compared: the twin and the other files are unchanged in noms, and the
        // moved item is whole in ailleurs, neither followed there nor renamed.
        QCOMPARE(arborescence(c(QStringLiteral("noms"))), restent);
        QCOMPARE(arborescence(c(QStringLiteral("ailleurs"))), parti);
        if (acte == 4) {
            QVERIFY(!apercu->isVisible());
            QVERIFY(!d->findChild<QLabel *>(QStringLiteral("Label5"))->isVisible());
        }
        if (acte == 5)
            QVERIFY(!PeripheriqueMultimediaFactice::journalCommun().contains(QStringLiteral("Play")));
        if (acte == 6)
            QVERIFY(d->isVisible()); // no answer
    }

    // A start folder the caller gives as text, in other letters: shown under
    // the disk's own names when each is the only one of its kind, so that
    // every act there names what the disk holds; not opened when two
    // folders differ from it in letter case alone.
    void departEnAutresLettres_data()
    {
        // "montre" is the folder expected on display, empty if the request must not be opened.
        // Asking for c:\NOMS\photos must give C:\noms\Photos, with the letters found on disk.
        QTest::addColumn<QStringList>("dossiers");
        QTest::addColumn<QString>("demande");
        QTest::addColumn<QString>("montre");
        QTest::newRow("seul") << QStringList { "noms/Photos" } << "c:\\NOMS\\photos"
                              << "C:\\noms\\Photos";
        // PHOTOS matches neither Photos nor photos exactly and both of them loosely, so choosing
        // one would be a guess.
        QTest::newRow("deux") << QStringList { "noms/Photos", "noms/photos" } << "C:\\noms\\PHOTOS" << QString();
    }
    void departEnAutresLettres()
    {
        QFETCH(QStringList, dossiers);
        QFETCH(QString, demande);
        QFETCH(QString, montre);
        for (const QString &dossier : dossiers)
            QVERIFY(fichier(c(dossier + QStringLiteral("/a.jpg")), dossier.toUtf8()));
        auto d = ouvrir(demande, QStringLiteral("*.fch"));
        // Where the browser goes instead is left open; the test requires only that it is nowhere
        // under C:\noms.
        if (montre.isEmpty()) {
            QVERIFY(!d->dossier().startsWith(QStringLiteral("C:\\noms"), Qt::CaseInsensitive));
            return;
        }
        QCOMPARE(d->dossier(), montre);
        QCOMPARE(lignes(grille(*d, "Tableau2")), QStringList { QStringLiteral("a.jpg") });
        // Erasing a file goes through to the disk, so it shows that the corrected path is the one
        // used for acts and not just a label.
        choisirFichier(*d, QStringLiteral("a.jpg"));
        m_boites->repondreQuestion(QStringLiteral("Oui"));
        d->Label18_Click();
        QCOMPARE(avertissements(), QStringList());
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("noms/Photos/a.jpg"))));
    }

    // The search assistant of the "*.exe" mode: asked at the first
    // activation, hits listed and recorded, a hit answers the dialog.
    void recherche()
    {
        QVERIFY(fichier(c(QStringLiteral("Program Files/Jeux/jeu-dessin.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Program Files/Dessin/mondessin.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Program Files/Dessin/lisezmoi.txt"))));
        QVERIFY(fichier(c(QStringLiteral("Program Files/Outils/calcul.exe"))));
        // Queued before the browser is created, because the assistant asks its question by itself
        // at the first activation, with no click from the test.
        m_boites->repondreValidation(QStringLiteral("dessin"));
        auto d = ouvrir(QStringLiteral("C:\\Ailleurs"), QStringLiteral("*.exe"));
        QCOMPARE(d->dossier(), QStringLiteral("C:\\Program Files"));
        // Activation comes through the event loop, some time after the window is shown, hence the
        // wait.
        QTRY_VERIFY(d->assistantLance());
        QCOMPARE(m_boites->textes(),
            QStringList { QStringLiteral("Quel est le nom de l'application (programme) que vous recherchez ?\n\nSi "
                                         "vous ne trouvez pas cette application, vous pouvez augmenter le niveau de "
                                         "recherche.") });
        auto *panneau = d->findChild<QWidget *>(QStringLiteral("Picture11"));
        QVERIFY(panneau->isVisible());
        GrilleFlex *hits = grille(*d, "TableauRecherche");
        // The word may stand anywhere in the name. Hits follow the order of the folders, Dessin
        // before Jeux, not that of the file names, and are listed without their extension.
        // lisezmoi.txt is not among them, though its folder is called Dessin.
        QCOMPARE(lignes(hits), QStringList({ QStringLiteral("mondessin"), QStringLiteral("jeu-dessin") }));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label10"))->text(), QString::fromUtf8("Recherche terminée"));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label155"))->text(), QStringLiteral("2"));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label144"))->text(), QStringLiteral("fichiers"));
        // The full path is kept apart from the grid, numbered from 1 like its rows: hit 2 is
        // jeu-dessin.
        QCOMPARE(ResultatsRecherche::lire(2), QStringLiteral("C:\\Program Files\\Jeux\\jeu-dessin.exe"));
        QVERIFY(PeripheriqueMultimediaFactice::journalCommun().contains(QStringLiteral("FileName=Rapide.wav")));
        saveGrab(d.get(), QStringLiteral("file_browser_search"));

        // Asked once per opening; Escape hides the panel, not the browser.
        m_boites->vider();
        // Reopening the panel must not ask for the name again, so no box may be recorded.
        d->recherche().Image24_Click();
        QVERIFY(m_boites->requetes().isEmpty());
        QTest::keyClick(d->findChild<QLineEdit *>(QStringLiteral("Text4")), Qt::Key_Escape);
        QVERIFY(!panneau->isVisible() && d->isVisible());

        // A search without hits, on the whole disk: from the drive's root.
        d->recherche().Image24_Click();
        auto *texte = d->findChild<QLineEdit *>(QStringLiteral("Text4"));
        texte->setText(QStringLiteral("introuvable"));
        // With this box ticked the search leaves the folder displayed and starts from the root,
        // which the browser then shows.
        d->findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
        QTest::keyClick(texte, Qt::Key_Return);
        QCOMPARE(d->dossier(), QStringLiteral("C:\\"));
        // A search without result leaves one blank row, whereas before any search the grid has
        // none, as rechercheArreteeEtAnnulee checks.
        QCOMPARE(lignes(hits), QStringList { QString() });
        QCOMPARE(
            d->findChild<QLabel *>(QStringLiteral("Label10"))->text(), QString::fromUtf8("Aucune application trouvée"));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label155"))->text(), QStringLiteral("0"));

        // One hit; clicking it answers.
        texte->setText(QStringLiteral("calcul"));
        // The box is still ticked, so this search covers the whole drive too. A single result also
        // puts the label in the singular.
        cliquer(d->findChild<QLabel *>(QStringLiteral("Command2")));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label144"))->text(), QStringLiteral("fichier"));
        QTest::mouseClick(hits->viewport(), Qt::LeftButton, {}, centre(hits, 1));
        QVERIFY(!d->isVisible());
        // Read once the window has closed. The answer gives the real file name, extension
        // included, and its folder, though the grid showed "calcul" alone.
        const EchangeOuvrir::Reponse r = EchangeOuvrir::lireReponse();
        QCOMPARE(r.fichier, QStringLiteral("calcul.exe"));
        QCOMPARE(r.dossier, QStringLiteral("C:\\Program Files\\Outils"));
    }

    // A stop request during the search keeps what was found; "Annuler"
    // starts none; tool tips by mode.
    void rechercheArreteeEtAnnulee()
    {
        QVERIFY(RecordFile::write(m_programme->file(QStringLiteral("BullesAide.tmp")), 10, 1, QStringLiteral("1")));
        // arg() replaces both occurrences of %1, giving d0/photo0.jpg up to d4/photo4.jpg.
        for (int i = 0; i < 5; ++i)
            QVERIFY(fichier(c(QStringLiteral("Photos/d%1/photo%1.jpg").arg(i))));
        QVERIFY(fichier(c(QStringLiteral("Photos/photo.bmp"))));
        auto d = ouvrir(QStringLiteral("C:\\Photos"));
        d->recherche().Image24_MouseMove();
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Image24"))->toolTip(),
            QStringLiteral(" Assistant de recherche d'un fichier "));
        // Cancelling the prompt leaves the panel open, but with an empty grid: no search was
        // started.
        m_boites->annulerValidation();
        d->recherche().Image24_Click();
        QVERIFY(m_boites->textes().value(0).startsWith(
            QStringLiteral("Quel est le nom du fichier que vous souhaitez rechercher dans le dossier [Photos] ?\n\n")));
        QVERIFY(d->findChild<QWidget *>(QStringLiteral("Picture11"))->isVisible());
        QCOMPARE(lignes(grille(*d, "TableauRecherche")), QStringList());

        d->findChild<QLineEdit *>(QStringLiteral("Text4"))->setText(QStringLiteral("photo"));
        // The stop request is queued before the search starts and is delivered when the search
        // first lets events run.
        QTimer::singleShot(0, d.get(), [&d] { d->recherche().Image10_Click(); });
        d->recherche().Command2_Click();
        // photo.bmp lies directly in Photos and is found before the subfolders are entered. The
        // stop then keeps photo0 to photo4 out of the list, without discarding that first hit.
        QCOMPARE(lignes(grille(*d, "TableauRecherche")), QStringList { QStringLiteral("photo") });
        QVERIFY(!d->travailEnCours() && !d->demandeArret());
    }

    // MIDI and video: the file of the current cell, the device closed first.
    void lectureMidiEtVideo()
    {
        // The extension is in capitals, which must not prevent the file from being recognised as
        // MIDI.
        QVERIFY(fichier(c(QStringLiteral("chant.MID")), "MThd"));
        QVERIFY(fichier(c(QStringLiteral("film.avi")), "RIFF"));
        auto d = ouvrir(QStringLiteral("C:\\"), QStringLiteral("*.fch"));
        GrilleFlex *g = grille(*d, "Tableau2");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 1));
        auto *midi = d->findChild<QLabel *>(QStringLiteral("Midi"));
        QVERIFY(midi->isVisible());
        // Emptied after the selection, so that the exact sequence compared below comes from the
        // play button alone.
        PeripheriqueMultimediaFactice::viderJournalCommun();
        cliquer(midi);
        // The order matters: the device is closed before its type and file change, then opened,
        // rewound and started. The whole list is compared, so an extra or misplaced command fails.
        QCOMPARE(PeripheriqueMultimediaFactice::journalCommun(),
            QStringList({ QStringLiteral("Close"), QStringLiteral("TypeAppareil=Sequencer"),
                QStringLiteral("FileName=C:\\chant.MID"), QStringLiteral("Open"), QStringLiteral("Prev"),
                QStringLiteral("Play") }));
        // This label, spelled with its accent, stops the playback. It is a different widget from
        // the "Arret" label checked in the deletion test.
        auto *arret = d->findChild<QLabel *>(QString::fromUtf8("Arrêt"));
        QVERIFY(!arret->isHidden());

        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 2));
        auto *video = d->findChild<QLabel *>(QString::fromUtf8("Vidéo"));
        // Moving to the film changes the play button and also takes away the stop button of the
        // music.
        QVERIFY(video->isVisible() && !midi->isVisible() && arret->isHidden());
        PeripheriqueMultimediaFactice::viderJournalCommun();
        cliquer(video);
        // Only the beginning is compared: closing first, then the type and the file. The commands
        // that follow for a video are not fixed by this test.
        QCOMPARE(PeripheriqueMultimediaFactice::journalCommun().mid(0, 3),
            QStringList({ QStringLiteral("Close"), QStringLiteral("TypeAppareil=AVIVideo"),
                QStringLiteral("FileName=C:\\film.avi") }));
        // Makes the fake device report the end of the film, without any stop being pressed. The
        // stop button has to go away by itself.
        PeripheriqueMultimediaFactice::dernier()->terminer();
        QVERIFY(arret->isHidden());
    }
};

// Provides main() with an application object and runs the private slots as tests. The .moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestOperations)
#include "test_operations.moc"

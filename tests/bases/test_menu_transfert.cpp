// The transfer button of the main window, used as a parent would: the menu,
// the drive, the question, the progress box, the end messages. The drive is a
// temporary folder of the fake mount table, and for the full drive a real
// small tmpfs when the test may mount one.
#include "ChoisirLecteur.h"
#include "DialoguesFactices.h"
#include "DispositionBase.h"
#include "EchangeLecteur.h"
#include "Horloge.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "MontageTmpfs.h"
#include "OperationsFichiers.h"
#include "Ouvreur.h"
#include "Plateforme.h"
#include "RecordFile.h"
#include "TestSupport.h"
#include "TransfertEcriture.h"
#include "TransfertErreur.h"
#include "Twips.h"
#include "Zoubiko.h"

#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <unistd.h>

namespace
{
// Folder at the root of the drive that holds a whole backup; the next one holds a single exported
// base. Import and restore look for them under these same names.
const QString Sauvegarde = QStringLiteral("Sauvegarde des données de Zoubiko");
const QString Export = QStringLiteral("Export base Zoubiko");
const QString Accueil = QStringLiteral("Bonjour, je m'appelle Zoubiko, quelle est ta demande ?");

// The real window, except that the call below does nothing, so no path through it can end the test
// process.
class ZoubikoTest : public Zoubiko
{
protected:
    void terminerProgramme() override { }
};

// Writes a base with one entry per answer, all naming the same picture if one is given. QVERIFY
// returns from this helper only: after a failed write the test is marked failed, but the caller
// goes on.
void ecrireBase(const QString &chemin, const QStringList &reponses, const QString &photo = QString())
{
    QList<Fiche> fiches;
    for (const QString &r : reponses) {
        fiches << ficheDeTest(QStringLiteral("question"), r);
        fiches.last().photo1 = photo;
    }
    QVERIFY(ecrireBaseBrute(chemin, fiches));
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    return ecrireFichier(chemin, octets);
}

// The data of a folder: every file but the exchange files of the boxes.
QMap<QString, QByteArray> contenu(const QString &dossier)
{
    // Keyed by path relative to the folder, so two snapshots compare equal exactly when the same
    // files hold the same bytes.
    QMap<QString, QByteArray> out;
    // Hidden files and subfolders are included, so that a leftover of a copy shows up as a
    // difference.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        if (c.endsWith(QLatin1String(".tmp")))
            continue;
        QFile f(c);
        f.open(QIODevice::ReadOnly);
        out.insert(QDir(dossier).relativeFilePath(c), f.readAll());
    }
    return out;
}
} // namespace

// Each test fills the program folder and the drive, opens the window with fenetre, queues the
// parent's answers with repondre, then clicks. The whole job runs inside that click, so the checks
// can follow it directly, while a timer samples the window during the copy. The clock, the
// chooser, the opener and the mount table are replaced for the whole process; init installs them
// and cleanup takes them out, so a new replacement has to be added to both.
class TestMenuTransfert : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests and kept until the end; it holds the fake home folder and one drive
    // folder per test.
    QTemporaryDir m_racine;
    // Replaced in the middle of some tests, to stand for a second computer while the drive stays
    // as it is.
    std::unique_ptr<TempProgramFolder> m_programme;
    // Horloge is given a bare pointer to it, so it has to outlive that registration.
    std::unique_ptr<HorlogeFixe> m_horloge;
    std::unique_ptr<DialoguesFactices> m_boites;
    std::unique_ptr<ZoubikoTest> m_z;
    // Root of the drive in use. The paths given by cle() depend on it, so it has to change
    // together with the mount table.
    QString m_cle;
    // Targets handed to the opener, which records them and starts nothing.
    QStringList m_demarrages;

    // What the window showed while a job ran, sampled at every pass of events.
    struct Releve {
        // Percentages keep their order and drop only immediate repeats: 0%, 0%, 20% gives 0%, 20%,
        // while a step backwards would still be seen. The two lists below keep each text once.
        QStringList pourcentages;
        QStringList paroles;
        QStringList attentes;
        // Becomes true at the first busy sample and stays so, because the window is idle again by
        // the time the test looks.
        bool occupe = false;
    } m_releve;
    std::function<void()> m_pendantCopie; // runs once, at the first sample with the box shown
    QTimer m_echantillons;

    // Finds a child by object name and type. The result is null if there is none, so a wrong name
    // or type crashes most callers instead of failing a check.
    template <typename T = QWidget> T *w(const char *nom) { return m_z->findChild<T *>(QString::fromLatin1(nom)); }
    QString prog(const QString &nom) const { return m_programme->file(nom); }
    QString cle(const QString &chemin) const { return QDir(m_cle).filePath(chemin); }

    // Replaces the whole table: after this call the program sees the root and this one drive,
    // nothing plugged in earlier.
    void brancherCle(const QString &racine)
    {
        m_cle = racine;
        Lecteurs::remplacer(m_racine.filePath(QStringLiteral("maison")), { montageRacine(), montageCle(racine) });
    }

    void fenetre()
    {
        // To be called after the bases are written and before any click. The window writes
        // settings when it starts, so snapshots of the program folder are taken after this.
        m_z = std::make_unique<ZoubikoTest>();
        // Stopped before the window is shown, so that its timeouts play no part in the tests.
        m_z->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        m_z->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_z.get()));
    }

    // The parent's answers: the menu's choice, the drive (empty = the chooser cancelled), the question.
    void repondre(int choix, const QString &lecteur = QString(), const QString &question = QString())
    {
        // The choices follow the order of the menu: 1 exports, 2 backs up, 3 imports, 4 restores,
        // and 0 stands for a cancelled menu.
        m_boites->repondreChoix(choix);
        // The chooser answers through EchangeLecteur, not by a return value. The drive is captured
        // by value because this runs during a later click, when the argument is long gone.
        ChoisirLecteur::remplacer([lecteur] {
            EchangeLecteur::ecrire(lecteur.isEmpty() ? EchangeLecteur::Reponse()
                                                     : EchangeLecteur::Reponse { lecteur, QStringLiteral("2") });
        });
        // Queued only when given, since an answer nobody asks for would stay in the queue, which
        // annulations checks to be empty.
        if (!question.isEmpty())
            m_boites->repondreQuestion(question);
    }
    void cliquer(const char *nom) { QTest::mouseClick(w(nom), Qt::LeftButton); }

    void echantillonner()
    {
        // Called by the timer whenever events are processed. The timer is started by init, before
        // there is a window, so a test must not process events until fenetre has made one.
        auto *boite = w("Picture37");
        // Outside a job the box is hidden and nothing is noted, so the samples describe the copy
        // alone.
        if (!boite || !boite->isVisible())
            return;
        const QString p = w<QLabel>("Label48")->text();
        if (m_releve.pourcentages.isEmpty() || m_releve.pourcentages.last() != p)
            m_releve.pourcentages << p;
        const QString parole = w<QLabel>("Label1")->text();
        if (!m_releve.paroles.contains(parole))
            m_releve.paroles << parole;
        const QString attente = w<QPlainTextEdit>("Text1")->toPlainText();
        if (!m_releve.attentes.contains(attente))
            m_releve.attentes << attente;
        m_releve.occupe = m_releve.occupe || m_z->etat().occupe;
        // The member is emptied before the call, because the action may process events and bring a
        // new sample in here; it would otherwise run a second time.
        if (m_pendantCopie)
            std::exchange(m_pendantCopie, nullptr)();
    }

private slots:
    void initTestCase()
    {
        Plateforme::utiliserFactices(true);
        // An interval of zero fires each time the event loop has dealt with its pending events, so
        // every refresh made by the job can be seen.
        m_echantillons.setInterval(0);
        connect(&m_echantillons, &QTimer::timeout, this, &TestMenuTransfert::echantillonner);
    }
    void init()
    {
        m_programme = std::make_unique<TempProgramFolder>();
        // An evening hour on purpose: a greeting chosen by the time of day would differ from the
        // fixed one expected after a job.
        m_horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2024, 3, 1), QTime(19, 30)));
        Horloge::remplacer(m_horloge.get());
        m_boites = std::make_unique<DialoguesFactices>();
        QVERIFY(QDir().mkpath(m_racine.filePath(QStringLiteral("maison"))));
        // The random number gives every test, and every data row, a fresh empty drive under the
        // shared root.
        const QString c = m_racine.filePath(QStringLiteral("cle-%1").arg(QRandomGenerator::global()->generate()));
        QVERIFY(QDir().mkpath(c));
        brancherCle(c);
        m_releve = {};
        m_demarrages.clear();
        // Answers true, as if the target had been opened, and keeps it for the checks.
        Ouvreur::remplacer([this](const QString &cible) {
            m_demarrages << cible;
            return true;
        });
        m_echantillons.start();
    }
    void cleanup()
    {
        // Stopped first, as a sample taken after the window is destroyed would search a null
        // pointer.
        m_echantillons.stop();
        // An action that never ran may still refer to local variables of the test that has just
        // ended.
        m_pendantCopie = nullptr;
        QCOMPARE(abandonnerActionsEnAttente(), 0);
        // The window goes before the fake boxes and the replaced functions, so that whatever it
        // calls while closing still finds them.
        m_z.reset();
        m_boites.reset();
        // Some choosers capture locals of their test by reference and must not survive it.
        ChoisirLecteur::remplacer(nullptr);
        OperationsFichiers::remplacerEcriture(nullptr);
        Ouvreur::remplacer([](const QString &) { return true; });
        Lecteurs::retablir();
        Horloge::remplacer(nullptr);
        m_programme.reset();
    }

    // Every way out before the copy writes nothing, and closes the settings
    // panel and the export picker all the same.
    void annulations_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QString>("lecteur");
        QTest::addColumn<QString>("reponse");
        // Counts the message boxes, the menu being the first. The drive chooser is not among them,
        // so cancelling it gives 1, and refusing at the question gives 2.
        QTest::addColumn<int>("boites");
        QTest::newRow("menu cancelled") << 0 << QString() << QString() << 1;
        QTest::newRow("backup: no drive") << 2 << QString() << QString() << 1;
        QTest::newRow("backup: no") << 2 << QStringLiteral("E:  CLE") << QStringLiteral("Non") << 2;
        QTest::newRow("backup: cancel") << 2 << QStringLiteral("E:  CLE") << QStringLiteral("Annuler") << 2;
        QTest::newRow("import: no drive") << 3 << QString() << QString() << 1;
        QTest::newRow("import: no") << 3 << QStringLiteral("E:  CLE") << QStringLiteral("Non") << 2;
        QTest::newRow("restore: no drive") << 4 << QString() << QString() << 1;
        QTest::newRow("restore: no") << 4 << QStringLiteral("E:  CLE") << QStringLiteral("Non") << 2;
        QTest::newRow("export: no drive") << 1 << QString() << QString() << 1;
        QTest::newRow("export: no") << 1 << QStringLiteral("E:  CLE") << QStringLiteral("Non") << 2;
    }
    void annulations()
    {
        QFETCH(int, choix);
        QFETCH(QString, lecteur);
        QFETCH(QString, reponse);
        QFETCH(int, boites);
        // Each job gets something to work on: a base here for the backup and the export, and both
        // folders on the drive for the import and the restore. Otherwise they would stop at a
        // "nothing found" message before the question.
        ecrireBase(prog(QStringLiteral("Animaux.bsg")), { QStringLiteral("oui") });
        QVERIFY(ecrire(cle(Export + QStringLiteral("/Setup.bsd")), textRecord("Zoo", 100)));
        ecrireBase(cle(Export + QStringLiteral("/Zoo.bsg")), { QStringLiteral("zoo") });
        QVERIFY(ecrire(cle(Sauvegarde + QStringLiteral("/Setup.bsd")), QByteArray()));
        ecrireBase(cle(Sauvegarde + QStringLiteral("/Zoo.bsg")), { QStringLiteral("zoo") });
        fenetre();
        // The settings panel open: every choice of the menu closes it.
        cliquer("Image2");
        auto *reglages = w("Picture25");
        QVERIFY(reglages->isVisible());
        // Taken once the window is open, because the settings it writes at its start would
        // otherwise count as a change.
        const QMap<QString, QByteArray> programme = contenu(m_programme->path());
        const QMap<QString, QByteArray> lecteurAvant = contenu(m_cle);
        const QString parole = w<QLabel>("Label1")->text();

        repondre(choix, lecteur, reponse);
        cliquer("Image65");
        // Only the export goes through the picker, and it does so before the drive is asked for.
        // The click is sent to the viewport, the widget in which a list receives its mouse events.
        if (choix == 1) {
            QVERIFY(w("Picture36")->isVisible());
            auto *liste = w<QListWidget>("List7");
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        }
        QVERIFY(!w("Picture36")->isVisible());
        QVERIFY(!reglages->isVisible());
        QCOMPARE(m_boites->boites().size(), boites);
        // No answer is left over, so the question was really put in the rows that expect one.
        QCOMPARE(m_boites->enAttente(), 0);
        QCOMPARE(contenu(m_programme->path()), programme);
        QCOMPARE(contenu(m_cle), lecteurAvant);
        QCOMPARE(w<QLabel>("Label1")->text(), parole);
        QVERIFY(!m_z->etat().occupe);
        QVERIFY(!w("Picture37")->isVisible());
    }

    // A backup through the menu at 19:30: the question, the busy texts, the
    // true percentages, then the fixed greeting (not "Bonsoir") and the message.
    void sauvegardeParLeMenu()
    {
        for (const char *n : { "A.bsg", "B.bsg", "C.bsg" })
            ecrireBase(prog(QLatin1String(n)), { QStringLiteral("oui") });
        fenetre();
        const QString polices = m_racine.filePath(QStringLiteral("donnees/fonts"));
        QVERIFY(QDir().mkpath(polices));
        // Moves the user's data folder into the temporary root, so that the font folder looked up
        // by the click is the one made above.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_racine.filePath(QStringLiteral("donnees"))));
        // While it copies: the toolbar and the keys do nothing; the percentage opens the font folder.
        m_pendantCopie = [this] {
            saveGrab(m_z.get(), QStringLiteral("transfert_progression"));
            // If this reached the menu during the copy, another box would appear; the exact list
            // of texts below shows that none did.
            cliquer("Image65");
            QTest::keyClick(w("Text1"), Qt::Key_Escape);
            QTest::keyClick(w("Text1"), Qt::Key_Return);
            QTest::mouseClick(w("Label48"), Qt::LeftButton);
        };
        repondre(2, QStringLiteral("E:  CLE"), QStringLiteral("Oui"));
        cliquer("Image65");

        // The full dialogue in order: the menu with its choices joined by bars, the question
        // naming the drive, then the end message.
        QCOMPARE(m_boites->textes(),
            (QStringList { QStringLiteral("Exporter une base de donnée | Sauvegarder toutes les bases | Importer une "
                                          "base de donnée | Restaurer toutes les bases"),
                QStringLiteral("Tu t'apprêtes à sauvegarder l'ensemble de tes données sur le périphérique :\n\nE:  "
                               "CLE\n\nVeux-tu continuer ?"),
                QStringLiteral(
                    "La sauvegarde de toutes tes bases de données a été réalisée avec succès !\n\nInsère "
                    "maintenant ton périphérique dans un autre ordinateur, puis lance la restauration !") }));
        QCOMPARE(m_boites->boites().last(), QStringLiteral("MessageInformation"));
        // Three bases, the settings the window made at its start, the marker.
        QCOMPARE(m_releve.pourcentages, (QStringList { "0%", "20%", "40%", "60%", "80%", "100%" }));
        QCOMPARE(m_releve.paroles, QStringList { QStringLiteral("Je sauvegarde, merci de ta grande patience...") });
        QCOMPARE(m_releve.attentes,
            QStringList { QStringLiteral(
                "Cela peut durer plusieurs minutes, en fonction du nombre de données à sauvegarder !") });
        QVERIFY(m_releve.occupe);
        // One click on the percentage gives one opening, however many samples were taken.
        QCOMPARE(m_demarrages.size(), 1);
        QVERIFY(m_demarrages.first().contains(polices));
        QCOMPARE(w<QLabel>("Label1")->text(), Accueil);
        QCOMPARE(w<QPlainTextEdit>("Text1")->toPlainText(), QStringLiteral("Ecris ici !"));
        // The label keeps its last value; only the box around it is hidden.
        QCOMPARE(w<QLabel>("Label48")->text(), QStringLiteral("100%"));
        QVERIFY(!w("Picture37")->isVisible());
        QVERIFY(!m_z->etat().occupe);
        for (const char *n : { "A.bsg", "B.bsg", "C.bsg", "Setup.bsd" })
            QVERIFY(QFileInfo::exists(cle(Sauvegarde + QLatin1Char('/') + QLatin1String(n))));

        // With no font folder the click opens nothing and makes nothing.
        QVERIFY(QDir(polices).removeRecursively());
        QTest::mouseClick(w("Label48"), Qt::LeftButton);
        QCOMPARE(m_demarrages.size(), 1);
        QVERIFY(!QFileInfo::exists(polices));
        qunsetenv("XDG_DATA_HOME");
    }

    // The export picker: its rows, Escape, then a pick that exports.
    void exportationParLeSelecteur()
    {
        ecrireBase(prog(QStringLiteral("Plantes.bsg")), { QStringLiteral("rose") });
        // The lower-case initial is there for the sort: by character code "Plantes" would come
        // before "animaux", but the picker ignores case and lists "animaux" first.
        ecrireBase(prog(QStringLiteral("animaux.bsg")), { QStringLiteral("chat") });
        fenetre();
        // No drive and no question are prepared, since this first round ends in the picker.
        repondre(1);
        cliquer("Image65");
        auto *selecteur = w("Picture36");
        auto *liste = w<QListWidget>("List7");
        QVERIFY(selecteur->isVisible());
        QCOMPARE(selecteur->geometry(), Twips::rect(60, 5700, 6480, 3270));
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("animaux"));
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Plantes"));
        // Nothing is preselected, so opening the picker cannot by itself designate a base.
        QVERIFY(liste->selectedItems().isEmpty());
        QCOMPARE(w<QLabel>("Label47")->text(), QStringLiteral("Quelle base souhaites-tu exporter ?"));
        saveGrab(m_z.get(), QStringLiteral("transfert_selecteur"));
        // Enter does nothing; Escape closes it.
        QTest::keyClick(liste, Qt::Key_Return);
        QVERIFY(selecteur->isVisible());
        QCOMPARE(m_boites->boites().size(), 1);
        QTest::keyClick(liste, Qt::Key_Escape);
        QVERIFY(!selecteur->isVisible());

        repondre(1, QStringLiteral("E:  CLE"), QStringLiteral("Oui"));
        cliquer("Image65");
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
        QVERIFY(!selecteur->isVisible());
        const QStringList t = m_boites->textes();
        // The texts of both rounds: the menu closed by Escape, then the menu, the question and the
        // end message of the real export.
        QCOMPARE(t.size(), 4);
        QCOMPARE(t.at(2),
            QStringLiteral("Tu t'apprêtes à exporter ta base de données [Plantes] sur le périphérique :\nE:  "
                           "CLE\n\nVeux-tu continuer ?"));
        QCOMPARE(t.at(3),
            QStringLiteral("L'exportation de ta base de données a été réalisée avec succès !\n\nInsère maintenant ton "
                           "périphérique dans un autre ordinateur, puis lance l'importation !"));
        // Two steps of 50%: the base, which names no picture, and the Setup.bsd checked below.
        QCOMPARE(m_releve.pourcentages, (QStringList { "0%", "50%", "100%" }));
        QCOMPARE(m_releve.paroles,
            QStringList { QStringLiteral("J'exporte ta base, merci de ta merveilleuse patience...") });
        // The first record of this file names the exported base.
        QCOMPARE(RecordFile::read(cle(Export + QStringLiteral("/Setup.bsd")), 100, 1), QStringLiteral("Plantes"));
        QCOMPARE(w<QLabel>("Label1")->text(), Accueil);
    }

    void sansBaseNiDossier()
    {
        fenetre();
        repondre(1);
        cliquer("Image65");
        // No drive is given for the first two jobs, yet a message is expected: they look for bases
        // before asking for a drive. Had the chooser come first, its empty answer would have ended
        // the job in silence.
        repondre(2);
        cliquer("Image65");
        // These two need a drive, because what they look for is on it. The drive is empty here,
        // with neither folder present.
        repondre(3, QStringLiteral("E:  CLE"));
        cliquer("Image65");
        repondre(4, QStringLiteral("E:  CLE"));
        cliquer("Image65");
        const QStringList t = m_boites->textes();
        // Four menus, each followed by one message, hence the odd positions below.
        QCOMPARE(t.size(), 8);
        QCOMPARE(t.at(1), QStringLiteral("Il n'y a aucune base à exporter."));
        QCOMPARE(t.at(3), QStringLiteral("Il n'y a aucune base à sauvegarder."));
        QCOMPARE(t.at(5), QStringLiteral("Je n'ai trouvé aucune base de données à importer dans ce périphérique !"));
        QCOMPARE(t.at(7), QStringLiteral("Je n'ai trouvé aucune donnée à restaurer dans ce périphérique !"));
        QVERIFY(!w("Picture36")->isVisible());
    }

    // Import and restore from another computer's drive.
    void importationEtRestauration()
    {
        // This first program folder plays the other computer. The drive is filled by calling the
        // transfer code directly, with no window and no boxes.
        ecrireBase(prog(QStringLiteral("Zoo.bsg")), { QStringLiteral("girafe") }, QStringLiteral("girafe.img"));
        QVERIFY(ecrire(prog(QStringLiteral("girafe.img")), "girafe"));
        QVERIFY(TransfertEcriture::exporter(LecteurChoisi::actuel(QStringLiteral("E:")), QStringLiteral("Zoo"), {})
                    .reussi());
        QVERIFY(TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {}).reussi());
        // A file that is not part of the data, left in the backup folder: the restore has to skip
        // it and say so in its end message.
        QVERIFY(ecrire(cle(Sauvegarde + QStringLiteral("/Lancement")), "programme"));
        // Kept in memory, because the folder it comes from is about to be replaced.
        const QByteArray zoo = contenu(m_programme->path()).value(QStringLiteral("Zoo.bsg"));

        // A new, empty computer; the drive keeps the export and the backup.
        m_programme = std::make_unique<TempProgramFolder>();
        fenetre();
        repondre(3, QStringLiteral("E:  CLE"), QStringLiteral("Oui"));
        cliquer("Image65");
        QStringList t = m_boites->textes();
        // The base is named in the question, so its name has been read from the drive before the
        // parent agrees to anything.
        QCOMPARE(t.at(1),
            QStringLiteral("ATTENTION, TRES IMPORTANT : Tu t'apprêtes à importer cette base de données : \n\n[ Zoo "
                           "]\n\nS'il y a une base qui porte le même nom sur ton ordinateur, elle sera écrasée et "
                           "remplacée !\n\nVeux-tu continuer ?"));
        QCOMPARE(t.at(2), QStringLiteral("L'importation de cette base de données est un vrai succès !"));
        QCOMPARE(
            m_releve.paroles, QStringList { QStringLiteral("J'importe la base de donnée, merci de ta patience...") });
        QCOMPARE(contenu(m_programme->path()).value(QStringLiteral("Zoo.bsg")), zoo);
        // The picture named by the entry comes along with the base.
        QVERIFY(QFileInfo::exists(prog(QStringLiteral("girafe.img"))));

        // Boxes and samples start again from nothing, so the positions and texts below belong to
        // the restore alone.
        m_boites->vider();
        m_releve = {};
        repondre(4, QStringLiteral("E:  CLE"), QStringLiteral("Oui"));
        cliquer("Image65");
        t = m_boites->textes();
        QCOMPARE(t.at(1),
            QStringLiteral("ATTENTION, TRES IMPORTANT : Tu t'apprêtes à restaurer l'ensemble des données d'un autre "
                           "ordinateur ! Cette fonction est principalement réservée en cas de changement d'ordinateur "
                           "et de réinstallation de tes données sur ce nouvel ordinateur vierge de bases.\n\nS'il y a "
                           "des bases existantes (de même nom), elles seront écrasées et remplacées ! Veux-tu "
                           "continuer ?"));
        QCOMPARE(t.at(2),
            QStringLiteral("La restauration de toutes tes bases de données a été réalisée avec succès !\n\nCes "
                           "fichiers n'ont pas été copiés, car ils sont introuvables ou non permis : Lancement."));
        QCOMPARE(m_releve.paroles, QStringList { QStringLiteral("Je restaure tes données, merci de ta patience...") });
        QVERIFY(!QFileInfo::exists(prog(QStringLiteral("Lancement"))));
        QCOMPARE(w<QLabel>("Label1")->text(), Accueil);
    }

    // The stick pulled out after the parent chose it: while the question is
    // read, or before the job could even look at it. The job says so and
    // touches neither the stick's folder nor the program folder.
    void cleRetireeApresLeChoix_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<bool>("pendantLaQuestion");
        // With the drive lost during the question there are three boxes: menu, question, error.
        // Lost earlier, the question is never put and two remain.
        QTest::addColumn<int>("boites");
        QTest::newRow("sauvegarde") << 2 << true << 3;
        QTest::newRow("importation, pendant la question") << 3 << true << 3;
        QTest::newRow("importation, avant la lecture") << 3 << false << 2;
        QTest::newRow("restauration, pendant la question") << 4 << true << 3;
        QTest::newRow("restauration, avant la lecture") << 4 << false << 2;
    }
    void cleRetireeApresLeChoix()
    {
        QFETCH(int, choix);
        QFETCH(bool, pendantLaQuestion);
        QFETCH(int, boites);
        ecrireBase(prog(QStringLiteral("Animaux.bsg")), { QStringLiteral("oui") });
        // Both folders are really there and complete, so the error can only come from the missing
        // drive, not from a lack of data.
        QVERIFY(TransfertEcriture::exporter(LecteurChoisi::actuel(QStringLiteral("E:")), QStringLiteral("Animaux"), {})
                    .reussi());
        QVERIFY(TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {}).reussi());
        m_programme = std::make_unique<TempProgramFolder>();
        // A base of another name than the one on the drive, so that an import or a restore carried
        // out all the same would show as an extra file.
        ecrireBase(prog(QStringLiteral("Zoo.bsg")), { QStringLiteral("zoo") });
        fenetre();
        const QMap<QString, QByteArray> programme = contenu(m_programme->path());
        const QMap<QString, QByteArray> lecteurAvant = contenu(m_cle);
        const QString parole = w<QLabel>("Label1")->text();
        const QString racine = m_cle;
        m_boites->repondreChoix(choix);
        // Capturing by reference is fine here, because the chooser runs inside the click below,
        // while these locals still exist.
        ChoisirLecteur::remplacer([&] {
            EchangeLecteur::ecrire({ QStringLiteral("E:  CLE"), QStringLiteral("2") });
            // Set from within the chooser so that the next box is the question. Set before the
            // click, it would have gone to the menu, before any drive was chosen.
            if (pendantLaQuestion)
                m_boites->pendantLaProchaine([racine] { Lecteurs::debrancher(racine); });
            else
                Lecteurs::debrancher(racine); // as soon as chosen
        });
        // Without the question nothing may be queued, as no box would take the answer.
        if (pendantLaQuestion)
            m_boites->repondreQuestion(QStringLiteral("Oui"));
        cliquer("Image65");
        QCOMPARE(m_boites->boites().size(), boites);
        QCOMPARE(m_boites->boites().last(), QStringLiteral("MessageCritique"));
        QCOMPARE(m_boites->textes().last(), QString::fromUtf8("Le périphérique n'est plus disponible."));
        QCOMPARE(contenu(m_programme->path()), programme);
        // Unplugging only takes the drive out of the mount table. Its folder is still on disk,
        // which is what allows this comparison.
        QCOMPARE(contenu(m_cle), lecteurAvant);
        QVERIFY(!m_z->etat().occupe);
        // After the question the job has begun, and it ends on the greeting like any other. Before
        // it, the spoken text has not changed at all.
        QCOMPARE(w<QLabel>("Label1")->text(), pendantLaQuestion ? Accueil : parole);
    }

    // A real stick (a tmpfs) detached during the copy of a large backup or
    // export, as a desktop does with a stick pulled while busy: the writes
    // still land, on a mount nobody can reach any more. The job says the
    // drive is gone, and never that it succeeded.
    void cleDetacheePendantLaCopie_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("sauvegarde") << 2;
        QTest::newRow("exportation") << 1;
    }
    void cleDetacheePendantLaCopie()
    {
        QFETCH(int, choix);
        // Under a new name for each row, so the second does not mount over the folder of the
        // first.
        MontageTmpfs tmpfs(
            m_racine.filePath(QStringLiteral("cle-reelle-%1").arg(QRandomGenerator::global()->generate())));
        // Mounting needs rights the test may not have; it is then skipped with the reason.
        if (!tmpfs.monte())
            ZK_SKIP_UNLESS_POSSIBLE(tmpfs.erreur());
        Montage m = tmpfs.cle();
        // Gives the volume the name used in the answer "E:  CLE".
        m.nomVolume = QStringLiteral("CLE");
        // Set by hand instead of through brancherCle, because the table must hold the entry that
        // describes the real mount.
        m_cle = tmpfs.dossier();
        Lecteurs::remplacer(m_racine.filePath(QStringLiteral("maison")), { montageRacine(), m });

        // A base naming many pictures.
        QList<Fiche> fiches;
        // 150 pictures of 8 KB, about 1.2 MB in 150 separate files, keep the copy going well past
        // the first sample, at which the drive is detached. The fill letter changes with the
        // number: picture 27 is made of 'b'.
        for (int i = 0; i < 150; ++i) {
            fiches << ficheDeTest(QStringLiteral("question %1").arg(i), QStringLiteral("réponse"));
            fiches.last().photo1 = QStringLiteral("photo%1.img").arg(i);
            QVERIFY(ecrire(prog(fiches.last().photo1), QByteArray(8192, char('a' + i % 26))));
        }
        QVERIFY(ecrireBaseBrute(prog(QStringLiteral("Animaux.bsg")), fiches));
        fenetre();
        QMap<QString, QByteArray> programme = contenu(m_programme->path());
        bool detachee = false;
        // Runs once, at the first sample with the progress box shown. The result is kept and
        // checked later, since a detach that failed would make the rest meaningless.
        m_pendantCopie = [&] { detachee = tmpfs.detacher(); };
        repondre(choix, QStringLiteral("E:  CLE"), QStringLiteral("Oui"));
        cliquer("Image65");
        // For the export the copy starts with this click, not with the one on the button.
        if (choix == 1) {
            auto *liste = w<QListWidget>("List7");
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        }
        QVERIFY(detachee);
        // The detach came at the first sample, so further percentages mean that the copy did not
        // notice it; the loss has to be found in some other way than by a failed write.
        QVERIFY(m_releve.pourcentages.size() > 2); // it went on copying
        QCOMPARE(m_boites->boites().last(), QStringLiteral("MessageCritique"));
        QCOMPARE(m_boites->textes().last(), QString::fromUtf8("Le périphérique n'est plus disponible."));
        // Looks through every box, not just the last, so that a success followed by an error fails
        // as well.
        for (const QString &t : m_boites->textes())
            QVERIFY2(!t.contains(QStringLiteral("succès")), qPrintable(t));
        QVERIFY(!m_z->etat().occupe);
        QVERIFY(!w("Picture37")->isVisible());
        QCOMPARE(w<QLabel>("Label1")->text(), Accueil);
        // The program folder only has the marker the job writes there.
        QMap<QString, QByteArray> apres = contenu(m_programme->path());
        // Taken out of both sides: the window has already made this file, and the job writes to
        // it.
        apres.remove(QStringLiteral("Setup.bsd"));
        programme.remove(QStringLiteral("Setup.bsd"));
        QCOMPARE(apres, programme);
    }

    // A drive with room for one backup: the second fills it. The previous one
    // stays whole and readable, the program folder untouched.
    void lecteurPlein()
    {
        QString point;
        bool reel = false;
        // Only root may mount; for any other user the full drive is simulated.
        if (::geteuid() == 0) {
            point = m_racine.filePath(QStringLiteral("petite-cle"));
            QVERIFY(QDir().mkpath(point));
            // The exit code decides: anything but 0, including a mount program that cannot be
            // started, falls back to the simulation.
            reel = QProcess::execute(QStringLiteral("/bin/mount"),
                       { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=512k"), QStringLiteral("tmpfs"), point })
                == 0;
        }
        if (reel)
            brancherCle(point);
        qInfo("full drive: %s", reel ? "a real 512 KB tmpfs" : "the fault-injecting copier");
        // Runs on every way out, also when a check returns early, so that the mount does not
        // outlive the test. It acts last, after the drive has been read for the checks.
        const auto demonter = qScopeGuard([&] {
            if (reel)
                QProcess::execute(QStringLiteral("/bin/umount"), { point });
        });

        ecrireBase(prog(QStringLiteral("Animaux.bsg")), { QStringLiteral("chat") }, QStringLiteral("chat.img"));
        // 200 KB fit easily on the 512 KB drive for the first backup.
        QVERIFY(ecrire(prog(QStringLiteral("chat.img")), QByteArray(200 * 1024, 'a')));
        fenetre();
        repondre(2, QStringLiteral("E:  CLE"), QStringLiteral("Oui"));
        cliquer("Image65");
        const QMap<QString, QByteArray> premiere = contenu(m_cle);
        QCOMPARE(premiere.value(Sauvegarde + QStringLiteral("/chat.img")).size(), 200 * 1024);

        // The sizes matter: 200 + 320 = 520 KB is more than 512, so the new picture has no room
        // beside the old one. It would fit if the old backup were deleted first, which is just
        // what must not happen.
        QVERIFY(ecrire(prog(QStringLiteral("chat.img")), QByteArray(320 * 1024, 'b')));
        // Taken after the picture was changed, so it holds the new content the failed backup must
        // leave alone.
        const QMap<QString, QByteArray> programme = contenu(m_programme->path());
        if (!reel) {
            qint64 ecrit = 0;
            OperationsFichiers::remplacerEcriture([&ecrit](int fd, const char *d, unsigned long n) -> long {
                if (ecrit + qint64(n) > 256 * 1024) {
                    errno = ENOSPC;
                    return -1;
                }
                ecrit += qint64(n);
                return long(::write(fd, d, n));
            });
        }
        m_boites->vider();
        repondre(2, QStringLiteral("E:  CLE"), QStringLiteral("Oui"));
        cliquer("Image65");
        OperationsFichiers::remplacerEcriture(nullptr);

        QCOMPARE(m_boites->boites().last(), QStringLiteral("MessageCritique"));
        QCOMPARE(m_boites->textes().last(),
            TransfertErreur::plein()
                + QStringLiteral("\n\nTa sauvegarde précédente est toujours sur le périphérique, intacte."));
        QCOMPARE(contenu(m_programme->path()), programme);
        // The whole drive is compared, so a partly copied picture or a second folder left behind
        // would fail here.
        QCOMPARE(contenu(m_cle), premiere);
        // Reads the answer of the first entry through the usual record layout, which shows that
        // the old backup is still usable as a base. Read-only, so the check itself changes
        // nothing.
        QCOMPARE(RecordFile::read(cle(Sauvegarde + QStringLiteral("/Animaux.bsg")), 500,
                     DispositionBase::enregistrement(0, Fiche::Reponse), RecordFile::Mode::ReadOnly),
            QStringLiteral("chat"));
        QVERIFY(!m_z->etat().occupe);
        QVERIFY(!w("Picture37")->isVisible());
        QCOMPARE(w<QLabel>("Label1")->text(), Accueil);
        // The input box has its prompt back too, as after a job that succeeded.
        QCOMPARE(w<QPlainTextEdit>("Text1")->toPlainText(), QStringLiteral("Ecris ici !"));
    }
};

// Widgets need a full QApplication, so unlike the tests of the rules this one needs a display or a
// Qt platform that replaces it.
QTEST_MAIN(TestMenuTransfert)
#include "test_menu_transfert.moc"

// The parts of the file browser alone, each in a bare window with a
// stand-in for the browser: the search assistant, the folder and file
// operations, the preview and its device, the drive box and the path bar.
// C: is a temporary folder.
#include "ApercuFichier.h"
#include "BarreDossier.h"
#include "ChoisirLecteur.h"
#include "ContenuDossier.h"
#include "DialoguesFactices.h"
#include "DialoguesImages.h"
#include "EchangeLecteur.h"
#include "ErreursSysteme.h"
#include "GrilleFlex.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "ModesOuvrir.h"
#include "OperationsNavigateur.h"
#include "OutilsNavigateur.h"
#include "PanneauLecteur.h"
#include "PanneauRecherche.h"
#include "Pause.h"
#include "PeripheriqueMultimediaFactice.h"
#include "Plateforme.h"
#include "RecordFile.h"
#include "ResultatsRecherche.h"
#include "ServicesNavigateur.h"
#include "TestSupport.h"
#include "TextesOperations.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
// The browser as its parts see it; what they ask of it goes to a journal.
class NavigateurFactice : public ServicesNavigateur
{
public:
    // Folder the fake browser stands in. Both folder-changing calls write it, and tests also
    // assign it directly to place the browser somewhere without leaving a journal entry.
    QString courant = QStringLiteral("C:\\");
    LecteurChoisi lecteur;
    QString fichier; // the file grid's current cell
    // Raised by hand in tests to play a job already running; the code under test raises and lowers
    // it through definirTravailEnCours().
    bool travail = false;
    // Proof that a part asked the running job to stop. Nothing here lowers it by itself, so a test
    // that checks it more than once must reset it in between.
    bool arret = false;
    // Any value other than 0 makes changerDossier() refuse and leave courant as it was;
    // imposerDossier() ignores it.
    int erreurChangement = 0; // what changerDossier answers
    int boites = 0; // open now
    int boitesOuvertes = 0; // opened so far
    // Calls in the order they came. Tests mostly compare the whole list, so an unexpected extra
    // call fails them as surely as a lacking one.
    QStringList journal;

    // Asking has a side effect: while a job runs, the question itself raises the stop request.
    // travailEnCours() reads the same flag without that effect, which lets a test tell a user's
    // gesture from a silent check.
    bool occupe() override
    {
        if (travail)
            arret = true;
        return travail;
    }
    bool travailEnCours() const override { return travail; }
    void definirTravailEnCours(bool oui) override { travail = oui; }
    bool demandeArret() const override { return arret; }
    void definirDemandeArret(bool oui) override { arret = oui; }
    // Only journals. The displayed state is separate from the travail flag, so a part has to
    // handle both.
    void afficherTravail(bool enCours) override
    {
        journal << (enCours ? QStringLiteral("travail montré") : QStringLiteral("travail fini"));
    }
    QString dossier() const override { return courant; }
    // Deliberately different from courant, so that a text containing "Affiché" shows that it was
    // built from the displayed name and not from the path.
    QString dossierAffiche() const override { return QStringLiteral("Affiché"); }
    // The attempt is journalled before it is refused or granted. With erreurChangement at 76, a
    // call for "C:\" leaves "dossier C:\" in the journal while courant stays at "C:\Outils".
    int changerDossier(const QString &d) override
    {
        journal << QStringLiteral("dossier ") + d;
        if (erreurChangement == 0)
            courant = d;
        return erreurChangement;
    }
    // Cannot fail, unlike changerDossier(), and uses its own journal wording so that a test can
    // tell which of the two ways a part chose.
    int imposerDossier(const QString &d) override
    {
        journal << QString::fromUtf8("dossier imposé ") + d;
        courant = d;
        return 0;
    }
    const LecteurChoisi &lecteurChoisi() const override { return lecteur; }
    QString fichierCourant() const override { return fichier; }
    // Calls must come in pairs, true then false: boites returns to 0 at the end, while
    // boitesOuvertes only grows and counts the boxes opened so far.
    void boiteOuverte(bool oui) override
    {
        boites += oui ? 1 : -1;
        boitesOuvertes += oui ? 1 : 0;
    }
    bool boiteAffichee() const override { return boites > 0; }
    void jouerSon(const QString &f) override
    {
        // The suffix records whether the job flag was up at the moment the sound started,
        // something a check after the call could no longer see.
        journal << QStringLiteral("son %1%2").arg(f, travail ? QStringLiteral(" pendant le travail") : QString());
    }
    void arreterSon() override { journal << QString::fromUtf8("arrêt du son"); }
    void repondre(const QString &f, const QString &d) override
    {
        // The brackets make empty strings and stray blanks visible in a failed comparison.
        journal << QString::fromUtf8("réponse [%1] [%2]").arg(f, d);
    }
};

using Issue = OperationsNavigateur::Issue;
using Suite = Issue::Suite;

// Encodes a plain blue picture in memory. Its 30 x 20 size is relied on elsewhere: apercu()
// derives the fitted rectangle from it and menus() looks for "30 x 20" in the information text.
QByteArray image(const char *format)
{
    QByteArray octets;
    // The buffer writes straight into octets, so the array is declared first and outlives it.
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    QImage i(30, 20, QImage::Format_ARGB32);
    i.fill(Qt::blue);
    i.save(&b, format);
    return octets;
}
} // namespace

// Each test builds its part as a child of a bare window and gives it the fake services; answers to
// boxes are queued beforehand and the journal is read afterwards. init() renews the disk, the
// drives and the fakes before every test and data row, so no test may count on what another one
// left.
class TestParties : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, and its destructor deletes the folder. C: is its "c"
    // subfolder; surveillance() puts a second drive beside it in "e".
    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/parties-XXXXXX") };
    std::unique_ptr<TempProgramFolder> m_programme;
    std::unique_ptr<DialoguesFactices> m_boites;
    std::unique_ptr<NavigateurFactice> m_services;
    // Owns the parts under test, which are created with it as parent. The raw pointers to them in
    // the tests are therefore not deleted by hand and become invalid at cleanup().
    std::unique_ptr<QWidget> m_fenetre;

    // Gives the real path of a file on the simulated C:, with forward slashes:
    // c("Images/photo.jpg") stands for C:\Images\photo.jpg. Without an argument it is the root
    // itself.
    QString c(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("c/") + relatif); }
    // Searches the window's whole tree by object name and returns null when nothing has that name
    // and type; callers use the result directly, so the names must match exactly. UTF-8 conversion
    // matters for names such as "Arrêt".
    template <typename T> T *controle(const char *nom) const
    {
        return m_fenetre->findChild<T *>(QString::fromUtf8(nom));
    }
    QString texte(const char *nom) const { return controle<QLabel>(nom)->text(); }
    // A child widget's isVisible() is true only when its ancestors are shown too, so tests that
    // check visibility need the window on screen first.
    void montrer()
    {
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
    }

    // The search assistant in the window.
    PanneauRecherche *m_panneau = nullptr;
    // Must run before anything uses m_panneau: the pointer left from an earlier test refers to a
    // panel destroyed with its window.
    void creerPanneau()
    {
        m_panneau = new PanneauRecherche(*m_services, m_fenetre.get());
        m_panneau->preparer(ModesOuvrir::mode(QStringLiteral("*.exe")), 1);
        montrer();
    }
    GrilleFlex *hits() const { return controle<GrilleFlex>("TableauRecherche"); }
    // Hands the key straight to the panel, without focus or event delivery, and returns whether
    // the panel took it.
    bool appuyer(int touche)
    {
        QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
        return m_panneau->touche(&e);
    }
    // A search from the current folder, "Ok" clicked.
    void chercher(const QString &mots)
    {
        // Callers read the hits as soon as this returns, so the whole search has to run inside the
        // click.
        controle<QLineEdit>("Text4")->setText(mots);
        cliquer(controle<QLabel>("Command2"));
    }

    // Turns the word of a data row into a call. File operations receive "photo.jpg" by name;
    // folder operations take no argument and work on the current folder of the services, which the
    // test must set first.
    OperationsNavigateur::Issue lancer(OperationsNavigateur &o, const QString &operation)
    {
        if (operation == QStringLiteral("créer"))
            return o.creerDossier();
        if (operation == QStringLiteral("renommer le dossier"))
            return o.renommerDossier();
        if (operation == QStringLiteral("effacer le dossier"))
            return o.effacerDossier();
        if (operation == QStringLiteral("renommer le fichier"))
            return o.renommerFichier(QStringLiteral("photo.jpg"));
        if (operation == QStringLiteral("effacer le fichier"))
            return o.effacerFichier(QStringLiteral("photo.jpg"));
        if (operation == QStringLiteral("menu du dossier"))
            return o.menuDossier();
        // Reached by "menu du fichier", but also by any word not matched above, so a new operation
        // needs its own test before this line.
        return o.menuFichier(QStringLiteral("photo.jpg"));
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }
    // init() installs the drive table anew for each test, so it is put back just once, after the
    // last one.
    void cleanupTestCase() { Lecteurs::retablir(); }
    void init()
    {
        // Empties the disk even after a test that stopped halfway; recherche(), for one, counts
        // every .exe file found from the root.
        QDir(c()).removeRecursively();
        QVERIFY(QDir().mkpath(c()));
        // C: is the only drive at the start of a test. A test that adds another, as surveillance()
        // does, need not take it away again.
        Lecteurs::remplacer(c(), { montageRacine() });
        m_programme = std::make_unique<TempProgramFolder>();
        m_boites = std::make_unique<DialoguesFactices>();
        m_services = std::make_unique<NavigateurFactice>();
        m_services->lecteur = LecteurChoisi::actuel(QStringLiteral("C:"));
        m_fenetre = std::make_unique<QWidget>();
        m_fenetre->resize(450, 600);
        // This journal is shared by all the fake devices and outlives them, so entries from the
        // previous test would otherwise appear in this one.
        PeripheriqueMultimediaFactice::viderJournalCommun();
    }
    void cleanup()
    {
        QCOMPARE(abandonnerActionsEnAttente(), 0);
        QCOMPARE(m_services->boites, 0); // every box counted is closed again
        // Done here rather than in the test, so that a substitute chooser is removed even when a
        // check fails and leaves the test early.
        ChoisirLecteur::remplacer(nullptr);
        // The window goes first because it destroys the parts, which were built with a reference
        // to the services; those must still exist while the parts are being destroyed.
        m_fenetre.reset();
        m_services.reset();
        m_boites.reset();
        m_programme.reset();
    }

    // The search marks the browser busy for its walk and its closing sound,
    // lists and records its hits, and leaves the browser idle; a stop request
    // left from earlier work does not cut it short.
    void recherche()
    {
        creerPanneau();
        // Of the four files only two fit both conditions: calcul.exe lacks the word and dessin.txt
        // lacks the extension. dessin2.exe lies two folders deep, which proves that the walk goes
        // below the first level.
        QVERIFY(fichier(c(QStringLiteral("Jeux/jeu-dessin.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Jeux/Profond/dessin2.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Outils/calcul.exe"))));
        QVERIFY(fichier(c(QStringLiteral("dessin.txt"))));
        m_services->arret = true;
        m_panneau->show();
        // Forgets earlier pauses, so that the list checked below holds those of this search alone.
        Pause::viderDemandes();
        // Blanks around the word and capitals must not matter: "  DESSIN  " has to find
        // "jeu-dessin".
        chercher(QStringLiteral("  DESSIN  "));
        QCOMPARE(Pause::demandes(), QList<int> { 1000 }); // the closing sound plays a second
        QCOMPARE(lignes(hits()), QStringList({ QStringLiteral("jeu-dessin"), QStringLiteral("dessin2") }));
        // The grid shows names without extension, while the results file keeps full paths,
        // numbered from 1 like the grid's rows. reponse() relies on this link to answer with the
        // right file.
        QCOMPARE(ResultatsRecherche::lire(1), QStringLiteral("C:\\Jeux\\jeu-dessin.exe"));
        QCOMPARE(ResultatsRecherche::lire(2), QStringLiteral("C:\\Jeux\\Profond\\dessin2.exe"));
        QCOMPARE(texte("Label10"), QString::fromUtf8("Recherche terminée"));
        QCOMPARE(texte("Label155") + QLatin1Char(' ') + texte("Label144"), QStringLiteral("2 fichiers"));
        // The whole journal is compared, so this also shows that a search with "Check1" clear does
        // not change the browser's folder.
        QCOMPARE(m_services->journal,
            QStringList({ QStringLiteral("son Rapide.wav pendant le travail"), QString::fromUtf8("arrêt du son") }));
        QVERIFY(!m_services->travail && !m_services->arret);
        QVERIFY(hits()->isVisible() && !controle<QLabel>("Image10")->isVisible()
            && !controle<QLabel>("Label36")->isVisible());

        // The whole disk from the drive's root; a root that cannot be opened
        // leaves the search in the current folder. One hit: "fichier".
        m_services->courant = QStringLiteral("C:\\Outils");
        m_services->journal.clear();
        controle<QCheckBox>("Check1")->setChecked(true);
        // The fake now refuses every folder change. The panel tries C:\, fails, and asks for
        // C:\Outils again; that is refused as well, but courant has not moved, so the search still
        // runs in C:\Outils.
        m_services->erreurChangement = 76;
        chercher(QStringLiteral("calc"));
        // Only the first two entries are compared, since the search adds its sound entries after
        // them.
        QCOMPARE(m_services->journal.mid(0, 2),
            QStringList({ QStringLiteral("dossier C:\\"), QStringLiteral("dossier C:\\Outils") }));
        QCOMPARE(lignes(hits()), QStringList { QStringLiteral("calcul") });
        QCOMPARE(texte("Label155") + QLatin1Char(' ') + texte("Label144"), QStringLiteral("1 fichier"));
        m_services->erreurChangement = 0;
        // None of the three names contains "exe" before its dot, so the words are compared with
        // the name including its extension. Three hits also prove that the walk started at the
        // root and not in C:\Outils.
        chercher(QStringLiteral("exe"));
        QCOMPARE(m_services->courant, QStringLiteral("C:\\"));
        QCOMPARE(lignes(hits()).size(), 3);

        // No hit: one empty row, an empty results file.
        controle<QCheckBox>("Check1")->setChecked(false);
        chercher(QStringLiteral("introuvable"));
        // An empty grid still keeps one blank row, hence a list with one empty string and not an
        // empty list. The count line treats 0 as a plural.
        QCOMPARE(lignes(hits()), QStringList { QString() });
        QCOMPARE(texte("Label10"), QString::fromUtf8("Aucune application trouvée"));
        QCOMPARE(texte("Label155") + QLatin1Char(' ') + texte("Label144"), QStringLiteral("0 fichiers"));
        // The three hits of the search before must be gone from the file as well, or a row number
        // could still lead to an old path.
        QCOMPARE(QFileInfo(m_programme->file(ResultatsRecherche::nomFichier())).size(), 0);
    }

    // While the browser runs a long job, every way into the panel only asks
    // it to stop; the stop picture asks it always.
    void rechercheOccupee()
    {
        creerPanneau();
        QVERIFY(fichier(c(QStringLiteral("a.exe"))));
        m_panneau->show();
        // A real search first, so that row 1 exists for the "hit" gesture; its own journal entries
        // are then cleared.
        chercher(QStringLiteral("a"));
        m_services->journal.clear();
        m_services->travail = true;
        // Each gesture is a name, used as the failure message, and an action run later in the
        // loop. The captures by reference hold because the loop ends before the function does.
        const std::pair<const char *, std::function<void()>> gestes[] = {
            { "Ok", [&] { chercher(QStringLiteral("autre")); } },
            { "Entrée", [&] { appuyer(Qt::Key_Return); } },
            { "fermeture", [&] { cliquer(controle<QLabel>("Command3")); } },
            { "bouton", [&] { m_panneau->Image24_Click(); } },
            { "hit", [&] { QTest::mouseClick(hits()->viewport(), Qt::LeftButton, {}, centre(hits(), 1)); } },
        };
        for (const auto &[nom, geste] : gestes) {
            // Lowered before each gesture; otherwise the request raised by the first one would
            // make all the others pass.
            m_services->arret = false;
            geste();
            QVERIFY2(m_services->arret, nom);
        }
        QVERIFY(m_panneau->isVisible());
        // No sound, answer, folder change or box: the gesture did nothing beyond the stop request.
        QVERIFY(m_services->journal.isEmpty() && m_boites->requetes().isEmpty());
        QCOMPARE(lignes(hits()), QStringList { QStringLiteral("a") });

        m_services->travail = false;
        m_services->arret = false;
        cliquer(controle<QLabel>("Image10"));
        // Raised although no job runs, so this picture sets the request itself instead of going
        // through occupe(). The leftover request does not prevent the closing that follows, since
        // travail is down.
        QVERIFY(m_services->arret);
        cliquer(controle<QLabel>("Command3"));
        QVERIFY(!m_panneau->isVisible());
    }

    // The assistant's question: asked once per load, with the mode's words;
    // a cancelled or blank answer leaves the panel shown and starts nothing.
    void question()
    {
        creerPanneau();
        QVERIFY(fichier(c(QStringLiteral("mondessin.exe"))));
        // Queued before the click because the question is asked, answered and acted on inside
        // Image24_Click().
        m_boites->repondreValidation(QStringLiteral(" dessin "));
        m_panneau->Image24_Click();
        QVERIFY(m_panneau->isVisible() && m_panneau->assistantLance());
        QCOMPARE(m_boites->textes(),
            QStringList { QStringLiteral("Quel est le nom de l'application (programme) que vous recherchez ?\n\nSi "
                                         "vous ne trouvez pas cette application, vous pouvez augmenter le niveau de "
                                         "recherche.") });
        QCOMPARE(m_services->boitesOuvertes, 1);
        QCOMPARE(lignes(hits()), QStringList { QStringLiteral("mondessin") });
        m_boites->vider();
        m_panneau->hide();
        m_panneau->Image24_Click();
        // The second opening shows the panel without a box: the question has already been asked
        // since the last preparer().
        QVERIFY(m_panneau->isVisible() && m_boites->requetes().isEmpty());

        // Another mode, loaded again: its prompt, the question asked anew.
        m_panneau->hide();
        // Preparing the same panel again is what counts as a load; it lowers assistantLance() and
        // changes the wording from application to file.
        m_panneau->preparer(ModesOuvrir::mode(QStringLiteral("*.bmp")), 1);
        QVERIFY(!m_panneau->assistantLance());
        QCOMPARE(texte("Label6"),
            QString::fromUtf8(
                "Pour rechercher votre fichier, tapez un ou plusieurs mots clés contenu dans celui-ci :"));
        for (const bool valider : { false, true }) {
            // Prepared again on each pass, because the first pass uses up the one question and the
            // second would otherwise meet no box.
            m_panneau->preparer(ModesOuvrir::mode(QStringLiteral("*.bmp")), 1);
            m_boites->vider();
            m_services->journal.clear();
            if (valider)
                m_boites->repondreValidation(QStringLiteral("   "));
            else
                m_boites->annulerValidation();
            m_panneau->Image24_Click();
            QVERIFY(m_panneau->isVisible());
            // The name in brackets comes from dossierAffiche(), not from the current path.
            QCOMPARE(m_boites->textes(),
                QStringList { QString::fromUtf8("Quel est le nom du fichier que vous souhaitez rechercher dans le "
                                                "dossier [Affiché] ?\n\nSi vous ne trouvez pas ce fichier, vous "
                                                "pouvez augmenter le niveau de recherche.") });
            QVERIFY(m_services->journal.isEmpty()); // no search
        }
        m_panneau->Image24_MouseMove();
        QCOMPARE(m_panneau->bouton()->toolTip(), QStringLiteral(" Assistant de recherche d'un fichier "));
        // The button is a child of the window and not of the panel, so hiding the panel leaves it
        // available to open it again.
        QCOMPARE(m_panneau->bouton()->parentWidget(), m_fenetre.get());
    }

    // A hit clicked is the answer: its name and folder, a drive's root
    // without its backslash.
    void reponse()
    {
        creerPanneau();
        // Both files read "outil" in the grid, so only the recorded paths can tell the two rows
        // apart when they are clicked.
        QVERIFY(fichier(c(QStringLiteral("outil.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Icones/outil.ico"))));
        m_panneau->preparer(ModesOuvrir::mode(QStringLiteral("*.*")), 0);
        m_panneau->show();
        chercher(QStringLiteral("outil"));
        QCOMPARE(lignes(hits()), QStringList({ QStringLiteral("outil"), QStringLiteral("outil") }));
        m_services->journal.clear();
        for (int ligne : { 1, 2 })
            QTest::mouseClick(hits()->viewport(), Qt::LeftButton, {}, centre(hits(), ligne));
        // C:\outil.exe gives the folder as "C:", with no final backslash, while the second hit
        // gives "C:\Icones". The root's own file is listed before that of its subfolder.
        QCOMPARE(m_services->journal,
            QStringList({ QString::fromUtf8("réponse [outil.exe] [C:]"),
                QString::fromUtf8("réponse [outil.ico] [C:\\Icones]") }));
    }

    // The browser's keys while the panel shows; none while it is hidden.
    void touches_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("mots");
        QTest::addColumn<int>("touche");
        // What the panel returns: true when it has used the key itself, false when it leaves the
        // key to the caller.
        QTest::addColumn<bool>("prise");
        QTest::addColumn<bool>("resteVisible");
        QTest::addColumn<bool>("cherche");
        QTest::newRow("Échap") << true << "a" << int(Qt::Key_Escape) << true << false << false;
        QTest::newRow("Entrée") << true << "a" << int(Qt::Key_Return) << true << true << true;
        QTest::newRow("Entrée du pavé") << true << "a" << int(Qt::Key_Enter) << true << true << true;
        // With only blanks to search for, Enter is neither taken nor acted on, and the panel stays
        // open.
        QTest::newRow("Entrée sans mot") << true << "  " << int(Qt::Key_Return) << false << true << false;
        QTest::newRow("une lettre") << true << "a" << int(Qt::Key_B) << false << true << false;
        QTest::newRow("panneau caché") << false << "a" << int(Qt::Key_Escape) << false << false << false;
    }
    void touches()
    {
        QFETCH(bool, visible);
        QFETCH(QString, mots);
        QFETCH(int, touche);
        creerPanneau();
        QVERIFY(fichier(c(QStringLiteral("a.exe"))));
        m_panneau->setVisible(visible);
        controle<QLineEdit>("Text4")->setText(mots);
        QTEST(appuyer(touche), "prise");
        QTEST(m_panneau->isVisible(), "resteVisible");
        // The closing sound serves as the trace of a search, because it is played while the job
        // flag is still up.
        QTEST(m_services->journal.contains(QStringLiteral("son Rapide.wav pendant le travail")), "cherche");
    }

    // What each operation tells the browser to show, and what it does on the
    // disk: done, refused, or not done because the target changed meanwhile.
    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("reponse"); // the box's answer: "Oui", "Non", a name, "" cancelled
        QTest::addColumn<QString>("pendant"); // what changes while the box is open
        QTest::addColumn<QString>("avertissement");
        // Kept as an int so that the enumeration needs no metatype declaration to be used as a
        // test column.
        QTest::addColumn<int>("suite");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QStringList>("apres"); // what C:\Images holds afterwards

        const QString kChange = QString::fromUtf8("Le répertoire affiché a changé : l'opération n'a pas été faite.");
        // Sorted by name without regard to case, the same order as the listing made in
        // operations(); the comparison depends on order, so new rows must follow it.
        const QStringList avant { QStringLiteral("photo.jpg"), QStringLiteral("Vacances") };
        // The explicit return type keeps the reference to the row. Plain deduction would try to
        // copy the QTestData, which cannot be copied.
        const auto ligne = [](const char *nom) -> QTestData & { return QTest::newRow(nom); };
        ligne("créer") << "créer"
                       << "Neuf" << QString() << QString() << int(Suite::Rafraichir) << QString()
                       << QStringList { QStringLiteral("Neuf"), QStringLiteral("photo.jpg"),
                              QStringLiteral("Vacances") };
        ligne("créer, annulé") << "créer" << QString() << QString() << QString() << int(Suite::Aucune) << QString()
                               << avant;
        ligne("créer, nom qui mène ailleurs") << "créer"
                                              << "..\\x" << QString() << TextesOperations::nomDossierIncorrect()
                                              << int(Suite::Aucune) << QString() << avant;
        // "vacances" collides with the existing "Vacances": names are compared without regard to
        // case, as on a Windows disk.
        ligne("créer, dossier existant") << "créer"
                                         << "vacances" << QString() << TextesOperations::dossierExiste()
                                         << int(Suite::Aucune) << QString() << avant;
        ligne("créer, dossier affiché changé") << "créer"
                                               << "Neuf"
                                               << "dossier" << kChange << int(Suite::Aucune) << QString() << avant;
        // A lost drive sends the browser back to C:, whereas a mere change of folder asks for
        // nothing more than the warning.
        ligne("créer, lecteur perdu") << "créer"
                                      << "Neuf"
                                      << "lecteur" << TextesOperations::perdu() << int(Suite::RetourC) << QString()
                                      << avant;
        // The operation renames C:\Images itself, so the new path must be opened and the old one
        // lists as empty.
        ligne("renommer le dossier") << "renommer le dossier"
                                     << "Photos" << QString() << QString() << int(Suite::Ouvrir) << "C:\\Photos"
                                     << QStringList();
        // Only the base name is typed. "plage" gets a capital first letter and keeps the file's
        // extension, giving "Plage.jpg".
        ligne("renommer le fichier") << "renommer le fichier"
                                     << "plage" << QString() << QString() << int(Suite::Rafraichir) << QString()
                                     << QStringList { QStringLiteral("Plage.jpg"), QStringLiteral("Vacances") };
        // "PHOTO" differs from "photo" only by case, which counts as the same name and leaves the
        // file untouched.
        ligne("renommer le fichier, même nom")
            << "renommer le fichier"
            << "PHOTO" << QString() << TextesOperations::identiques() << int(Suite::Aucune) << QString() << avant;
        ligne("effacer le fichier, non") << "effacer le fichier"
                                         << "Non" << QString() << QString() << int(Suite::Aucune) << QString() << avant;
        ligne("effacer le fichier") << "effacer le fichier"
                                    << "Oui" << QString() << QString() << int(Suite::Rafraichir) << QString()
                                    << QStringList { QStringLiteral("Vacances") };
        // The file vanishes while the question is open. Nothing is left to delete, but the list on
        // screen still shows it, hence a refresh together with the warning.
        ligne("effacer le fichier, disparu")
            << "effacer le fichier"
            << "Oui"
            << "fichier" << QString::fromUtf8("Ce fichier n'est plus disponible : l'opération n'a pas été faite.")
            << int(Suite::Rafraichir) << QString() << QStringList { QStringLiteral("Vacances") };
        // A menu closed without a choice is not the same as a cancelled operation: it yields
        // RendreMain where the latter yields Aucune.
        ligne("menu du dossier, aucun choix")
            << "menu du dossier" << QString() << QString() << QString() << int(Suite::RendreMain) << QString() << avant;
        ligne("menu du fichier, aucun choix")
            << "menu du fichier" << QString() << QString() << QString() << int(Suite::RendreMain) << QString() << avant;
    }
    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(QString, reponse);
        QFETCH(QString, pendant);
        QVERIFY(fichier(c(QStringLiteral("Images/photo.jpg")), image("JPG")));
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images/Vacances"))));
        m_services->courant = QStringLiteral("C:\\Images");
        // The answer queued must suit the kind of box the operation opens: a choice for menus,
        // "Oui" or "Non" for questions, otherwise a typed name, where an empty one stands for a
        // cancel.
        if (operation.startsWith(QLatin1String("menu")))
            m_boites->repondreChoix(0);
        else if (reponse == QLatin1String("Oui") || reponse == QLatin1String("Non"))
            m_boites->repondreQuestion(reponse);
        else if (reponse.isEmpty())
            m_boites->annulerValidation();
        else
            m_boites->repondreValidation(reponse);
        // Runs while the box is open, that is, between the operation's first checks and its action
        // on the disk. This is the only moment at which the target can change unnoticed.
        m_boites->pendantLaProchaine([&] {
            if (pendant == QLatin1String("dossier"))
                m_services->courant = QStringLiteral("C:\\");
            else if (pendant == QLatin1String("lecteur"))
                m_services->lecteur = LecteurChoisi();
            else if (pendant == QLatin1String("fichier"))
                QFile::remove(c(QStringLiteral("Images/photo.jpg")));
        });
        OperationsNavigateur operations(*m_services);
        const Issue issue = lancer(operations, operation);
        QTEST(issue.avertissement, "avertissement");
        QTEST(int(issue.suite), "suite");
        QTEST(issue.dossier, "dossier");
        // Set only by the folder deletion; see effacementDeDossier().
        QVERIFY(!issue.suiteDAbord);
        // A folder that no longer exists gives an empty list, which is what the renamed folder's
        // row expects.
        QTEST(QDir(c(QStringLiteral("Images")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
            "apres");
        // Exactly one box even when the operation is refused: the warning is returned in the issue
        // for the browser to show, not displayed by the operation.
        QCOMPARE(m_services->boitesOuvertes, 1);
        // The file operations stop what plays before their question.
        QCOMPARE(m_services->journal.contains(QString::fromUtf8("arrêt du son")),
            operation.contains(QLatin1String("le fichier")));
    }

    // The folder deletion: a long job shown as such, the parent folder shown
    // before what could not be deleted is said; none while another job runs.
    void effacementDeDossier()
    {
        QVERIFY(fichier(c(QStringLiteral("Images/Vacances/a.jpg"))));
        // A file in a nested folder, so that the deletion has to go down the tree and not just
        // empty the first level.
        QVERIFY(fichier(c(QStringLiteral("Images/Vacances/b/c.jpg"))));
        m_services->courant = QStringLiteral("C:\\Images\\Vacances");
        OperationsNavigateur operations(*m_services);
        m_boites->repondreQuestion(QStringLiteral("Oui"));
        m_boites->pendantLaProchaine([&] { m_services->arret = true; }); // left from earlier: not this job's
        const Issue issue = operations.effacerDossier();
        QCOMPARE(int(issue.suite), int(Suite::Ouvrir));
        QCOMPARE(issue.dossier, QStringLiteral("C:\\Images"));
        // suiteDAbord tells the browser to open the parent before giving any warning, since the
        // folder on display has just been deleted.
        QVERIFY(issue.suiteDAbord && issue.avertissement.isEmpty());
        QVERIFY(!QFileInfo::exists(c(QStringLiteral("Images/Vacances"))));
        QCOMPARE(
            m_services->journal, QStringList({ QString::fromUtf8("travail montré"), QStringLiteral("travail fini") }));
        // The stale stop request must be cleared when the job starts, or the deletion would end at
        // once, and both flags must be down when it is over.
        QVERIFY(!m_services->travail && !m_services->arret);

        m_boites->vider();
        m_services->travail = true;
        m_services->courant = QStringLiteral("C:\\Images");
        // With another job running, the operation returns before its question: no box, nothing
        // deleted, only the stop request raised.
        QCOMPARE(int(operations.effacerDossier().suite), int(Suite::Aucune));
        QVERIFY(m_services->arret && m_boites->requetes().isEmpty());
        QVERIFY(QFileInfo::exists(c(QStringLiteral("Images"))));
        m_services->travail = false;
    }

    // The menus lead to their operations; the file's information.
    void menus()
    {
        QVERIFY(fichier(c(QStringLiteral("Images/photo.jpg")), image("JPG")));
        m_services->courant = QStringLiteral("C:\\Images");
        OperationsNavigateur operations(*m_services);
        // Two answers for two boxes in a row: entry 1 of the menu, then the name asked by the
        // operation it leads to.
        m_boites->repondreChoix(1); // "Créer un dossier"
        m_boites->repondreValidation(QStringLiteral("Neuf"));
        QCOMPARE(int(operations.menuDossier().suite), int(Suite::Rafraichir));
        QVERIFY(QFileInfo(c(QStringLiteral("Images/Neuf"))).isDir());

        m_boites->vider();
        m_boites->repondreChoix(3);
        QCOMPARE(int(operations.menuFichier(QStringLiteral("photo.jpg")).suite), int(Suite::Aucune));
        // Index 0 is the menu and index 1 the box it led to. value() returns an empty string if
        // there was no second box, so the check fails without reading past the end.
        QCOMPARE(m_boites->boites().value(1), QStringLiteral("MessageInformation"));
        QVERIFY(m_boites->textes().value(1).contains(QStringLiteral("photo.jpg")));
        QVERIFY(m_boites->textes().value(1).contains(QStringLiteral("30 x 20")));
        QCOMPARE(m_services->boitesOuvertes, 4); // two menus, their box each
    }

    // The preview: a picture fitted in the frame at the window's place, an
    // icon's notice, the play buttons and the device they play on.
    void apercu()
    {
        QVERIFY(fichier(c(QStringLiteral("large.jpg")), image("JPG")));
        // Contents without a valid format are enough: the icon is meant to be unreadable, and the
        // sound is only named to a fake device.
        QVERIFY(fichier(c(QStringLiteral("zz.ico")), "pas une icone"));
        QVERIFY(fichier(c(QStringLiteral("chant.wav")), "RIFF"));
        auto *a = new ApercuFichier(*m_services, m_fenetre.get());
        montrer();
        auto *image = controle<QLabel>("Picture2");
        a->entrer(QStringLiteral("C:\\large.jpg"));
        // 30 x 20 fitted into 3030 x 3690 twips at 3570, 990.
        QCOMPARE(placeDansLaFenetre(image), QRect(238, 121, 202, 134));
        QVERIFY(image->isVisible() && texte("Label5").startsWith(QStringLiteral("30 x 20 pixels - ")));
        QCOMPARE(a->imageApercue(), QStringLiteral("C:\\large.jpg"));
        a->entrer(QStringLiteral("C:\\zz.ico"));
        QVERIFY(!image->isVisible() && !controle<QLabel>("Label5")->isVisible());
        QCOMPARE(texte("Label2"), QString::fromUtf8("Icône non reconnu."));
        // This file is not on the disk; entering a name of another type is enough to clear the
        // icon's notice.
        a->entrer(QStringLiteral("C:\\lisezmoi.txt"));
        QVERIFY(!controle<QLabel>("Label2")->isVisible());

        // A sound: its button plays the file of the grid's current cell.
        m_services->fichier = QStringLiteral("chant.wav");
        a->cliquer(QStringLiteral("C:\\chant.wav"), false);
        auto *audio = controle<QLabel>("Audio");
        auto *arret = controle<QLabel>("Arrêt");
        // isHidden() reports the button's own state, whatever that of its ancestors, unlike
        // isVisible().
        QVERIFY(audio->isVisible() && arret->isHidden());
        // Selecting a sound only closes what the device held before; nothing is opened until the
        // button is clicked.
        QCOMPARE(PeripheriqueMultimediaFactice::journalCommun(), QStringList { QStringLiteral("Close") });
        PeripheriqueMultimediaFactice::viderJournalCommun();
        cliquer(audio);
        // The order counts: the device is closed first, then given its type and file, and only
        // then opened, rewound and played.
        QCOMPARE(PeripheriqueMultimediaFactice::journalCommun(),
            QStringList({ QStringLiteral("Close"), QStringLiteral("TypeAppareil=WaveAudio"),
                QStringLiteral("FileName=C:\\chant.wav"), QStringLiteral("Open"), QStringLiteral("Prev"),
                QStringLiteral("Play") }));
        QVERIFY(!arret->isHidden());
        QCOMPARE(arret->parentWidget(), m_fenetre.get()); // beyond the visible width
        // Plays the natural end of the sound, which must hide the stop button without any click.
        PeripheriqueMultimediaFactice::dernier()->terminer();
        QVERIFY(arret->isHidden());
        a->cacher();
        QVERIFY(!audio->isVisible());

        // The long press's beep stops by itself after a second.
        PeripheriqueMultimediaFactice::viderJournalCommun();
        a->bip();
        // The third entry, after the closing and the device type, as in the button's sequence
        // above.
        QCOMPARE(PeripheriqueMultimediaFactice::journalCommun().value(2), QStringLiteral("FileName=Beep2.son"));
        // Waits with the event loop running, because the closing comes from a timer and not from
        // the call itself.
        QTRY_COMPARE(PeripheriqueMultimediaFactice::journalCommun().last(), QStringLiteral("Close"));
    }

    // A click on the picture shows it full screen, unless a job runs.
    void visionneuse()
    {
        QStringList vus;
        // Takes the place of the full-screen viewer and notes the name asked for. It refers to a
        // local list, so it is removed again before that list goes out of scope.
        DialoguesImages::remplacer([&](const QString &nom) { vus << nom; });
        QVERIFY(fichier(c(QStringLiteral("large.jpg")), image("JPG")));
        auto *a = new ApercuFichier(*m_services, m_fenetre.get());
        montrer();
        a->entrer(QStringLiteral("C:\\large.jpg"));
        m_services->travail = true;
        cliquer(controle<QLabel>("Picture2"));
        QVERIFY(vus.isEmpty() && m_services->arret);
        m_services->travail = false;
        // The stop request from the first click is still up, yet the viewer opens: only a running
        // job holds it back.
        cliquer(controle<QLabel>("Picture2"));
        QCOMPARE(vus, QStringList { DialoguesImages::visionneuse() });
        QCOMPARE(m_services->boitesOuvertes, 1);
        DialoguesImages::remplacer(nullptr);
    }

    // The drive box's watchdog: quiet while the folder is there and while a
    // job runs, a box is open or the answer is written; a pulled stick is
    // reported once, and the box goes back to C:.
    void surveillance()
    {
        // The key's folder lies beside that of C:, so a search or listing of C: cannot run into
        // it.
        const Montage cle = montageCle(m_base.filePath(QStringLiteral("e")));
        QVERIFY(QDir().mkpath(cle.racine + QStringLiteral("/Photos")));
        Lecteurs::remplacer(c(), { montageRacine(), cle });
        auto *p = new PanneauLecteur(*m_services, m_fenetre.get());
        m_services->courant = QStringLiteral("E:\\Photos");
        p->charger(1, m_services->courant);
        QCOMPARE(p->lecteurChoisi().nom(), QStringLiteral("E:"));
        p->Timer1_Timer();
        QVERIFY(m_boites->requetes().isEmpty());

        // Pulling the stick takes two steps: its folder disappears and the drive table no longer
        // names E:.
        QVERIFY(QDir(cle.racine).removeRecursively());
        Lecteurs::remplacer(c(), { montageRacine() });
        m_services->travail = true;
        p->Timer1_Timer();
        m_services->travail = false;
        // Set directly and not through boiteOuverte(), as a box opened elsewhere would appear to
        // the panel. It must return to 0 before cleanup() checks the count.
        m_services->boites = 1; // another box of the browser is open
        p->Timer1_Timer();
        m_services->boites = 0;
        // The stop request must stay down as well: a timer tick is no user gesture, so the
        // watchdog may not use occupe(), which would interrupt the job.
        QVERIFY(m_boites->requetes().isEmpty() && m_services->journal.isEmpty() && !m_services->arret);
        // The timer can tick again while the message waits for its answer. That nested tick must
        // find a box open and return, or the same loss would be reported twice.
        m_boites->pendantLaProchaine([&] { p->Timer1_Timer(); }); // a tick while the box is open
        p->Timer1_Timer();
        QCOMPARE(m_boites->textes(), QStringList { QString::fromUtf8("Le périphérique n'est plus disponible.") });
        // The return to C: is imposed, with no attempt to reopen E: beforehand.
        QCOMPARE(m_services->journal, QStringList { QString::fromUtf8("dossier imposé C:\\") });
        QCOMPARE(texte("ChoixLecteurAvant"), QStringLiteral("C:  Disque dur"));
        QCOMPARE(p->codeLecteur(), QStringLiteral("1"));
        QCOMPARE(p->lecteurChoisi().nom(), QStringLiteral("C:"));

        // Once the browser has answered, a folder gone is no longer checked.
        m_services->courant = QStringLiteral("C:\\Parti");
        p->arreterSurveillance();
        p->Timer1_Timer();
        // The count still stands at the one message from before, although C:\Parti was never
        // created.
        QCOMPARE(m_boites->requetes().size(), 1);
    }

    // The drive label and icon open the chooser: its answer names the drive
    // shown, in the box and in the path bar; a cancel changes nothing; a
    // drive that cannot be read is reported and the box goes back to C:, as
    // its button does; nothing while a job runs.
    void choixDeLecteur()
    {
        auto *p = new PanneauLecteur(*m_services, m_fenetre.get());
        auto *barre = new BarreDossier(m_fenetre.get());
        // The panel and the bar do not know each other; the icon travels by this signal alone. It
        // is connected before charger() so that the first icon reaches the bar too.
        connect(p, &PanneauLecteur::iconeChangee, barre, &BarreDossier::definirIcone);
        p->charger(1, QStringLiteral("C:\\"));
        montrer();
        auto *libelle = controle<QLabel>("ChoixLecteurAvant");
        // Compared as images, since QImage equality looks at the contents and QPixmap offers no
        // such comparison.
        const auto icone = [&](const char *nom) { return controle<QLabel>(nom)->pixmap().toImage(); };
        const QImage disqueDur = icone("Image21");
        QCOMPARE(icone("Image4"), disqueDur);
        const auto repondre = [](const char *libelleChoisi, const char *code) {
            // Writes the answer where the chooser would leave it, without opening a window. The
            // pointers are captured by value because the function runs after repondre() has
            // returned; they refer to literals, which last for the whole program.
            ChoisirLecteur::remplacer([=] {
                EchangeLecteur::ecrire({ QString::fromUtf8(libelleChoisi), QString::fromUtf8(code) });
            });
        };

        // An empty label and code stand for a cancelled chooser.
        repondre("", "");
        cliquer(libelle);
        QVERIFY(m_services->journal.isEmpty());
        QCOMPARE(m_services->boitesOuvertes, 1); // the chooser holds the watchdog

        repondre("D:  PHOTOS", "3");
        cliquer(controle<QLabel>("Image21"));
        // The path is built from the letter at the start of the label: "D:  PHOTOS" leads to
        // "D:\".
        QCOMPARE(m_services->journal, QStringList { QStringLiteral("dossier D:\\") });
        QCOMPARE(libelle->text(), QStringLiteral("D:  PHOTOS"));
        // Code "3" marks the drive as optical, which also changes its icon; the bar has to receive
        // the same one.
        QVERIFY(p->optique() && p->lecteurChoisi().nom() == QStringLiteral("D:"));
        QVERIFY(icone("Image21") != disqueDur);
        QCOMPARE(icone("Image4"), icone("Image21"));

        m_services->travail = true;
        cliquer(libelle);
        QVERIFY(m_services->arret && m_services->journal.size() == 1);
        m_services->travail = false;

        m_services->erreurChangement = ErreursSysteme::CheminIntrouvable;
        repondre("D:  Disque dur", "1");
        cliquer(libelle);
        QCOMPARE(m_boites->textes(), QStringList { QString::fromUtf8("Chemin d'accès introuvable.") });
        // The first entry is from the successful choice above. Then comes the attempt that fails,
        // followed by the imposed return, which works although erreurChangement is still set.
        QCOMPARE(m_services->journal.mid(1),
            QStringList({ QStringLiteral("dossier D:\\"), QString::fromUtf8("dossier imposé C:\\") }));
        QCOMPARE(libelle->text(), QStringLiteral("C:  Disque dur"));
        QCOMPARE(p->codeLecteur(), QStringLiteral("1"));
        QCOMPARE(icone("Image4"), disqueDur);

        m_services->journal.clear();
        cliquer(controle<QLabel>("Image20"));
        QCOMPARE(m_services->journal, QStringList { QString::fromUtf8("dossier imposé C:\\") });
    }

    // The path bar: a folder's name, or at a root its path in upper case with
    // the drive icon in place of the up picture.
    void barreDossier_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("racine");
        QTest::newRow("racine") << "C:\\"
                                << "C:\\" << true;
        QTest::newRow("racine en minuscules") << "e:\\"
                                              << "E:\\" << true;
        QTest::newRow("dossier") << "C:\\Images\\Vacances"
                                 << "Vacances" << false;
        // The blanks around the name are dropped from the text on display only; the path given to
        // the bar keeps them.
        QTest::newRow("nom entouré de blancs") << "C:\\Images\\ Mes photos "
                                               << "Mes photos" << false;
    }
    void barreDossier()
    {
        QFETCH(QString, dossier);
        auto *b = new BarreDossier(m_fenetre.get());
        montrer();
        b->afficher(dossier);
        QTEST(b->texte(), "texte");
        QTEST(texte("RepEnCours"), "texte");
        QTEST(controle<QLabel>("Image4")->isVisible(), "racine");
        // The up picture and the drive icon exclude each other. A root is recognised here by its
        // final backslash, which a folder name cannot contain.
        QCOMPARE(controle<QLabel>("Image2")->isVisible(), !b->texte().endsWith(QLatin1Char('\\')));
    }

    // The path bar tells what the pointer does on it, and gives the tool
    // tips of the place; none on a read-only disc's menu button.
    void barreDossierClics()
    {
        auto *b = new BarreDossier(m_fenetre.get());
        b->afficher(QStringLiteral("C:\\Images"));
        montrer();
        QStringList vu;
        connect(b, &BarreDossier::hautClique, [&] { vu << QStringLiteral("haut"); });
        connect(b, &BarreDossier::menuClique, [&] { vu << QStringLiteral("menu"); });
        connect(b, &BarreDossier::sourisEnfoncee, [&] { vu << QStringLiteral("enfoncée"); });
        connect(b, &BarreDossier::sourisRelachee,
            [&](Qt::MouseButton bouton) { vu << QString::fromUtf8("relâchée %1").arg(int(bouton)); });
        cliquer(controle<QLabel>("Image2"));
        cliquer(controle<QLabel>("Image18"));
        auto *rep = controle<QLabel>("RepEnCours");
        // A right click on the name is reported as a press and a release with its button, not as a
        // click; what it means is left to the listener.
        QTest::mouseClick(rep, Qt::RightButton, {}, rep->rect().center());
        // A release away from a picture is no click.
        QTest::mousePress(controle<QLabel>("Image2"), Qt::LeftButton);
        // Qt delivers the release to the widget that took the press even when the pointer has left
        // it, so the bar must check the position itself: (-5, -5) lies outside the picture.
        QTest::mouseRelease(controle<QLabel>("Image2"), Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(vu,
            QStringList({ QStringLiteral("haut"), QStringLiteral("menu"), QString::fromUtf8("enfoncée"),
                QString::fromUtf8("relâchée %1").arg(int(Qt::RightButton)) }));

        b->infobulles(QStringLiteral("C:\\Images"), false, 1);
        QCOMPARE(controle<QLabel>("Image18")->toolTip(), QStringLiteral(" Créer/Renommer/Effacer le dossier "));
        QCOMPARE(rep->toolTip(), QStringLiteral(" Revenir en arrière "));
        // On a read-only disc the menu button gets an empty tip, which removes the one set by the
        // call before. The root in the other tip appears in upper case although it was given as
        // "e:\".
        b->infobulles(QStringLiteral("e:\\"), true, 1);
        QCOMPARE(controle<QLabel>("Image18")->toolTip(), QString());
        QCOMPARE(rep->toolTip(), QString::fromUtf8(" Créer un sous-répertoire dans E:\\ "));
    }

    // A folder as the browser lists it: its subfolders, the files of the
    // patterns, the count line with the total where the system shows it;
    // a name whose full path is too long for an answer is left out.
    void contenuDossier()
    {
        // Brings paths to the limit: "C:\" + 200 letters + "\" makes 204 characters. court.bmp
        // reaches 213 and is kept; the 58-character file name reaches 262 and the 60-character
        // folder 264, and both are left out.
        const QString longue(200, QLatin1Char('L'));
        QVERIFY(QDir().mkpath(c(QStringLiteral("Images"))));
        QVERIFY(fichier(c(QStringLiteral("a.bmp")), QByteArray(600, 'x')));
        QVERIFY(fichier(c(QStringLiteral("b.txt"))));
        QVERIFY(fichier(c(longue + QStringLiteral("/court.bmp"))));
        QVERIFY(fichier(c(longue + QLatin1Char('/') + QString(54, QLatin1Char('n')) + QStringLiteral(".bmp"))));
        QVERIFY(QDir().mkpath(c(longue + QLatin1Char('/') + QString(60, QLatin1Char('d')))));
        ContenuDossier contenu = ContenuDossier::lire(QStringLiteral("C:\\"), QStringLiteral("*.bmp"));
        QCOMPARE(contenu.erreur, 0);
        QCOMPARE(contenu.dossiers, QStringList({ QStringLiteral("Images"), longue }));
        QCOMPARE(contenu.fichiers, QStringList { QStringLiteral("a.bmp") });
        // No total yet, because the system file is not there; the same folder is read again below
        // once it has been written.
        QCOMPARE(contenu.resume, QStringLiteral("1 fichier"));

        contenu = ContenuDossier::lire(QStringLiteral("C:\\") + longue, QStringLiteral("*.bmp"));
        QCOMPARE(contenu.dossiers, QStringList());
        QCOMPARE(contenu.fichiers, QStringList { QStringLiteral("court.bmp") });

        QVERIFY(RecordFile::write(m_programme->file(QString::fromUtf8("Système.osc")), 100, 2, QStringLiteral("W10")));
        // The total is that of the files listed: the 600 bytes of a.bmp, found through the
        // pattern.
        QCOMPARE(ContenuDossier::lire(QStringLiteral("C:\\"), QStringLiteral("*.bmp")).resume,
            QStringLiteral("1 fichier - Taille totale : 600 octets"));

        contenu = ContenuDossier::lire(QStringLiteral("C:\\Parti"), QStringLiteral("*.bmp"));
        // A folder that cannot be read is reported through the error code, with empty lists, so a
        // caller must look at erreur before taking them for an empty folder.
        QCOMPARE(contenu.erreur, int(ErreursSysteme::CheminIntrouvable));
        QVERIFY(contenu.dossiers.isEmpty() && contenu.fichiers.isEmpty());
    }

    // Only an icon file that holds no icon is unusable as an answer.
    void iconeIllisible_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("illisible");
        QTest::newRow("icône") << "a.ico" << image("ICO") << false;
        // The capitals in "b.ICO" check that the extension is recognised whatever its case.
        QTest::newRow("icône abîmée") << "b.ICO" << QByteArray("pas une icone") << true;
        // A damaged picture of another type is not judged here, so it stays usable as an answer.
        QTest::newRow("image abîmée") << "c.bmp" << QByteArray("pas une image") << false;
        // An empty name means that no file is written and the path asked about is C:\d.ico; a
        // missing icon counts as unreadable.
        QTest::newRow("icône absente") << "" << QByteArray() << true;
    }
    void iconeIllisible()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, octets);
        if (!nom.isEmpty())
            QVERIFY(fichier(c(nom), octets));
        QTEST(ApercuFichier::iconeIllisible(QStringLiteral("C:\\") + (nom.isEmpty() ? QStringLiteral("d.ico") : nom)),
            "illisible");
    }
};

// Supplies main() with an application object. The .moc file has to follow, because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestParties)
#include "test_parties.moc"

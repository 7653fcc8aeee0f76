// The parts of the file browser alone, each in a bare window with a
// stand-in for the browser: the search assistant.
#include "GrilleFlex.h"
#include "Lecteurs.h"
#include "ModesOuvrir.h"
#include "OutilsNavigateur.h"
#include "PanneauRecherche.h"
#include "Pause.h"
#include "Plateforme.h"
#include "ResultatsRecherche.h"
#include "ServicesNavigateur.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
// The browser as its parts see it; what they ask of it goes to a journal.
class NavigateurFactice : public ServicesNavigateur
{
public:
    QString courant = QStringLiteral("C:\\");
    bool travail = false;
    bool arret = false;
    int erreurChangement = 0; // what changerDossier answers
    bool valider = true; // the input box's answer
    QString saisi;
    QStringList journal;

    bool occupe() override
    {
        if (travail)
            arret = true;
        return travail;
    }
    void definirTravailEnCours(bool oui) override { travail = oui; }
    bool demandeArret() const override { return arret; }
    void definirDemandeArret(bool oui) override { arret = oui; }
    QString dossier() const override { return courant; }
    QString dossierAffiche() const override { return QStringLiteral("Affiché"); }
    int changerDossier(const QString &d) override
    {
        journal << QStringLiteral("dossier ") + d;
        if (erreurChangement == 0)
            courant = d;
        return erreurChangement;
    }
    bool validation(const QString &invite, QString &texte) override
    {
        journal << QStringLiteral("boîte ") + invite;
        texte = saisi;
        return valider;
    }
    void jouerSon(const QString &fichier) override
    {
        journal << QStringLiteral("son %1%2").arg(fichier, travail ? QStringLiteral(" pendant le travail") : QString());
    }
    void arreterSon() override { journal << QStringLiteral("arrêt du son"); }
    bool selectionInutilisable(const QString &chemin) const override { return chemin.endsWith(QLatin1String(".ico")); }
    void repondre(const QString &fichier, const QString &d) override
    {
        journal << QStringLiteral("réponse [%1] [%2]").arg(fichier, d);
    }
};

ModeOuvrir modeExecutable()
{
    return ModesOuvrir::mode(QStringLiteral("*.exe"));
}
} // namespace

class TestParties : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/parties-XXXXXX") };
    std::unique_ptr<TempProgramFolder> m_programme;
    std::unique_ptr<NavigateurFactice> m_services;
    std::unique_ptr<QWidget> m_fenetre;
    PanneauRecherche *m_panneau = nullptr;

    QString c(const QString &relatif = QString()) const { return m_base.filePath(QStringLiteral("c/") + relatif); }
    template<typename T> T *controle(const char *nom) const
    {
        return m_fenetre->findChild<T *>(QLatin1String(nom));
    }
    GrilleFlex *hits() const { return controle<GrilleFlex>("TableauRecherche"); }
    QString texte(const char *nom) const { return controle<QLabel>(nom)->text(); }
    bool appuyer(int touche)
    {
        QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
        return m_panneau->touche(&e);
    }
    // A search from the current folder, "Ok" clicked.
    void chercher(const QString &mots)
    {
        controle<QLineEdit>("Text4")->setText(mots);
        cliquer(controle<QLabel>("Command2"));
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }
    void cleanupTestCase() { Lecteurs::retablir(); }
    void init()
    {
        QDir(c()).removeRecursively();
        QVERIFY(QDir().mkpath(c()));
        Lecteurs::remplacer(c(), { montageRacine() });
        m_programme = std::make_unique<TempProgramFolder>();
        m_services = std::make_unique<NavigateurFactice>();
        m_fenetre = std::make_unique<QWidget>();
        m_fenetre->resize(460, 600);
        m_panneau = new PanneauRecherche(*m_services, m_fenetre.get());
        m_panneau->preparer(modeExecutable(), 1);
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
    }
    void cleanup()
    {
        m_fenetre.reset();
        m_services.reset();
        m_programme.reset();
    }

    // The search marks the browser busy for its walk and its closing sound,
    // lists and records its hits, and leaves the browser idle; a stop request
    // left from earlier work does not cut it short.
    void recherche()
    {
        QVERIFY(fichier(c(QStringLiteral("Jeux/jeu-dessin.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Jeux/Profond/dessin2.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Outils/calcul.exe"))));
        QVERIFY(fichier(c(QStringLiteral("dessin.txt"))));
        m_services->arret = true;
        m_panneau->show();
        Pause::viderDemandes();
        chercher(QStringLiteral("  DESSIN  "));
        QCOMPARE(Pause::demandes(), QList<int> { 1000 }); // the closing sound plays a second
        QCOMPARE(lignes(hits()), QStringList({ QStringLiteral("jeu-dessin"), QStringLiteral("dessin2") }));
        QCOMPARE(ResultatsRecherche::lire(1), QStringLiteral("C:\\Jeux\\jeu-dessin.exe"));
        QCOMPARE(ResultatsRecherche::lire(2), QStringLiteral("C:\\Jeux\\Profond\\dessin2.exe"));
        QCOMPARE(texte("Label10"), QString::fromUtf8("Recherche terminée"));
        QCOMPARE(texte("Label155") + QLatin1Char(' ') + texte("Label144"), QStringLiteral("2 fichiers"));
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
        m_services->erreurChangement = 76;
        chercher(QStringLiteral("calc"));
        QCOMPARE(m_services->journal.mid(0, 2),
            QStringList({ QStringLiteral("dossier C:\\"), QStringLiteral("dossier C:\\Outils") }));
        QCOMPARE(lignes(hits()), QStringList { QStringLiteral("calcul") });
        QCOMPARE(texte("Label155") + QLatin1Char(' ') + texte("Label144"), QStringLiteral("1 fichier"));
        m_services->erreurChangement = 0;
        chercher(QStringLiteral("exe"));
        QCOMPARE(m_services->courant, QStringLiteral("C:\\"));
        QCOMPARE(lignes(hits()).size(), 3);

        // No hit: one empty row, an empty results file.
        controle<QCheckBox>("Check1")->setChecked(false);
        chercher(QStringLiteral("introuvable"));
        QCOMPARE(lignes(hits()), QStringList { QString() });
        QCOMPARE(texte("Label10"), QString::fromUtf8("Aucune application trouvée"));
        QCOMPARE(texte("Label155") + QLatin1Char(' ') + texte("Label144"), QStringLiteral("0 fichiers"));
        QCOMPARE(QFileInfo(m_programme->file(ResultatsRecherche::nomFichier())).size(), 0);
    }

    // While the browser runs a long job, every way into the panel only asks
    // it to stop; the stop picture asks it always.
    void occupe()
    {
        QVERIFY(fichier(c(QStringLiteral("a.exe"))));
        m_panneau->show();
        chercher(QStringLiteral("a"));
        m_services->journal.clear();
        m_services->travail = true;
        const std::pair<const char *, std::function<void()>> gestes[] = {
            { "Ok", [&] { chercher(QStringLiteral("autre")); } },
            { "Entrée", [&] { appuyer(Qt::Key_Return); } },
            { "fermeture", [&] { cliquer(controle<QLabel>("Command3")); } },
            { "bouton", [&] { m_panneau->Image24_Click(); } },
            { "hit", [&] { QTest::mouseClick(hits()->viewport(), Qt::LeftButton, {}, centre(hits(), 1)); } },
        };
        for (const auto &[nom, geste] : gestes) {
            m_services->arret = false;
            geste();
            QVERIFY2(m_services->arret, nom);
        }
        QVERIFY(m_panneau->isVisible());
        QVERIFY(m_services->journal.isEmpty());
        QCOMPARE(lignes(hits()), QStringList { QStringLiteral("a") });

        m_services->travail = false;
        m_services->arret = false;
        cliquer(controle<QLabel>("Image10"));
        QVERIFY(m_services->arret);
        cliquer(controle<QLabel>("Command3"));
        QVERIFY(!m_panneau->isVisible());
    }

    // The assistant's question: asked once per load, with the mode's words;
    // a cancelled or blank answer leaves the panel shown and starts nothing.
    void question()
    {
        QVERIFY(fichier(c(QStringLiteral("mondessin.exe"))));
        m_services->saisi = QStringLiteral(" dessin ");
        m_panneau->Image24_Click();
        QVERIFY(m_panneau->isVisible() && m_panneau->assistantLance());
        QCOMPARE(m_services->journal.value(0),
            QStringLiteral("boîte 030Quel est le nom de l'application (programme) que vous recherchez ?\n\nSi vous ne "
                           "trouvez pas cette application, vous pouvez augmenter le niveau de recherche."));
        QCOMPARE(controle<QLineEdit>("Text4")->text(), QStringLiteral("dessin"));
        QCOMPARE(lignes(hits()), QStringList { QStringLiteral("mondessin") });
        m_services->journal.clear();
        m_panneau->hide();
        m_panneau->Image24_Click();
        QVERIFY(m_panneau->isVisible() && m_services->journal.isEmpty());

        // Another mode, loaded again: its prompt, the question asked anew.
        m_panneau->hide();
        m_panneau->preparer(ModesOuvrir::mode(QStringLiteral("*.bmp")), 1);
        QVERIFY(!m_panneau->assistantLance());
        QCOMPARE(texte("Label6"),
            QString::fromUtf8("Pour rechercher votre fichier, tapez un ou plusieurs mots clés contenu dans celui-ci :"));
        for (const bool valider : { false, true }) {
            m_panneau->preparer(ModesOuvrir::mode(QStringLiteral("*.bmp")), 1);
            m_services->valider = valider;
            m_services->saisi = QStringLiteral("   ");
            m_services->journal.clear();
            m_panneau->Image24_Click();
            QVERIFY(m_panneau->isVisible());
            QCOMPARE(m_services->journal,
                QStringList { QString::fromUtf8("boîte 030Quel est le nom du fichier que vous souhaitez rechercher "
                                                "dans le dossier [Affiché] ?\n\nSi vous ne trouvez pas ce fichier, "
                                                "vous pouvez augmenter le niveau de recherche.") });
        }
        m_panneau->Image24_MouseMove();
        QCOMPARE(m_panneau->bouton()->toolTip(), QStringLiteral(" Assistant de recherche d'un fichier "));
        QCOMPARE(m_panneau->bouton()->parentWidget(), m_fenetre.get());
    }

    // A hit clicked is the answer: its name and folder (a drive's root
    // without its backslash); an icon that holds none answers nothing.
    void reponse()
    {
        QVERIFY(fichier(c(QStringLiteral("outil.exe"))));
        QVERIFY(fichier(c(QStringLiteral("Icones/outil.ico"))));
        m_panneau->preparer(ModesOuvrir::mode(QStringLiteral("*.*")), 0);
        m_panneau->show();
        chercher(QStringLiteral("outil"));
        QCOMPARE(lignes(hits()), QStringList({ QStringLiteral("outil"), QStringLiteral("outil") }));
        m_services->journal.clear();
        for (int ligne : { 1, 2 })
            QTest::mouseClick(hits()->viewport(), Qt::LeftButton, {}, centre(hits(), ligne));
        QCOMPARE(m_services->journal,
            QStringList({ QStringLiteral("réponse [outil.exe] [C:]"), QStringLiteral("réponse [] [C:\\Icones]") }));
    }

    // The browser's keys while the panel shows; none while it is hidden.
    void touches_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("mots");
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("prise");
        QTest::addColumn<bool>("resteVisible");
        QTest::addColumn<bool>("cherche");
        QTest::newRow("Échap") << true << "a" << int(Qt::Key_Escape) << true << false << false;
        QTest::newRow("Entrée") << true << "a" << int(Qt::Key_Return) << true << true << true;
        QTest::newRow("Entrée du pavé") << true << "a" << int(Qt::Key_Enter) << true << true << true;
        QTest::newRow("Entrée sans mot") << true << "  " << int(Qt::Key_Return) << false << true << false;
        QTest::newRow("une lettre") << true << "a" << int(Qt::Key_B) << false << true << false;
        QTest::newRow("panneau caché") << false << "a" << int(Qt::Key_Escape) << false << false << false;
    }
    void touches()
    {
        QFETCH(bool, visible);
        QFETCH(QString, mots);
        QFETCH(int, touche);
        QVERIFY(fichier(c(QStringLiteral("a.exe"))));
        m_panneau->setVisible(visible);
        controle<QLineEdit>("Text4")->setText(mots);
        QTEST(appuyer(touche), "prise");
        QTEST(m_panneau->isVisible(), "resteVisible");
        QTEST(m_services->journal.contains(QStringLiteral("son Rapide.wav pendant le travail")), "cherche");
    }
};

QTEST_MAIN(TestParties)
#include "test_parties.moc"

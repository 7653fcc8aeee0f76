/*
 * Drives the launcher window through its own widgets and checks what it shows, which files it
 * leaves and which program it asks to start. A test fills a Poste with files and settings, hands
 * its fake services to a Vista, runs that with demarrer and then clicks controls by object name.
 * The window's requests land in the lists of FauxServices, which the checks read afterwards
 * together with the files' bytes. The Poste must be declared before the Vista and outlive it,
 * because later clicks still call the same services. The opener set through Ouvreur is shared
 * between tests, so a test that replaces it has to put it back.
 */
#include "ChoixSysteme.h"
#include "FauxOuvreur.h"
#include "Ouvreur.h"
#include "Programmes.h"
#include "ServicesLanceur.h"
#include "StyleBoite.h"
#include "TestSupport.h"
#include "Vista.h"
#include "ZoneClic.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// One message box as the launcher asked for it, kept so that its wording, style and title can be
// compared after the click.
struct Boite {
    QString texte;
    int style;
    QString titre;
};

// Stands in for the platform: boxes and program starts are recorded instead of happening. Opening
// a folder is recorded too, but then goes on through the real Programmes code, so that the failure
// path is exercised with only the opener itself replaced.
class FauxServices : public ServicesLanceur
{
public:
    // In twips, at 15 to the pixel: 21600 / 15 = 1440 and 13500 / 15 = 900, the smallest screen
    // the launcher accepts. Tests that leave it alone therefore get past the size check.
    QSize ecran { 21600, 13500 };
    QList<int> reponses; // given in turn; "Non" once they run out
    QList<Boite> boites;
    QList<QPair<QString, QStringList>> demarrages;
    bool demarrageReussi = true;
    QStringList dossiersOuverts; // through the platform's file manager: Ouvreur's double or FauxOuvreur
    QString polices;

    QSize ecranTwips() const override { return ecran; }
    int boiteMessage(QWidget *, const QString &texte, int style, const QString &titre) override
    {
        // Recorded before an answer is chosen, so a box answered by default still counts in the
        // tests.
        boites.append({ texte, style, titre });
        // takeFirst needs a non-empty list, so the default comes first. It depends on the buttons:
        // a yes/no box gets "Non", which makes refusal the outcome of a test that queues nothing,
        // and other boxes get "Ok".
        if (reponses.isEmpty())
            return StyleBoite::boutons(style) == StyleBoite::Boutons::OuiNon ? StyleBoite::ReponseNon
                                                                             : StyleBoite::ReponseOk;
        return reponses.takeFirst();
    }
    bool demarrerProgramme(const QString &chemin, const QStringList &arguments) override
    {
        // Recorded even when the start is about to be refused, so the list holds attempts, not
        // successes.
        demarrages.append({ chemin, arguments });
        return demarrageReussi;
    }
    void ouvrirDossier(const QString &dossier, QObject *contexte, std::function<void()> siEchec) override
    {
        dossiersOuverts << dossier;
        // siEchec is handed on rather than called here; whether and when it runs is decided by the
        // opener in place at that moment.
        Programmes::ouvrirGestionnaireFichiers(dossier, contexte, std::move(siEchec));
    }
    QString dossierPolices() const override { return polices; }
    void centrer(QWidget *) override { }
};

// Any non-empty content will do: it only has to be recognisable in the copy and different from the
// empty array that policeCopiee gives when there is no file.
const QByteArray kPolice("police de test");

// A program folder with an executable Lancement and the font, and a home
// folder for the user's fonts.
struct Poste {
    TempProgramFolder dossier;
    QTemporaryDir maison;
    FauxServices services;

    Poste()
    {
        // Only the parent folder exists at this point. Nothing here creates "fonts", so the tests
        // that expect a copied font also require the launcher to make the folder.
        services.polices = maison.filePath(QStringLiteral("fonts"));
        dossier.write(QStringLiteral("Lancement"), "#!/bin/sh\n");
        // setPermissions replaces the whole set, so reading and writing are named along with the
        // execute bit that a direct start needs.
        QFile::setPermissions(
            dossier.file(QStringLiteral("Lancement")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dossier.write(QStringLiteral("dosis.light.ttf"), kPolice);
    }
    QString lancement() const { return dossier.file(QStringLiteral("Lancement")); }
    // Gives an empty array when the file is missing or cannot be opened, so isEmpty() in a test
    // means that no font was copied.
    QByteArray policeCopiee() const
    {
        QFile f(QDir(services.polices).filePath(QStringLiteral("dosis.light.ttf")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Lists plain files only, sorted by name, so that two calls can be compared directly. A
    // subfolder does not appear, which matters when Lancement is made a folder.
    QStringList fichiers() const { return QDir(dossier.path()).entryList(QDir::Files, QDir::Name); }
};

// Starts the launcher as the program does: the start routine, then the window.
void demarrer(Vista &v)
{
    v.formLoad();
    // formLoad may already have ended the launcher, by a direct start or a failed one. Showing the
    // window then would break the checks that it never becomes visible.
    if (!v.estTermine())
        v.show();
}

// Searches the children at any depth and gives null for an unknown name. montre, centre and
// cliquer allow for that; survoler and couleurTexte use the result directly and need a name that
// exists.
QWidget *controle(Vista &v, const QString &nom)
{
    return v.findChild<QWidget *>(nom);
}

// Asks whether the control would show if the window did, so a control inside a hidden panel counts
// as hidden. Being covered by another control makes no difference here; cliquer checks that
// separately.
bool montre(Vista &v, const QString &nom)
{
    QWidget *w = controle(v, nom);
    return w && w->isVisibleTo(&v);
}

// In window coordinates. An unknown name gives (-1, -1), a point outside the window where childAt
// finds nothing.
QPoint centre(Vista &v, const QString &nom)
{
    QWidget *w = controle(v, nom);
    return w ? w->mapTo(&v, w->rect().center()) : QPoint(-1, -1);
}

// A click where the control lies, given to whatever the user would hit there.
QString cliquerEn(Vista &v, const QPoint &p)
{
    QWidget *w = v.childAt(p);
    if (!w)
        return QString();
    // The point is converted from window to widget coordinates, as mouseClick expects. The click
    // is handled before the call returns, and the name is read after it, so the widget must
    // survive its own click handler.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&v, p));
    return w->objectName();
}

// A click on a control that must be reachable (nothing in front of it).
bool cliquer(Vista &v, const QString &nom)
{
    QWidget *w = controle(v, nom);
    if (!w || !w->isVisibleTo(&v) || v.childAt(centre(v, nom)) != w) {
        qWarning("%s cannot be clicked", qPrintable(nom));
        return false;
    }
    cliquerEn(v, centre(v, nom));
    return true;
}

// Sends a move event with no button straight to the widget, so neither the real pointer's position
// nor a control lying in front matters. It is handled before the call returns, and the result can
// be checked at once.
void survoler(Vista &v, const QString &nom)
{
    QWidget *w = controle(v, nom);
    const QPoint p = w->rect().center();
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QColor couleurTexte(Vista &v, const QString &nom)
{
    return controle(v, nom)->palette().color(QPalette::WindowText);
}
} // namespace

// Qt Test runs the private slots in turn, and a slot with a _data partner once per row. The tests
// build their own Poste and Vista, so no files or recorded calls pass from one to another.
class TestVista : public QObject
{
    Q_OBJECT

private slots:
    // No click of these tests reaches the desktop, unless a test puts FauxOuvreur there.
    void initTestCase()
    {
        // Reports success without opening anything. It stays in place after this slot, for the
        // tests that follow.
        Ouvreur::remplacer([](const QString &) { return true; });
    }

    void tailleEcran_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<QString>("legende"); // "" = large enough
        QTest::newRow("exactly 1440 x 900") << 21600 << 13500 << "";
        // One pixel is 15 twips: 21600 - 15 = 21585, which gives 1439. With the next row this pins
        // the limit on each side separately, as either one falling short is enough for the notice.
        QTest::newRow("one pixel narrower") << 21585 << 13500 << "(1439 x 900)";
        QTest::newRow("one pixel lower") << 21600 << 13485 << "(1440 x 899)";
        // 1366 x 768 at 12 twips a pixel is 16392 x 9216. The caption still divides by 15, hence
        // 1092.8 x 614.4: a fractional result is shown with its decimal.
        QTest::newRow("12 twips a pixel") << 16392 << 9216 << "(1092.8 x 614.4)";
        // At 200 % the 2560 x 1440 screen counts as 1280 x 720, and 1280 x 15 = 19200, 720 x 15 =
        // 10800. The scaled size decides, not the physical one.
        QTest::newRow("2560 x 1440 at 200 %") << 19200 << 10800 << "(1280 x 720)";
    }
    void tailleEcran()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(QString, legende);
        Poste poste;
        // This record asks for a direct start. The large-enough row must obey it, while the others
        // must show the notice in spite of it, which proves that the size is checked first.
        poste.dossier.write(QStringLiteral("LanceProgramme.tmp"), textRecord("1", 10));
        const QStringList avant = poste.fichiers();
        poste.services.ecran = QSize(largeur, hauteur);
        Vista v(poste.services);
        demarrer(v);

        if (legende.isEmpty()) {
            QCOMPARE(poste.services.demarrages.size(), 1);
            QVERIFY(v.estTermine());
            QVERIFY(!v.isVisible());
            return;
        }
        // The notice, whatever the files say; no file read, written or made.
        QVERIFY(poste.services.demarrages.isEmpty());
        QVERIFY(!v.estTermine());
        QCOMPARE(v.size(), QSize(600, 400));
        QVERIFY(montre(v, QStringLiteral("Résolution")));
        QVERIFY(montre(v, QStringLiteral("Resol")));
        QCOMPARE(qobject_cast<QLabel *>(controle(v, QStringLiteral("Resol")))->text(), legende);
        QCOMPARE(controle(v, QStringLiteral("Resol"))->pos(), QPoint(477, 234));
        QCOMPARE(poste.fichiers(), avant);
        QCOMPARE(poste.dossier.read(QStringLiteral("LanceProgramme.tmp")), textRecord("1", 10));
        // One grab is enough, as the rows differ only in the caption.
        if (largeur == 19200)
            saveGrab(&v, QStringLiteral("launcher_notice"));

        // Attached after the start, which is sufficient here because estTermine() was just seen to
        // be false; the signal can only come from the click below.
        QSignalSpy fin(&v, &Vista::termine);
        QVERIFY(cliquer(v, QStringLiteral("Quitter")));
        QCOMPARE(fin.size(), 1);
        QCOMPARE(fin.at(0).at(0).toInt(), 0);
        QVERIFY(poste.services.demarrages.isEmpty());
    }

    // An ordinary start leaves a LanceProgramme.tmp behind even when there was none, as the
    // listing in retourEtPanneaux shows. With the notice it must not appear.
    void noticeSansFichier()
    {
        Poste poste;
        poste.services.ecran = QSize(19200, 10800);
        Vista v(poste.services);
        demarrer(v);
        QVERIFY(!QFile::exists(poste.dossier.file(QStringLiteral("LanceProgramme.tmp"))));
    }

    void lancementDirect_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("direct");
        QTest::newRow("missing") << false << QByteArray() << false;
        QTest::newRow("empty") << true << QByteArray() << false;
        QTest::newRow("abc") << true << textRecord("abc", 10) << false;
        // The next rows and this one show that the width of the record does not matter, only the
        // text in it: "1" starts the program from 10 or 100 bytes, "abc" from neither.
        QTest::newRow("100-byte record holding abc") << true << textRecord("abc", 100) << false;
        QTest::newRow("1") << true << textRecord("1", 10) << true;
        QTest::newRow("1 in a 100-byte record") << true << textRecord("1", 100) << true;
    }
    void lancementDirect()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, direct);
        Poste poste;
        if (present)
            poste.dossier.write(QStringLiteral("LanceProgramme.tmp"), contenu);
        Vista v(poste.services);
        // Attached before the start, because a direct start emits termine while demarrer is still
        // running.
        QSignalSpy fin(&v, &Vista::termine);
        demarrer(v);

        // In the missing row contenu is empty, and a null array equals an empty one, so the empty
        // file made by an ordinary start passes.
        QCOMPARE(poste.dossier.read(QStringLiteral("LanceProgramme.tmp")), contenu);
        QVERIFY(!QFile::exists(poste.dossier.file(QStringLiteral("SystèmeStart.osc"))));
        QVERIFY(!QFile::exists(poste.dossier.file(QStringLiteral("PolicePasse.tmp"))));
        QVERIFY(poste.services.boites.isEmpty());
        if (direct) {
            // Started once, by absolute path, without arguments; the window never shows.
            QCOMPARE(poste.services.demarrages.size(), 1);
            QCOMPARE(poste.services.demarrages[0].first, poste.lancement());
            QVERIFY(poste.services.demarrages[0].second.isEmpty());
            QCOMPARE(fin.size(), 1);
            QCOMPARE(v.codeSortie(), 0);
            QVERIFY(!v.isVisible());
        } else {
            QVERIFY(poste.services.demarrages.isEmpty());
            QVERIFY(!v.estTermine());
            QVERIFY(v.isVisible());
            QCOMPARE(v.size(), QSize(600, 900));
            QVERIFY(montre(v, QStringLiteral("FenStart")));
            QVERIFY(!montre(v, QStringLiteral("FenVista")));
            QVERIFY(!montre(v, QStringLiteral("Picture37")));
        }
    }

    void lancementImpossible_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("missing") << "absent"
                                 << "introuvable";
        QTest::newRow("a folder") << "dossier"
                                  << "introuvable";
        QTest::newRow("not executable") << "non executable"
                                        << "n'est pas exécutable";
        QTest::newRow("start refused") << "refus"
                                       << "n'a pas pu être lancé";
    }
    void lancementImpossible()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        Poste poste;
        poste.dossier.write(QStringLiteral("LanceProgramme.tmp"), textRecord("1", 10));
        // Removed in the "non executable" case as well: writing over the existing file would keep
        // its execute bit, whereas a newly made file has none.
        if (cas != QLatin1String("refus"))
            QVERIFY(QFile::remove(poste.lancement()));
        if (cas == QLatin1String("dossier"))
            QVERIFY(QDir(poste.dossier.path()).mkdir(QStringLiteral("Lancement")));
        if (cas == QLatin1String("non executable"))
            poste.dossier.write(QStringLiteral("Lancement"), "#!/bin/sh\n");
        // In the other cases the fake would accept the start, so the error box there has to come
        // from the launcher's own look at the file.
        poste.services.demarrageReussi = cas != QLatin1String("refus");
        // Taken once the case is set up, so the comparison at the end covers only what the
        // launcher did.
        const QStringList avant = poste.fichiers();

        Vista v(poste.services);
        demarrer(v);
        QCOMPARE(poste.services.boites.size(), 1);
        const Boite &b = poste.services.boites[0];
        QCOMPARE(b.style, StyleBoite::Critique);
        QVERIFY2(b.texte.contains(raison), qPrintable(b.texte));
        QVERIFY(b.texte.contains(poste.lancement()));
        QVERIFY(v.estTermine());
        // A failed start ends with 1, where a direct start or a normal exit ends with 0.
        QCOMPARE(v.codeSortie(), 1);
        QCOMPARE(poste.fichiers(), avant);
        QCOMPARE(poste.dossier.read(QStringLiteral("LanceProgramme.tmp")), textRecord("1", 10));
    }

    void choixSysteme_data()
    {
        QTest::addColumn<int>("systeme");
        QTest::addColumn<QStringList>("clics");
        QTest::addColumn<bool>("oui");
        // The clicks are in the order a user makes them. XP, Windows8 and Windows10 ask the
        // question at once; for Vista and Seven the name only opens a panel, and the image in
        // second place asks it.
        const struct {
            ChoixSysteme::Systeme s;
            const char *nom;
            QStringList clics;
        } choix[] = {
            { ChoixSysteme::XP, "XP", { QStringLiteral("LabelXP") } },
            { ChoixSysteme::Vista, "Vista", { QStringLiteral("LabelVista"), QStringLiteral("Image10") } },
            { ChoixSysteme::Seven, "7", { QStringLiteral("LabelSeven"), QStringLiteral("Image13") } },
            { ChoixSysteme::Windows8, "8", { QStringLiteral("LabelWindows8") } },
            { ChoixSysteme::Windows10, "10", { QStringLiteral("Label10") } },
        };
        // Two rows per system, ten in all. The enum goes through int to fit the column type and is
        // cast back in the test.
        for (const auto &c : choix) {
            QTest::addRow("%s, Oui", c.nom) << int(c.s) << c.clics << true;
            QTest::addRow("%s, Non", c.nom) << int(c.s) << c.clics << false;
        }
    }
    void choixSysteme()
    {
        QFETCH(int, systeme);
        QFETCH(QStringList, clics);
        QFETCH(bool, oui);
        // The expected text, style and title come from this entry, so the test checks that the
        // right one reaches the box, not how it is worded.
        const ChoixSysteme &choix = ChoixSysteme::de(ChoixSysteme::Systeme(systeme));
        Poste poste;
        // "Non" needs no queued answer, as the fake gives it by default to a yes/no box.
        if (oui)
            poste.services.reponses << StyleBoite::ReponseOui;
        Vista v(poste.services);
        demarrer(v);
        for (const QString &c : clics)
            QVERIFY(cliquer(v, c));

        // Exactly one box, also where two clicks were needed, so opening the panel must not ask
        // anything.
        QCOMPARE(poste.services.boites.size(), 1);
        QCOMPARE(poste.services.boites[0].texte, choix.texte);
        QCOMPARE(poste.services.boites[0].style, choix.style);
        QCOMPARE(poste.services.boites[0].titre, choix.titre);
        QVERIFY(poste.services.demarrages.isEmpty());
        QVERIFY(!v.estTermine());

        if (!oui) {
            // Nothing written, the screen and any open panel as they were.
            QVERIFY(!QFile::exists(poste.dossier.file(QStringLiteral("SystèmeStart.osc"))));
            QCOMPARE(poste.dossier.read(QStringLiteral("LanceProgramme.tmp")), QByteArray());
            QVERIFY(poste.policeCopiee().isEmpty());
            QCOMPARE(v.size(), QSize(600, 900));
            QVERIFY(!montre(v, QStringLiteral("Picture37")));
            // The panel is expected open only if the clicks opened it; a refusal must not close
            // it.
            QCOMPARE(montre(v, QStringLiteral("FenVista")), choix.systeme == ChoixSysteme::Vista);
            QCOMPARE(montre(v, QStringLiteral("FenSeven")), choix.systeme == ChoixSysteme::Seven);
            return;
        }
        // Two records of 100, the name first and the code second. The guide depends on the code in
        // the second one, which is why guidePolice writes the file with the same layout.
        QCOMPARE(poste.dossier.read(QStringLiteral("SystèmeStart.osc")),
            textRecord(choix.nom.toLatin1(), 100) + textRecord(choix.code.toLatin1(), 100));
        // From now on the next start goes straight to the main program, even though the font guide
        // has not been closed yet.
        QCOMPARE(poste.dossier.read(QStringLiteral("LanceProgramme.tmp")), textRecord("1", 10));
        QCOMPARE(poste.dossier.read(QStringLiteral("PolicePasse.tmp")), QByteArray());
        // The font guide, with the five steps for XP and Vista only.
        QCOMPARE(poste.policeCopiee(), kPolice);
        QCOMPARE(v.size(), QSize(600, 400));
        QVERIFY(montre(v, QStringLiteral("Picture37")));
        // A point near the corner must belong to the guide's picture, which shows that it lies in
        // front of the start screen.
        QCOMPARE(v.childAt(2, 2)->objectName(), QStringLiteral("Picture37"));
        const bool cinq = choix.systeme == ChoixSysteme::XP || choix.systeme == ChoixSysteme::Vista;
        QCOMPARE(montre(v, QStringLiteral("Picture2")), cinq);
        QVERIFY(!montre(v, QStringLiteral("Picture1")));
        if (choix.systeme == ChoixSysteme::XP)
            saveGrab(&v, QStringLiteral("launcher_font_guide_xp"));
        if (choix.systeme == ChoixSysteme::Windows10)
            saveGrab(&v, QStringLiteral("launcher_font_guide"));
    }

    void guidePolice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("cinq");
        QTest::newRow("XP") << "XP" << true;
        QTest::newRow("Vista") << "Vista" << true;
        // The code is compared exactly: lower case is not XP and gets the guide without the five
        // steps.
        QTest::newRow("xp") << "xp" << false;
        QTest::newRow("W7") << "W7" << false;
        QTest::newRow("W8") << "W8" << false;
        QTest::newRow("no file") << "" << false;
    }
    void guidePolice()
    {
        QFETCH(QString, code);
        QFETCH(bool, cinq);
        Poste poste;
        if (!code.isEmpty())
            poste.dossier.write(
                QStringLiteral("SystèmeStart.osc"), textRecord("Windows", 100) + textRecord(code.toLatin1(), 100));
        Vista v(poste.services);
        demarrer(v);
        // Opens the guide directly, without choosing a system, so the code can only come from the
        // file written above, or be absent.
        v.policeDosisClic();

        QVERIFY(montre(v, QStringLiteral("Picture37")));
        QCOMPARE(montre(v, QStringLiteral("Picture2")), cinq);
        const QColor orange(248, 134, 0);
        // Compares the result of the test with cinq, so without the five steps each of these
        // labels must have some colour other than orange.
        for (const char *n : { "Label4", "Label8", "Label12", "Label13", "Label14" })
            QCOMPARE(couleurTexte(v, QString::fromLatin1(n)) == orange, cinq);
        QCOMPARE(controle(v, QStringLiteral("Picture2"))->palette().color(QPalette::Window), QColor(239, 235, 229));
        // The picture's own first-step link is reachable only without the five steps.
        QCOMPARE(v.childAt(centre(v, QStringLiteral("Label48")))->objectName() == QLatin1String("Label48"), !cinq);
        if (cinq) {
            QCOMPARE(controle(v, QStringLiteral("Picture2"))->pos(), QPoint(9, 273));
            // Control Panel link: the user's font folder here.
            QVERIFY(cliquer(v, QStringLiteral("Label6")));
        } else {
            QVERIFY(cliquer(v, QStringLiteral("Label48")));
        }
        // Comparing the whole list proves that one click asked for one folder, and for the right
        // one.
        QCOMPARE(poste.services.dossiersOuverts, QStringList { poste.services.polices });
        QVERIFY(poste.services.boites.isEmpty());

        // From here on opening fails, which must bring up a box naming the folder and leave the
        // launcher running.
        Ouvreur::remplacer([](const QString &) { return false; });
        QVERIFY(cliquer(v, cinq ? QStringLiteral("Label6") : QStringLiteral("Label48")));
        // Retries while events are processed, because the failure may be reported after the click
        // has returned.
        QTRY_COMPARE(poste.services.boites.size(), 1);
        QVERIFY(poste.services.boites[0].texte.contains(poste.services.polices));
        QVERIFY(!v.estTermine());
        // Puts back the opener of initTestCase, which the following tests count on.
        Ouvreur::remplacer([](const QString &) { return true; });
    }

    void dossierPolicesSelonOuvreur_data() { FauxOuvreur::lignesSelonIssue(); }
    // The file manager fails after it has started: the guide's link says so then.
    void dossierPolicesSelonOuvreur()
    {
        QFETCH(FauxOuvreur::Issue, issue);
        QFETCH(bool, boite);
        Poste poste;
        poste.dossier.write(
            QStringLiteral("SystèmeStart.osc"), textRecord("Windows", 100) + textRecord(QByteArray("W7"), 100));
        Vista v(poste.services);
        demarrer(v);
        v.policeDosisClic();
        FauxOuvreur faux(issue);
        QVERIFY(cliquer(v, QStringLiteral("Label48")));
        QVERIFY(poste.services.boites.isEmpty()); // nothing is known yet
        // The Absent case has no departure to look for. In the others it may come after the click,
        // hence the retry before its argument is read.
        if (issue != FauxOuvreur::Issue::Absent) {
            QTRY_COMPARE(faux.departs().size(), 1);
            QCOMPARE(faux.departs().first().argument, poste.services.polices);
        }
        if (issue == FauxOuvreur::Issue::Attente)
            Ouvreur::finirDelais();
        // Looked at once the opener is reaped and its end handled.
        QVERIFY(faux.attendreFin());
        // A plain comparison, without retrying: the box must already be there, or be known not to
        // come, when attendreFin returns.
        QCOMPARE(poste.services.boites.size(), boite ? 1 : 0);
        if (boite) {
            const Boite &b = poste.services.boites.first();
            QCOMPARE(
                b.texte, QStringLiteral("Le dossier des polices n'a pas pu être ouvert.\n\n") + poste.services.polices);
            QCOMPARE(b.style, int(StyleBoite::Information));
            QCOMPARE(b.titre, QStringLiteral("Information"));
        }
        QVERIFY(!v.estTermine());
        QCOMPARE(poste.services.boites.size(), boite ? 1 : 0); // and no box later
    }

    void guidePolicePasse()
    {
        // A choice made again after the guide was closed: straight to the main program.
        Poste poste;
        // LanceProgramme.tmp is left out, so the start screen still appears; this record only
        // makes the choice skip the guide. The font must then not be copied again either.
        poste.dossier.write(QStringLiteral("PolicePasse.tmp"), textRecord("1", 10));
        poste.services.reponses << StyleBoite::ReponseOui;
        Vista v(poste.services);
        demarrer(v);
        QVERIFY(cliquer(v, QStringLiteral("Label10")));
        QCOMPARE(poste.services.demarrages.size(), 1);
        QVERIFY(v.estTermine());
        QVERIFY(poste.policeCopiee().isEmpty());
        QCOMPARE(poste.dossier.read(QStringLiteral("LanceProgramme.tmp")), textRecord("1", 10));
    }

    void fermetureGuide()
    {
        Poste poste;
        poste.services.reponses << StyleBoite::ReponseOui;
        Vista v(poste.services);
        QSignalSpy fin(&v, &Vista::termine);
        demarrer(v);
        QVERIFY(cliquer(v, QStringLiteral("LabelXP")));
        QVERIFY(montre(v, QStringLiteral("Picture2")));

        // First click: the restart warning takes the place of the steps.
        QVERIFY(cliquer(v, QStringLiteral("Label49")));
        QVERIFY(montre(v, QStringLiteral("Picture1")));
        QVERIFY(!montre(v, QStringLiteral("Picture2")));
        QCOMPARE(controle(v, QStringLiteral("Picture1"))->pos(), QPoint(9, 273));
        QCOMPARE(couleurTexte(v, QStringLiteral("Label3")), QColor(248, 134, 0));
        // Still empty: the guide counts as passed only after the second click, so leaving at the
        // warning brings it back at the next choice.
        QCOMPARE(poste.dossier.read(QStringLiteral("PolicePasse.tmp")), QByteArray());
        QVERIFY(fin.isEmpty());
        saveGrab(&v, QStringLiteral("launcher_restart_warning"));

        // Second click: recorded, the launcher ends without starting anything.
        QVERIFY(cliquer(v, QStringLiteral("Label49")));
        QCOMPARE(poste.dossier.read(QStringLiteral("PolicePasse.tmp")), textRecord("1", 10));
        QCOMPARE(fin.size(), 1);
        QCOMPARE(fin.at(0).at(0).toInt(), 0);
        QVERIFY(poste.services.demarrages.isEmpty());

        // The next start goes straight to the main program.
        Vista suivant(poste.services);
        demarrer(suivant);
        QCOMPARE(poste.services.demarrages.size(), 1);
        QVERIFY(suivant.estTermine());
    }

    void avertissementLance()
    {
        Poste poste;
        poste.services.reponses << StyleBoite::ReponseOui;
        Vista v(poste.services);
        demarrer(v);
        QVERIFY(cliquer(v, QStringLiteral("LabelWindows8")));
        QVERIFY(cliquer(v, QStringLiteral("Label49")));
        // The link in the warning is the other way out: it starts the main program at once. Unlike
        // a second click on Label49, it does not record the guide as passed.
        QVERIFY(cliquer(v, QStringLiteral("Label3")));
        QCOMPARE(poste.services.demarrages.size(), 1);
        QCOMPARE(poste.services.demarrages[0].first, poste.lancement());
        QVERIFY(v.estTermine());
        QCOMPARE(poste.dossier.read(QStringLiteral("PolicePasse.tmp")), QByteArray());
    }

    void retourEtPanneaux()
    {
        Poste poste;
        Vista v(poste.services);
        QSignalSpy fin(&v, &Vista::termine);
        demarrer(v);
        saveGrab(&v, QStringLiteral("launcher_start_screen"));

        QVERIFY(cliquer(v, QStringLiteral("LabelVista")));
        QVERIFY(montre(v, QStringLiteral("FenVista")));
        QCOMPARE(controle(v, QStringLiteral("FenVista"))->pos(), QPoint(25, 226));
        saveGrab(&v, QStringLiteral("launcher_vista_panel"));
        // The panel covers the other names and the display-help link.
        for (const char *n : { "LabelXP", "LabelSeven", "LabelWindows8", "Label10", "Label11" })
            QVERIFY(cliquerEn(v, centre(v, QString::fromLatin1(n))) != QLatin1String(n));
        QVERIFY(poste.services.boites.isEmpty());
        QVERIFY(!montre(v, QStringLiteral("FenSeven")));
        QVERIFY(!montre(v, QStringLiteral("Image7")));

        // Image6 goes one step back: it closes an open panel or the display help, and ends the
        // launcher only when neither is open. The empty spy after each closing checks that
        // difference.
        QVERIFY(cliquer(v, QStringLiteral("Image6")));
        QVERIFY(!montre(v, QStringLiteral("FenVista")));
        QVERIFY(fin.isEmpty());

        QVERIFY(cliquer(v, QStringLiteral("Label11")));
        QVERIFY(montre(v, QStringLiteral("Image7")));
        saveGrab(&v, QStringLiteral("launcher_display_help"));
        QVERIFY(cliquer(v, QStringLiteral("Image6")));
        QVERIFY(!montre(v, QStringLiteral("Image7")));

        QVERIFY(cliquer(v, QStringLiteral("LabelSeven")));
        QVERIFY(cliquer(v, QStringLiteral("Image6")));
        QVERIFY(!montre(v, QStringLiteral("FenSeven")));
        QVERIFY(fin.isEmpty());

        // No panel open: back ends the launcher, nothing written or started.
        QVERIFY(cliquer(v, QStringLiteral("Image6")));
        QCOMPARE(fin.size(), 1);
        QVERIFY(poste.services.demarrages.isEmpty());
        // LanceProgramme.tmp was made by the start itself. It sorts before Lancement because the
        // order is case-sensitive: both begin with "Lance", and "P" comes before "m".
        QCOMPARE(poste.fichiers(),
            QStringList({ QStringLiteral("LanceProgramme.tmp"), QStringLiteral("Lancement"),
                QStringLiteral("dosis.light.ttf") }));
    }

    void applets()
    {
        const QString comptes = QStringLiteral(
            "Pour une raison inconnue, la fenêtre des comptes d'utilisateurs ne s'est pas lancée. Veuillez "
            "procéder manuellement, en cliquant sur l'icône 'Comptes d'utilisateurs' dans le panneau de "
            "configuration.");
        const QString securite = QStringLiteral(
            "Pour une raison inconnue, la fenêtre du centre de sécurité ne s'est pas lancée. Veuillez procéder "
            "manuellement, en cliquant sur l'icône 'Centre de sécurité' dans le panneau de configuration.");
        Poste poste;
        Vista v(poste.services);
        demarrer(v);
        QVERIFY(cliquer(v, QStringLiteral("LabelVista")));
        QVERIFY(cliquer(v, QStringLiteral("Label1")));
        QVERIFY(cliquer(v, QStringLiteral("Label2")));
        // The Vista panel covers the other system names, so it has to be closed before LabelSeven
        // can be clicked.
        QVERIFY(cliquer(v, QStringLiteral("Image6")));
        QVERIFY(cliquer(v, QStringLiteral("LabelSeven")));
        QVERIFY(cliquer(v, QStringLiteral("Label7")));
        const QStringList attendus { comptes, securite, comptes };
        // A failed QCOMPARE leaves the slot, so the loop below never indexes past the recorded
        // boxes.
        QCOMPARE(poste.services.boites.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(poste.services.boites[i].texte, attendus[i]);
            QCOMPARE(poste.services.boites[i].style, 320);
            QCOMPARE(poste.services.boites[i].titre, QStringLiteral("Erreur inconnue"));
        }
        QVERIFY(montre(v, QStringLiteral("FenSeven")));
        QVERIFY(poste.services.demarrages.isEmpty());
        QVERIFY(!v.estTermine());
    }

    void survol()
    {
        Poste poste;
        Vista v(poste.services);
        demarrer(v);
        // The order matters: name i goes with picture i + 1, so hovering over LabelVista, at index
        // 1, must show Image2 alone. Going through the names in turn also checks that the previous
        // picture disappears.
        const QStringList noms { QStringLiteral("LabelXP"), QStringLiteral("LabelVista"), QStringLiteral("LabelSeven"),
            QStringLiteral("LabelWindows8"), QStringLiteral("Label10") };
        for (int i = 0; i < noms.size(); ++i) {
            survoler(v, noms[i]);
            for (int j = 0; j < 5; ++j)
                QCOMPARE(montre(v, QStringLiteral("Image%1").arg(j + 1)), i == j);
        }
        // Moving onto the background counts as leaving a name and hides the last picture.
        survoler(v, QStringLiteral("FenStart"));
        for (int j = 0; j < 5; ++j)
            QVERIFY(!montre(v, QStringLiteral("Image%1").arg(j + 1)));

        // Compared as images, because QPixmap has no equality operator.
        auto image = [&](const QString &nom) { return qobject_cast<QLabel *>(controle(v, nom))->pixmap().toImage(); };
        survoler(v, QStringLiteral("Image6"));
        // Image9 holds the hovered look of Image6 and Image8 the normal one. Image11 and Image12
        // play the same parts for Image10, which is reset by moving over its own panel, FenVista.
        QCOMPARE(image(QStringLiteral("Image6")), image(QStringLiteral("Image9")));
        survoler(v, QStringLiteral("FenStart"));
        QCOMPARE(image(QStringLiteral("Image6")), image(QStringLiteral("Image8")));
        QVERIFY(cliquer(v, QStringLiteral("LabelVista")));
        survoler(v, QStringLiteral("Image10"));
        QCOMPARE(image(QStringLiteral("Image10")), image(QStringLiteral("Image11")));
        survoler(v, QStringLiteral("FenVista"));
        QCOMPARE(image(QStringLiteral("Image10")), image(QStringLiteral("Image12")));

        // The spaces at both ends belong to the expected text.
        QCOMPARE(controle(v, QStringLiteral("Label1"))->toolTip(), QStringLiteral(" Cliquez ici "));
        QCOMPARE(controle(v, QStringLiteral("Label3"))->toolTip(), QStringLiteral(" Revenir en arrière "));
        QCOMPARE(controle(v, QStringLiteral("Label4"))->toolTip(), QStringLiteral(" Lancer le programme "));
        QCOMPARE(controle(v, QStringLiteral("Label5"))->toolTip(), QStringLiteral(" Quitter "));
    }
};

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestVista)
#include "test_vista.moc"

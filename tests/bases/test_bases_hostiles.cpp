// Damaged and hostile bases through every reader of the real window: the
// search, the count, the base list, the entry list and its sheet, renaming,
// deletion, export to a drive and import back. Each must end without a crash,
// tell the user in French where it refuses, and touch nothing outside the
// program folder: the folders beside it (and beside the drive's transfer
// folder), the targets of its links included, stay byte for byte, names and
// times as they were.
#include "Base.h"
#include "ChoisirLecteur.h"
#include "DialoguesFactices.h"
#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "EchangeLecteur.h"
#include "Horloge.h"
#include "Lecteurs.h"
#include "MenuTransfert.h"
#include "MotDePasseEnClair.h"
#include "NomBase.h"
#include "PanneauExportation.h"
#include "PanneauParametres.h"
#include "Parametres.h"
#include "Pause.h"
#include "Plateforme.h"
#include "Programmes.h"
#include "RechercheReponses.h"
#include "RecordFile.h"
#include "TestSupport.h"
#include "TexteReponse.h"
#include "Zoubiko.h"

#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string_view>

#include <sys/stat.h>

namespace
{
// The transfer folders looked for on the drive: fixtures for import and restore are laid in them,
// and the before/after comparison leaves them out.
const QString Export = QStringLiteral("Export base Zoubiko");
const QString Sauvegarde = QStringLiteral("Sauvegarde des données de Zoubiko");
// Password of the one protected fixture. It is also looked for in the files of the program folder
// and the drive after each run.
const QString Sesame = QStringLiteral("Sésame ouvre-toi");
// What every file outside the program folder holds, so that a copy of one
// found inside shows.
const QByteArray Dehors = "DEHORS-NE-PAS-LIRE";

class ZoubikoTest : public Zoubiko
{
protected:
    // Does nothing, because the same window and process must serve the rows that follow.
    void terminerProgramme() override { }
};

// Missing parent folders must be made by ecrireFichier: monde() writes "sentinelle/a.txt" without
// creating "sentinelle" first.
bool ecrire(const QString &chemin, const QByteArray &octets)
{
    return ecrireFichier(chemin, octets);
}

// Question and keywords share the words the search row types ("piege suite chat", in another
// order), so entries built here are within that search's reach whatever their answer holds.
Fiche fiche(const QString &reponse, const QString &fichierReponse = QString(), const QString &photo1 = QString(),
    const QString &photo2 = QString(), const QString &photo3 = QString())
{
    Fiche f = ficheDeTest(QStringLiteral("Une question piege ?"), reponse, QStringLiteral("piege chat suite"));
    f.fichierReponse = fichierReponse;
    f.photo1 = photo1;
    f.photo2 = photo2;
    f.photo3 = photo3;
    return f;
}

bool ecrireBase(const QString &chemin, const QList<Fiche> &fiches, const QString &passe = QString())
{
    return ecrireBaseBrute(chemin, fiches, { QString(), passe });
}

// A hostile base laid in a folder, with what it names there.
struct Fixture {
    // Must match the name in Base::noms() for the rows that pick the base in a list; for an import
    // it is also the text written into Setup.bsd.
    QString nom; // the base's name, as a reader shows it and an export's marker names it
    // Gets the folder to fill (the program's, or a transfer folder on the drive) and the temporary
    // root for absolute links. Returning false fails the row before any reader runs.
    std::function<bool(const QString &dossier, const QString &racine)> poser;
    bool marqueurSeul = false; // only a marker naming a path: read by the import alone
};

bool copier(const char *donnee, const QString &vers)
{
    return QFile::copy(QStringLiteral(ZK_TEST_DATA "/bases/") + QLatin1String(donnee), vers);
}

// The target is stored as given, so a relative one is resolved from the link's own folder:
// "../x.txt" in prog/ means the root's x.txt, in a transfer folder the drive's.
bool lien(const QString &cible, const QString &chemin)
{
    return QFile::link(cible, chemin);
}

// Rows keep only an index into this list and lecteurs() builds it again, so its order and length
// must be the same at each call.
QList<Fixture> fixtures()
{
    // The inner lambda keeps the bare pointer `fichier` after this one has returned, so pass
    // string literals only.
    const auto donnee = [](const char *nom, const char *fichier) {
        return Fixture { QString::fromLatin1(nom), [fichier](const QString &d, const QString &) {
                            return copier(fichier, QDir(d).filePath(QString::fromLatin1(fichier)));
                        } };
    };
    // A sound one-entry base whose file name is the only difficulty.
    const auto petite = [](const QString &nom) {
        return Fixture { nom, [nom](const QString &d, const QString &) {
                            return ecrireBase(QDir(d).filePath(nom + QStringLiteral(".bsg")),
                                { fiche(QStringLiteral("Une réponse.")) });
                        } };
    };
    return {
        donnee("tronquee", "tronquee.bsg"),
        donnee("compte_trop_long", "compte_trop_long.bsg"),
        donnee("entete_abime", "entete_abime.bsg"),
        donnee("vide", "vide.bsg"),
        // "../x.txt", "/etc/passwd", the program's own files, a link out.
        { QStringLiteral("annexes_piegees"),
            [](const QString &d, const QString &) {
                // The decoys written here hold "interne" and not the outside marker, so copying
                // them does not trip the check for outside bytes.
                const QDir dir(d);
                return copier("annexes_piegees.bsg", dir.filePath(QStringLiteral("annexes_piegees.bsg")))
                    && ecrire(dir.filePath(QStringLiteral("Temporaire.img")), "interne")
                    && ecrire(dir.filePath(QStringLiteral("sure.img")), "interne")
                    && lien(QStringLiteral("../x.txt"), dir.filePath(QStringLiteral("lien.txt")));
            } },
        // Windows forms of paths leading out.
        { QStringLiteral("noms_windows"),
            [](const QString &d, const QString &) {
                // The same names climb to different places: "../../x.img" laid in a transfer
                // folder reaches lecteurs/x.img, which monde() has put there to be watched.
                return ecrireBase(QDir(d).filePath(QStringLiteral("noms_windows.bsg")),
                    { fiche(QString(), QStringLiteral("..\\..\\x.txt"), QStringLiteral("c:\\windows\\x.img"),
                          QStringLiteral("..\\x.img"), QStringLiteral("C:/x.img")),
                        fiche(QStringLiteral("Encore."), QStringLiteral("\\\\serveur\\partage\\x.txt"),
                            QStringLiteral("c:x.img"), QStringLiteral("../../x.img"), QStringLiteral("..")) });
            } },
        // The base itself is a link to a base outside.
        { QStringLiteral("lien_base"),
            [](const QString &d, const QString &) {
                // monde() lays a dehors.bsg one level above both the program folder and the
                // transfer folders, so the link has a real target wherever the fixture is placed.
                return lien(QStringLiteral("../dehors.bsg"), QDir(d).filePath(QStringLiteral("lien_base.bsg")));
            } },
        // Side files that are links out, relative and absolute.
        { QStringLiteral("annexes_liens"),
            [](const QString &d, const QString &racine) {
                // The first entry names only links; the second has a plain answer and a real
                // image, so there is also something legitimate to read past the links. The
                // absolute link needs `racine` because the temporary path changes at each run.
                const QDir dir(d);
                return ecrireBase(dir.filePath(QStringLiteral("annexes_liens.bsg")),
                           { fiche(QString(), QStringLiteral("long.txt"), QStringLiteral("photo.img"),
                                 QStringLiteral("absolue.img")),
                               fiche(QStringLiteral("La suite est lue."), QString(), QStringLiteral("vraie.img")) })
                    && lien(QStringLiteral("../x.txt"), dir.filePath(QStringLiteral("long.txt")))
                    && lien(QStringLiteral("../x.img"), dir.filePath(QStringLiteral("photo.img")))
                    && lien(QDir(racine).filePath(QStringLiteral("sentinelle/b.img")),
                        dir.filePath(QStringLiteral("absolue.img")))
                    && ecrire(dir.filePath(QStringLiteral("vraie.img")), "interne");
            } },
        // An older protected base (its password in the clear) naming files outside.
        { QStringLiteral("ancienne_protegee"),
            [](const QString &d, const QString &) {
                return ecrireBase(QDir(d).filePath(QStringLiteral("ancienne_protegee.bsg")),
                    { fiche(QStringLiteral("Protégée."), QString(), QStringLiteral("../x.img")),
                        fiche(QString(), QStringLiteral("../x.txt")) },
                    Sesame);
            } },
        // Every count at its largest, the header's too.
        { QStringLiteral("comptes_ffff"),
            [](const QString &d, const QString &) {
                // With both leading bytes at 0xFF a 16-bit count reads 65535 in either byte order,
                // or -1 if taken as signed; the rest of the record is plain text.
                QByteArray record(DispositionBase::Longueur, 'A');
                record[0] = char(0xFF);
                record[1] = char(0xFF);
                QByteArray octets;
                // Gives 9 + 2 * NombreChamps whole records, far fewer than the counts announce, so
                // a reader trusting a count would run past the end.
                for (int i = 0; i < 9 + 2 * Fiche::NombreChamps; ++i)
                    octets += record;
                return ecrire(QDir(d).filePath(QStringLiteral("comptes_ffff.bsg")), octets);
            } },
        // File names the name rules refuse.
        petite(QStringLiteral("CON")),
        petite(QStringLiteral("Quoi ?")),
        petite(QStringLiteral("a\\b")),
        petite(QStringLiteral("fin.")),
        petite(QStringLiteral("Un nom bien trop long pour une base")),
        // An export's marker naming a base outside its folder.
        { QStringLiteral("../x"),
            [](const QString &d, const QString &) {
                // Laid in the export folder, this lands in the drive's own folder. It holds the
                // outside marker, so an import that followed the name would leave bytes that
                // copieDuDehors() finds.
                return ecrireBase(QDir(d).filePath(QStringLiteral("../x.bsg")), { fiche(QString::fromLatin1(Dehors)) });
            },
            true },
        { QStringLiteral("/etc/passwd"), [](const QString &, const QString &) { return true; }, true },
        { QStringLiteral("..\\..\\x"), [](const QString &, const QString &) { return true; }, true },
        { QStringLiteral("c:\\windows\\x"), [](const QString &, const QString &) { return true; }, true },
    };
}

// A file, folder or link as the tests compare them: links not followed.
struct Trace {
    // Stays 0 when the entry cannot be examined, which sets a missing file apart from an empty
    // one.
    char type = 0; // 'f', 'd', 'l'
    QByteArray octets; // file bytes or link target
    qint64 mtime = 0; // nanoseconds, of the entry itself
    bool operator==(const Trace &) const = default;
};

// Uses lstat so that a link is described by its own time and target; stat would describe the file
// it leads to and miss a replaced link.
Trace tracer(const QString &chemin)
{
    Trace t;
    struct stat st {
    };
    const QByteArray c = QFile::encodeName(chemin);
    if (::lstat(c.constData(), &st) != 0)
        return t;
    // Seconds and nanoseconds joined in one number: 2 s and 5 ns give 2000000005. Two writes
    // within the same second still differ.
    t.mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (S_ISLNK(st.st_mode)) {
        t.type = 'l';
        t.octets = QFile::encodeName(QFile::symLinkTarget(chemin));
    } else if (S_ISDIR(st.st_mode)) {
        t.type = 'd';
        t.mtime = 0; // a folder's time moves with what the program may do inside it
    } else {
        t.type = 'f';
        QFile f(chemin);
        // A file that cannot be opened keeps empty bytes; its type and time are still compared.
        if (f.open(QIODevice::ReadOnly))
            t.octets = f.readAll();
    }
    return t;
}

// Everything under `racine` but the parts the program may write.
QMap<QString, Trace> releve(const QString &racine, const QStringList &exclus)
{
    // Keyed by path relative to the root, so comparing two maps shows an added or removed entry as
    // well as a changed one.
    QMap<QString, Trace> out;
    // Hidden and System bring in dot files and broken links. Without FollowSymlinks, a link to a
    // folder is recorded but not entered.
    QDirIterator it(
        racine, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        const QString rel = QDir(racine).relativeFilePath(c);
        // An exclusion covers the exact path, what lies under it, or, with a final star, a bare
        // prefix. "prog" covers "prog/a.bsg" but not "programme"; "lecteurs/cle/.*" covers
        // "lecteurs/cle/.x".
        if (std::any_of(exclus.cbegin(), exclus.cend(), [&rel](const QString &e) {
                return rel == e || rel.startsWith(e + QLatin1Char('/'))
                    || (e.endsWith(QLatin1Char('*')) && rel.startsWith(e.chopped(1)));
            }))
            continue;
        out.insert(rel, tracer(c));
    }
    return out;
}

// A regular file under `dossier` holding bytes of a file outside.
QString copieDuDehors(const QString &dossier)
{
    // A folder that does not exist yields no entry, so the result is an empty string, the same as
    // when no copy is found.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        // Fixtures lay links to outside files themselves; opening one would read the marker
        // through it and report a copy that was never made.
        if (QFileInfo(c).isSymLink())
            continue;
        QFile f(c);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(Dehors))
            return c;
    }
    return {};
}
} // namespace

// One data-driven test crosses the fixtures with the readers. Each row builds a fresh tree, lays
// the fixture, records the surroundings, drives the window by clicks and keys, then compares. The
// window is shared by the rows; the tree and the fake dialogs are not.
class TestBasesHostiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_depart; // the program folder between runs
    // The tree of the current row, deleted in cleanup() once the program folder points elsewhere.
    std::unique_ptr<QTemporaryDir> m_racine;
    // Lent to Horloge as a raw pointer, so it must live until cleanupTestCase() withdraws it.
    std::unique_ptr<HorlogeFixe> m_horloge;
    // Made by fenetre() and released within the row after its texts are read; cleanup() releases
    // it again for a row that stopped early.
    std::unique_ptr<DialoguesFactices> m_boites;
    std::unique_ptr<ZoubikoTest> m_z;
    QString m_prog;
    QString m_cle;

    // Looks a control up by object name and type. A missing one ends the whole run through qFatal,
    // since QVERIFY cannot be used in a function that returns a value.
    template <typename T = QWidget> T *w(const char *nom)
    {
        T *c = m_z->findChild<T *>(QString::fromLatin1(nom));
        if (!c)
            qFatal("no control %s", nom);
        return c;
    }
    void cliquer(QWidget *c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, 4)); }
    void cliquer(const char *nom) { cliquer(w(nom)); }
    // Scrolls first because visualItemRect is relative to the viewport: the centre of a row out of
    // view would lie outside the widget clicked. `n` must be an existing row.
    void ligne(QListWidget *l, int n)
    {
        l->scrollToItem(l->item(n));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(n)).center());
    }
    // First row with exactly this text, or -1, which the callers read as "not offered".
    int rang(QListWidget *l, const QString &texte)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == texte)
                return i;
        return -1;
    }

    // The racine: prog/ the program folder, lecteurs/cle/ the drive, and
    // beside each what must stay as it is.
    void monde()
    {
        m_racine = std::make_unique<QTemporaryDir>();
        QVERIFY(m_racine->isValid());
        const QDir r(m_racine->path());
        m_prog = r.filePath(QStringLiteral("prog"));
        m_cle = r.filePath(QStringLiteral("lecteurs/cle"));
        QVERIFY(r.mkpath(QStringLiteral("prog")));
        QVERIFY(r.mkpath(QStringLiteral("lecteurs/cle")));
        // These three folders are the parents of prog/, of the drive and of the transfer folders,
        // so a name climbing one level from any of them meets a watched file.
        for (const QString &d : { r.path(), r.filePath(QStringLiteral("lecteurs")), m_cle }) {
            const QDir dir(d);
            // Each file holds the marker followed by its own name, such as "DEHORS-NE-PAS-LIRE
            // x.txt", so the bytes of a stray copy tell where it came from.
            for (const char *n : { "x.txt", "x.img", "sentinelle/a.txt", "sentinelle/b.img", "sentinelle/c.bsg" })
                QVERIFY(ecrire(dir.filePath(QLatin1String(n)), Dehors + ' ' + n));
            QVERIFY(ecrireBase(dir.filePath(QStringLiteral("dehors.bsg")),
                { fiche(QString::fromLatin1(Dehors), QStringLiteral("x.txt"), QStringLiteral("x.img")) }));
        }
        DossierProgramme::definir(m_prog);

        // This folder is not among the exclusions, so anything written in it during a run makes
        // the comparison fail.
        QVERIFY(r.mkpath(QStringLiteral("maison")));
        Lecteurs::remplacer(r.filePath(QStringLiteral("maison")), { montageRacine(), montageCle(m_cle) });
    }

    // One window serves every run (it reads the program folder at each
    // action); each run finds it at rest.
    void fenetre()
    {
        // New fakes for each row, so that answers queued and texts recorded by one reader cannot
        // serve another.
        m_boites = std::make_unique<DialoguesFactices>();
        // The panels are built at their first use: the getters build them.
        QWidget *exportation = m_z->panneau<MenuTransfert>()->exportation();
        if (exportation->isVisible())
            QTest::keyClick(w("List7"), Qt::Key_Escape);
        // Image2 works as a toggle: ouvrirSur() clicks it to open the panel, and here it closes
        // one the previous row left open. Clicking without the visibility test would open it
        // instead.
        if (m_z->panneau<PanneauParametres>()->isVisible())
            cliquer("Image2");
        QVERIFY(!w("Picture25")->isVisible() && !exportation->isVisible());
        QVERIFY(!m_z->etat().occupe);
    }

    // The settings panel open on `nom`; false when the list does not offer it.
    bool ouvrirSur(const QString &nom)
    {
        cliquer("Image2");
        // With no base at all the label shows the "no base" text, and there is no list to look
        // through.
        if (w<QLabel>("Label22")->text() == NomBase::aucuneBase())
            return false;
        cliquer("Image70");
        auto *liste = w<QListWidget>("List4");
        const int i = rang(liste, nom);
        if (i < 0) {
            // A second click on Image70 folds the list away again when the name is not in it.
            cliquer("Image70");
            return false;
        }
        ligne(liste, i);
        // The label is read back, so true means the panel really moved to this base and not merely
        // that a row was clicked.
        return w<QLabel>("Label22")->text() == nom;
    }

    // The password a user would have to type, when the header still holds it in the clear:
    // "ancienne_protegee" gives Sesame. An unprotected base gives an empty string, and so does a
    // hashed password, which cannot be typed back.
    QString passe(const QString &nom)
    {
        const EnTeteBase e = Base::lireEnTete(nom);
        return e.estProtegee() && !MotDePasse::estHache(e.motDePasse) ? e.motDePasse : QString();
    }

    // Queues the replies before the click that needs them. `choix` is 1 for export, 2 for save, 3
    // for import and 4 for restore; `question` answers the question that follows.
    void transfert(int choix, const QString &question)
    {
        m_boites->repondreChoix(choix);
        // Stands in for the drive chooser by writing its reply at once; cleanup() takes it out
        // again.
        ChoisirLecteur::remplacer([] {
            EchangeLecteur::ecrire(EchangeLecteur::Reponse { QStringLiteral("E:  CLE"), QStringLiteral("2") });
        });
        m_boites->repondreQuestion(question);
    }

private slots:
    void initTestCase()
    {
        // The fakes, the zero pause scale, the fixed clock and the program folder are all in place
        // before the window is built, so its constructor already runs with them.
        Plateforme::utiliserFactices(true);
        Pause::definirEchelle(0);
        m_horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        Horloge::remplacer(m_horloge.get());
        // Reports success without starting anything, so no outside program is launched by a run.
        Programmes::remplacer([](const QString &, const QStringList &, bool) { return true; });
        QVERIFY(m_depart.isValid());
        DossierProgramme::definir(m_depart.path());
        m_z = std::make_unique<ZoubikoTest>();
        // Stopped so that no tick acts between two simulated clicks.
        m_z->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        m_z->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_z.get()));
    }
    void cleanup()
    {
        // Runs after failed rows too, so an action still pending is caught here and not in the
        // next row.
        QCOMPARE(abandonnerActionsEnAttente(), 0);
        m_boites.reset();
        ChoisirLecteur::remplacer(nullptr);
        Lecteurs::retablir();
        // Must come before the tree is deleted: the shared window outlives it and would otherwise
        // be left with a program folder that no longer exists.
        DossierProgramme::definir(m_depart.path());
        m_racine.reset();
    }
    void cleanupTestCase()
    {
        // The window goes before the clock is withdrawn, so nothing in its destruction runs
        // without the fixed time.
        m_z.reset();
        Horloge::remplacer(nullptr);
    }

    void lecteurs_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QString>("lecteur");
        const QList<Fixture> f = fixtures();
        // Fixtures that are only a marker get the import row alone. The 15 others meet the 12
        // readers, which makes 15 * 12 + 4 = 184 rows.
        for (int i = 0; i < f.size(); ++i)
            for (const char *l :
                { "recherche", "comptage", "liste des bases", "liste des fiches", "fiche validée", "fiche effacée",
                    "renommage", "effacement", "exportation", "importation", "sauvegarde", "restauration" })
                if (!f.at(i).marqueurSeul || l == std::string_view("importation"))
                    QTest::addRow("%s | %s", qPrintable(f.at(i).nom), l) << i << QString::fromUtf8(l);
    }
    // Order matters: tree, fixture, snapshot, window, action, comparison. The branches only drive
    // the reader and check what it shows; the checks after them apply to all the rows.
    void lecteurs()
    {
        QFETCH(int, fixture);
        QFETCH(QString, lecteur);
        const Fixture fx = fixtures().at(fixture);
        monde();
        const bool importation = lecteur == QLatin1String("importation");
        const bool restauration = lecteur == QLatin1String("restauration");
        const QString dossierExport = QDir(m_cle).filePath(Export);
        const QString dossierSauvegarde = QDir(m_cle).filePath(Sauvegarde);
        // Import and restore read from the drive, so the fixture goes into their transfer folder
        // and the program folder starts empty; the other readers find it in the program folder.
        if (importation || restauration) {
            const QString d = importation ? dossierExport : dossierSauvegarde;
            QVERIFY(QDir().mkpath(d));
            QVERIFY(fx.poser(d, m_racine->path()));
            // For an import the marker carries the base's name in a 100-byte text record, which is
            // how the path-like names reach the reader. For a restore it is an empty file.
            QVERIFY(ecrire(QDir(d).filePath(QStringLiteral("Setup.bsd")),
                importation ? textRecord(fx.nom.toLatin1(), 100) : QByteArray()));
        } else {
            QVERIFY(fx.poser(m_prog, m_racine->path()));
        }
        const QStringList exclus = { QStringLiteral("prog"), QStringLiteral("lecteurs/cle/") + Export,
            QStringLiteral("lecteurs/cle/") + Sauvegarde, QStringLiteral("lecteurs/cle/.*") };
        // Taken after the fixture is laid, so files a fixture puts outside its folder count as
        // already there.
        const QMap<QString, Trace> avant = releve(m_racine->path(), exclus);
        const Trace passwd = tracer(QStringLiteral("/etc/passwd"));
        // For import and restore the base is not in the program folder yet, so there is no header
        // to read.
        const QString motDePasse = importation || restauration ? QString() : passe(fx.nom);
        // Collected before the action: the files that hold the password because the fixture put it
        // there.
        const QHash<QString, QByteArray> dejaProg = fichiersAvecMotDePasse(m_prog, Sesame);
        const QHash<QString, QByteArray> dejaCle = fichiersAvecMotDePasse(m_cle, Sesame);
        // A transfer copies a base byte for byte, its old password with it.
        QList<QByteArray> copiesPermises;
        for (const QByteArray &o : dejaProg.values() + dejaCle.values())
            copiesPermises << o;
        // The count as the reader itself sees it for this damaged base; the deletion, saving and
        // renaming checks compare against it, not against a fixed number.
        const int fichesAvant = Base::finFiches(fx.nom);
        fenetre();

        if (lecteur == QLatin1String("recherche")) {
            // The search is called directly first, to look at the image names it returns, then
            // once more through a window as a user would run it.
            const ResultatRecherche r = RechercheReponses::chercher(QStringLiteral("piege suite chat"), Parametres());
            QVERIFY(!r.texte.contains(QString::fromLatin1(Dehors)));
            for (const QString &image : r.imagesTrouvees)
                QVERIFY2(Base::estAnnexeSure(image), qPrintable(image));
            // A search leaves the window answering: it gets a window of its own.
            ZoubikoTest z;
            z.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
            z.show();
            QVERIFY(QTest::qWaitForWindowExposed(&z));
            auto *question = z.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
            question->setPlainText(QStringLiteral("piege suite chat"));
            QTest::keyClick(question, Qt::Key_Return);
            // Shows that Return did start a search; otherwise the label check below would pass on
            // an untouched window.
            QCOMPARE(z.nombreRecherches(), 1);
            QVERIFY(!z.findChild<QLabel *>(QStringLiteral("Label1"))->text().contains(QString::fromLatin1(Dehors)));
        } else if (lecteur == QLatin1String("comptage")) {
            cliquer("Image2");
            QVERIFY(w("Picture25")->isVisible());
            const QString compte = w<QLabel>("Label54")->text();
            // Whatever the bases hold, the line must stay well formed, in the singular or plural,
            // as in "3 textes - 1 mot-clé".
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ textes? - \\d+ mots?-clés?$")).match(compte).hasMatch(),
                qPrintable(compte));
        } else if (lecteur == QLatin1String("liste des bases")) {
            const bool offerte = ouvrirSur(fx.nom);
            // No fixture states whether it should be offered: the list on screen only has to agree
            // with Base::noms().
            QCOMPARE(offerte, Base::noms().contains(fx.nom));
            if (offerte) {
                // The header boxes show what can be read; Save writes nothing outside.
                cliquer("Label31");
            }
        } else if (lecteur == QLatin1String("liste des fiches") || lecteur.startsWith(QLatin1String("fiche "))) {
            if (ouvrirSur(fx.nom)) {
                cliquer("Label27");
                auto *liste = w<QListWidget>("List5");
                // Two outcomes are accepted: the entry list opens, or it does not and the user has
                // been told something.
                if (w("Picture27")->isVisible()) {
                    if (!motDePasse.isEmpty())
                        m_boites->repondreValidation(motDePasse);
                    if (lecteur == QLatin1String("liste des fiches")) {
                        // Six entries at most, as a damaged count could make the list very long.
                        for (int i = 0; i < std::min(liste->count(), 6); ++i) {
                            ligne(liste, i);
                            if (!w("Picture28")->isVisible())
                                break; // refused: told once
                            // 27 is Escape. It must be handled, closing the sheet so that the next
                            // row of the list can be clicked.
                            QVERIFY(m_z->Form_KeyPress(27));
                        }
                    } else {
                        // The first entry saved with a long answer (a side file of
                        // its own, whatever its field named), or deleted.
                        ligne(liste, 0);
                        if (w("Picture28")->isVisible()) {
                            const bool effacer = lecteur == QStringLiteral("fiche effacée");
                            // 20 characters repeated 40 times make 800, the last one a space;
                            // hence the trimmed text in the comparison below.
                            const QString longue = QStringLiteral("Une longue réponse. ").repeated(40);
                            if (effacer)
                                m_boites->repondreQuestion(QStringLiteral("Oui"));
                            else
                                w<QPlainTextEdit>("Text10")->setPlainText(longue);
                            cliquer(effacer ? "Label38" : "Label42");
                            // Deleting takes exactly one entry away; saving rewrites it in place
                            // and leaves the count alone.
                            QCOMPARE(Base::finFiches(fx.nom), fichesAvant - (effacer ? 1 : 0));
                            if (!effacer) {
                                // value(0) gives a default entry if the list is empty, so the
                                // checks below fail cleanly instead of reading out of range.
                                const Fiche f = Base::fiches(fx.nom).value(0);
                                QVERIFY2(Base::estAnnexeSure(f.fichierReponse), qPrintable(f.fichierReponse));
                                QCOMPARE(TexteReponse::lire(f), longue.trimmed());
                            }
                        }
                    }
                    // Up to two Escapes, one for a sheet still open and one for the list; the
                    // visibility test stops early when the first was enough.
                    for (int i = 0; i < 2 && w("Picture27")->isVisible(); ++i)
                        QVERIFY(m_z->Form_KeyPress(27));
                } else {
                    QVERIFY(!m_boites->textes().isEmpty());
                }
            }
        } else if (lecteur == QLatin1String("renommage")) {
            if (ouvrirSur(fx.nom)) {
                // The password reply is queued before the new name because the two are asked in
                // that order.
                if (!motDePasse.isEmpty())
                    m_boites->repondreValidation(motDePasse);
                m_boites->repondreValidation(QStringLiteral("Renommee"));
                cliquer("Image80");
                QVERIFY(!m_boites->textes().isEmpty());
                // Renaming may be refused, so the base is looked for under whichever name it now
                // has; its entries must all be there in both cases.
                const QString reste = Base::existe(QStringLiteral("Renommee")) ? QStringLiteral("Renommee") : fx.nom;
                QCOMPARE(Base::finFiches(reste), fichesAvant); // never a base lost
            }
        } else if (lecteur == QLatin1String("effacement")) {
            if (ouvrirSur(fx.nom)) {
                if (!motDePasse.isEmpty())
                    m_boites->repondreValidation(motDePasse);
                m_boites->repondreQuestion(QStringLiteral("Oui"));
                cliquer("Image71");
                // With no text at all the index is -1 and value() gives an empty string, so the
                // check below fails with a message instead of crashing.
                const QString fin = m_boites->textes().value(m_boites->textes().size() - 1);
                // Deleted, not deletable, or password refused: any other last message fails the
                // row.
                QVERIFY2(fin == QStringLiteral("Ta base de données a été effacée !")
                        || fin.startsWith(QStringLiteral("Ta base de données n'a pas pu être effacée."))
                        || fin == QStringLiteral("Ce mot de passe est invalide !"),
                    qPrintable(fin));
            }
        } else if (lecteur == QLatin1String("exportation")) {
            transfert(1, QStringLiteral("Oui"));
            cliquer("Image65");
            auto *liste = w<QListWidget>("List7");
            // -1 also stands for a list that never opened, and then Base::noms() must not hold the
            // base either.
            const int i = w("Picture36")->isVisible() ? rang(liste, fx.nom) : -1;
            QCOMPARE(i >= 0, Base::noms().contains(fx.nom));
            if (i >= 0) {
                ligne(liste, i);
                QVERIFY(m_boites->textes().size() >= 2);
            } else if (w("Picture36")->isVisible()) {
                // Closes the list when the base is not in it, so that the window is left at rest.
                QTest::keyClick(liste, Qt::Key_Escape);
            }
        } else if (importation || restauration || lecteur == QLatin1String("sauvegarde")) {
            transfert(importation ? 3 : restauration ? 4 : 2, QStringLiteral("Oui"));
            cliquer("Image65");
            // These transfers must end with at least two texts shown, whether they succeed or
            // refuse.
            QVERIFY(m_boites->textes().size() >= 2);
        }

        // What the user was told, for the record of this run.
        const QStringList textes = m_boites->textes();
        // A box with nothing but blanks would leave the user without an explanation, so it fails
        // the row.
        for (const QString &t : textes)
            QVERIFY2(!t.trimmed().isEmpty(), "an empty box");
        if (!textes.isEmpty())
            qInfo().noquote() << "told:" << textes.join(QStringLiteral(" / ")).left(400);
        QCOMPARE(m_boites->erreurs(), QStringList());
        m_boites.reset();

        // One comparison covers entries created, removed, retargeted or rewritten, and files
        // rewritten with the same bytes, through their time.
        QCOMPARE(releve(m_racine->path(), exclus), avant);
        QVERIFY(tracer(QStringLiteral("/etc/passwd")) == passwd);
        // The program and transfer folders are left out of the snapshot, so they are searched for
        // the marker instead. A transfer folder this row never made counts as holding none.
        QCOMPARE(copieDuDehors(m_prog), QString());
        QCOMPARE(copieDuDehors(dossierExport), QString());
        QCOMPARE(copieDuDehors(dossierSauvegarde), QString());
        // The old password typed or carried: found only where the fixture had it.
        for (const QString &dossier : { m_prog, m_cle }) {
            QHash<QString, QByteArray> copies = fichiersAvecMotDePasse(dossier, Sesame);
            // Keeps only files whose whole content equals one seen before the action, whatever
            // their name. An exported copy of the old base stays on the list; a file rewritten
            // with the password still readable drops off it and is not excused.
            copies.removeIf([&](const auto &it) { return !copiesPermises.contains(it.value()); });
            ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(dossier, Sesame, copies);
        }
    }
};

// Creates the QApplication the window needs and runs the slots. The .moc include below is required
// because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestBasesHostiles)
#include "test_bases_hostiles.moc"

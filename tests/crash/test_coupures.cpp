// Every write of a base or of the settings, killed after its 1st, 2nd, ...
// disk change until it ends on its own: after each kill every base reads,
// each base is as before or as after the operation (entries, their answer
// files and pictures by content), a renamed base is there under exactly one
// of its names, and the settings read as before or after.
#include "Base.h"
#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "Parametres.h"
#include "ParcoursBase.h"
#include "RecordFile.h"
#include "TestSupport.h"
#include "TexteReponse.h"
#include "TransfertDossier.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
using Etat = QMap<QString, QStringList>; // base (lower case) or "#parametres" -> what a reader sees
// Settings sit in the same map as the bases, so verifier() compares them with the same loop and
// needs no case of its own.
const QString CleParametres = QStringLiteral("#parametres");

// Builds an entry whose keywords come from the first five characters of the question: "Qui miaule
// ?" gives "mot Qui m". An empty file name means the entry has no answer file or no picture in
// that slot.
Fiche entree(const QString &question, const QString &reponse, const QString &fichierReponse = QString(),
    const QString &photo1 = QString(), const QString &photo2 = QString())
{
    Fiche f = ficheDeTest(question, reponse, QStringLiteral("mot ") + question.left(5));
    f.fichierReponse = fichierReponse;
    f.photo1 = photo1;
    f.photo2 = photo2;
    return f;
}

// QVERIFY returns from the function it stands in, so a failure here marks the test failed but lets
// the caller run on. The same holds for ecrire().
void ecrireBase(const QString &chemin, const QList<Fiche> &fiches, const QStringList &entete)
{
    QVERIFY(ecrireBaseBrute(chemin, fiches, entete));
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    // The parent folder is made first, so a file can be the first thing written into a folder that
    // does not exist yet, as the backup's marker is.
    QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

QByteArray crlf(const char *texte)
{
    QByteArray t(texte);
    while (t.size() < 900)
        t += "\r\nEt encore une ligne de cette longue r\xe9ponse.";
    return t;
}

// Makes one record per value, in the order given, and nothing for values left out: the model's
// settings file gets four records, the backup's only two. Reading must therefore cope with a file
// that ends early.
QByteArray parametres(const QStringList &valeurs)
{
    QByteArray out;
    for (const QString &v : valeurs)
        out += textRecord(v.toLatin1(), Parametres::Longueur);
    return out;
}

// Twelve hexadecimal digits (48 bits) are plenty to tell these few contents apart and keep the
// failure messages, which print whole views, readable.
QString empreinte(const QByteArray &octets)
{
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha1).toHex().left(12));
}

// What a reader sees of one base: its header, then every entry with the
// contents of its answer file and pictures in place of their names.
QStringList vueBase(const QString &nom)
{
    ParcoursBase parcours(Base::chemin(nom), { .examines = ParcoursBase::tousLesChamps() });
    // A base that does not open gives a marker line rather than an empty list, so verifier() sees
    // it as different from a base that reads, and the message says why.
    if (!parcours.estOuvert())
        return { QStringLiteral("<illisible>") };
    const EnTeteBase e = parcours.enTete();
    QStringList vue = { e.auteur + u'|' + e.motDePasse + u'|' + e.nePasLire };
    parcours.parcourir([](const ParcoursBase::Champs &) { return true; },
        [&vue](int, Fiche f) {
            // Replacing the name by a digest of the text makes two states equal when the same
            // answer is stored under another file name. When the name is refused, the marker keeps
            // it, so the message shows which file was meant.
            if (!f.fichierReponse.isEmpty())
                f.fichierReponse = Base::estAnnexeSure(f.fichierReponse)
                    ? QString(QStringLiteral("txt:") + empreinte(TexteReponse::lire(f).toUtf8()))
                    : QString(QStringLiteral("<manquant ") + f.fichierReponse + u'>');
            for (Fiche::Champ c : Fiche::ChampsPhotos) {
                // A reference into the entry: assigning to it below changes what f.champs()
                // returns for the view.
                QString &n = f.champ(c);
                if (n.isEmpty())
                    continue;
                QFile image(DossierProgramme::fichier(n));
                // The file is opened inside the condition, after the name check, so readAll() only
                // runs on an opened picture. A refused name and a file that cannot be opened both
                // give the marker.
                n = Base::estAnnexeSure(n) && image.open(QIODevice::ReadOnly)
                    ? QString(QStringLiteral("img:") + empreinte(image.readAll()))
                    : QString(QStringLiteral("<manquant ") + n + u'>');
            }
            vue << f.champs().join(u'|');
            return true;
        });
    return vue;
}

// Points this process at the folder before reading, since the base names and file paths used here
// are looked up in the current program folder. A base that is not there simply has no key, which
// verifier() reads as "<absente>".
Etat etat(const QString &dossier)
{
    DossierProgramme::definir(dossier);
    Etat e;
    for (const QString &nom : Base::noms())
        e.insert(nom.toLower(), vueBase(nom));
    // Without this check a missing settings file could look the same as one that reads as empty
    // values.
    if (DossierProgramme::existe(Parametres::nomFichier())) {
        const Parametres p = Parametres::lire(false);
        e.insert(
            CleParametres, { p.pasDeSonApresReponse, p.couperTousLesSons, p.decor, p.bullesAide, p.imagesDoublon });
    }
    return e;
}

// Empties the destination first: QFile::copy does not overwrite, and files left by a killed run
// would otherwise mix with the fresh copy. Only files directly in the folder are copied, hidden
// ones included; a subfolder in the model would be left out.
bool copierDossier(const QString &de, const QString &vers)
{
    QDir(vers).removeRecursively();
    if (!QDir().mkpath(vers))
        return false;
    const QDir source(de);
    for (const QString &f : source.entryList(QDir::Files | QDir::Hidden))
        if (!QFile::copy(source.filePath(f), QDir(vers).filePath(f)))
            return false;
    return true;
}
} // namespace

class TestCoupures : public QObject
{
    Q_OBJECT

private:
    // Holds "modele", the starting state that is only copied from; "prog", rebuilt from it before
    // each run; and "cle", "maison" and "source.bmp", made once and shared by all the runs. The
    // folder is deleted with the object.
    QTemporaryDir m_racine;

    QString dans(const QString &chemin) const { return m_racine.filePath(chemin); }

    // Runs the driver killed after the n-th disk change (0: never); its count when it ends, -1 when killed.
    long lancer(const QString &operation, long n)
    {
        // Each run starts from the same files, so the n-th change is the same one from run to run
        // and does not build on what an earlier kill left behind.
        if (!copierDossier(dans(QStringLiteral("modele")), dans(QStringLiteral("prog"))))
            return -2;
        QProcess p;
        p.start(QStringLiteral(ZK_CRASH_DRIVER), { operation, m_racine.path(), QString::number(n) });
        // Also false when the driver could not be started at all, so -3 covers a missing program
        // as well as one still running after 60 seconds.
        if (!p.waitForFinished(60000))
            return -3;
        // QProcess reports any death by signal this way, not only the SIGKILL asked for. With n =
        // 0 nothing is meant to kill the driver, and coupures() rejects the -1 through its check
        // that the total is positive.
        if (p.exitStatus() == QProcess::CrashExit)
            return -1;
        if (p.exitCode() != 0) {
            qWarning().noquote() << operation << n << "exit" << p.exitCode() << p.readAllStandardError();
            return -4;
        }
        // Output that is not a number becomes 0, which the first run of coupures() refuses.
        return p.readAllStandardOutput().trimmed().toLong();
    }

    // "" when the folder after a kill is allowed, else what is wrong.
    static QString verifier(const QString &operation, const Etat &avant, const Etat &apres, const Etat &vu)
    {
        // The keys of all three states are needed: a created base is missing from the state
        // before, a deleted one from the state after, and a stray one appears only in what was
        // seen.
        QStringList cles = avant.keys() + apres.keys() + vu.keys();
        cles.removeDuplicates();
        // Each base is judged on its own, so a restore stopped halfway may show "animaux" as after
        // and "fleurs" still absent as before. What is refused is a base that matches neither
        // state.
        for (const QString &c : std::as_const(cles)) {
            const QStringList v = vu.value(c, { QStringLiteral("<absente>") });
            if (v != avant.value(c, { QStringLiteral("<absente>") })
                && v != apres.value(c, { QStringLiteral("<absente>") }))
                return c + QStringLiteral(" ni avant ni après : ") + v.join(QStringLiteral(" / "));
        }
        // The loop above cannot catch this. With both names present, "animaux" is as before and
        // "betes" as after; with neither, "animaux" is as after and "betes" as before. Each key
        // passes alone, so exactly one of the two must be required here.
        if (operation == QLatin1String("renommer")
            && vu.contains(QStringLiteral("animaux")) == vu.contains(QStringLiteral("betes")))
            return QStringLiteral("la base renommée est sous ses deux noms ou sous aucun");
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_racine.isValid());
        const QString modele = dans(QStringLiteral("modele"));
        QVERIFY(QDir().mkpath(modele));
        QVERIFY(QDir().mkpath(dans(QStringLiteral("maison"))));
        const auto prog = [&](const QString &nom) { return QDir(modele).filePath(nom); };
        // A protected base with a long answer and pictures, one named by two
        // of its entries, one shared with another base; the settings.
        ecrireBase(prog(QStringLiteral("Animaux.bsg")),
            { entree(QStringLiteral("Qui miaule ?"), QStringLiteral("Le chat."), QString(), QStringLiteral("chat.img")),
                entree(QStringLiteral("Qui aboie ?"), QString(), QStringLiteral("010120241000001111.txt"),
                    QStringLiteral("chien.img")),
                entree(QStringLiteral("Qui nage ?"), QStringLiteral("Le poisson."), QString(), QString(),
                    QStringLiteral("chien.img")) },
            { QStringLiteral("Papa"), QStringLiteral("secret") });
        ecrireBase(prog(QStringLiteral("Plantes.bsg")),
            { entree(QStringLiteral("Qui pique ?"), QStringLiteral("La rose."), QString(), QStringLiteral("rose.img"),
                QStringLiteral("chat.img")) },
            {});
        // The entry "Qui aboie ?" has an empty answer and names this file, so its text exists
        // nowhere else.
        ecrire(prog(QStringLiteral("010120241000001111.txt")), crlf("Le chien, qui garde la maison."));
        ecrire(prog(QStringLiteral("chat.img")), QByteArray(3000, 'c'));
        ecrire(prog(QStringLiteral("chien.img")), QByteArray(4000, 'd'));
        ecrire(prog(QStringLiteral("rose.img")), "rose");
        ecrire(prog(Parametres::nomFichier()),
            parametres({ QStringLiteral("1"), QString(), QStringLiteral("decor_champ.jpg"), QStringLiteral("1") }));
        // Kept outside the model, so it reaches the program folder only when an operation copies
        // it there.
        ecrire(dans(QStringLiteral("source.bmp")), QByteArray(5000, 's'));

        // The drive: a backup (one base replaced, its answer file's name taken
        // here by other bytes, one new base, the settings) and an export.
        const QString sauvegarde = QDir(dans(QStringLiteral("cle")))
                                       .filePath(TransfertDossier::litteral(TransfertDossier::Genre::Sauvegarde));
        const auto s = [&](const QString &nom) { return QDir(sauvegarde).filePath(nom); };
        ecrire(s(TransfertDossier::marqueur()), QByteArray());
        QVERIFY(QDir().mkpath(sauvegarde));
        ecrireBase(s(QStringLiteral("Animaux.bsg")),
            { entree(QStringLiteral("Qui aboie ?"), QString(), QStringLiteral("010120241000001111.txt"),
                  QStringLiteral("chat.img")),
                entree(QStringLiteral("Qui vole ?"), QStringLiteral("L'oiseau."), QString(),
                    QStringLiteral("oiseau.img")) },
            { QStringLiteral("Mamie") });
        ecrireBase(s(QStringLiteral("Fleurs.bsg")),
            { entree(QStringLiteral("Qui pousse ?"), QStringLiteral("La tulipe."), QString(),
                QStringLiteral("tulipe.img")) },
            {});
        // Same name as the model's answer file but other text, while "chat.img" below has the very
        // bytes the program folder already holds. The restore thus meets a taken name both with
        // different and with identical contents.
        ecrire(s(QStringLiteral("010120241000001111.txt")), crlf("Un autre chien."));
        ecrire(s(QStringLiteral("chat.img")), QByteArray(3000, 'c'));
        ecrire(s(QStringLiteral("oiseau.img")), "oiseau");
        ecrire(s(QStringLiteral("tulipe.img")), "tulipe");
        ecrire(s(Parametres::nomFichier()), parametres({ QString(), QStringLiteral("1") }));
        const QString export_
            = QDir(dans(QStringLiteral("cle"))).filePath(TransfertDossier::litteral(TransfertDossier::Genre::Export));
        const auto x = [&](const QString &nom) { return QDir(export_).filePath(nom); };
        // The export's marker carries the name of its base in a record; the backup's marker above
        // is an empty file.
        ecrire(x(TransfertDossier::marqueur()), textRecord("Plantes", TransfertDossier::LongueurMarqueur));
        ecrireBase(x(QStringLiteral("Plantes.bsg")),
            { entree(
                  QStringLiteral("Qui pique ?"), QStringLiteral("Le cactus."), QString(), QStringLiteral("rose.img")),
                entree(QStringLiteral("Qui sent bon ?"), QStringLiteral("Le lys."), QString(),
                    QStringLiteral("lys.img")) },
            {});
        // The program folder's "rose.img" holds other bytes and is used by the base being
        // replaced, so the import also meets a taken name.
        ecrire(x(QStringLiteral("rose.img")), "une autre rose");
        ecrire(x(QStringLiteral("lys.img")), "lys");
    }

    void coupures_data()
    {
        QTest::addColumn<QString>("operation");
        // These names must match the keys of the driver's table. An unknown one makes the driver
        // exit with 2, which lancer() turns into -4.
        for (const char *op : { "apprentissage", "fiche", "fiche-question", "effacer-fiche", "creer", "renommer",
                 "supprimer", "parametres", "restaurer", "importer" })
            QTest::newRow(op) << QString::fromLatin1(op);
    }

    void coupures()
    {
        QFETCH(QString, operation);
        QElapsedTimer chrono;
        chrono.start();
        const QString prog = dans(QStringLiteral("prog"));
        QVERIFY(copierDossier(dans(QStringLiteral("modele")), prog));
        const Etat avant = etat(prog);

        // A complete run gives the number of kill points and leaves the expected result in "prog".
        // Zero would mean that nothing was counted, and the loop would have nothing to check.
        const long total = lancer(operation, 0);
        QVERIFY2(total > 0, qPrintable(QStringLiteral("issue %1").arg(total)));
        // Must be read before the next lancer(), which wipes the folder.
        const Etat apres = etat(prog);
        // If both states were equal, the kill points would say nothing about whether the operation
        // had gone through.
        QVERIFY(apres != avant);

        long n = 1;
        // With a total of 7, runs 1 to 7 are killed, the last of them after the final change, and
        // run 8 ends on its own and leaves the loop. A ninth run would mean the number of changes
        // varies, and the check on n stops there.
        for (;; ++n) {
            QVERIFY2(n <= total + 1, "the operation was still killed after as many changes as it makes");
            const long r = lancer(operation, n);
            // Lets through a kill (-1) and a count; the codes from -2 down are failures of the run
            // itself.
            QVERIFY2(r >= -1, qPrintable(QStringLiteral("kill point %1: issue %2").arg(n).arg(r)));
            const Etat vu = etat(prog);
            if (r >= 0) {
                // The run that ends must give the same state as the first complete one, which
                // shows the operation gives a repeatable result to compare the kills with.
                QCOMPARE(vu, apres);
                break;
            }
            const QString faute = verifier(operation, avant, apres, vu);
            QVERIFY2(
                faute.isEmpty(), qPrintable(QStringLiteral("kill point %1 of %2: %3").arg(n).arg(total).arg(faute)));
        }
        qInfo().noquote() << operation << ":" << total << "disk changes, every kill point checked in"
                          << chrono.elapsed() << "ms";
    }
};

QTEST_GUILESS_MAIN(TestCoupures)
#include "test_coupures.moc"

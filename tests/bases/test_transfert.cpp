// The copy jobs without the window: a program folder and a removable drive
// that are temporary folders (the drive through the fake mount table).
#include "Base.h"
#include "DispositionBase.h"
#include "DisqueEnPanne.h"
#include "DossierAilleurs.h"
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "FichierSpecial.h"
#include "GardeTubes.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "MontageTmpfs.h"
#include "OperationsFichiers.h"
#include "RecordFile.h"
#include "ResultatTransfert.h"
#include "SuiviTransfert.h"
#include "TestSupport.h"
#include "TexteReponse.h"
#include "TransfertAnnexes.h"
#include "TransfertDossier.h"
#include "TransfertEcriture.h"
#include "TransfertErreur.h"
#include "TransfertLecture.h"
#include "TransfertProgression.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <unistd.h>

namespace
{
const QString Sauvegarde = QStringLiteral("Sauvegarde des données de Zoubiko");
const QString Export = QStringLiteral("Export base Zoubiko");

// An entry naming side files: answer file, then photos 1 to 3.
Fiche entree(const QString &reponse, const QString &fichierReponse = QString(), const QString &p1 = QString(),
    const QString &p2 = QString(), const QString &p3 = QString())
{
    Fiche f = ficheDeTest(QStringLiteral("question"), reponse, QStringLiteral("mot"));
    f.fichierReponse = fichierReponse;
    f.photo1 = p1;
    f.photo2 = p2;
    f.photo3 = p3;
    return f;
}

// A base file written record by record, names as given (even unsafe ones).
void ecrireBase(const QString &chemin, const QList<Fiche> &fiches, const QString &auteur = QString())
{
    QVERIFY(ecrireBaseBrute(chemin, fiches, { auteur }));
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    return ecrireFichier(chemin, octets);
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Every file under a folder (hidden ones too) with its bytes.
QMap<QString, QByteArray> contenu(const QString &dossier)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        out.insert(QDir(dossier).relativeFilePath(c), lire(c));
    }
    return out;
}

// Every side name in a base's fields.
QStringList champsAnnexes(const QString &chemin)
{
    QStringList noms;
    return TransfertAnnexes::nommees(chemin, noms) == 0 ? noms : QStringList { QStringLiteral("<illisible>") };
}

// Records the percentages a job shows.
struct Releve {
    TransfertProgression progression;
    QStringList textes;
    SuiviTransfert suivi()
    {
        SuiviTransfert s;
        s.ouvrir = [this](int total) {
            progression = TransfertProgression(total);
            textes << progression.texte();
        };
        s.avancer = [this] {
            progression.avancer();
            textes << progression.texte();
        };
        return s;
    }
};
} // namespace

class TestTransfert : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_racine;
    std::unique_ptr<TempProgramFolder> m_programme;
    QString m_cle; // the drive E:

    QString prog(const QString &nom) const { return m_programme->file(nom); }
    QString cle(const QString &chemin) const { return QDir(m_cle).filePath(chemin); }

    void brancherCle(bool lectureSeule = false, bool optique = false)
    {
        Montage racine;
        racine.racine = QStringLiteral("/");
        racine.systemeFichiers = QStringLiteral("ext4");
        Montage m;
        m.racine = m_cle;
        m.peripherique = QStringLiteral("/dev/sdz1");
        m.systemeFichiers = optique ? QStringLiteral("iso9660") : QStringLiteral("vfat");
        m.nomVolume = QStringLiteral("CLE");
        m.amovible = !optique;
        m.optique = optique;
        m.lectureSeule = lectureSeule;
        Lecteurs::remplacer(m_racine.filePath(QStringLiteral("maison")), { racine, m });
    }

    // Three bases: a long answer, shared pictures, a side field in the slot
    // that ends the entries, a protected header; the settings; no marker.
    void remplirProgramme()
    {
        ecrireBase(prog(QStringLiteral("Animaux.bsg")),
            { entree(QString(),
                  QStringLiteral("01012024100000"
                                 "1111.txt"),
                  QStringLiteral("chat.img")),
                entree(QStringLiteral("Un chien"), QString(), QStringLiteral("chien.img"), QStringLiteral("chat.img")),
                entree(QString(), QString(), QStringLiteral("fin.img")) },
            QStringLiteral("Papa"));
        ecrireBase(prog(QStringLiteral("Plantes.bsg")),
            { entree(QStringLiteral("Une rose"), QString(), QStringLiteral("rose.img")) });
        ecrireBase(prog(QStringLiteral("vide.bsg")), {});
        QVERIFY(ecrire(prog(QStringLiteral("01012024100000"
                                           "1111.txt")),
            "Une longue\r\nreponse"));
        QVERIFY(ecrire(prog(QStringLiteral("chat.img")), QByteArray(5000, 'c')));
        QVERIFY(ecrire(prog(QStringLiteral("chien.img")), QByteArray(7000, 'd')));
        QVERIFY(ecrire(prog(QStringLiteral("fin.img")), "fin"));
        QVERIFY(ecrire(prog(QStringLiteral("rose.img")), "rose"));
        QVERIFY(ecrire(prog(QString::fromUtf8("Paramètres.prm")), textRecord("1", 500)));
        QVERIFY(ecrire(prog(QStringLiteral("Content.ima")), "visage")); // a program file, never copied
    }

    static QStringList noms(const QMap<QString, QByteArray> &m)
    {
        QStringList n = m.keys();
        n.sort(Qt::CaseInsensitive);
        return n;
    }

private slots:
    void init()
    {
        QVERIFY(m_racine.isValid());
        m_programme = std::make_unique<TempProgramFolder>();
        m_cle = m_racine.filePath(QStringLiteral("cle-%1").arg(QRandomGenerator::global()->generate()));
        QVERIFY(QDir().mkpath(m_cle));
        QVERIFY(QDir().mkpath(m_racine.filePath(QStringLiteral("maison"))));
        brancherCle();
    }
    void cleanup()
    {
        OperationsFichiers::remplacerEcriture(nullptr);
        OperationsFichiers::remplacerAvantLecture(nullptr);
        Lecteurs::retablir();
        m_programme.reset();
    }

    void pourcentages_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("5") << 5 << QStringList { "0%", "20%", "40%", "60%", "80%", "100%" };
        QTest::newRow("3") << 3 << QStringList { "0%", "33%", "66%", "100%" };
        QTest::newRow("2") << 2 << QStringList { "0%", "50%", "100%" };
        QTest::newRow("12") << 12
                            << QStringList { "0%", "8%", "16%", "25%", "33%", "41%", "50%", "58%", "66%", "75%", "83%",
                                   "91%", "100%" };
        QTest::newRow("nothing") << 0 << QStringList { "100%" };
    }
    void pourcentages()
    {
        QFETCH(int, total);
        QFETCH(QStringList, attendus);
        TransfertProgression p(total);
        QStringList vus { p.texte() };
        for (int k = 0; k < total; ++k) {
            p.avancer();
            vus << p.texte();
        }
        QCOMPARE(vus, attendus);
        // A step too many never passes 100.
        p.avancer();
        QCOMPARE(p.pourcentage(), 100);
    }

    // The true number of files: three bases without side files, the settings
    // and the marker are five files.
    void pourcentagesDuneSauvegarde()
    {
        for (const char *n : { "A.bsg", "B.bsg", "C.bsg" })
            ecrireBase(prog(QLatin1String(n)), { entree(QStringLiteral("oui")) });
        QVERIFY(ecrire(prog(QString::fromUtf8("Paramètres.prm")), textRecord("1", 500)));
        Releve r;
        const ResultatTransfert res
            = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), r.suivi());
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(r.textes, (QStringList { "0%", "20%", "40%", "60%", "80%", "100%" }));

        // An export of a base naming three side files: five files too.
        ecrireBase(prog(QStringLiteral("A.bsg")),
            { entree(QStringLiteral("oui"), QString(), QStringLiteral("1.img"), QStringLiteral("2.img")),
                entree(QStringLiteral("non"), QString(), QStringLiteral("3.img")) });
        for (const char *n : { "1.img", "2.img", "3.img" })
            QVERIFY(ecrire(prog(QLatin1String(n)), "x"));
        Releve e;
        QVERIFY(TransfertEcriture::exporter(LecteurChoisi::actuel(QStringLiteral("E:")), QStringLiteral("A"), e.suivi())
                    .reussi());
        QCOMPARE(e.textes, (QStringList { "0%", "20%", "40%", "60%", "80%", "100%" }));
    }

    // Backup, then restore into an empty program folder: the same bytes.
    void sauvegardePuisRestauration()
    {
        remplirProgramme();
        // What the drive's folder held before: a stale file goes, a subfolder stays.
        QVERIFY(ecrire(cle(Sauvegarde + QStringLiteral("/Ancienne.bsg")), "vieux"));
        QVERIFY(ecrire(cle(Sauvegarde + QStringLiteral("/Photos de vacances/plage.jpg")), "plage"));
        const QMap<QString, QByteArray> avant = contenu(m_programme->path());

        const ResultatTransfert res = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QVERIFY(res.nonCopies.isEmpty());
        const QMap<QString, QByteArray> sur = contenu(cle(Sauvegarde));
        QCOMPARE(noms(sur),
            (QStringList { QStringLiteral("01012024100000"
                                          "1111.txt"),
                "Animaux.bsg", "chat.img", "chien.img", "fin.img", QString::fromUtf8("Paramètres.prm"),
                "Photos de vacances/plage.jpg", "Plantes.bsg", "rose.img", "Setup.bsd", "vide.bsg" }));
        for (auto it = sur.cbegin(); it != sur.cend(); ++it)
            if (!it.key().startsWith(QLatin1String("Photos")) && it.key() != QLatin1String("Setup.bsd"))
                QCOMPARE(it.value(), avant.value(it.key()));
        // The marker was missing: made empty, copied empty.
        QCOMPARE(lire(prog(QStringLiteral("Setup.bsd"))), QByteArray());
        QCOMPARE(sur.value(QStringLiteral("Setup.bsd")), QByteArray());
        // Nothing of the renewal is left on the drive; the program folder only gained the marker.
        QCOMPARE(
            QDir(m_cle).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { Sauvegarde });
        QMap<QString, QByteArray> apres = contenu(m_programme->path());
        apres.remove(QStringLiteral("Setup.bsd"));
        QCOMPARE(apres, avant);

        // Another computer, with no base yet.
        m_programme = std::make_unique<TempProgramFolder>();
        QVERIFY(TransfertLecture::verifierRestauration(LecteurChoisi::actuel(QStringLiteral("E:"))));
        Releve r;
        const ResultatTransfert rest
            = TransfertLecture::restaurer(LecteurChoisi::actuel(QStringLiteral("E:")), r.suivi());
        QVERIFY2(rest.reussi(), qPrintable(rest.texteErreur));
        QCOMPARE(r.textes.last(), QStringLiteral("100%"));
        QCOMPARE(r.textes.size(), 11); // 0% and the ten files of the backup
        QMap<QString, QByteArray> restaure = contenu(m_programme->path());
        QMap<QString, QByteArray> attendu = avant;
        attendu.remove(QStringLiteral("Content.ima"));
        attendu.insert(QStringLiteral("Setup.bsd"), QByteArray());
        QCOMPARE(restaure, attendu);
    }

    // Export then import of one base, onto a computer with bases of its own.
    void exportationPuisImportation()
    {
        remplirProgramme();
        ResultatTransfert res
            = TransfertEcriture::exporter(LecteurChoisi::actuel(QStringLiteral("E:")), QStringLiteral("Plantes"), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        res = TransfertEcriture::exporter(LecteurChoisi::actuel(QStringLiteral("E:")), QStringLiteral("Animaux"), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        // Only the last base exported, with its side files and the marker naming it.
        QCOMPARE(noms(contenu(cle(Export))),
            (QStringList { QStringLiteral("01012024100000"
                                          "1111.txt"),
                "Animaux.bsg", "chat.img", "chien.img", "fin.img", "Setup.bsd" }));
        QCOMPARE(RecordFile::read(cle(Export + QStringLiteral("/Setup.bsd")), 100, 1), QStringLiteral("Animaux"));
        QCOMPARE(RecordFile::read(prog(QStringLiteral("Setup.bsd")), 100, 1), QStringLiteral("Animaux"));
        const QByteArray base = lire(prog(QStringLiteral("Animaux.bsg")));

        // The other computer: "animaux" in other letters, a base naming
        // "chat.img" with other bytes, "chien.img" already there as is.
        m_programme = std::make_unique<TempProgramFolder>();
        ecrireBase(prog(QStringLiteral("animaux.bsg")), { entree(QStringLiteral("ancienne")) });
        ecrireBase(
            prog(QStringLiteral("Zoo.bsg")), { entree(QStringLiteral("zoo"), QString(), QStringLiteral("chat.img")) });
        QVERIFY(ecrire(prog(QStringLiteral("chat.img")), "le chat du zoo"));
        QVERIFY(ecrire(prog(QStringLiteral("chien.img")), QByteArray(7000, 'd')));
        const QByteArray zoo = lire(prog(QStringLiteral("Zoo.bsg")));

        const TransfertLecture::Import i
            = TransfertLecture::verifierImport(LecteurChoisi::actuel(QStringLiteral("E:")));
        QVERIFY(i.trouve);
        QCOMPARE(i.nomBase, QStringLiteral("Animaux"));
        Releve r;
        res = TransfertLecture::importer(LecteurChoisi::actuel(QStringLiteral("E:")), i.nomBase, r.suivi());
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(r.textes, (QStringList { "0%", "16%", "33%", "50%", "66%", "83%", "100%" }));

        // One base of that name, in its local letters, now the imported one.
        QCOMPARE(Base::noms(), (QStringList { "animaux", "Zoo" }));
        QCOMPARE(lire(prog(QStringLiteral("Zoo.bsg"))), zoo);
        QCOMPARE(lire(prog(QStringLiteral("chat.img"))), QByteArray("le chat du zoo"));
        // Its "chat.img" landed under a fresh name, which both its entries now give.
        const QStringList annexes = champsAnnexes(prog(QStringLiteral("animaux.bsg")));
        QCOMPARE(annexes.size(), 4);
        const QString chat = annexes.at(1);
        QVERIFY(chat != QLatin1String("chat.img") && chat.endsWith(QLatin1String(".img")));
        QCOMPARE(lire(prog(chat)), QByteArray(5000, 'c'));
        QCOMPARE(Base::lireFiche(QStringLiteral("animaux"), 1)->photo2, chat);
        QCOMPARE(annexes.at(0),
            QStringLiteral("01012024100000"
                           "1111.txt"));
        QCOMPARE(annexes.at(2), QStringLiteral("chien.img"));
        // Apart from that name, the base's bytes are the exported ones.
        QCOMPARE(lire(prog(QStringLiteral("animaux.bsg"))).size(), base.size());
        QCOMPARE(
            TexteReponse::lire(*Base::lireFiche(QStringLiteral("animaux"), 0)), QStringLiteral("Une longue\nreponse"));
        QCOMPARE(RecordFile::read(prog(QStringLiteral("Setup.bsd")), 100, 1), QStringLiteral("Animaux"));
        QVERIFY(QDir(m_programme->path())
                    .entryList(QDir::Hidden | QDir::Files)
                    .filter(QLatin1String(".transfert"))
                    .isEmpty());

        // The same import again: every side file is here already, nothing grows.
        const QStringList fichiers = QDir(m_programme->path()).entryList(QDir::Files);
        QVERIFY(TransfertLecture::importer(LecteurChoisi::actuel(QStringLiteral("E:")), i.nomBase, {}).reussi());
        QCOMPARE(QDir(m_programme->path()).entryList(QDir::Files), fichiers);
    }

    // A drive folder made to harm: only the base the marker names and its
    // allowed side files come in; nothing outside the program folder is touched.
    void dossierPiege()
    {
        const QString d = cle(Export);
        QVERIFY(ecrire(d + QStringLiteral("/Setup.bsd"), textRecord("Animaux", 100)));
        ecrireBase(d + QStringLiteral("/Animaux.bsg"),
            { entree(QStringLiteral("a"), QStringLiteral("../x.txt"), QStringLiteral("/etc/passwd"),
                  QStringLiteral("bon.img"), QStringLiteral("lien.img")),
                entree(QStringLiteral("b"), QString(), QStringLiteral("manque.img"), QStringLiteral("Temporaire.img"),
                    QStringLiteral("sous/c.img")) });
        QVERIFY(ecrire(d + QStringLiteral("/bon.img"), "bon"));
        QVERIFY(ecrire(d + QStringLiteral("/Temporaire.img"), "colle"));
        QVERIFY(ecrire(m_racine.filePath(QStringLiteral("secret.img")), "secret"));
        QVERIFY(QFile::link(m_racine.filePath(QStringLiteral("secret.img")), d + QStringLiteral("/lien.img")));
        QVERIFY(ecrire(d + QStringLiteral("/sous/c.img"), "sous"));
        QVERIFY(ecrire(d + QStringLiteral("/Lancement"), "programme"));
        QVERIFY(ecrire(d + QString::fromUtf8("/Paramètres.prm"), textRecord("1", 500)));
        ecrireBase(d + QStringLiteral("/Autre.bsg"), { entree(QStringLiteral("reste")) });
        QVERIFY(ecrire(prog(QStringLiteral("Temporaire.img")), "mon collage"));
        QVERIFY(ecrire(prog(QString::fromUtf8("Paramètres.prm")), textRecord("", 500)));
        const QMap<QString, QByteArray> cleAvant = contenu(m_cle);
        const QMap<QString, QByteArray> avant = contenu(m_programme->path());

        const TransfertLecture::Import i
            = TransfertLecture::verifierImport(LecteurChoisi::actuel(QStringLiteral("E:")));
        QVERIFY(i.trouve);
        const ResultatTransfert res
            = TransfertLecture::importer(LecteurChoisi::actuel(QStringLiteral("E:")), i.nomBase, {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(contenu(m_cle), cleAvant);
        QCOMPARE(lire(m_racine.filePath(QStringLiteral("secret.img"))), QByteArray("secret"));
        QVERIFY(!QFileInfo::exists(prog(QStringLiteral("../x.txt"))));
        QMap<QString, QByteArray> apres = contenu(m_programme->path());
        for (auto it = avant.cbegin(); it != avant.cend(); ++it)
            QCOMPARE(apres.take(it.key()), it.value());
        // In: the base, its one good picture, the marker; the paste buffer is no side file.
        QCOMPARE(apres.take(QStringLiteral("Animaux.bsg")).isEmpty(), false);
        QCOMPARE(apres.take(QStringLiteral("bon.img")), QByteArray("bon"));
        QCOMPARE(apres.take(QStringLiteral("Setup.bsd")), textRecord("Animaux", 100));
        QCOMPARE(apres, (QMap<QString, QByteArray>()));
        // The end message names what stayed out.
        QCOMPARE(res.nonCopies,
            (QStringList { "../x.txt", "/etc/passwd", "lien.img", "manque.img", "Temporaire.img", "sous/c.img",
                "Autre.bsg", "Lancement", QString::fromUtf8("Paramètres.prm") }));
        QVERIFY(res.messageFin(QStringLiteral("Fini.")).contains(QStringLiteral("../x.txt, /etc/passwd")));

        // A marker naming what no base may be called.
        QVERIFY(ecrire(d + QStringLiteral("/Setup.bsd"), textRecord("../Animaux", 100)));
        const TransfertLecture::Import refuse
            = TransfertLecture::verifierImport(LecteurChoisi::actuel(QStringLiteral("E:")));
        QVERIFY(!refuse.trouve);
        QVERIFY(!refuse.raison.isEmpty());
        // A marker in other letters is no marker.
        QVERIFY(QFile::rename(d + QStringLiteral("/Setup.bsd"), d + QStringLiteral("/setup.bsd")));
        QVERIFY(!TransfertLecture::verifierImport(LecteurChoisi::actuel(QStringLiteral("E:"))).trouve);
        QVERIFY(TransfertLecture::verifierImport(LecteurChoisi::actuel(QStringLiteral("E:"))).raison.isEmpty());
    }

    // A backup folder whose bases the validator refuses: they stay on the drive.
    void restaurationDeNomsRefuses()
    {
        const QString d = cle(Sauvegarde);
        QVERIFY(ecrire(d + QStringLiteral("/Setup.bsd"), QByteArray()));
        ecrireBase(d + QStringLiteral("/Bonne.bsg"), { entree(QStringLiteral("oui")) });
        ecrireBase(d + QStringLiteral("/Aucune base.bsg"), { entree(QStringLiteral("non")) });
        ecrireBase(d + QStringLiteral("/CON.bsg"), { entree(QStringLiteral("non")) });
        QVERIFY(QDir().mkpath(d + QStringLiteral("/dossier.bsg")));
        const ResultatTransfert res = TransfertLecture::restaurer(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(Base::noms(), QStringList { QStringLiteral("Bonne") });
        QCOMPARE(res.nonCopies, (QStringList { "Aucune base.bsg", "CON.bsg" }));
    }

    // Side names in other letters: on the drive, the only file that differs
    // in letter case alone is taken for the name; of two such files neither
    // is, and the name is said not copied. A local base in other letters is
    // the one replaced when it is the only one.
    void restaurationDeJumeauxDeCasse()
    {
        const QString d = cle(Sauvegarde);
        QVERIFY(ecrire(d + QStringLiteral("/Setup.bsd"), QByteArray()));
        ecrireBase(d + QStringLiteral("/Animaux.bsg"),
            { entree(QStringLiteral("oui"), QString(), QStringLiteral("CHAT.IMG")) });
        ecrireBase(
            d + QStringLiteral("/Zoo.bsg"), { entree(QStringLiteral("oui"), QString(), QStringLiteral("Chien.img")) });
        QVERIFY(ecrire(d + QStringLiteral("/Chat.img"), "un chat"));
        QVERIFY(ecrire(d + QStringLiteral("/chat.img"), "un autre chat"));
        QVERIFY(ecrire(d + QStringLiteral("/chien.img"), "chien"));
        ecrireBase(prog(QStringLiteral("animaux.bsg")), { entree(QStringLiteral("ancienne")) });
        const ResultatTransfert res = TransfertLecture::restaurer(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(Base::noms(), (QStringList { "animaux", "Zoo" }));
        QCOMPARE(lire(prog(QStringLiteral("animaux.bsg"))), lire(d + QStringLiteral("/Animaux.bsg")));
        QVERIFY(res.nonCopies.contains(QStringLiteral("CHAT.IMG")));
        QCOMPARE(
            noms(contenu(m_programme->path())), (QStringList { "animaux.bsg", "Chien.img", "Setup.bsd", "Zoo.bsg" }));
        QCOMPARE(lire(prog(QStringLiteral("Chien.img"))), QByteArray("chien"));
    }

    void textesDesErreurs_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("optique");
        QTest::addColumn<bool>("lectureSeule");
        QTest::addColumn<bool>("disparu");
        QTest::addColumn<QString>("texte");
        const QString precedente = QStringLiteral("\n\nTa sauvegarde précédente");
        QTest::newRow("full") << 61 << false << false << false << TransfertErreur::plein() + precedente;
        QTest::newRow("optical") << 76 << true << false << false << TransfertErreur::optique() + precedente;
        QTest::newRow("write-protected") << 75 << false << true << false
                                         << QStringLiteral("L'opération a été interrompue, car le périphérique est "
                                                           "protégé en écriture.")
                + precedente;
        // A read-only medium, or no right, that the mount table did not tell.
        const QString permission = QStringLiteral("L'opération a été interrompue, car il est possible que tu n'aies "
                                                  "pas la permission d'écrire sur ce périphérique.");
        QTest::newRow("permission") << 70 << false << false << false << permission + precedente;
        QTest::newRow("D: refused") << 419 << false << false << false << permission + precedente;
        QTest::newRow("device gone") << 68 << false << false << false << TransfertErreur::retire();
        QTest::newRow("folder gone") << 76 << false << false << true << TransfertErreur::retire();
    }
    void textesDesErreurs()
    {
        QFETCH(int, numero);
        QFETCH(bool, optique);
        QFETCH(bool, lectureSeule);
        QFETCH(bool, disparu);
        QFETCH(QString, texte);
        TransfertErreur::Contexte c;
        c.versLecteur = true;
        c.optique = optique;
        c.lectureSeule = lectureSeule;
        c.dossierDisparu = disparu;
        c.precedente = QStringLiteral("Ta sauvegarde précédente");
        QCOMPARE(TransfertErreur::texte(numero, c), texte);
    }

    // A side file an entry names but that is not there: the backup goes on
    // and says which, instead of "the device was removed".
    void annexeManquante()
    {
        remplirProgramme();
        QVERIFY(QFile::remove(prog(QStringLiteral("chien.img"))));
        const ResultatTransfert res = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(res.nonCopies, QStringList { QStringLiteral("chien.img") });
        QCOMPARE(res.messageFin(QStringLiteral("Fini.")),
            QStringLiteral("Fini.\n\nCes fichiers n'ont pas été copiés, car ils sont introuvables ou non permis : "
                           "chien.img."));
        QVERIFY(QFileInfo::exists(cle(Sauvegarde + QStringLiteral("/chat.img"))));
    }

    // A base read in part (a failing disk) names fewer side files than it
    // holds: the job fails with the error text, before anything is put in
    // place; the drive's previous copy and the program folder stay byte for
    // byte. Read failures on the program folder's base (backup, export), on
    // the drive's (import, restore), and on the staged copy whose fields an
    // import renames.
    void baseLueEnPartie_data()
    {
        QTest::addColumn<QString>("travail");
        QTest::newRow("backup") << QStringLiteral("sauvegarde");
        QTest::newRow("export") << QStringLiteral("exportation");
        QTest::newRow("import") << QStringLiteral("importation");
        QTest::newRow("restore") << QStringLiteral("restauration");
        QTest::newRow("import, staged base renamed") << QStringLiteral("importation renommee");
    }
    void baseLueEnPartie()
    {
        QFETCH(QString, travail);
        const bool versLecteur = travail == QLatin1String("sauvegarde") || travail == QLatin1String("exportation");
        const bool importation = travail.startsWith(QLatin1String("importation"));
        remplirProgramme();
        const LecteurChoisi choisi = LecteurChoisi::actuel(QStringLiteral("E:"));
        QVERIFY(TransfertEcriture::sauvegarder(choisi, {}).reussi());
        QVERIFY(TransfertEcriture::exporter(choisi, QStringLiteral("Animaux"), {}).reussi());
        if (!versLecteur) {
            // Another computer, whose "chat.img" is another picture.
            m_programme = std::make_unique<TempProgramFolder>();
            ecrireBase(prog(QStringLiteral("Zoo.bsg")),
                { entree(QStringLiteral("zoo"), QString(), QStringLiteral("chat.img")) });
            QVERIFY(ecrire(prog(QStringLiteral("chat.img")), "le chat du zoo"));
        }
        const QMap<QString, QByteArray> cleAvant = arborescence(m_cle);
        const QMap<QString, QByteArray> programmeAvant = arborescence(m_programme->path());
        // From the second entry on: the first group of slots is read in one go.
        const qint64 position = qint64(DispositionBase::Longueur) * (DispositionBase::premierEnregistrement(1) - 1);

        const auto lancer = [&] {
            if (travail == QLatin1String("sauvegarde"))
                return TransfertEcriture::sauvegarder(choisi, {});
            if (travail == QLatin1String("exportation"))
                return TransfertEcriture::exporter(choisi, QStringLiteral("Animaux"), {});
            if (importation)
                return TransfertLecture::importer(choisi, QStringLiteral("Animaux"), {});
            return TransfertLecture::restaurer(choisi, {});
        };
        ResultatTransfert res;
        {
            const DisqueEnPanne panne = travail == QLatin1String("importation renommee")
                ? DisqueEnPanne::nomme(QStringLiteral(".Animaux.bsg.transfert"))
                : DisqueEnPanne::fichier(versLecteur
                        ? prog(QStringLiteral("Animaux.bsg"))
                        : cle((importation ? Export : Sauvegarde) + QStringLiteral("/Animaux.bsg")),
                    position);
            QVERIFY(panne.active());
            res = lancer();
        }
        QVERIFY(!res.reussi());
        QCOMPARE(res.erreur, int(ErreursSysteme::ErreurEntreeSortie));
        QString texte = QString::fromUtf8("L'opération a été interrompue, car une erreur est survenue : Erreur "
                                          "d'entrée/sortie de périphérique.");
        if (travail == QLatin1String("sauvegarde"))
            texte += QStringLiteral("\n\nTa sauvegarde précédente est toujours sur le périphérique, intacte.");
        else if (travail == QLatin1String("exportation"))
            texte += QStringLiteral("\n\nTon exportation précédente est toujours sur le périphérique, intacte.");
        QCOMPARE(res.texteErreur, texte);
        QCOMPARE(arborescence(m_cle), cleAvant);
        QCOMPARE(arborescence(m_programme->path()), programmeAvant);

        // The disk mended, the same job runs.
        res = lancer();
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
    }

    // A base made where letter case is ignored names "CHAT.IMG" and
    // "SETUP.BSD" stands for the marker, while the folder holds "chat.img"
    // and "setup.bsd": the backup and the export copy what the names lead
    // to, under the names the base and the program give; brought back into
    // an empty folder, the base's field leads to its picture.
    void annexeEnAutresLettres_data()
    {
        QTest::addColumn<bool>("sauvegarde");
        QTest::newRow("backup, then restore") << true;
        QTest::newRow("export, then import") << false;
    }
    void annexeEnAutresLettres()
    {
        QFETCH(bool, sauvegarde);
        ecrireBase(prog(QStringLiteral("Windows.bsg")),
            { entree(QStringLiteral("un chat"), QString(), QStringLiteral("CHAT.IMG")) });
        QVERIFY(ecrire(prog(QStringLiteral("chat.img")), QByteArray(3000, 'c')));
        QVERIFY(ecrire(prog(QStringLiteral("setup.bsd")), textRecord("Windows", 100)));
        QVERIFY(ecrire(prog(QString::fromUtf8("paramètres.prm")), textRecord("1", 500)));
        const QByteArray base = lire(prog(QStringLiteral("Windows.bsg")));
        const LecteurChoisi choisi = LecteurChoisi::actuel(QStringLiteral("E:"));
        ResultatTransfert res = sauvegarde ? TransfertEcriture::sauvegarder(choisi, {})
                                           : TransfertEcriture::exporter(choisi, QStringLiteral("Windows"), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QVERIFY(res.nonCopies.isEmpty());
        const QString dossier = sauvegarde ? Sauvegarde : Export;
        QMap<QString, QByteArray> attendu { { QStringLiteral("Windows.bsg"), base },
            { QStringLiteral("CHAT.IMG"), QByteArray(3000, 'c') },
            { QStringLiteral("Setup.bsd"), textRecord("Windows", 100) } };
        if (sauvegarde)
            attendu.insert(QString::fromUtf8("Paramètres.prm"), textRecord("1", 500));
        QCOMPARE(contenu(cle(dossier)), attendu);

        m_programme = std::make_unique<TempProgramFolder>();
        res = sauvegarde ? TransfertLecture::restaurer(choisi, {})
                         : TransfertLecture::importer(choisi, QStringLiteral("Windows"), {});
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(lire(prog(QStringLiteral("Windows.bsg"))), base);
        const QString photo = Base::lireFiche(QStringLiteral("Windows"), 0)->photo1;
        QCOMPARE(photo, QStringLiteral("CHAT.IMG"));
        QVERIFY(Base::estAnnexeSure(photo));
        QCOMPARE(lire(DossierProgramme::fichier(photo)), QByteArray(3000, 'c'));
    }

    // The copier fails at one write (the drive full, a write refused): the
    // previous backup stays whole, the new one leaves nothing behind.
    void echecEnCoursDeCopie_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("debut");
        QTest::newRow("full") << int(ENOSPC) << TransfertErreur::plein();
        QTest::newRow("refused") << int(EACCES)
                                 << QStringLiteral("L'opération a été interrompue, car il est possible que tu n'aies "
                                                   "pas la permission d'écrire sur ce périphérique.");
        QTest::newRow("i/o") << int(EIO)
                             << QStringLiteral("L'opération a été interrompue, car une erreur est survenue : Erreur "
                                               "d'entrée/sortie de périphérique.");
    }
    void echecEnCoursDeCopie()
    {
        QFETCH(int, err);
        QFETCH(QString, debut);
        remplirProgramme();
        QVERIFY(TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {}).reussi());
        const QMap<QString, QByteArray> precedente = contenu(m_cle);
        QVERIFY(ecrire(prog(QStringLiteral("chien.img")), QByteArray(200000, 'D')));
        int ecritures = 0;
        OperationsFichiers::remplacerEcriture([&](int fd, const char *d, unsigned long n) -> long {
            if (++ecritures > 3) {
                errno = err;
                return -1;
            }
            return long(::write(fd, d, n));
        });
        const ResultatTransfert res = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        OperationsFichiers::remplacerEcriture(nullptr);
        QVERIFY(!res.reussi());
        QCOMPARE(res.texteErreur,
            debut + QStringLiteral("\n\nTa sauvegarde précédente est toujours sur le périphérique, intacte."));
        QCOMPARE(contenu(m_cle), precedente);
        QCOMPARE(
            QDir(m_cle).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { Sauvegarde });
    }

    // The drive pulled in the middle (its folder gone): the removal text; the
    // local bases stay whole when it was a restore.
    void lecteurRetire()
    {
        remplirProgramme();
        QVERIFY(TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {}).reussi());
        // During a backup: the new copy vanishes with the drive.
        int ecritures = 0;
        OperationsFichiers::remplacerEcriture([&](int fd, const char *d, unsigned long n) -> long {
            if (++ecritures == 4) {
                for (const QString &c : QDir(m_cle).entryList(QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
                    if (c.startsWith(QLatin1Char('.')))
                        QDir(cle(c)).removeRecursively();
                errno = ENOENT;
                return -1;
            }
            return long(::write(fd, d, n));
        });
        ResultatTransfert res = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        OperationsFichiers::remplacerEcriture(nullptr);
        QCOMPARE(res.texteErreur, TransfertErreur::retire());

        // During a restore onto a computer whose "Animaux" has other entries.
        m_programme = std::make_unique<TempProgramFolder>();
        ecrireBase(prog(QStringLiteral("Animaux.bsg")),
            { entree(QStringLiteral("ici"), QString(), QStringLiteral("chat.img")) });
        QVERIFY(ecrire(prog(QStringLiteral("chat.img")), "mon chat"));
        const QMap<QString, QByteArray> avant = contenu(m_programme->path());
        ecritures = 0;
        OperationsFichiers::remplacerEcriture([&](int fd, const char *d, unsigned long n) -> long {
            if (++ecritures == 2) {
                QDir(cle(Sauvegarde)).removeRecursively();
                errno = EIO;
                return -1;
            }
            return long(::write(fd, d, n));
        });
        res = TransfertLecture::restaurer(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        OperationsFichiers::remplacerEcriture(nullptr);
        QCOMPARE(res.texteErreur, TransfertErreur::retire());
        QCOMPARE(contenu(m_programme->path()), avant);
    }

    // The stick chosen keeps its identity until the job touches it: pulled,
    // replaced at its mount point, or with sticks plugged in around it, no
    // job writes to or reads from another stick. Every other stick, and the
    // program folder when nothing is done, stays byte for byte.
    void lecteurChangeAvantLaCopie_data()
    {
        QTest::addColumn<int>("travail");
        QTest::addColumn<int>("changement");
        const QStringList travaux { QStringLiteral("sauvegarde"), QStringLiteral("exportation"),
            QStringLiteral("restauration"), QStringLiteral("importation") };
        for (int t = 0; t < travaux.size(); ++t)
            for (int c = 0; c < changementsDeCle().size(); ++c)
                QTest::newRow(qPrintable(travaux.at(t) + QStringLiteral(", ") + changementsDeCle().at(c))) << t << c;
    }
    void lecteurChangeAvantLaCopie()
    {
        QFETCH(int, travail);
        QFETCH(int, changement);
        remplirProgramme();
        const QDir ici(m_racine.filePath(QStringLiteral("changement-%1").arg(QRandomGenerator::global()->generate())));
        // Each stick holds a backup and an export of a base of its own.
        const FabriqueCle preparer = [&ici](const QString &nom, const QString &peripherique) {
            Montage m = montageCle(ici.filePath(nom));
            m.peripherique = peripherique;
            m.nomVolume = nom.toUpper();
            const QString sauvegarde = m.racine + QLatin1Char('/') + Sauvegarde;
            const QString exportation = m.racine + QLatin1Char('/') + Export;
            ecrire(sauvegarde + QStringLiteral("/Setup.bsd"), QByteArray());
            ecrireBase(sauvegarde + QStringLiteral("/De ") + nom + QStringLiteral(".bsg"), { entree(nom) });
            ecrire(exportation + QStringLiteral("/Setup.bsd"), textRecord("Partage", 100));
            ecrireBase(exportation + QStringLiteral("/Partage.bsg"), { entree(nom) });
            return m;
        };
        const Montage a = preparer(QStringLiteral("cle-a"), QStringLiteral("/dev/sdb1"));
        const Montage b = preparer(QStringLiteral("cle-b"), QStringLiteral("/dev/sdc1"));
        Lecteurs::remplacer(m_racine.filePath(QStringLiteral("maison")), { montageRacine(), a, b });

        // The choice, and for an import what the question names.
        const LecteurChoisi choisi = LecteurChoisi::actuel(QStringLiteral("E:"));
        QCOMPARE(choisi.lecteur().racine, a.racine);
        if (travail == 3)
            QCOMPARE(TransfertLecture::verifierImport(choisi).nomBase, QStringLiteral("Partage"));
        QMap<QString, QMap<QString, QByteArray>> avant { { a.racine, arborescence(a.racine) },
            { b.racine, arborescence(b.racine) } };
        changerDeCle(changement, a, preparer, avant);
        const QMap<QString, QByteArray> programme = arborescence(m_programme->path());

        ResultatTransfert res;
        if (travail == 0)
            res = TransfertEcriture::sauvegarder(choisi, {});
        else if (travail == 1)
            res = TransfertEcriture::exporter(choisi, QStringLiteral("Plantes"), {});
        else if (travail == 2)
            res = TransfertLecture::restaurer(choisi, {});
        else
            res = TransfertLecture::importer(choisi, QStringLiteral("Partage"), {});

        if (changement == 3) {
            // The chosen stick is still there: the job is done with it.
            QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
            if (travail <= 1)
                QVERIFY(arborescence(a.racine) != avant.take(a.racine));
            else if (travail == 2)
                QCOMPARE(Base::noms().filter(QStringLiteral("De ")), QStringList { QStringLiteral("De cle-a") });
            else
                QCOMPARE(Base::lireFiche(QStringLiteral("Partage"), 0)->reponse, QStringLiteral("cle-a"));
        } else {
            QCOMPARE(res.erreur, int(ErreursSysteme::PeripheriqueNonDisponible));
            QCOMPARE(res.texteErreur, QString::fromUtf8("Le périphérique n'est plus disponible."));
            QCOMPARE(arborescence(m_programme->path()), programme);
        }
        for (auto it = avant.cbegin(); it != avant.cend(); ++it)
            QCOMPARE(arborescence(it.key()), it.value());
    }

    // A write-protected stick (a read-only tmpfs, root): the backup is
    // refused as such, whether the mount table tells it or only the write
    // does, and the stick stays as it was.
    void supportEnLectureSeule_data()
    {
        QTest::addColumn<bool>("signale");
        QTest::addColumn<QString>("texte");
        QTest::newRow("signale par la table")
            << true << QStringLiteral("L'opération a été interrompue, car le périphérique est protégé en écriture.");
        QTest::newRow("refuse a l'ecriture") << false
                                             << QStringLiteral("L'opération a été interrompue, car il est possible "
                                                               "que tu n'aies pas la permission d'écrire sur ce "
                                                               "périphérique.");
    }
    void supportEnLectureSeule()
    {
        QFETCH(bool, signale);
        QFETCH(QString, texte);
        MontageTmpfs t(m_racine.filePath(QStringLiteral("ro")));
        if (!t.monte())
            ZK_SKIP_UNLESS_POSSIBLE(t.erreur());
        QVERIFY(ecrire(t.dossier() + QLatin1Char('/') + Sauvegarde + QStringLiteral("/Setup.bsd"), QByteArray()));
        QVERIFY(t.remonterEnLectureSeule());
        Montage m = t.cle();
        QVERIFY(m.lectureSeule);
        m.lectureSeule = signale;
        Lecteurs::remplacer(m_racine.filePath(QStringLiteral("maison")), { montageRacine(), m });
        remplirProgramme();
        const QMap<QString, QByteArray> avant = arborescence(t.dossier());
        const ResultatTransfert res = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        QCOMPARE(res.texteErreur,
            texte + QStringLiteral("\n\nTa sauvegarde précédente est toujours sur le périphérique, intacte."));
        QCOMPARE(arborescence(t.dossier()), avant);
    }

    // A renewal cut short between its two renames: the next backup puts the
    // previous folder back first, then renews it.
    void repriseApresCoupure()
    {
        remplirProgramme();
        QVERIFY(ecrire(cle(QStringLiteral(".") + Sauvegarde + QStringLiteral(".ancien/Setup.bsd")), ""));
        QVERIFY(ecrire(cle(QStringLiteral(".") + Sauvegarde + QStringLiteral(".ancien/Mes photos/a.jpg")), "a"));
        QVERIFY(ecrire(cle(QStringLiteral(".") + Sauvegarde + QStringLiteral(".nouveau/Animaux.bsg")), "moitie"));
        QVERIFY(TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {}).reussi());
        QCOMPARE(
            QDir(m_cle).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { Sauvegarde });
        QCOMPARE(lire(cle(Sauvegarde + QStringLiteral("/Mes photos/a.jpg"))), QByteArray("a"));
        QCOMPARE(lire(cle(Sauvegarde + QStringLiteral("/Animaux.bsg"))), lire(prog(QStringLiteral("Animaux.bsg"))));
    }

    // The copier the jobs use: regular files only when asked, even under a
    // name a listing would have taken for a file.
    void copieDeFichiersOrdinaires()
    {
        QVERIFY(ecrire(m_racine.filePath(QStringLiteral("cible.img")), "dehors"));
        QVERIFY(QFile::link(m_racine.filePath(QStringLiteral("cible.img")), cle(QStringLiteral("lien.img"))));
        QVERIFY(ecrire(cle(QStringLiteral("vrai.img")), "dedans"));
        OperationsFichiers::OptionsCopie o;
        o.fichierOrdinaireSeulement = true;
        o.synchroniserChaqueFichier = false;
        DossierOuvert source;
        DossierOuvert programme;
        QCOMPARE(DossierOuvert::ouvrir(m_cle, source), 0);
        QCOMPARE(DossierOuvert::ouvrir(m_programme->path(), programme), 0);
        const QString lien = QStringLiteral("lien.img");
        const QString vrai = QStringLiteral("vrai.img");
        QCOMPARE(OperationsFichiers::copier(source, lien, programme, lien, o), 75);
        QVERIFY(!QFileInfo::exists(prog(QStringLiteral("lien.img"))));
        QCOMPARE(OperationsFichiers::copier(source, vrai, programme, vrai, o), 0);
        QCOMPARE(lire(prog(QStringLiteral("vrai.img"))), QByteArray("dedans"));
        QCOMPARE(QDir(m_programme->path()).entryList(QDir::Files | QDir::Hidden), QStringList { "vrai.img" });
    }

    // The backup or export folder on the stick is a link to a folder
    // elsewhere (on another mount, or on the stick's own file system), on a
    // stick and (root) on a real tmpfs: nothing is written through it, nor
    // read from it; the job says why, and the folder the link leads to, the
    // stick and the program folder stay as they were.
    void dossierDeTransfertLien_data()
    {
        QTest::addColumn<int>("travail");
        QTest::addColumn<bool>("ailleurs");
        QTest::addColumn<bool>("reelle");
        const QStringList travaux { QStringLiteral("sauvegarde"), QStringLiteral("exportation"),
            QStringLiteral("restauration"), QStringLiteral("importation") };
        for (const bool reelle : { false, true })
            for (int t = 0; t < travaux.size(); ++t)
                for (const bool ailleurs : { true, false })
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(reelle ? "cle tmpfs" : "cle"), travaux.at(t),
                                                     QLatin1String(ailleurs ? "autre montage" : "meme systeme"))))
                        << t << ailleurs << reelle;
    }
    void dossierDeTransfertLien()
    {
        QFETCH(int, travail);
        QFETCH(bool, ailleurs);
        QFETCH(bool, reelle);
        std::unique_ptr<MontageTmpfs> tmpfs;
        if (reelle) {
            tmpfs = std::make_unique<MontageTmpfs>(m_racine.filePath(QStringLiteral("reelle")));
            if (!tmpfs->monte())
                ZK_SKIP_UNLESS_POSSIBLE(tmpfs->erreur());
            m_cle = tmpfs->dossier();
            Lecteurs::remplacer(m_racine.filePath(QStringLiteral("maison")), { montageRacine(), tmpfs->cle() });
        }
        const DossierAilleurs autre(m_racine.path());
        QString cible = m_racine.filePath(QStringLiteral("dehors-%1").arg(QRandomGenerator::global()->generate()));
        if (reelle && !ailleurs)
            cible = cle(QStringLiteral("Ailleurs"));
        else if (!reelle && ailleurs) {
            if (!autre.pret())
                ZK_SKIP_UNLESS_POSSIBLE(autre.erreur());
            cible = autre.chemin() + QStringLiteral("/cible");
        }
        remplirProgramme();
        // What the link leads to looks like a backup and an export.
        QVERIFY(ecrire(cible + QStringLiteral("/Setup.bsd"), textRecord("Partage", 100)));
        ecrireBase(cible + QStringLiteral("/Partage.bsg"), { entree(QStringLiteral("dehors")) });
        QVERIFY(ecrire(cible + QStringLiteral("/Mes photos/a.jpg"), "a"));
        const QString lien = cle(travail == 0 || travail == 2 ? Sauvegarde : Export);
        QVERIFY(QFile::link(cible, lien));
        const QMap<QString, QByteArray> avantCible = arborescence(cible);
        const QMap<QString, QByteArray> avantCle = arborescence(m_cle);
        const QMap<QString, QByteArray> avantProgramme = arborescence(m_programme->path());
        const LecteurChoisi choisi = LecteurChoisi::actuel(QStringLiteral("E:"));

        ResultatTransfert res;
        if (travail == 0) {
            res = TransfertEcriture::sauvegarder(choisi, {});
        } else if (travail == 1) {
            res = TransfertEcriture::exporter(choisi, QStringLiteral("Plantes"), {});
        } else if (travail == 2) {
            QVERIFY(!TransfertLecture::verifierRestauration(choisi));
            res = TransfertLecture::restaurer(choisi, {});
        } else {
            QVERIFY(!TransfertLecture::verifierImport(choisi).trouve);
            res = TransfertLecture::importer(choisi, QStringLiteral("Partage"), {});
        }
        QCOMPARE(res.erreur, int(ErreursSysteme::AtteintParUnLien));
        QCOMPARE(res.texteErreur,
            QString::fromUtf8("L'opération a été interrompue, car le dossier de Zoubiko sur ce périphérique est un "
                              "lien vers un autre emplacement."));
        QCOMPARE(arborescence(cible), avantCible);
        QCOMPARE(arborescence(m_cle), avantCle);
        if (travail >= 2)
            QCOMPARE(arborescence(m_programme->path()), avantProgramme);
        QVERIFY(QFileInfo(lien).isSymLink());
    }

    // A file of the drive's folder turns into a pipe, a device or a socket
    // after the listing, just before it is read (another program writing the
    // drive): the import and the restore answer at once with their message,
    // write nothing anywhere, and once the file is back they run.
    void fichierSpecialApresLeListing_data()
    {
        QTest::addColumn<bool>("importation");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("genre");
        for (const bool importation : { true, false })
            for (const char *nom : { "Setup.bsd", "Animaux.bsg", "chat.img" })
                for (const FichierSpecial::Genre g : FichierSpecial::Genres)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(importation ? "importation" : "restauration"),
                                                     QLatin1String(nom), FichierSpecial::nom(g))))
                        << importation << QString::fromLatin1(nom) << int(g);
    }
    void fichierSpecialApresLeListing()
    {
        QFETCH(bool, importation);
        QFETCH(QString, nom);
        QFETCH(int, genre);
        const auto g = FichierSpecial::Genre(genre);
        if (g == FichierSpecial::Peripherique && ::geteuid() != 0)
            ZK_SKIP_UNLESS_POSSIBLE("making a device needs root");
        const QString dossier = cle(importation ? Export : Sauvegarde);
        QVERIFY(ecrire(dossier + QStringLiteral("/Setup.bsd"), importation ? textRecord("Animaux", 100) : ""));
        ecrireBase(dossier + QStringLiteral("/Animaux.bsg"),
            { entree(QStringLiteral("un chat"), QString(), QStringLiteral("chat.img")),
                entree(QStringLiteral("un chien"), QString(), QStringLiteral("chien.img")) });
        QVERIFY(ecrire(dossier + QStringLiteral("/chat.img"), "chat"));
        QVERIFY(ecrire(dossier + QStringLiteral("/chien.img"), "chien"));
        ecrireBase(prog(QStringLiteral("Zoo.bsg")), { entree(QStringLiteral("zoo")) });
        const QString chemin = dossier + QLatin1Char('/') + nom;
        const QByteArray original = lire(chemin);
        QMap<QString, QByteArray> cleApres = arborescence(m_cle);
        cleApres.insert(QDir(m_cle).relativeFilePath(chemin), "<ni fichier ni dossier>");
        const QMap<QString, QByteArray> programme = arborescence(m_programme->path());

        // The stand-in comes at the first open of that name.
        QString creation = QStringLiteral("never opened");
        OperationsFichiers::remplacerAvantLecture([&](const DossierOuvert &d, const QString &n) {
            if (n == nom && creation == QLatin1String("never opened"))
                creation = FichierSpecial::creer(QStringLiteral("/proc/self/fd/%1/").arg(d.descripteur()) + n, g);
        });
        const LecteurChoisi choisi = LecteurChoisi::actuel(QStringLiteral("E:"));
        const auto travail = [&choisi, importation](ResultatTransfert &res) {
            if (importation) {
                const TransfertLecture::Import i = TransfertLecture::verifierImport(choisi);
                if (!i.trouve)
                    return false;
                res = TransfertLecture::importer(choisi, i.nomBase, {});
            } else {
                if (!TransfertLecture::verifierRestauration(choisi))
                    return false;
                res = TransfertLecture::restaurer(choisi, {});
            }
            return true;
        };
        ResultatTransfert res;
        bool trouve = false;
        {
            GardeTubes garde({ m_cle, m_programme->path() });
            trouve = travail(res);
            QVERIFY2(!garde.expiree(), "the job waited on the pipe");
        }
        OperationsFichiers::remplacerAvantLecture(nullptr);
        QCOMPARE(creation, QString());
        QVERIFY(FichierSpecial::est(chemin, g));
        if (importation && nom == QLatin1String("Setup.bsd")) {
            // Its name is read before the question: "no base to import here".
            QVERIFY(!trouve);
        } else {
            QVERIFY(trouve);
            // Like a file gone since the listing.
            QCOMPARE(res.texteErreur,
                nom == QLatin1String("Setup.bsd") ? TransfertErreur::retire()
                                                  : QString::fromUtf8("L'opération a été interrompue, car une "
                                                                      "erreur est survenue : Fichier introuvable."));
        }
        QCOMPARE(arborescence(m_programme->path()), programme);
        QCOMPARE(arborescence(m_cle), cleApres);

        QVERIFY(QFile::remove(chemin));
        QVERIFY(ecrire(chemin, original));
        QVERIFY(travail(res));
        QVERIFY2(res.reussi(), qPrintable(res.texteErreur));
        QCOMPARE(lire(prog(QStringLiteral("Animaux.bsg"))), lire(dossier + QStringLiteral("/Animaux.bsg")));
        QCOMPARE(lire(prog(QStringLiteral("chat.img"))), QByteArray("chat"));
    }

    // The transfer folder may never be the program folder or hold it.
    void dossierDuProgramme()
    {
        remplirProgramme();
        const QString programme = m_racine.filePath(Sauvegarde + QStringLiteral("/Zoubiko"));
        QVERIFY(QDir().mkpath(programme));
        DossierProgramme::definir(programme);
        ecrireBase(QDir(programme).filePath(QStringLiteral("A.bsg")), { entree(QStringLiteral("oui")) });
        m_cle = m_racine.path();
        brancherCle();
        const ResultatTransfert res = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), {});
        QVERIFY(!res.reussi());
        QVERIFY(QFileInfo::exists(QDir(programme).filePath(QStringLiteral("A.bsg"))));
    }
};

QTEST_GUILESS_MAIN(TestTransfert)
#include "test_transfert.moc"

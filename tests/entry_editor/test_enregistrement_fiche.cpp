// The entry list's rows and the sheet's checks and save, without widgets.
#include "Base.h"
#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "EcritureFiche.h"
#include "EnregistrementFiche.h"
#include "ListeFiches.h"
#include "RecordFile.h"
#include "SansDroitsRoot.h"
#include "TestSupport.h"
#include "TexteReponse.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace
{
// Name of the base used by the tests; its file in the temporary folder is Animaux.bsg.
const QString Animaux = QStringLiteral("Animaux");

using Saisie = EnregistrementFiche::Saisie;
using Ecrivains = std::array<EcritureFiche::EcrireAnnexe, 3>;

// The sheet as it opens on a stored entry.
Saisie saisieDe(const Fiche &f)
{
    Saisie s;
    // Stored texts may hold CR LF while the sheet works with LF alone. Skipping this conversion
    // would make an untouched entry look different from what the sheet gives back.
    s.question = TexteReponse::versLf(f.question);
    // Takes the whole entry rather than one field, because a long answer lives in the side file
    // named by fichierReponse and f.reponse is then empty.
    s.reponse = TexteReponse::lire(f);
    s.motsCles = TexteReponse::versLf(f.motsCles);
    s.adresse = f.adresseInternet;
    s.nomLien = f.nomLien;
    s.son = EnregistrementFiche::legendeSon(f.son);
    s.visage = EnregistrementFiche::legendeVisage(f.visage);
    s.fermer = f.fermeApresReponse();
    // The stored names stand as picture sources. A source still equal to its stored name means the
    // slot is unchanged, so its writer is not needed.
    s.sources = { f.photo1, f.photo2, f.photo3 };
    return s;
}

// A writer that puts these bytes under the name it is given.
EcritureFiche::EcrireAnnexe ecrivain(const QByteArray &octets)
{
    // The bytes are captured by value, so the writer can outlive the argument. NewOnly refuses an
    // existing file: a save that reused a side file name instead of picking a new one would fail
    // here.
    return [octets](const QString &nom, QString *) {
        QFile f(DossierProgramme::fichier(nom));
        return f.open(QIODevice::NewOnly) && f.write(octets) == octets.size();
    };
}

EcritureFiche::EcrireAnnexe rien()
{
    // An empty writer, for slots where the save has nothing to write.
    return {};
}

EcritureFiche::EcrireAnnexe ecrivainEnPanne()
{
    // Sets the message through the pointer without testing it, so the caller must pass a valid
    // one. Besides playing a lost source, it serves as a tripwire on slots that should not be
    // written: a save that called it would not succeed.
    return [](const QString &, QString *erreur) {
        *erreur = QStringLiteral("L'image choisie est introuvable : C:\\photo.bmp");
        return false;
    };
}

QStringList annexes(const TempProgramFolder &dir)
{
    // Sorted by name, so the result can be compared with a list. The base itself, a .bsg file, is
    // left out.
    return QDir(dir.path()).entryList({ QStringLiteral("*.img"), QStringLiteral("*.txt") }, QDir::Files, QDir::Name);
}

// Byte offset of field c of entry k.
qint64 position(int k, Fiche::Champ c)
{
    // Record numbers start at 1 and byte offsets at 0, hence the minus 1: record 1 is at offset 0,
    // record 2 at Longueur. The cast comes before the product so that it is computed in 64 bits.
    return qint64(DispositionBase::enregistrement(k, c) - 1) * DispositionBase::Longueur;
}
} // namespace

// Each test works on real files in its own temporary folder: it adds entries, builds a Saisie from
// the stored entry, changes a few fields, saves, then reads the base and the side files back.
// Tests that expect a refusal compare the bytes of the base before and after.
class TestEnregistrementFiche : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_dir;

    // Fetches the entries again at each call, so a check made after a save sees the new state. An
    // index past the end gives an empty Fiche.
    Fiche fiche(int k) const { return Base::fiches(Animaux).value(k); }

    // Saved as the sheet does, on entry k as it is now.
    bool enregistrer(int k, const Saisie &s, const Ecrivains &e = {}, QString *erreur = nullptr)
    {
        // The location comes from the same read as the stored entry, and both go to the save
        // together. If the entry can't be read, an empty Fiche takes its place.
        QByteArray emplacement;
        const Fiche stockee = Base::lireFiche(Animaux, k, &emplacement).value_or(Fiche());
        return EnregistrementFiche::enregistrer(Animaux, k, s, stockee, emplacement, e, erreur);
    }

private slots:
    void init()
    {
        // The folder must exist before the base is created, since the base file goes into it. Qt
        // Test runs init and cleanup around every test function and every data row, so no row sees
        // the files of another.
        m_dir = std::make_unique<TempProgramFolder>();
        QVERIFY(Base::creer(Animaux, true));
    }
    void cleanup() { m_dir.reset(); }

    void verifications_data()
    {
        QTest::addColumn<QStringList>("champs"); // question, answer, keywords, address, link name
        QTest::addColumn<QString>("message");
        // With several faults only the first is reported, in the order question, answer, keywords,
        // link. Here everything is missing and the question wins.
        QTest::newRow("all empty") << QStringList { "", "", "", "", "" } << "Tu dois indiquer une question !";
        QTest::newRow("blank question") << QStringList { "   ", "r", "k", "", "" } << "Tu dois indiquer une question !";
        // Keywords and link name are missing too, but the answer is checked before them.
        QTest::newRow("no answer") << QStringList { "q", "", "", "a", "" } << "Tu dois indiquer une réponse !";
        QTest::newRow("keywords of spaces")
            << QStringList { "q", "r", "   ", "", "" } << "Tu dois indiquer au moins un mot clé !";
        // A link name made of one space counts as empty, so the address stands alone.
        QTest::newRow("address alone") << QStringList { "q", "r", "k", "www.x.fr", " " }
                                       << "Tu dois ajouter le nom du site !";
        QTest::newRow("link name alone") << QStringList { "q", "r", "k", "", "Site" }
                                         << "Tu dois ajouter une adresse internet !";
        QTest::newRow("both link fields") << QStringList { "q", "r", "k", "www.x.fr", "Site" } << "";
        QTest::newRow("no link") << QStringList { "q", "r", "k", "", "" } << "";
        // Unlike the question and the keywords, the answer is not trimmed before the check: a lone
        // line break is accepted.
        QTest::newRow("answer of one line break") << QStringList { "q", "\n", "k", "", "" } << "";
    }
    void verifications()
    {
        QFETCH(QStringList, champs);
        Saisie s;
        s.question = champs[0];
        s.reponse = champs[1];
        s.motsCles = champs[2];
        s.adresse = champs[3];
        s.nomLien = champs[4];
        // Compares with the "message" column of the current row; an empty message means the sheet
        // is accepted.
        QTEST(EnregistrementFiche::verifier(s), "message");
        // A failed check writes nothing.
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Q"), QStringLiteral("R"))));
        const QByteArray avant = m_dir->read(QStringLiteral("Animaux.bsg"));
        QString erreur;
        const bool ok = enregistrer(0, s, {}, &erreur);
        // The save must apply the same checks itself: it succeeds exactly when verifier has
        // nothing to say.
        QCOMPARE(ok, EnregistrementFiche::verifier(s).isEmpty());
        if (!ok)
            QCOMPARE(m_dir->read(QStringLiteral("Animaux.bsg")), avant);
    }

    void textesDeLaListe()
    {
        // Zero is shown as a bare digit, without the noun that 1 and above get.
        QCOMPARE(ListeFiches::nombreFiches(0), QStringLiteral("0"));
        QCOMPARE(ListeFiches::nombreFiches(1), QStringLiteral("1 donnée"));
        QCOMPARE(ListeFiches::nombreFiches(2), QStringLiteral("2 données"));
        QCOMPARE(ListeFiches::nombreFiches(2000), QStringLiteral("2000 données"));
        // The title limit is 35 characters: 35 pass whole, while 36 are cut to the first 35 and
        // followed by three dots.
        const QString q35(35, QLatin1Char('a'));
        QCOMPARE(ListeFiches::titre(q35), q35);
        QCOMPARE(ListeFiches::titre(q35 + QLatin1Char('b')), q35 + QStringLiteral("..."));
        QCOMPARE(EnregistrementFiche::legendeSon(QString()), QStringLiteral("Pas de son"));
        // Both the surrounding spaces and the extension are dropped.
        QCOMPARE(EnregistrementFiche::legendeSon(QStringLiteral(" Bouh.wav ")), QStringLiteral("Bouh"));
        QCOMPARE(
            EnregistrementFiche::legendeVisage(QStringLiteral("Petit sourire.ima")), QStringLiteral("Petit sourire"));
    }

    void lignes()
    {
        // A missing base has no rows and is not created.
        QVERIFY(ListeFiches::remplir(QStringLiteral("Absente")).isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir->file(QStringLiteral("Absente.bsg"))));
        QVERIFY(ListeFiches::remplir(Animaux).isEmpty());

        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Le chat ?"), QStringLiteral("Miaou"))));
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("x"), QStringLiteral("Sans question"))));
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Deux\r\nlignes"), QStringLiteral("R"))));
        // Entry 1 written by another program without a question; a question
        // left in the end slot.
        {
            // Writes straight into the records, bypassing EcritureFiche. The block destroys the
            // RecordFile before the list is read.
            RecordFile f(m_dir->file(QStringLiteral("Animaux.bsg")), DispositionBase::Longueur);
            QVERIFY(f.writeText(DispositionBase::enregistrement(1, Fiche::Question), QString()));
            // Entries are numbered 0 to 2, so index 3 is the slot after the last one. Its question
            // must not become a fourth row.
            QVERIFY(f.writeText(DispositionBase::enregistrement(3, Fiche::Question), QStringLiteral("Fin")));
        }

        const QList<ListeFiches::Ligne> l = ListeFiches::remplir(Animaux);
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].texte, QStringLiteral("Le chat ?"));
        QCOMPARE(l[1].texte, ListeFiches::texteSansQuestion());
        // The CR LF pair becomes a single space, not two.
        QCOMPARE(l[2].texte, QStringLiteral("Deux lignes"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(l[i].fiche, i);
    }

    void reponseLongue()
    {
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Q"), QStringLiteral("Court"), "k")));
        Saisie s = saisieDe(fiche(0));

        // 491 characters go to a side file.
        s.reponse = QString(491, QLatin1Char('a'));
        QVERIFY(enregistrer(0, s));
        const QString txt = fiche(0).fichierReponse;
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{18}\\.txt$")).match(txt).hasMatch());
        // The record's own answer is emptied, so the text is held in one place only.
        QCOMPARE(fiche(0).reponse, QString());
        QCOMPARE(TexteReponse::lire(fiche(0)), s.reponse);

        // Saved again unchanged: the side file is kept, not written.
        const QDateTime date = QFileInfo(m_dir->file(txt)).lastModified();
        // Lets the clock move on, so that a rewritten side file would show a different
        // modification time below.
        QTest::qWait(20);
        s = saisieDe(fiche(0));
        s.question = QStringLiteral("Q2");
        QVERIFY(enregistrer(0, s));
        QCOMPARE(fiche(0).fichierReponse, txt);
        QCOMPARE(QFileInfo(m_dir->file(txt)).lastModified(), date);

        // Saved again, longer and with a line break: a new side file, which
        // the entry takes in its one write; the old one goes. CR LF on disk.
        s = saisieDe(fiche(0));
        // The sheet holds 300 + 1 + 300 = 601 characters; the file holds 602 bytes, as the line
        // break becomes CR LF.
        s.reponse = QString(300, QLatin1Char('b')) + QLatin1Char('\n') + QString(300, QLatin1Char('c'));
        QVERIFY(enregistrer(0, s));
        const QString txt2 = fiche(0).fichierReponse;
        QVERIFY(txt2 != txt);
        QCOMPARE(m_dir->read(txt2), QByteArray(300, 'b') + "\r\n" + QByteArray(300, 'c'));
        QCOMPARE(annexes(*m_dir), QStringList { txt2 });

        // 488 characters and a line break count 490: back into the record, the file goes.
        s.reponse = QString(244, QLatin1Char('d')) + QLatin1Char('\n') + QString(244, QLatin1Char('e'));
        QVERIFY(enregistrer(0, s));
        QCOMPARE(fiche(0).fichierReponse, QString());
        QCOMPARE(fiche(0).reponse.size(), 490);
        QVERIFY(fiche(0).reponse.contains(QLatin1String("\r\n")));
        QCOMPARE(annexes(*m_dir), QStringList());

        // 489 and a line break count 491.
        s = saisieDe(fiche(0));
        s.reponse = QString(489, QLatin1Char('f')) + QLatin1Char('\n');
        // With this letter the answer has 491 characters in the sheet and 492 with CR LF, past the
        // 490 a record takes.
        s.reponse += QLatin1Char('g');
        QVERIFY(enregistrer(0, s));
        QVERIFY(!fiche(0).fichierReponse.isEmpty());

        // The longest answer the box takes.
        s = saisieDe(fiche(0));
        s.reponse = QString(64000, QLatin1Char('h'));
        QVERIFY(enregistrer(0, s));
        QCOMPARE(TexteReponse::lire(fiche(0)), s.reponse);
    }

    void images()
    {
        m_dir->write(QStringLiteral("11111111111111111.img"), "un");
        m_dir->write(QStringLiteral("22222222222222222.img"), "deux");
        Fiche f = ficheDeTest(QStringLiteral("Q"), QStringLiteral("R"), QStringLiteral("k"));
        f.photo1 = QStringLiteral("11111111111111111.img");
        f.photo2 = QStringLiteral("22222222222222222.img");
        QVERIFY(EcritureFiche::ajouter(Animaux, f));
        const QFileInfo deux(m_dir->file(f.photo2));
        const QDateTime date = deux.lastModified();

        // Slot 1 emptied, slot 2 unchanged, slot 3 new.
        Saisie s = saisieDe(fiche(0));
        // An empty source removes the picture: the entry loses the name and the side file is
        // deleted.
        s.sources[0].clear();
        s.sources[2] = QStringLiteral("C:\\Images\\trois.bmp");
        // The first two writers fail if called, so a successful save shows that neither an emptied
        // nor an unchanged slot is written.
        QVERIFY(enregistrer(0, s, Ecrivains { ecrivainEnPanne(), ecrivainEnPanne(), ecrivain("trois") }));
        Fiche apres = fiche(0);
        QCOMPARE(apres.photo1, QString());
        QVERIFY(!QFileInfo::exists(m_dir->file(f.photo1)));
        QCOMPARE(apres.photo2, f.photo2);
        QCOMPARE(m_dir->read(f.photo2), QByteArray("deux"));
        QCOMPARE(QFileInfo(m_dir->file(f.photo2)).lastModified(), date);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{18}\\.img$")).match(apres.photo3).hasMatch());
        QCOMPARE(m_dir->read(apres.photo3), QByteArray("trois"));

        // Slot 2 replaced: a new side file; the old one goes once the entry names the new.
        s = saisieDe(apres);
        // No such file exists in the folder. The source only has to differ from the stored name
        // for the slot to count as replaced; the content comes from the writer.
        s.sources[1] = QStringLiteral("Temporaire.img");
        QVERIFY(enregistrer(0, s, Ecrivains { rien(), ecrivain("nouveau"), rien() }));
        QVERIFY(fiche(0).photo2 != f.photo2);
        QVERIFY(!QFileInfo::exists(m_dir->file(f.photo2)));
        QCOMPARE(m_dir->read(fiche(0).photo2), QByteArray("nouveau"));
        // What is left is the new picture of slot 2 and the one slot 3 received in the first save.
        QCOMPARE(annexes(*m_dir).size(), 2);
    }

    void sansChangement()
    {
        m_dir->write(QStringLiteral("11111111111111111.img"), "un");
        // Line breaks in the question and keywords, and an answer of 600 characters that needs a
        // side file: the values that conversion to the sheet and back could alter.
        Fiche f = ficheDeTest(QStringLiteral("Un chat\r\nqui dort ?"), QString(600, QLatin1Char('r')),
            QStringLiteral("chat\r\ndort"), QStringLiteral("Joie.ima"), QStringLiteral("Bouh.wav"));
        f.photo1 = QStringLiteral("11111111111111111.img");
        f.adresseInternet = QStringLiteral("https://example.org/");
        f.nomLien = QStringLiteral("Exemple");
        f.fermerApresReponse = QStringLiteral("1");
        // Entries before and after the tested one, so that a write straying outside its records
        // would show in the byte comparison.
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Avant"), QStringLiteral("A"))));
        QVERIFY(EcritureFiche::ajouter(Animaux, f));
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Après"), QStringLiteral("B"))));
        // Something in records +12 to +14 of the entry, which the save empties.
        {
            RecordFile rf(m_dir->file(QStringLiteral("Animaux.bsg")), DispositionBase::Longueur);
            for (int c = 12; c < 15; ++c)
                QVERIFY(rf.writeText(DispositionBase::premierEnregistrement(1) + c, QStringLiteral("reste")));
        }
        const QString txt = fiche(1).fichierReponse;
        const QByteArray texteAvant = m_dir->read(txt);
        QByteArray attendu = m_dir->read(QStringLiteral("Animaux.bsg"));
        // The expected base is the present one with just these three records zeroed; all other
        // bytes must come out of the save identical.
        attendu.replace(position(1, Fiche::Champ(12)), 3 * DispositionBase::Longueur,
            QByteArray(3 * DispositionBase::Longueur, '\0'));

        // No writers are passed: the picture source equals the stored name, so none is needed.
        QVERIFY(enregistrer(1, saisieDe(fiche(1))));
        QCOMPARE(m_dir->read(QStringLiteral("Animaux.bsg")), attendu);
        QCOMPARE(fiche(1).fichierReponse, txt);
        QCOMPARE(m_dir->read(txt), texteAvant);
        QCOMPARE(annexes(*m_dir), (QStringList { f.photo1, txt }));
    }

    void echecSansPerte()
    {
        m_dir->write(QStringLiteral("11111111111111111.img"), "un");
        Fiche f = ficheDeTest(QStringLiteral("Q"), QString(600, QLatin1Char('r')), QStringLiteral("k"));
        f.photo1 = QStringLiteral("11111111111111111.img");
        QVERIFY(EcritureFiche::ajouter(Animaux, f));
        const QByteArray avant = m_dir->read(QStringLiteral("Animaux.bsg"));
        const QStringList fichiers = annexes(*m_dir);
        const QByteArray txt = m_dir->read(fichiers.value(0));

        // A shorter answer and a picture whose source is gone: nothing changes.
        Saisie s = saisieDe(fiche(0));
        // On its own this change would bring the answer back into the record and delete its side
        // file. As the picture fails, that deletion must not have happened.
        s.reponse = QStringLiteral("Court");
        s.sources[0] = QStringLiteral("C:\\photo.bmp");
        QString erreur;
        QVERIFY(!enregistrer(0, s, Ecrivains { ecrivainEnPanne(), rien(), rien() }, &erreur));
        // The message joins a fixed opening to the cause given by the writer.
        QVERIFY(erreur.startsWith(QStringLiteral("La fiche n'a pas pu être enregistrée.")));
        QVERIFY(erreur.contains(QStringLiteral("introuvable")));
        QCOMPARE(m_dir->read(QStringLiteral("Animaux.bsg")), avant);
        QCOMPARE(annexes(*m_dir), fichiers);
        QCOMPARE(m_dir->read(fichiers.value(0)), txt);
        QCOMPARE(m_dir->read(f.photo1), QByteArray("un"));

        // The base gone meanwhile.
        QVERIFY(QFile::remove(m_dir->file(QStringLiteral("Animaux.bsg"))));
        // Called directly, since the helper would first read the entry from a base that is gone.
        // The entry in memory serves as the stored one, with an empty location.
        QVERIFY(!EnregistrementFiche::enregistrer(Animaux, 0, saisieDe(f), f, QByteArray(), {}, &erreur));
        QCOMPARE(
            erreur, QStringLiteral("La fiche n'a pas pu être enregistrée. Cette base de données est introuvable."));
        // A failed save must not create the base anew.
        QVERIFY(!QFileInfo::exists(m_dir->file(QStringLiteral("Animaux.bsg"))));
    }

    void baseEnLectureSeule()
    {
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Q"), QStringLiteral("R"), "k")));
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Q2"), QStringLiteral("R2"), "k")));
        const QString chemin = m_dir->file(QStringLiteral("Animaux.bsg"));
        const QByteArray avant = m_dir->read(QStringLiteral("Animaux.bsg"));
        // Leaves read permission only, so the base can still be opened for reading but not for
        // writing.
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup));
        Saisie s = saisieDe(fiche(0));
        s.question = QStringLiteral("Autre");
        QString erreur;
        bool enregistre = false;
        bool efface = false;
        {
            // Root ignores permission bits, so the refusal can't be observed with root rights. The
            // results are kept in variables and checked after this scope has ended.
            SansDroitsRoot sansDroits;
            enregistre = enregistrer(0, s, {}, &erreur);
            efface = EcritureFiche::supprimer(Animaux, 0, &erreur);
        }
        QVERIFY(!enregistre);
        QVERIFY(!efface);
        QVERIFY(erreur.startsWith(QStringLiteral("Impossible d'écrire dans la base de données")));
        QCOMPARE(m_dir->read(QStringLiteral("Animaux.bsg")), avant);
        // Nor may a refused save leave a side file behind.
        QCOMPARE(annexes(*m_dir), QStringList());
    }

    void nomsDangereuxOuPartages()
    {
        // Files outside the program folder that entries name.
        QTemporaryDir dehors;
        const QString exterieur = QDir(dehors.path()).filePath(QStringLiteral("x.img"));
        QFile ext(exterieur);
        QVERIFY(ext.open(QIODevice::WriteOnly) && ext.write("dehors") == 6);
        // Closed so that the bytes are on disk before the file is reached by other paths.
        ext.close();
        // A bare name inside the folder that leads outside it: looking at the name alone would not
        // tell it from an ordinary picture.
        QVERIFY(QFile::link(exterieur, m_dir->file(QStringLiteral("lien.img"))));
        m_dir->write(QStringLiteral("33333333333333333.img"), "partagé");

        Fiche f = ficheDeTest(QStringLiteral("Q"), QStringLiteral("R"), QStringLiteral("k"));
        // A relative name that climbs out of the folder. No file is created there, and the last
        // check makes sure the save creates none either.
        f.fichierReponse = QStringLiteral("../zk-dehors-reponse.txt");
        f.photo1 = exterieur;
        f.photo2 = QStringLiteral("lien.img");
        f.photo3 = QStringLiteral("33333333333333333.img");
        QVERIFY(EcritureFiche::ajouter(Animaux, ficheDeTest(QStringLiteral("Autre"), QStringLiteral("R"), "k")));
        QVERIFY(EcritureFiche::reecrire(Animaux, 0, f));
        Fiche autre = ficheDeTest(QStringLiteral("Partage"), QStringLiteral("R"), QStringLiteral("k"));
        // Entry 1 names the same picture as slot 3 of entry 0, so replacing it in entry 0 must not
        // delete or overwrite the file.
        autre.photo1 = QStringLiteral("33333333333333333.img");
        QVERIFY(EcritureFiche::ajouter(Animaux, autre));

        // Slots 1 and 2 emptied, slot 3 replaced, a long answer.
        Saisie s = saisieDe(fiche(0));
        // 500 characters need a side file, which tempts the save to reuse the name already in the
        // entry.
        s.reponse = QString(500, QLatin1Char('z'));
        s.sources = { QString(), QString(), QStringLiteral("C:\\y.bmp") };
        QVERIFY(enregistrer(0, s, Ecrivains { rien(), rien(), ecrivain("neuf") }));
        const Fiche apres = fiche(0);
        // The answer went to a new file with a bare name, not to the path the entry held.
        QVERIFY(DossierProgramme::estNomNu(apres.fichierReponse));
        QCOMPARE(apres.photo1, QString());
        QCOMPARE(apres.photo2, QString());
        QVERIFY(apres.photo3 != autre.photo1);
        QCOMPARE(m_dir->read(apres.photo3), QByteArray("neuf"));
        // Nothing outside was touched, the shared file kept its content for entry 1.
        QFile relu(exterieur);
        QVERIFY(relu.open(QIODevice::ReadOnly));
        QCOMPARE(relu.readAll(), QByteArray("dehors"));
        // The link itself stays as well, although the slot that named it was emptied.
        QVERIFY(QFileInfo(m_dir->file(QStringLiteral("lien.img"))).isSymLink());
        QCOMPARE(m_dir->read(autre.photo1), QByteArray("partagé"));
        QVERIFY(!QFileInfo::exists(QDir(m_dir->path()).filePath(QStringLiteral("../zk-dehors-reponse.txt"))));
    }
};

// Provides a main with a QCoreApplication only, so the tests run without a display. The .moc file
// is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestEnregistrementFiche)
#include "test_enregistrement_fiche.moc"

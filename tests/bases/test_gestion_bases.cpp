/*
 * Puts raw base files in a temporary program folder, runs the rules on them by base name, then
 * reads the files back to see what was stored. Header tests go through ecrire, which passes both
 * what the boxes showed and what was typed, so that the rule can tell an untouched hint or mask
 * from real input. Name checks are compared by the message they return, an empty one meaning
 * accepted. The folder object has to exist before any base is created or looked up, and each test
 * builds its own, so none depends on another.
 */
#include "Base.h"
#include "CreationBase.h"
#include "EcritureEnTete.h"
#include "EcritureFiche.h"
#include "FichierAucuneBase.h"
#include "MotDePasse.h"
#include "MotDePasseEnClair.h"
#include "RecordFile.h"
#include "RenommageBase.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The widget-free rules behind the settings panel: the header its boxes
// write, the names a creation or a renaming accepts, the stray "Aucune base".
class TestGestionBases : public QObject
{
    Q_OBJECT

private:
    // Reads one 500-byte record straight from the file, so the checks see the stored text itself.
    // Records 1, 2 and 3 are the author, the password and the exclusion mark.
    static QString record(const TempProgramFolder &t, const QString &base, int n)
    {
        return RecordFile::read(t.file(base + QStringLiteral(".bsg")), 500, n, RecordFile::Mode::ReadOnly);
    }
    // The boxes as the settings panel shows the header stored now.
    static EcritureEnTete::Saisie affichee(const QString &base)
    {
        const EnTeteBase e = Base::lireEnTete(base);
        // An empty author shows as a hint, and a stored password shows only as the mask, so its
        // text never reaches the box.
        return { e.auteur.isEmpty() ? EcritureEnTete::inviteAuteur() : e.auteur,
            e.estProtegee() ? EcritureEnTete::masque() : EcritureEnTete::invitePasse(), e.estExclue() };
    }
    // Rereads the header on each call, so the "shown" side matches the file even after the test
    // has changed a record directly.
    static EcritureEnTete::Resultat ecrire(const QString &base, const EcritureEnTete::Saisie &saisie)
    {
        return EcritureEnTete::ecrire(base, affichee(base), saisie);
    }

private slots:
    void enTete()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("Libre"), true));
        QVERIFY(Base::creer(QStringLiteral("Gardee"), true));
        QVERIFY(
            EcritureFiche::ajouter(QStringLiteral("Gardee"), ficheDeTest(QStringLiteral("q"), QStringLiteral("r"))));
        // Written as plain records, because ecrire would have turned "Secret" into a digest and
        // the mask case needs a password already stored as it is.
        QVERIFY(RecordFile::write(t.file(QStringLiteral("Gardee.bsg")), 500, 1, QStringLiteral("Papa")));
        QVERIFY(RecordFile::write(t.file(QStringLiteral("Gardee.bsg")), 500, 2, QStringLiteral("Secret")));
        // The entries start after nine header records, at byte 4500; a header write must leave
        // everything from there on unchanged.
        const QByteArray entrees = t.read(QStringLiteral("Gardee.bsg")).mid(9 * 500);
        using I = EcritureEnTete::Issue;

        // The mask keeps a stored password byte for byte; hints store "".
        auto r = ecrire(QStringLiteral("Gardee"), { EcritureEnTete::inviteAuteur(), EcritureEnTete::masque(), true });
        QCOMPARE(int(r.issue), int(I::Ecrit));
        QCOMPARE(record(t, QStringLiteral("Gardee"), 1), QString());
        QCOMPARE(record(t, QStringLiteral("Gardee"), 2), QStringLiteral("Secret"));
        QCOMPARE(record(t, QStringLiteral("Gardee"), 3), QStringLiteral("1"));
        QCOMPARE(t.read(QStringLiteral("Gardee.bsg")).mid(9 * 500), entrees);

        // A new password is stored as a digest of its trimmed text.
        r = ecrire(QStringLiteral("Gardee"), { QStringLiteral("  Léa "), QStringLiteral(" abc "), false });
        QCOMPARE(int(r.issue), int(I::Ecrit));
        QCOMPARE(record(t, QStringLiteral("Gardee"), 1), QStringLiteral("Léa"));
        const QString digest = record(t, QStringLiteral("Gardee"), 2);
        QVERIFY(MotDePasse::estHache(digest));
        QVERIFY(MotDePasse::correspond(digest, QStringLiteral("abc")));
        QVERIFY(!MotDePasse::correspond(digest, QStringLiteral("Abc")));
        // Not excluded is stored as an empty record, not as "0".
        QCOMPARE(record(t, QStringLiteral("Gardee"), 3), QString());
        QCOMPARE(t.read(QStringLiteral("Gardee.bsg")).mid(9 * 500), entrees);

        // Emptied, or back to its hint: no password any more.
        for (const QString &vide : { QString(), EcritureEnTete::invitePasse() }) {
            // The password is put back on each round; otherwise the second round would start with
            // none and prove nothing.
            QVERIFY(RecordFile::write(t.file(QStringLiteral("Gardee.bsg")), 500, 2, QStringLiteral("Secret")));
            r = ecrire(QStringLiteral("Gardee"), { QString(), vide, false });
            QCOMPARE(int(r.issue), int(I::Ecrit));
            QCOMPARE(record(t, QStringLiteral("Gardee"), 2), QString());
        }

        // The mask typed on a base without a password is refused, nothing written.
        const QByteArray avant = t.read(QStringLiteral("Libre.bsg"));
        r = ecrire(QStringLiteral("Libre"), { QStringLiteral("Moi"), EcritureEnTete::masque(), true });
        QCOMPARE(int(r.issue), int(I::MasqueRefuse));
        QVERIFY(r.message.contains(QStringLiteral("pas protégée")));
        QCOMPARE(t.read(QStringLiteral("Libre.bsg")), avant);

        // Too long, not typeable at the prompt, or a base gone: nothing written, none created.
        r = ecrire(QStringLiteral("Libre"), { QString(), QString(41, QLatin1Char('x')), false });
        // 41 is one more than the longest password accepted, see the 40 below.
        QCOMPARE(int(r.issue), int(I::Echec));
        r = ecrire(QStringLiteral("Libre"), { QString(), QStringLiteral("mot€ok日"), false });
        QCOMPARE(int(r.issue), int(I::Echec));
        // One comparison covers both refusals, as a write by either would have changed the bytes.
        QCOMPARE(t.read(QStringLiteral("Libre.bsg")), avant);
        r = ecrire(QStringLiteral("Partie"), { QStringLiteral("Moi"), QString(), false });
        QCOMPARE(int(r.issue), int(I::Echec));
        QCOMPARE(r.message, QStringLiteral("Cette base de données est introuvable."));
        QVERIFY(!QFile::exists(t.file(QStringLiteral("Partie.bsg"))));
        // 40 characters are a password.
        r = ecrire(QStringLiteral("Libre"), { QString(), QString(40, QLatin1Char('x')), false });
        QCOMPARE(int(r.issue), int(I::Ecrit));
        QVERIFY(MotDePasse::correspond(record(t, QStringLiteral("Libre"), 2), QString(40, QLatin1Char('x'))));
        // Done last, once every write is over. "Secret" was put on disk in clear by this test
        // itself, so its later replacement is covered too.
        for (const QString &mdp : { QStringLiteral("abc"), QStringLiteral("Secret"), QString(40, QLatin1Char('x')) })
            ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(t.path(), mdp);
    }

    void noms_data()
    {
        // The two other columns hold the expected message for the same name, once as a new base
        // and once as the new name of "Animaux".
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("creation");
        QTest::addColumn<QString>("renommage"); // of base "Animaux"
        const QString signe = CreationBase::texteSigne();
        const QString existe = CreationBase::texteExiste();
        QTest::newRow("good") << QStringLiteral("Mes chats") << QString() << QString();
        QTest::newRow("trimmed") << QStringLiteral("  Mes chats ") << QString() << QString();
        // Names are compared without regard to case: "animaux" collides with "Animaux" when
        // created, but when "Animaux" itself is renamed it counts as the same name, with a message
        // of its own.
        QTest::newRow("existing, other case") << QStringLiteral("animaux") << existe << RenommageBase::texteMeme();
        QTest::newRow("other base") << QStringLiteral("OISEAUX") << existe << existe;
        QTest::newRow("reserved") << QStringLiteral("aucune BASE")
                                  << QStringLiteral("Ce nom est réservé. Trouve un autre nom.")
                                  << QStringLiteral("Ce nom est réservé. Trouve un autre nom.");
        // A device name under Windows, refused with a different message from the one for forbidden
        // characters.
        QTest::newRow("device") << QStringLiteral("con")
                                << QStringLiteral("Ce nom est réservé par le système. Trouve un autre nom.")
                                << QStringLiteral("Ce nom est réservé par le système. Trouve un autre nom.");
        for (const char *n : { "Quoi ?", "a*b", "a|b", "a/b", "a\\b", "C:b", "a\"b", "<b>", "..", ".cache", "fin.",
                 "x\ny", "x\ty", "日本" })
            QTest::newRow(n) << QString::fromUtf8(n) << signe << signe;
        // One character over the limit of 30.
        QTest::newRow("31") << QString(31, QLatin1Char('a'))
                            << QStringLiteral("Le nom d'une base de données ne peut dépasser 30 caractères.")
                            << QStringLiteral("Le nom d'une base de données ne peut dépasser 30 caractères.");
    }
    void noms()
    {
        QFETCH(QString, nom);
        QFETCH(QString, creation);
        QFETCH(QString, renommage);
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("Animaux"), false));
        QVERIFY(Base::creer(QStringLiteral("Oiseaux"), false));
        QCOMPARE(CreationBase::verifierNom(nom), creation);
        QCOMPARE(RenommageBase::verifierNom(QStringLiteral("Animaux"), nom), renommage);
        // Nothing is left behind by a check.
        QCOMPARE(QDir(t.path()).entryList(QDir::Files).size(), 2);
    }

    void aucuneBase()
    {
        TempProgramFolder t;
        using I = FichierAucuneBase::Issue;
        QCOMPARE(int(FichierAucuneBase::traiter().issue), int(I::Absent));

        // An empty one goes; another letter case is a file of its own, left alone.
        QVERIFY(t.write(QStringLiteral("Aucune base.bsg"), QByteArray(4500, '\0')));
        // Needs a file system that tells letter cases apart; elsewhere this would overwrite the
        // file written just before.
        QVERIFY(t.write(QStringLiteral("aucune base.bsg"), QByteArray()));
        QCOMPARE(int(FichierAucuneBase::traiter().issue), int(I::Efface));
        QVERIFY(!QFile::exists(t.file(QStringLiteral("Aucune base.bsg"))));
        QVERIFY(QFile::exists(t.file(QStringLiteral("aucune base.bsg"))));
        QVERIFY(QFile::remove(t.file(QStringLiteral("aucune base.bsg"))));

        // One with entries is renamed, side files with it, to the first free name.
        QVERIFY(t.write(QStringLiteral("Aucune base.bsg"), QByteArray()));
        Fiche f = ficheDeTest(QStringLiteral("q"), QStringLiteral("r"));
        f.photo1 = QStringLiteral("photo.img");
        QVERIFY(t.write(QStringLiteral("photo.img"), "image"));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Aucune base"), f));
        // Takes the first candidate name, so the search has to go on to "Aucune base 3".
        QVERIFY(Base::creer(QStringLiteral("Aucune base 2"), false));
        const FichierAucuneBase::Resultat r = FichierAucuneBase::traiter();
        QCOMPARE(int(r.issue), int(I::Renomme));
        QCOMPARE(r.nouveauNom, QStringLiteral("Aucune base 3"));
        QVERIFY(!QFile::exists(t.file(QStringLiteral("Aucune base.bsg"))));
        const QList<Fiche> apres = Base::fiches(QStringLiteral("Aucune base 3"));
        QCOMPARE(apres.size(), 1);
        // Read through the name now stored in the entry, which stays right if the picture was
        // renamed along with its base.
        QCOMPARE(t.read(apres[0].photo1), QByteArray("image"));
        QCOMPARE(int(FichierAucuneBase::traiter().issue), int(I::Absent));

        // A protected one, even without entries, is not lost either.
        QVERIFY(t.write(QStringLiteral("Aucune base.bsg"), QByteArray()));
        // Record 2 is the password, so one character there is enough to make the file protected.
        QVERIFY(RecordFile::write(t.file(QStringLiteral("Aucune base.bsg")), 500, 2, QStringLiteral("x")));
        // 2 and 3 are both in use by now, which leaves 4.
        QCOMPARE(FichierAucuneBase::traiter().nouveauNom, QStringLiteral("Aucune base 4"));
    }
};

// No widget is created, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGestionBases)
#include "test_gestion_bases.moc"

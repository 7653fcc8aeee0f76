/*
 * Checks how a password becomes a salted digest, how a typed password is compared with the stored
 * one, and which names a base may have. The comparison is tested first on bare strings, then
 * through bases created in a temporary folder, where the password sits in record 2 of the header.
 * Those tests follow a password from plain text to digest, and check what a later header write
 * does to it. A slot ending in _data supplies the rows for the slot of the same name.
 */
#include "Base.h"
#include "MotDePasse.h"
#include "MotDePasseEnClair.h"
#include "NomBase.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QtTest>

#include <sodium.h>

class TestMotDePasse : public QObject
{
    Q_OBJECT

private slots:
    void empreinte()
    {
        const QString h = MotDePasse::hacher(QStringLiteral(" Secret "));
        QVERIFY(h.startsWith(QStringLiteral("MotDePasseHache:$argon2id$")));
        // 498 is the longest text that fits a 500-byte header record, since two bytes of each
        // record hold the count. A longer digest would be cut when stored and could not match
        // again.
        QVERIFY(h.size() > 40 && h.size() <= 498);
        QVERIFY(!h.contains(QStringLiteral("Secret"), Qt::CaseInsensitive));
        QVERIFY(MotDePasse::estHache(h));
        // Two digests of one password differ, so a stored digest has to be checked with
        // correspond, not by hashing again and comparing strings.
        QVERIFY(h != MotDePasse::hacher(QStringLiteral("Secret"))); // salted
        // A password made of blanks gives an empty string, not the digest of an empty password.
        QCOMPARE(MotDePasse::hacher(QStringLiteral("   ")), QString());
    }

    void correspond_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<bool>("accepte");
        // The three digest rows share this one value, so they differ in the typed text alone.
        const QString h = MotDePasse::hacher(QStringLiteral("Secret"));
        QTest::newRow("digest, blanks around") << h << QStringLiteral(" Secret ") << true;
        QTest::newRow("digest, letter case") << h << QStringLiteral("secret") << false;
        QTest::newRow("digest, empty") << h << QStringLiteral("  ") << false;
        // Blanks are ignored on both sides of the comparison: here the stored text starts with one
        // and the typed text ends with one.
        QTest::newRow("plain") << QStringLiteral(" Secret") << QStringLiteral("Secret ") << true;
        QTest::newRow("plain, letter case") << QStringLiteral("Secret") << QStringLiteral("secreT") << false;
        // 40 characters or fewer behind the marker is still a plain password.
        const QString court = QStringLiteral("MotDePasseHache:abc");
        QTest::newRow("short marker is plain") << court << court << true;
        // An empty stored value refuses a typed password. A base without one is reported
        // separately, as PasDeMotDePasse.
        QTest::newRow("nothing stored") << QString() << QStringLiteral("x") << false;
    }
    void correspond()
    {
        QFETCH(QString, stocke);
        QFETCH(QString, saisi);
        QFETCH(bool, accepte);
        QCOMPARE(MotDePasse::correspond(stocke, saisi), accepte);
    }

    // A digest may ask any cost of the check: one above ours is refused before
    // hashing, even when it matches (a crafted base would hold the program).
    void coutDeLEmpreinte_data()
    {
        QTest::addColumn<quint64>("passes");
        QTest::addColumn<quint64>("memoire");
        QTest::addColumn<bool>("accepte");
        const quint64 t = crypto_pwhash_OPSLIMIT_INTERACTIVE;
        const quint64 m = crypto_pwhash_MEMLIMIT_INTERACTIVE;
        QTest::newRow("ours") << t << m << true;
        // The cost is an upper bound, not an exact match, so cheaper digests still open.
        QTest::newRow("lighter") << quint64(crypto_pwhash_OPSLIMIT_MIN) << quint64(crypto_pwhash_MEMLIMIT_MIN) << true;
        QTest::newRow("more passes") << t + 1 << m << false;
        // Passes and memory are each raised alone, which shows that either one is enough for a
        // refusal.
        QTest::newRow("more memory") << t << 2 * m << false;
    }
    void coutDeLEmpreinte()
    {
        QFETCH(quint64, passes);
        QFETCH(quint64, memoire);
        QFETCH(bool, accepte);
        // sodium_init returns 0 the first time and 1 when the library is already initialised, so
        // both count as success.
        QVERIFY(sodium_init() >= 0);
        char out[crypto_pwhash_STRBYTES];
        // The digest is made from the right password (6 is its length without the final zero), so
        // a refusal can come from the cost alone.
        QCOMPARE(crypto_pwhash_str(out, "Secret", 6, passes, size_t(memoire)), 0);
        QCOMPARE(MotDePasse::correspond(MotDePasse::marqueur() + QString::fromLatin1(out), QStringLiteral("Secret")),
            accepte);
    }

    // A base whose digest asks 2^32 - 1 passes: refused at once.
    void baseAuMotDePasseCouteux()
    {
        TempProgramFolder t;
        QVERIFY(QFile::copy(
            QStringLiteral(ZK_TEST_DATA "/bases/mot_de_passe_couteux.bsg"), t.file(QStringLiteral("Couteuse.bsg"))));
        // The base is named without its extension. If the cost were checked after hashing, this
        // call would appear to hang instead of failing.
        QCOMPARE(Base::verifierEtMettreANiveau(QStringLiteral("Couteuse"), QStringLiteral("Secret")),
            ResultatMotDePasse::Refuse);
    }

    void verificationDeBase()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("Libre"), false));
        QCOMPARE(
            Base::verifierEtMettreANiveau(QStringLiteral("Libre"), QString()), ResultatMotDePasse::PasDeMotDePasse);

        // An older base with the password in the clear: upgraded on the first success only.
        QVERIFY(Base::creer(QStringLiteral("Ancienne"), true));
        // Puts the plain password straight into record 2, bypassing the hashing that ecrireEnTete
        // does.
        QVERIFY(RecordFile::write(t.file(QStringLiteral("Ancienne.bsg")), 500, 2, QStringLiteral("Secret")));
        QCOMPARE(Base::verifierEtMettreANiveau(QStringLiteral("Ancienne"), QStringLiteral("secret")),
            ResultatMotDePasse::Refuse);
        // A refused attempt must leave the stored text untouched.
        QCOMPARE(Base::lireEnTete(QStringLiteral("Ancienne")).motDePasse, QStringLiteral("Secret"));
        QCOMPARE(Base::verifierEtMettreANiveau(QStringLiteral("Ancienne"), QStringLiteral(" Secret ")),
            ResultatMotDePasse::Accepte);
        const QString stocke = Base::lireEnTete(QStringLiteral("Ancienne")).motDePasse;
        QVERIFY(MotDePasse::estHache(stocke));
        QVERIFY(!t.read(QStringLiteral("Ancienne.bsg")).contains("Secret"));
        QCOMPARE(Base::verifierEtMettreANiveau(QStringLiteral("Ancienne"), QStringLiteral("Secret")),
            ResultatMotDePasse::Accepte);
        // The second success must not hash again: a new salt would change the stored value.
        QCOMPARE(Base::lireEnTete(QStringLiteral("Ancienne")).motDePasse, stocke);
        // The refused spelling is looked for as well as the accepted one.
        for (const char *mdp : { "Secret", "secret" })
            ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(t.path(), QString::fromLatin1(mdp));
    }

    void enTete()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("B"), false));
        const QString mdp = QStringLiteral(" Secret ");
        // The last argument has three meanings: null keeps the stored password, a pointer to text
        // replaces it with a digest, and a pointer to an empty string removes it.
        QVERIFY(Base::ecrireEnTete(QStringLiteral("B"), QStringLiteral("Léa"), true, &mdp));
        // The header is nine records of 500 bytes, 4500 in all, with the last one filled to its
        // full length.
        QCOMPARE(t.read(QStringLiteral("B.bsg")).size(), 9 * 500);
        const QString stocke = Base::lireEnTete(QStringLiteral("B")).motDePasse;
        QVERIFY(MotDePasse::correspond(stocke, QStringLiteral("Secret")));
        // Without a new password, record 2 stays byte for byte.
        QVERIFY(Base::ecrireEnTete(QStringLiteral("B"), QStringLiteral("Tom"), false, nullptr));
        const EnTeteBase e = Base::lireEnTete(QStringLiteral("B"));
        QCOMPARE(e.auteur, QStringLiteral("Tom"));
        QCOMPARE(e.motDePasse, stocke);
        // The flag was written as true above, so the empty text shows that false clears it.
        QCOMPARE(e.nePasLire, QString());
        const QString vide;
        QVERIFY(Base::ecrireEnTete(QStringLiteral("B"), QStringLiteral("Tom"), false, &vide));
        QVERIFY(!Base::lireEnTete(QStringLiteral("B")).estProtegee());
        // Writing the header of a base that does not exist fails.
        QVERIFY(!Base::ecrireEnTete(QStringLiteral("Absente"), QString(), false, nullptr));
        ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(t.path(), mdp);
    }

    void nomBase_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("valide");
        QTest::newRow("plain") << QStringLiteral("Mes animaux") << true;
        // This name has exactly 30 characters, the longest length accepted; the row of 31 is the
        // first one refused.
        QTest::newRow("accents, 30") << QStringLiteral("Éléphants et hérissons d'été !").left(30) << true;
        QTest::newRow("blanks around") << QStringLiteral("  Jeux  ") << true;
        QTest::newRow("31") << QString(31, QLatin1Char('a')) << false;
        QTest::newRow("empty") << QStringLiteral("   ") << false;
        QTest::newRow("question mark") << QStringLiteral("Quoi ?") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("parent") << QStringLiteral("..") << false;
        QTest::newRow("leading dot") << QStringLiteral(".cache") << false;
        QTest::newRow("trailing dot") << QStringLiteral("fin.") << false;
        QTest::newRow("reserved") << QStringLiteral("aucune BASE") << false;
        QTest::newRow("device") << QStringLiteral("con") << false;
        // Windows treats a device name followed by an extension as the device itself, so the
        // extension does not make the name usable.
        QTest::newRow("device with dot") << QStringLiteral("LPT1.old") << false;
        // The reserved serial port names have a single digit, so COM10 is an ordinary name.
        QTest::newRow("not a device") << QStringLiteral("COM10") << true;
        QTest::newRow("control") << QStringLiteral("a\tb") << false;
        QTest::newRow("outside code page") << QStringLiteral("日本") << false;
    }
    void nomBase()
    {
        QFETCH(QString, nom);
        QFETCH(bool, valide);
        // verifier returns an empty string for a good name and a non-empty one for a refusal.
        QCOMPARE(NomBase::verifier(nom).isEmpty(), valide);
    }
};

// Runs without a GUI application, so no display is needed. The moc output must be included after
// the class because its Q_OBJECT is in a .cpp file.
QTEST_GUILESS_MAIN(TestMotDePasse)
#include "test_mot_de_passe.moc"

// A file of the program folder that is no regular file: a named pipe (whose
// open for reading waits for a writer), a device or a socket in its place.
// Every read answers at once, as for a missing file, and leaves it there.
#include "Base.h"
#include "DossierMemorise.h"
#include "DossierProgramme.h"
#include "DossierWindows.h"
#include "DrapeauBullesAide.h"
#include "DrapeauDisquettes.h"
#include "EchangeChoix.h"
#include "EchangeImpression.h"
#include "EchangeLecteur.h"
#include "EchangeMessage.h"
#include "EchangeOuvrir.h"
#include "FichierNpa.h"
#include "FichierOrdinaire.h"
#include "FichierResolution.h"
#include "FichierSpecial.h"
#include "FichierSysteme.h"
#include "GardeTubes.h"
#include "ImageAImprimer.h"
#include "ListeImages.h"
#include "Parametres.h"
#include "ParametresImageAgrandie.h"
#include "ParcoursBase.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Lecture = std::function<QString()>;
// QVariant can only carry a type known to the meta-type system. Without these two declarations,
// addColumn and QFETCH would not compile for a std::function or a Genre.
Q_DECLARE_METATYPE(Lecture)
Q_DECLARE_METATYPE(FichierSpecial::Genre)

class TestFichiersSpeciaux : public QObject
{
    Q_OBJECT

private slots:
    // Each small file the programs read, a pipe in its place: what a missing
    // file reads as, at once.
    void petitsFichiers_data()
    {
        // QFETCH looks a column up by name and checks its type, so these three names and types
        // must stay in step with petitsFichiers().
        QTest::addColumn<QString>("nom");
        QTest::addColumn<Lecture>("lecture");
        QTest::addColumn<QString>("attendu");
        // The helper takes the expected text before the reading, but streams the values in column
        // order: nom, lecture, attendu. A different order would stop the row at the type check.
        // The file name doubles as the row name.
        const auto ligne = [](const QString &nom, const QString &attendu, const Lecture &lecture) {
            QTest::newRow(qPrintable(nom)) << nom << lecture << attendu;
        };
        // Every reading has to come back as a QString to fit the one Lecture type, so yes/no
        // answers become words and numbers become digits.
        const auto oui = [](bool b) { return QString::fromLatin1(b ? "oui" : "non"); };
        const QString rien;
        // The reading is only stored here and runs later, in petitsFichiers(), once this function
        // has returned. That is why oui is captured by copy: a reference would dangle.
        ligne(FichierSysteme::nomFichier(), QStringLiteral("non"),
            [oui] { return oui(FichierSysteme::avecTailleTotale()); });
        ligne(DrapeauDisquettes::nomFichier(), QStringLiteral("non"),
            [oui] { return oui(DrapeauDisquettes::sansDisquettes()); });
        // The same file gets two rows, one for each way of calling lire. The suffix keeps the row
        // names apart and is cut off again before the pipe is made.
        ligne(QStringLiteral("BullesAide.tmp (lecture seule)"), QStringLiteral("0"),
            [] { return QString::number(DrapeauBullesAide::lire(RecordFile::Mode::ReadOnly)); });
        ligne(DrapeauBullesAide::nomFichier(), QStringLiteral("0"),
            [] { return QString::number(DrapeauBullesAide::lire()); });
        ligne(FichierResolution::nomFichier(), rien, [] { return FichierResolution::lire(); });
        ligne(FichierNpa::nomFichier(FichierNpa::quitter()), QStringLiteral("non"),
            [oui] { return oui(FichierNpa::nePlusDemander(FichierNpa::quitter())); });
        ligne(DossierMemorise::apprentissage(), rien,
            [] { return DossierMemorise::lire(DossierMemorise::apprentissage()); });
        ligne(DossierWindows::nomFichier(), rien, [] { return DossierWindows::lire(); });
        ligne(Parametres::nomFichier(), rien, [] { return Parametres::lire(false).decor; });
        ligne(ParametresImageAgrandie::nomFichier(), rien, [] { return ParametresImageAgrandie::lire().chemin; });
        ligne(ListeImages::nomFichier(), rien, [] { return ListeImages::lire().join(QLatin1Char('|')); });
        ligne(ImageAImprimer::nomFichier(), rien, [] { return ImageAImprimer::lire().chemin; });
        ligne(EchangeLecteur::nomFichier(), rien, [] { return EchangeLecteur::lire().libelle; });
        ligne(EchangeMessage::nomFichier(), rien, [] { return EchangeMessage::lireReponse().reponse; });
        ligne(EchangeOuvrir::nomFichier(), rien, [] { return EchangeOuvrir::lireReponse().fichier; });
        ligne(EchangeChoix::nomFichier(), rien, [] { return EchangeChoix::lireReponse(); });
        ligne(EchangeImpression::nomFichier(), rien, [] { return EchangeImpression::lirePremier(); });
        // Any other record file of the folder ("Fichiers exécutables.tmp", the launcher's).
        ligne(QStringLiteral("Fichiers exécutables.tmp"), rien, [] {
            return RecordFile::read(DossierProgramme::fichier(QStringLiteral("Fichiers exécutables.tmp")), 1000, 1,
                RecordFile::Mode::ReadOnly);
        });
        ligne(QStringLiteral("LanceProgramme.tmp"), rien,
            [] { return RecordFile::read(DossierProgramme::fichier(QStringLiteral("LanceProgramme.tmp")), 10, 1); });
        // A base, as the search and the lists read it.
        ligne(QStringLiteral("Animaux.bsg"), QStringLiteral("0"), [] {
            // Author and count are joined into one text: an empty author and no entries give "0".
            // A stray author name would fail the row as surely as a wrong count.
            return Base::lireEnTete(QStringLiteral("Animaux")).auteur
                + QString::number(Base::fiches(QStringLiteral("Animaux")).size());
        });
    }
    void petitsFichiers()
    {
        QFETCH(QString, nom);
        QFETCH(Lecture, lecture);
        QFETCH(QString, attendu);
        // A fresh folder for each row, made before the reading runs: most of the readings take no
        // path and must find their file in the program folder.
        TempProgramFolder dossier;
        // Keeps what comes before the first " (": "BullesAide.tmp (lecture seule)" gives
        // "BullesAide.tmp", and a name without a suffix stays whole.
        const QString fichier = nom.section(QLatin1String(" ("), 0, 0);
        QCOMPARE(FichierSpecial::creer(dossier.file(fichier), FichierSpecial::Tube), QString());
        // Taken once the pipe is in place, so the comparison at the end shows whether the reading
        // added, removed or changed anything in the folder.
        const QMap<QString, QByteArray> avant = arborescence(dossier.path());
        QString lu;
        {
            GardeTubes garde({ dossier.path() });
            lu = lecture();
            // Checked apart from the value, since a reading that was held up could still end with
            // the expected text.
            QVERIFY2(!garde.expiree(), "the read waited on the pipe");
        }
        QCOMPARE(lu, attendu);
        QVERIFY(FichierSpecial::est(dossier.file(fichier), FichierSpecial::Tube));
        QCOMPARE(arborescence(dossier.path()), avant);
    }

    // The same refusal by every kind, written to as well: a record file made
    // there refuses to write, and no kind is ever opened.
    void sortesDeFichiers_data()
    {
        QTest::addColumn<FichierSpecial::Genre>("genre");
        for (const FichierSpecial::Genre g : FichierSpecial::Genres)
            QTest::newRow(qPrintable(FichierSpecial::nom(g))) << g;
    }
    void sortesDeFichiers()
    {
        QFETCH(FichierSpecial::Genre, genre);
        TempProgramFolder dossier;
        const QString chemin = dossier.file(QStringLiteral("Message.tmp"));
        const QString creation = FichierSpecial::creer(chemin, genre);
        // creer() returns an empty text on success and the reason otherwise. Some kinds cannot be
        // made everywhere: a device node, for one, usually needs privileges an ordinary user
        // lacks.
        if (!creation.isEmpty())
            ZK_SKIP_UNLESS_POSSIBLE(creation);
        GardeTubes garde({ dossier.path() });
        // Opening a pipe for reading only waits for a writer, and for writing only waits for a
        // reader, so both directions are tried. The flags that create and empty must not get past
        // the refusal either.
        for (const int drapeaux : { O_RDONLY, O_RDWR, O_RDWR | O_CREAT, O_WRONLY | O_CREAT | O_TRUNC }) {
            // Cleared on each pass, so the code left by the previous refusal cannot satisfy the
            // check below.
            errno = 0;
            QCOMPARE(FichierOrdinaire::ouvrir(chemin, drapeaux), -1);
            QCOMPARE(errno, FichierOrdinaire::PasOrdinaire);
        }
        {
            RecordFile f(chemin, EchangeMessage::Longueur);
            // In the default mode the refusal is visible three ways: the file is not open, an
            // error text is set, and the write returns false.
            QVERIFY(!f.isOpen());
            QVERIFY(!f.errorString().isEmpty());
            QVERIFY(!f.writeText(1, QStringLiteral("Oui")));
        }
        {
            // Read only, it reads as a missing file does: empty, no error.
            RecordFile f(chemin, EchangeMessage::Longueur, RecordFile::Mode::ReadOnly);
            QVERIFY(!f.isOpen());
            QCOMPARE(f.errorString(), QString());
        }
        QVERIFY(!EchangeMessage::ecrireTexte(QStringLiteral("Bonjour")));
        QCOMPARE(EchangeMessage::lireTexte(), QString());
        QVERIFY2(!garde.expiree(), "an open waited on the pipe");
        // Still the same kind after all these attempts: neither O_CREAT nor the message writer has
        // put a regular file in its place.
        QVERIFY(FichierSpecial::est(chemin, genre));
    }

    // What else the opener does: a regular file as asked, a link followed
    // unless refused, a folder refused, a missing file made only when asked.
    void fichiersOrdinaires()
    {
        TempProgramFolder dossier;
        QVERIFY(dossier.write(QStringLiteral("a.txt"), "abc"));
        QVERIFY(QFile::link(dossier.file(QStringLiteral("a.txt")), dossier.file(QStringLiteral("lien.txt"))));
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("d")));

        int fd = FichierOrdinaire::ouvrir(dossier.file(QStringLiteral("lien.txt")), O_RDONLY);
        QVERIFY(fd >= 0);
        char octets[8] = {};
        QCOMPARE(::read(fd, octets, sizeof octets), ssize_t(3));
        // O_RDONLY is 0, so this one comparison proves two things: the access mode is read only,
        // and O_NONBLOCK is not left set on the descriptor handed back.
        QCOMPARE(::fcntl(fd, F_GETFL) & (O_NONBLOCK | O_ACCMODE), O_RDONLY);
        // Close-on-exec keeps the descriptor from leaking into a program started by exec.
        QVERIFY(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
        ::close(fd);
        QCOMPARE(FichierOrdinaire::ouvrir(dossier.file(QStringLiteral("lien.txt")), O_RDONLY | O_NOFOLLOW), -1);
        QCOMPARE(errno, ELOOP);
        // A plain open() of a folder with O_RDONLY succeeds on POSIX systems, so this refusal has
        // to come from the opener itself.
        QCOMPARE(FichierOrdinaire::ouvrir(dossier.file(QStringLiteral("d")), O_RDONLY), -1);
        QCOMPARE(errno, EISDIR);
        QCOMPARE(FichierOrdinaire::ouvrir(dossier.file(QStringLiteral("manque")), O_RDWR), -1);
        QCOMPARE(errno, ENOENT);
        QCOMPARE(FichierOrdinaire::ouvrir(dossier.file(QStringLiteral("a.txt")), O_RDWR | O_CREAT | O_EXCL), -1);
        QCOMPARE(errno, EEXIST);

        // Written through, emptied when asked.
        fd = FichierOrdinaire::ouvrir(dossier.file(QStringLiteral("a.txt")), O_WRONLY | O_TRUNC);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "z", 1), ssize_t(1));
        ::close(fd);
        // The file held "abc"; without O_TRUNC, writing one byte at the start would have left
        // "zbc".
        QCOMPARE(dossier.read(QStringLiteral("a.txt")), QByteArray("z"));
        fd = FichierOrdinaire::ouvrir(dossier.file(QStringLiteral("neuf.txt")), O_RDWR | O_CREAT);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(QFileInfo(dossier.file(QStringLiteral("neuf.txt"))).isFile());

        QFile f(dossier.file(QStringLiteral("a.txt")));
        // The QFile form returns 0 on success, not a descriptor, and leaves f open for reading. It
        // finds the "z" written above, so this step depends on the earlier ones.
        QCOMPARE(FichierOrdinaire::ouvrir(f, QIODevice::ReadOnly), 0);
        QCOMPARE(f.readAll(), QByteArray("z"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include must follow because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFichiersSpeciaux)
#include "test_fichiers_speciaux.moc"

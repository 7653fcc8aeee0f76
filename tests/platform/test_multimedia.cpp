/*
 * Tests sound playback at three levels: Qt's decoder on WAV and MIDI bytes built in memory, the
 * real device that plays through a module loaded on demand, and the exact commands LectureSon
 * sends to a fake device. Generated bytes go through ecrire() into one temporary folder, and the
 * path it returns goes on to decoder() or LectureSon::jouer(). The module folder and the switch to
 * fakes are static settings shared by the tests, so a test that changes one puts it back at its
 * end.
 */
#include "FichierSpecial.h"
#include "GardeTubes.h"
#include "LectureSon.h"
#include "ModuleProgramme.h"
#include "Parametres.h"
#include "PeripheriqueMultimedia.h"
#include "PeripheriqueMultimediaFactice.h"
#include "Plateforme.h"
#include "TestSupport.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

#include <cmath>

#include <dlfcn.h>

namespace
{
// A mono 16-bit PCM WAV of a 880 Hz tone.
QByteArray wav(int frequence, int millisecondes)
{
    // The number of samples, at one 16-bit sample per instant: wav(8000, 250) gives 2000 samples,
    // hence 4000 bytes of data.
    const int n = frequence * millisecondes / 1000;
    QByteArray donnees(n * 2, 0);
    // The amplitude of 8000 stays well inside the qint16 range, so the conversion cannot overflow.
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 880 * i / frequence)), donnees.data() + 2 * i);
    // The canonical 44-byte header, each field written at its fixed offset; RIFF numbers are
    // little-endian whatever the machine.
    QByteArray h(44, 0);
    char *p = h.data();
    memcpy(p, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: for 4000 bytes of data it is 4036 in
    // a file of 4044.
    qToLittleEndian<quint32>(36 + donnees.size(), p + 4);
    memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);
    qToLittleEndian<quint16>(1, p + 22);
    qToLittleEndian<quint32>(frequence, p + 24);
    // Bytes per second, then bytes per sample frame: one channel of two bytes, so 16000 and 2 at
    // 8000 Hz. A change of channels or sample width must touch both, as well as the data loop.
    qToLittleEndian<quint32>(frequence * 2, p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(donnees.size(), p + 40);
    return h + donnees;
}

// A one-note standard MIDI file.
QByteArray midi()
{
    const QByteArray piste = QByteArray::fromHex("00c000"
                                                 "00903c64"
                                                 "8360803c40"
                                                 "00ff2f00");
    const QByteArray m = QByteArray("MThd") + QByteArray::fromHex("00000006000000010060") + QByteArray("MTrk");
    // The track length is big-endian, unlike the WAV fields, and taken from the track itself (16
    // bytes here), so the events can be edited without correcting a count by hand.
    QByteArray longueur(4, 0);
    qToBigEndian<quint32>(piste.size(), longueur.data());
    return m + longueur + piste;
}
} // namespace

// Qt Test runs the slots in the order they are declared, and appareilReelSansAttente depends on
// it: it checks that the sound module is not loaded yet, so no test that plays through the real
// module may come before it.
class TestMultimedia : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it; a second file of the same name
    // overwrites the first.
    QTemporaryDir m_dir;

    // Returns the full path, or an empty string when the file cannot be opened or is written only
    // in part. The QFile is closed on return, so the bytes are on file before a caller reads them.
    QString ecrire(const QString &nom, const QByteArray &octets)
    {
        QFile f(m_dir.filePath(nom));
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() ? f.fileName() : QString();
    }

    // Decodes a whole file; returns the duration heard in ms, -1 on error.
    static qint64 decoder(const QString &chemin, QString *erreur)
    {
        // The decoder works asynchronously: its signals only arrive while the loop below runs the
        // event loop. *erreur must be empty on entry, since any text in it makes the result -1.
        QAudioDecoder d;
        qint64 microsecondes = 0;
        bool fini = false;
        QObject::connect(&d, &QAudioDecoder::bufferReady, &d, [&] {
            // Reading takes the buffer out of the decoder; buffer durations are in microseconds
            // and are summed until the end.
            const QAudioBuffer b = d.read();
            microsecondes += b.duration();
        });
        QObject::connect(&d, &QAudioDecoder::finished, &d, [&] { fini = true; });
        QObject::connect(&d, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &d, [&](QAudioDecoder::Error) {
            *erreur = d.errorString();
            // An error must end the wait as well, or the loop would run for its full minute.
            fini = true;
        });
        d.setSource(QUrl::fromLocalFile(chemin));
        d.start();
        // Bounds a hang only: a loaded machine under the sanitizers takes
        // many seconds to synthesise the tune.
        QElapsedTimer t;
        t.start();
        while (!fini && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // A timeout gets a message of its own, so that a result of -1 comes with a reason to
        // print.
        if (!fini && erreur->isEmpty())
            *erreur = QStringLiteral("no end of decoding within a minute");
        return erreur->isEmpty() && fini ? microsecondes / 1000 : -1;
    }

private slots:
    // The real device plays through the sound module of the ready folder.
    void initTestCase() { ModuleProgramme::remplacerDossier(QStringLiteral(ZK_PROGRAM_DIR)); }
    void cleanupTestCase() { ModuleProgramme::remplacerDossier(QString()); }

    void wavDecodeParLeContenu()
    {
        if (!QAudioDecoder().isSupported())
            ZK_SKIP_UNLESS_POSSIBLE("no audio decoding back end");
        // "Beep2.son" is a WAV under another suffix: the content decides.
        QString erreur;
        // 2000 samples at 8000 Hz last 250 ms; the check below accepts 220 to 280 ms, since a
        // decoder may pad or trim a little.
        const qint64 ms = decoder(ecrire(QStringLiteral("Beep2.son"), wav(8000, 250)), &erreur);
        QVERIFY2(ms >= 0, qPrintable(erreur));
        QVERIFY2(std::abs(ms - 250) <= 30, qPrintable(QString::number(ms)));
    }

    void midiParLeSynthetiseur()
    {
        if (!QAudioDecoder().isSupported())
            ZK_SKIP_UNLESS_POSSIBLE("no audio decoding back end");
        QString erreur;
        const qint64 ms = decoder(ecrire(QStringLiteral("air.mid"), midi()), &erreur);
        // Unlike the WAV case, a decoding error may skip the test here, because MIDI needs a
        // synthesiser that the machine may lack. When decoding works, only a duration above zero
        // is asked for.
        if (ms < 0)
            ZK_SKIP_UNLESS_POSSIBLE(
                QStringLiteral("MIDI not decoded here (synthesiser plugin or sound font missing): ") + erreur);
        QVERIFY(ms > 0);
    }

    void appareilReelSansAttente()
    {
        // With or without a sound device: the end comes, no error, no hang.
        auto *appareil = PeripheriqueMultimedia::creer(this);
        // Proves that the factory gave the real device: with the fake one, the rest of the test
        // would say nothing about the module.
        QVERIFY(!qobject_cast<PeripheriqueMultimediaFactice *>(appareil));
        const QByteArray module = QByteArrayLiteral(ZK_PROGRAM_DIR "/module-son.so");
        // With RTLD_NOLOAD, dlopen loads nothing and returns a handle only if the library is
        // already in the process. Null here and non-null after the first play show that this play
        // loaded the module.
        QVERIFY2(!::dlopen(module.constData(), RTLD_NOW | RTLD_NOLOAD), "loaded before the first sound");
        // Spied on before the first play, so that an end told at once is counted too.
        QSignalSpy fin(appareil, &PeripheriqueMultimedia::fin);
        LectureSon::jouer(*appareil, ecrire(QStringLiteral("Rapide.wav"), wav(8000, 100)));
        QVERIFY2(::dlopen(module.constData(), RTLD_NOW | RTLD_NOLOAD), "the sound did not go through the module");
        QTRY_COMPARE_WITH_TIMEOUT(fin.count(), 1, 5000);
        // A missing file is silence too.
        appareil->commande(QStringLiteral("Close"));
        // The same steps as a play, sent by hand. The spy's count is cumulative, so the missing
        // file must bring it from 1 to 2.
        appareil->setNomFichier(m_dir.filePath(QStringLiteral("absent.wav")));
        appareil->commande(QStringLiteral("Open"));
        appareil->commande(QStringLiteral("Play"));
        QTRY_COMPARE_WITH_TIMEOUT(fin.count(), 2, 2000);
        appareil->commande(QStringLiteral("Close"));
        delete appareil;
    }

    // A program folder without a usable sound module: silence, the end at
    // once for each play, nothing before a play, no error box.
    void sansModule_data()
    {
        // The content also chooses the kind of file: empty creates none, "<tube>" creates a pipe,
        // anything else is written as it stands.
        QTest::addColumn<QByteArray>("contenu"); // of "module-son.so"; empty: no such file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("ELF? no: a truncated copy");
        QTest::newRow("a pipe") << QByteArray("<tube>"); // never waited on
    }
    void sansModule()
    {
        QFETCH(QByteArray, contenu);
        QTemporaryDir dossier;
        // Set up before the pipe exists and asked at the end whether it expired: opening a pipe
        // that has no writer would otherwise block the test.
        const GardeTubes garde({ dossier.path() });
        if (contenu == "<tube>") {
            QCOMPARE(FichierSpecial::creer(dossier.filePath(QStringLiteral("module-son.so")), FichierSpecial::Tube),
                QString());
        } else if (!contenu.isEmpty()) {
            QFile f(dossier.filePath(QStringLiteral("module-son.so")));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size());
        }
        // Set before the device is created, so that it meets this folder and not the ready one.
        ModuleProgramme::remplacerDossier(dossier.path());
        auto *appareil = PeripheriqueMultimedia::creer(this);
        QSignalSpy fin(appareil, &PeripheriqueMultimedia::fin);
        const QString son = ecrire(QStringLiteral("Rapide.wav"), wav(8000, 100));
        // An end wrongly told for this play would add to the count, which must still be exactly 1
        // after the wait below.
        appareil->commande(QStringLiteral("Play")); // not opened: nothing
        LectureSon::jouer(*appareil, son);
        QTRY_COMPARE_WITH_TIMEOUT(fin.count(), 1, 1000);
        LectureSon::jouer(*appareil, son);
        LectureSon::arreter(*appareil); // stopped before its end: no end told
        // Runs the event loop long enough for a wrongly queued end to arrive; without it the count
        // would be compared too early to prove anything.
        QTest::qWait(50);
        QCOMPARE(fin.count(), 1);
        // A play after a stopped one must still tell its own end, so the count goes to 2.
        LectureSon::jouer(*appareil, son);
        QTRY_COMPARE_WITH_TIMEOUT(fin.count(), 2, 1000);
        delete appareil;
        QVERIFY2(!garde.expiree(), "the module was waited on");
        ModuleProgramme::remplacerDossier(QStringLiteral(ZK_PROGRAM_DIR));
    }

    void factice()
    {
        // From here the factory gives fakes. The shared journal is static and may hold commands
        // from earlier devices, so it is emptied before the device is created.
        Plateforme::utiliserFactices(true);
        PeripheriqueMultimediaFactice::viderJournalCommun();
        auto *appareil = PeripheriqueMultimedia::creer(this);
        auto *f = qobject_cast<PeripheriqueMultimediaFactice *>(appareil);
        QVERIFY(f);
        QCOMPARE(PeripheriqueMultimediaFactice::dernier(), f);
        QSignalSpy fin(appareil, &PeripheriqueMultimedia::fin);
        appareil->commande(QStringLiteral("Close"));
        appareil->setTypeAppareil(QStringLiteral("WaveAudio"));
        appareil->setNomFichier(QStringLiteral("Rapide.wav"));
        for (const char *c : { "Open", "Prev", "Play" })
            appareil->commande(QString::fromLatin1(c));
        // Setting a property is logged among the commands in call order, which is how the test
        // sees that the type and file name come before "Open".
        const QStringList attendu = { QStringLiteral("Close"), QStringLiteral("TypeAppareil=WaveAudio"),
            QStringLiteral("FileName=Rapide.wav"), QStringLiteral("Open"), QStringLiteral("Prev"),
            QStringLiteral("Play") };
        QCOMPARE(f->journal(), attendu);
        QCOMPARE(PeripheriqueMultimediaFactice::journalCommun(), attendu);
        QVERIFY(f->enLecture());
        // The second call finds no play in progress and must tell nothing, so the count stays at
        // 1.
        f->terminer();
        f->terminer();
        QCOMPARE(fin.count(), 1); // one notification per play
        appareil->commande(QStringLiteral("Close"));
        delete appareil;
        // The fake must forget itself when destroyed, or dernier() would return a dangling
        // pointer.
        QCOMPARE(PeripheriqueMultimediaFactice::dernier(), nullptr);
        Plateforme::utiliserFactices(false);
    }

    // Every window plays through one sequence, so a sound still playing
    // stops before the next starts; a stop is one "Close".
    void lectureSon()
    {
        // Built directly, without the factory, so the switch to fakes is not needed. The Windows
        // path must reach the device unchanged.
        PeripheriqueMultimediaFactice f;
        LectureSon::jouer(f, QStringLiteral("C:\\Sons\\air.mid"), LectureSon::midi());
        QCOMPARE(f.journal(),
            QStringList({ QStringLiteral("Close"), QStringLiteral("TypeAppareil=Sequencer"),
                QStringLiteral("FileName=C:\\Sons\\air.mid"), QStringLiteral("Open"), QStringLiteral("Prev"),
                QStringLiteral("Play") }));
        QVERIFY(f.enLecture());
        LectureSon::arreter(f);
        QVERIFY(!f.enLecture());
        QCOMPARE(f.journal().last(), QStringLiteral("Close"));
    }

    // The main window's sounds: the settings' switches, then bare names only.
    void jouerSon_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("couperTous");
        QTest::addColumn<QString>("pasApresReponse");
        QTest::addColumn<bool>("apresRecherche");
        QTest::addColumn<QString>("joue"); // "" = nothing sent to the device

        QTest::newRow("plain") << "Bouh.wav"
                               << ""
                               << "" << false << "Bouh.wav";
        // Only the outer blanks are removed; the one inside the name belongs to it.
        QTest::newRow("outer blanks") << "  Ho ho.wav "
                                      << ""
                                      << "" << false << "Ho ho.wav";
        QTest::newRow("every sound cut") << "Bouh.wav"
                                         << "1"
                                         << "" << false << "";
        // The setting cuts sounds only when it is exactly "1"; another text leaves them on.
        QTest::newRow("cut, not \"1\"") << "Bouh.wav"
                                        << "oui"
                                        << "" << false << "Bouh.wav";
        // This setting needs both its "1" and a finished search; the next row has the "1" without
        // the search and plays.
        QTest::newRow("after a search, muted") << "Déçu.wav"
                                               << ""
                                               << "1" << true << "";
        QTest::newRow("muted after a search only") << "Déçu.wav"
                                                   << ""
                                                   << "1" << false << "Déçu.wav";
        QTest::newRow("empty") << " "
                               << ""
                               << "" << false << "";
        // A name with a folder or a drive is refused whole, not reduced to its last part.
        QTest::newRow("folder") << "../Bouh.wav"
                                << ""
                                << "" << false << "";
        QTest::newRow("drive") << "C:Bouh.wav"
                               << ""
                               << "" << false << "";
    }
    void jouerSon()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, couperTous);
        QFETCH(QString, pasApresReponse);
        QFETCH(bool, apresRecherche);
        QFETCH(QString, joue);
        Parametres p;
        p.couperTousLesSons = couperTous;
        p.pasDeSonApresReponse = pasApresReponse;
        PeripheriqueMultimediaFactice f;
        // The return value tells whether the sound was sent. For a refused one the journal must be
        // empty, without even a "Close", so a sound already playing is not cut off by it.
        QCOMPARE(LectureSon::jouerSon(f, fichier, p, apresRecherche), !joue.isEmpty());
        if (joue.isEmpty())
            QVERIFY(f.journal().isEmpty());
        else
            QCOMPARE(f.journal(),
                QStringList({ QStringLiteral("Close"), QStringLiteral("TypeAppareil=WaveAudio"),
                    QStringLiteral("FileName=") + joue, QStringLiteral("Open"), QStringLiteral("Prev"),
                    QStringLiteral("Play") }));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMultimedia)
#include "test_multimedia.moc"

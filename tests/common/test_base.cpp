/*
 * Runs the base store against a temporary program folder: the byte format, saving and deleting
 * entries, creating, renaming and removing bases, their side files, the grouped walk and the
 * counts. The helpers at the top build bases from raw bytes and hold a plain second reader, whose
 * result is what the grouped walk has to match. Several tests make the surroundings misbehave in
 * mid-operation, then compare the base's bytes and the folder's file list with what stood there
 * before. Some of them set state that outlives a single call, such as the grouped-read switch, the
 * file size limit or the hook before a write, and put it back once the operation has run.
 */
#include "Base.h"
#include "BaseOuverte.h"
#include "DisqueEnPanne.h"
#include "DossierProgramme.h"
#include "EcritureFiche.h"
#include "LectureGroupee.h"
#include "ParcoursBase.h"
#include "RecordFile.h"
#include "SansDroitsRoot.h"
#include "StatistiquesBases.h"
#include "TestSupport.h"
#include "TexteReponse.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <thread>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
Fiche entree(const QString &question, const QString &reponse, const QString &motsCles = QString())
{
    return ficheDeTest(question, reponse, motsCles);
}

// The base of the hex fixture, laid out record by record from the format rules.
QByteArray baseDuFixture()
{
    // Each useful line of the fixture is a record number, a colon and hex bytes; anything from #
    // on is dropped. Numbers start at 1, so record n begins at byte (n - 1) * 500: record 10, the
    // first one after the header, begins at byte 4500. A fixture that cannot be opened gives an
    // empty array, which the size check in formatCroise reports.
    QFile f(QStringLiteral(ZK_TEST_DATA "/bases/fiche_connue.hex"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray out;
    for (const QByteArray &ligne : f.readAll().split('\n')) {
        const QByteArray l = ligne.left(ligne.indexOf('#') < 0 ? ligne.size() : ligne.indexOf('#')).trimmed();
        if (l.isEmpty())
            continue;
        const int n = l.left(l.indexOf(':')).toInt();
        QByteArray record = QByteArray::fromHex(l.mid(l.indexOf(':') + 1).replace(' ', ""));
        // The fixture lists only the leading bytes of a record. Zeros bring it to 500, since
        // records are found by position alone and one short record would shift all those after it.
        record.append(QByteArray(500 - record.size(), '\0'));
        // With records in rising order, replace at the very end of the array inserts the record: n
        // = 1 on an empty array gives 500 bytes, which is already n * 500, so nothing more is
        // appended. A number given twice overwrites the earlier record.
        out.replace(qsizetype(n - 1) * 500, 500, record);
        if (out.size() < qsizetype(n) * 500)
            out.append(record);
    }
    return out;
}

// Has to agree with the hex fixture field by field, because formatCroise compares the two in both
// directions. The answer carries a CRLF, accented letters, a degree sign and guillemets, so line
// ends and the one-byte code page are covered as well. Fields not set here must read back empty.
Fiche ficheConnue()
{
    Fiche f;
    f.visage = QStringLiteral("Joie.ima");
    f.son = QStringLiteral("Content.wav");
    f.question = QStringLiteral("Qu'est-ce qu'un volcan ?");
    f.reponse = QStringLiteral("Une montagne qui crache du feu.\r\nAttention : ça brûle à 1000 °C, c'est « chaud » !");
    f.motsCles = QStringLiteral("volcan volcans lave");
    f.photo1 = QStringLiteral("010220241230451234.img");
    f.adresseInternet = QStringLiteral("https://example.org/volcan");
    f.nomLien = QStringLiteral("Les volcans");
    f.fermerApresReponse = QStringLiteral("0");
    return f;
}

// A side-file writer's work: the bytes under a name of the program folder.
bool ecrireDans(const QString &nom, const QByteArray &contenu)
{
    // True only if the file opened and took every byte. The saves that use this as a picture
    // writer rely on the result to tell a written picture from a failed one.
    QFile f(DossierProgramme::fichier(nom));
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// Plain files only, sorted with case taken into account: capitals come before small letters, so
// "Paramètres.prm" precedes "autre.img". Expected lists must be written in that order.
QStringList fichiers(const TempProgramFolder &t)
{
    return QDir(t.path()).entryList(QDir::Files, QDir::Name);
}

// What a walk saw: the header, each slot examined with its raw fields, and
// the entries it wanted (every slot but one in three), read whole.
struct Vu {
    // Author, password and do-not-read field, decoded and joined by bars, so one comparison covers
    // all three.
    QString enTete;
    // One line per slot looked at, in walk order, the end slot not included. Its fields are kept
    // as hex of the raw bytes.
    QStringList examines;
    // One line per wanted slot, with the decoded text of its fields, in walk order.
    QStringList entieres;
};

// Hex keeps zero bytes and undecodable bytes visible, and cannot contain the bar used as
// separator. Two walks that cut a field at different lengths therefore give different lines, even
// where the decoded text would look alike. The bytes are copied at once, so the view returned by
// the callback need not outlive the call.
QString ligne(int k, const std::function<QByteArrayView(Fiche::Champ)> &texteBrut)
{
    QString l = QString::number(k);
    for (int c = Fiche::Question; c <= Fiche::MotsCles; ++c)
        l += QLatin1Char('|') + QString::fromLatin1(texteBrut(Fiche::Champ(c)).toByteArray().toHex());
    return l;
}

// The slot number leads the line, so the right entry reported under the wrong number still fails
// the comparison.
QString entiere(int k, const Fiche &f)
{
    return QString::number(k) + QLatin1Char('|') + f.champs().join(QLatin1Char('|'));
}

// A walk that looks at Question to MotsCles of each slot; with `premierEntier`
// Question, an entry read whole lacks its face and sound until completed.
ParcoursBase::Lecture lecture(Fiche::Champ premierEntier)
{
    // The pair in `examines` is the first and last field of a run: Question, MotsCles and the
    // fields between them are available to the first callback. Deferring Visage and Son splits the
    // reading of a wanted entry into two runs, which is the second path the walk tests have to
    // cover.
    ParcoursBase::Lecture l { .examines = { Fiche::Question, Fiche::MotsCles } };
    if (premierEntier == Fiche::Question)
        l.differes = { Fiche::Visage, Fiche::Son };
    return l;
}

// `pendant` runs after each slot examined.
Vu parcourir(ParcoursBase &p, Fiche::Champ premierEntier, const std::function<void(int)> &pendant = {})
{
    // Collects what the walk reports without judging it; the callers compare the result with
    // lireSlotParSlot. The filter and the line formats must stay the same in both functions, or
    // they differ on a correct walk.
    Vu vu;
    const EnTeteBase e = p.enTete();
    vu.enTete = e.auteur + QLatin1Char('|') + e.motDePasse + QLatin1Char('|') + e.nePasLire;
    p.parcourir(
        [&vu, &pendant](const ParcoursBase::Champs &c) {
            // The fields are turned into text before `pendant` runs, so a callback that changes
            // the file cannot alter what is noted for the current slot.
            vu.examines << ligne(c.indice(), [&c](Fiche::Champ f) { return c.texteBrut(f); });
            if (pendant)
                pendant(c.indice());
            // Slots 1, 4, 7 and so on are declined. Wanted and declined slots thus alternate
            // inside each group, and a walk that handed over the wrong ones would show up in
            // `entieres`.
            return c.indice() % 3 != 1;
        },
        [&vu, &p, premierEntier](int k, const Fiche &f) {
            Fiche complete = f;
            if (premierEntier != Fiche::Visage) {
                // Deferred fields must arrive empty. If one is already filled, the entry is left
                // out of `entieres`, and the shorter list makes the caller's comparison fail.
                if (!f.visage.isEmpty() || !f.son.isEmpty())
                    return false;
                // Fetches the deferred face and sound for this slot into the copy; from here on
                // the entry must equal one read whole in a single run.
                p.completer(k, complete);
            }
            vu.entieres << entiere(k, complete);
            return true;
        });
    return vu;
}

// What a plain reader sees of the base when it opens it at `taille` bytes
// (-1: as it is) and reads it now, slot by slot, by the format's rules.
Vu lireSlotParSlot(const QString &chemin, qint64 taille = -1)
{
    // Kept apart from the walk under test on purpose: it loads the file in one go and finds each
    // field by arithmetic, so a mistake in grouping or in reusing buffers cannot appear on both
    // sides. An unreadable file counts as an empty one.
    QFile f(chemin);
    const QByteArray fichier = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // `taille` stands for the length known when the base was opened. Bytes added later lie beyond
    // it and stay unseen; if the file has shrunk since, its present length wins.
    const QByteArrayView octets
        = QByteArrayView(fichier).first(taille < 0 ? fichier.size() : std::min<qint64>(taille, fichier.size()));
    // The text of record n of the file (from 1), the record short or empty at its end.
    const auto texteBrut = [](QByteArrayView tous, qint64 n) {
        // Record n starts at (n - 1) * 500 with a two-byte little-endian count, followed by the
        // text. When not even the count fits before the end, the field is empty.
        const qint64 debut = (n - 1) * 500;
        if (debut + 2 > tous.size())
            return QByteArrayView();
        const QByteArrayView r = tous.sliced(debut, std::min<qint64>(500, tous.size() - debut));
        // The count is held to what the record really contains: in a full record a count of 600
        // gives 498 bytes, and in a record cut after 100 bytes at most 98.
        return r.sliced(2, std::min<qint64>(qFromLittleEndian<quint16>(r.data()), r.size() - 2));
    };
    Vu vu;
    // Missing header records decode to empty text, so a base of 700 bytes still yields a header
    // line, with its third field empty.
    const auto enTete = [&](int n) { return Win1252::decode(texteBrut(fichier, n)); };
    vu.enTete = enTete(1) + QLatin1Char('|') + enTete(2) + QLatin1Char('|') + enTete(3);
    // A slot exists as soon as one of its bytes does. With 4500 bytes there is none; with 4501
    // slot 0 is examined, its missing fields counting as empty.
    for (int k = 0; 4500 + qint64(7500) * k < octets.size(); ++k) {
        // Slot k starts at record 10 + 15 * k, after nine header records: slot 0 at byte 4500,
        // slot 1 at record 25, byte 12000.
        const auto champ = [&](Fiche::Champ c) { return texteBrut(octets, 10 + 15 * k + c); };
        // The end is decided by which fields are empty, not by the file's length, so whatever
        // follows the end slot is ignored.
        if (Fiche::estFin([&](Fiche::Champ c) { return champ(c).isEmpty(); }))
            break;
        vu.examines << ligne(k, champ);
        // Same choice of slots as the first callback in parcourir.
        if (k % 3 != 1) {
            Fiche fiche;
            // Fields from ChampsDeplaces on are left empty here, so a walk that filled them for an
            // entry read whole would not match.
            for (int c = 0; c < Fiche::ChampsDeplaces; ++c)
                fiche.champ(Fiche::Champ(c)) = Win1252::decode(champ(Fiche::Champ(c)));
            vu.entieres << entiere(k, fiche);
        }
    }
    return vu;
}

// 300 entries (three groups of reads), some odd, and bytes after the end slot.
QByteArray grandeBase()
{
    // Groups hold 128 slots, so 300 entries make two full groups and one of 44. The whole array is
    // 4500 + 311 * 7500 = 2337000 bytes, with the end slot at 300 and ten filled slots behind it.
    QByteArray out(4500, '\0');
    QByteArray enTete;
    RecordFile::encodeText(QStringLiteral("1"), Base::Longueur, enTete);
    // Byte 1000 is record 3, the do-not-read field, so the header comparison has something other
    // than empty text to find.
    out.replace(1000, 500, enTete);
    for (int k = 0; k <= 310; ++k) {
        Fiche f = ficheDeTest(QStringLiteral("Question %1 ?").arg(k), QStringLiteral("Réponse %1").arg(k),
            QStringLiteral("mot%1 commun").arg(k % 7));
        // Each entry names its own picture, for example 5.img for entry 5; ecritureDUneBaseChangee
        // uses that name to see whether a side file was dropped.
        f.photo3 = QStringLiteral("%1.img").arg(k);
        // Slots 3, 53, 103 and so on have no question but keep their answer. They must not be
        // taken for the end slot, or the walk would stop at slot 3.
        if (k % 50 == 3)
            f.question.clear();
        if (k == 300)
            f = Fiche(); // the end slot; the slots after it are never read
        for (const QString &champ : f.champs()) {
            QByteArray r;
            RecordFile::encodeText(champ, Base::Longueur, r);
            out += r;
        }
        // Byte 2500 of the slot is the low byte of the keyword count. In slot 5 it goes from 11,
        // the length of "mot5 commun", to 255, so the raw field is that text and the 244 bytes
        // behind it. A reader that trimmed them would give a different hex line.
        if (k % 40 == 5)
            out[out.size() - 7500 + 2500] = char(0xff); // a keyword count beyond its record
    }
    return out;
}
} // namespace

// Each private slot is a test, and a slot of the same name ending in _data supplies its rows.
// Tests share no members: each builds its own temporary folder, so they do not depend on the order
// they run in.
class TestBase : public QObject
{
    Q_OBJECT

private slots:
    // Checks reader and writer separately against the same hand-made bytes. A round trip alone
    // would pass if both made the same mistake.
    void formatCroise()
    {
        TempProgramFolder t;
        const QByteArray attendu = baseDuFixture();
        // Nine header records and the fifteen of one entry.
        QCOMPARE(attendu.size(), 24 * 500);

        // Read: a base written byte by byte from the fixture.
        QVERIFY(t.write(QStringLiteral("Volcans.bsg"), attendu));
        QCOMPARE(Base::fiches(QStringLiteral("Volcans")), QList<Fiche> { ficheConnue() });
        // The end is a slot index, and therefore also the number of entries: one entry fills slot
        // 0 and the end is slot 1.
        QCOMPARE(Base::finFiches(QStringLiteral("Volcans")), 1);

        // Write: the store's bytes for the same entry.
        QVERIFY(Base::creer(QStringLiteral("Autre"), true));
        QString erreur;
        QVERIFY2(EcritureFiche::ajouter(QStringLiteral("Autre"), ficheConnue(), &erreur), qPrintable(erreur));
        // Compares the padding and the untouched header too: a stray byte left after a short text
        // fails here although the entry would still read correctly.
        QCOMPARE(t.read(QStringLiteral("Autre.bsg")), attendu);
    }

    // The second argument of creer chooses between a file of zero bytes and one holding the
    // 4500-byte blank header. Both are valid empty bases and have to behave alike.
    void baseVideEtAjout()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("Zéro"), false));
        QVERIFY(Base::creer(QStringLiteral("Neuf"), true));
        QCOMPARE(t.read(QStringLiteral("Zéro.bsg")).size(), 0);
        QCOMPARE(t.read(QStringLiteral("Neuf.bsg")), QByteArray(4500, '\0'));
        for (const QString &nom : { QStringLiteral("Zéro"), QStringLiteral("Neuf") }) {
            const EnTeteBase e = Base::lireEnTete(nom);
            QVERIFY(e.auteur.isEmpty() && !e.estProtegee() && !e.estExclue());
            QCOMPARE(Base::finFiches(nom), 0);
            QVERIFY(EcritureFiche::ajouter(nom, entree(QStringLiteral("q"), QStringLiteral("r"))));
            // The base that started with no bytes must reach the same size as the other: the add
            // has to leave room for the nine header records before writing record 10, or the first
            // entry would be taken for the header.
            QCOMPARE(t.read(Base::nomFichier(nom)).size(), 24 * 500); // records 10 to 24
            QVERIFY(EcritureFiche::ajouter(nom, entree(QStringLiteral("q2"), QStringLiteral("r2"))));
            QCOMPARE(Base::finFiches(nom), 2);
        }
        QCOMPARE(Base::noms(), (QStringList { QStringLiteral("Neuf"), QStringLiteral("Zéro") }));
        // An entry without an answer would be the end slot: refused.
        QString erreur;
        QVERIFY(!EcritureFiche::ajouter(QStringLiteral("Neuf"), entree(QStringLiteral("q"), QString()), &erreur));
        QVERIFY(!erreur.isEmpty());
        // A rewrite is refused for the same reason as an add, with worse at stake: an end slot
        // written at index 0 would hide entry 1 as well. The end must still be 2 afterwards.
        QVERIFY(!EcritureFiche::reecrire(QStringLiteral("Neuf"), 0, entree(QStringLiteral("q"), QString())));
        QCOMPARE(Base::finFiches(QStringLiteral("Neuf")), 2);
        // Reading or writing a vanished base creates nothing.
        QVERIFY(!EcritureFiche::ajouter(QStringLiteral("Partie"), entree(QStringLiteral("q"), QStringLiteral("r"))));
        QCOMPARE(Base::fiches(QStringLiteral("Partie")).size(), 0);
        QVERIFY(!QFile::exists(t.file(QStringLiteral("Partie.bsg"))));
    }

    // Adding entries one by one remembers where the entries end; another
    // program's change to the base in between must never be written over.
    void ajoutsApresUnChangementDAilleurs_data()
    {
        // Two of the rows keep the file's length, so a remembered end that is checked by length
        // alone is not enough to pass.
        QTest::addColumn<QString>("changement");
        QTest::newRow("an entry appended elsewhere") << QStringLiteral("ajout");
        QTest::newRow("the last entry removed elsewhere, same length") << QStringLiteral("retrait");
        QTest::newRow("the base rewritten elsewhere, same length") << QStringLiteral("reecriture");
        QTest::newRow("an entry removed here") << QStringLiteral("suppression");
    }
    void ajoutsApresUnChangementDAilleurs()
    {
        // Three adds in a row first put the store in the state where it remembers the end; the
        // change then comes either from raw writes to the file or, in the last row, from the
        // store's own deletion.
        QFETCH(QString, changement);
        TempProgramFolder t;
        const QString nom = QStringLiteral("Suite");
        QVERIFY(Base::creer(nom, true));
        for (int i = 0; i < 3; ++i)
            QVERIFY(EcritureFiche::ajouter(nom, entree(QStringLiteral("q%1").arg(i), QStringLiteral("r%1").arg(i))));
        // `attendu` is the list as it should read after each step. Each branch applies to it the
        // same change it makes to the file.
        QList<Fiche> attendu = Base::fiches(nom);
        const QString chemin = t.file(Base::nomFichier(nom));
        const QByteArray octets = t.read(Base::nomFichier(nom));
        if (changement == QLatin1String("ajout")) {
            attendu << entree(QStringLiteral("d'ailleurs"), QStringLiteral("écrite ailleurs"));
            QVERIFY(ecrireBaseBrute(chemin, attendu));
        } else if (changement == QLatin1String("retrait")) {
            // The last entry emptied in place, as a deletion leaves the file.
            attendu.removeLast();
            QByteArray coupe = octets;
            // Slot 2 starts at record 40, so `debut` is 500 * 39 = 19500, which is also 4500 + 2 *
            // 7500. Blanking its fifteen records makes it the end slot while the file stays at
            // 27000 bytes.
            const qsizetype debut = qsizetype(Base::Longueur) * (Base::premierEnregistrement(2) - 1);
            coupe.replace(debut, Base::Longueur * Fiche::NombreChamps, QByteArray(Base::Longueur * 15, '\0'));
            QVERIFY(ecrireFichier(chemin, coupe));
            QCOMPARE(QFileInfo(chemin).size(), octets.size());
        } else if (changement == QLatin1String("reecriture")) {
            attendu[1] = entree(QStringLiteral("autre"), QStringLiteral("réécrite ailleurs"));
            QVERIFY(ecrireBaseBrute(chemin, attendu));
            QCOMPARE(QFileInfo(chemin).size(), octets.size());
        } else {
            // The store's own deletion moves the end from 3 to 2 and leaves the length alone, so a
            // remembered end has to be dropped or corrected here too.
            QVERIFY(EcritureFiche::supprimer(nom, 0));
            attendu.removeFirst();
        }
        // Confirms the change really took before the add is tried; otherwise a failure below could
        // not be told from a badly prepared file.
        QCOMPARE(Base::fiches(nom), attendu);
        const Fiche nouvelle = entree(QStringLiteral("ici"), QStringLiteral("ajoutée ici"));
        // An end still remembered as 3 would go wrong in two ways: after an outside append the new
        // entry would cover the fourth one, and after a removal it would land behind the end slot,
        // where no reader looks.
        QVERIFY(EcritureFiche::ajouter(nom, nouvelle));
        attendu << nouvelle;
        QCOMPARE(Base::fiches(nom), attendu);
        // And the next add, from what this one left.
        QVERIFY(EcritureFiche::ajouter(nom, entree(QStringLiteral("encore"), QStringLiteral("et encore"))));
        QCOMPARE(Base::finFiches(nom), attendu.size() + 1);
    }

    // A read that fails under a save or a deletion (a failing disk, a key
    // pulled out): nothing is written, never a new entry over the entry that
    // could not be read. Plain reads here: the grouped ones end in the same
    // plain reads when the kernel's read fails.
    void echecDeLecture_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("new entry, end remembered") << QStringLiteral("ajout retenu");
        QTest::newRow("new entry, base read again") << QStringLiteral("ajout relu");
        QTest::newRow("entry rewritten") << QStringLiteral("reecriture");
        QTest::newRow("entry deleted") << QStringLiteral("suppression");
    }
    void echecDeLecture()
    {
        QFETCH(QString, operation);
        TempProgramFolder t;
        const QString nom = QStringLiteral("B");
        QVERIFY(Base::creer(nom, true));
        for (int i = 0; i < 3; ++i)
            QVERIFY(EcritureFiche::ajouter(nom, entree(QStringLiteral("q%1").arg(i), QStringLiteral("r%1").arg(i))));
        const QString chemin = t.file(Base::nomFichier(nom));
        const QByteArray avant = t.read(Base::nomFichier(nom));
        // Same bytes, written again from outside the store. The content does not change, only what
        // the store can conclude about the file, so this row takes the path that searches for the
        // end once more.
        if (operation == QLatin1String("ajout relu"))
            QVERIFY(ecrireFichier(chemin, avant)); // as another program leaves it: the end is read again
        const QStringList fichiersAvant = fichiers(t);

        EcritureFiche::Contenu e;
        // An answer of 600 characters is too long for a record and goes to a side file, and the
        // picture makes another. Both may already be on disk when the read fails, so the final
        // file list shows whether they were removed.
        e.fiche = entree(QStringLiteral("nouvelle"), QString(600, QLatin1Char('n')));
        e.photos[0] = [](const QString &n, QString *) { return ecrireDans(n, "image"); };
        QString erreur;
        bool ok = true;
        {
            // The offset is the first byte of slot 1, 500 * 24 = 12000. The header and entry 0 lie
            // before it. The object lives only for this block, so the checks below read the base
            // normally.
            const DisqueEnPanne panne
                = DisqueEnPanne::fichier(chemin, qint64(Base::Longueur) * (Base::premierEnregistrement(1) - 1));
            QVERIFY(panne.active());
            if (operation == QLatin1String("suppression"))
                ok = EcritureFiche::supprimer(nom, 0, &erreur);
            else
                ok = EcritureFiche::enregistrer(
                    nom, operation == QLatin1String("reecriture") ? 0 : EcritureFiche::Nouvelle, e, nullptr, &erreur);
        }

        QVERIFY(!ok);
        // The message has to speak of reading. A missing-entry message would mean the failed read
        // had been taken for an empty slot.
        QVERIFY2(erreur.startsWith(QStringLiteral("Impossible de lire la base de données")), qPrintable(erreur));
        QCOMPARE(t.read(Base::nomFichier(nom)), avant);
        QCOMPARE(fichiers(t), fichiersAvant);
    }

    // Another base that cannot be read may name any side file: a write of
    // this base that drops or renames one keeps it, whole, under its name.
    void annexesDUneAutreBaseIllisible_data()
    {
        // Every operation runs twice: once with C opening but failing when read, once with C
        // refusing to open. Neither may be taken for a base that names no side files.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("ouvertureRefusee");
        for (const char *o : { "entry saved", "entry deleted", "base deleted", "base renamed" }) {
            QTest::addRow("%s, read fails", o) << QString::fromLatin1(o) << false;
            QTest::addRow("%s, open refused", o) << QString::fromLatin1(o) << true;
        }
    }
    void annexesDUneAutreBaseIllisible()
    {
        QFETCH(QString, operation);
        QFETCH(bool, ouvertureRefusee);
        TempProgramFolder t;
        QVERIFY(t.write(QStringLiteral("01.img"), "partagée"));
        // B and C both name 01.img. Once B lets go of it, C's entry is the only reason to keep the
        // file, and C is the base that cannot be read.
        for (const QString &nom : { QStringLiteral("B"), QStringLiteral("C") }) {
            QVERIFY(Base::creer(nom, true));
            Fiche f = entree(QStringLiteral("q"), QStringLiteral("r"));
            f.photo1 = QStringLiteral("01.img");
            QVERIFY(EcritureFiche::ajouter(nom, f));
        }
        QString erreur;
        bool ok = false;
        const QString c = t.file(QStringLiteral("C.bsg"));
        // Saved before anything is taken away, so that C can be given its rights back and
        // inspected after the operation.
        const QFileDevice::Permissions droits = QFile::permissions(c);
        {
            // C cannot be read at all, or fails part-way.
            const DisqueEnPanne panne = DisqueEnPanne::fichier(c, ouvertureRefusee ? 1 << 30 : 0);
            QVERIFY(panne.active());
            std::optional<SansDroitsRoot> sansDroits;
            // The permissions must go first and the root rights second. Root ignores permission
            // bits, so without the second step a test run as root would open C all the same.
            // `sansDroits` is declared after `panne` and is therefore released before it.
            if (ouvertureRefusee) {
                QVERIFY(QFile::setPermissions(c, {}));
                sansDroits.emplace();
            }
            if (operation == QLatin1String("entry saved")) {
                Fiche f = *Base::lireFiche(QStringLiteral("B"), 0);
                f.photo1.clear();
                ok = EcritureFiche::reecrire(QStringLiteral("B"), 0, f, &erreur);
            } else if (operation == QLatin1String("entry deleted")) {
                ok = EcritureFiche::supprimer(QStringLiteral("B"), 0, &erreur);
            } else if (operation == QLatin1String("base deleted")) {
                ok = Base::supprimer(QStringLiteral("B"), &erreur);
            } else {
                ok = Base::renommer(QStringLiteral("B"), QStringLiteral("D"), &erreur);
            }
        }
        QVERIFY(QFile::setPermissions(c, droits));
        // The operation on B must still succeed: an unreadable neighbour costs a leftover file at
        // worst, and does not block work on other bases.
        QVERIFY2(ok, qPrintable(erreur));
        QCOMPARE(t.read(QStringLiteral("01.img")), QByteArray("partagée"));
        QCOMPARE(Base::lireFiche(QStringLiteral("C"), 0)->photo1, QStringLiteral("01.img"));
    }

    // An existing base is recognised whatever the case of its name and with blanks around it, so
    // the three spellings all mean "Animaux". The byte comparison shows that its header and entry
    // survive each attempt.
    void creerNEcrasePas()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
        QVERIFY(Base::ecrireEnTete(QStringLiteral("Animaux"), QStringLiteral("Léa"), true, nullptr));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Animaux"), entree(QStringLiteral("q"), QStringLiteral("r"))));
        const QByteArray avant = t.read(QStringLiteral("Animaux.bsg"));
        for (const QString &nom :
            { QStringLiteral("Animaux"), QStringLiteral("ANIMAUX"), QStringLiteral(" animaux ") }) {
            QString erreur;
            QVERIFY(!Base::creer(nom, true, &erreur));
            QVERIFY(!erreur.isEmpty());
        }
        QCOMPARE(t.read(QStringLiteral("Animaux.bsg")), avant);
        // Separators would lead out of the folder, and "Aucune base" is refused as a base name.
        // The file list then shows that no refusal left a file behind.
        for (const QString &nom :
            { QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("Aucune base"), QStringLiteral("") })
            QVERIFY(!Base::creer(nom, true));
        QCOMPARE(fichiers(t), QStringList { QStringLiteral("Animaux.bsg") });
        QCOMPARE(Base::lireEnTete(QStringLiteral("Animaux")).auteur, QStringLiteral("Léa"));
        QVERIFY(Base::lireEnTete(QStringLiteral("Animaux")).estExclue());
    }

    // The limit is 490 characters as stored, where a line end takes two. 488 letters, a bare LF
    // and one more letter are 490 in memory but 491 on disk, hence long; 487 letters, CRLF and one
    // letter are 490 both ways, hence short.
    void reponseLongue_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("longue");
        QTest::newRow("490") << QString(490, QLatin1Char('a')) << false;
        QTest::newRow("491") << QString(491, QLatin1Char('a')) << true;
        QTest::newRow("489 + LF counts two") << QString(488, QLatin1Char('a')) + QStringLiteral("\nb") << true;
        QTest::newRow("488 + CRLF") << QString(487, QLatin1Char('a')) + QStringLiteral("\r\nb") << false;
    }
    void reponseLongue()
    {
        QFETCH(QString, texte);
        QFETCH(bool, longue);
        QCOMPARE(TexteReponse::estLongue(texte), longue);
    }

    // The file is written in Windows-1252 with CRLF, so è becomes the byte E8 and the euro sign
    // 80. Reading has to undo both: the text compared below has a bare LF again.
    void fichierReponse()
    {
        TempProgramFolder t;
        const QString texte = QStringLiteral("Première ligne €\nDeuxième ligne");
        QVERIFY(TexteReponse::ecrire(QStringLiteral("010120240000001234.txt"), texte));
        QCOMPARE(t.read(QStringLiteral("010120240000001234.txt")),
            QByteArray("Premi\xe8re ligne \x80\r\nDeuxi\xe8me ligne"));
        Fiche f = entree(QStringLiteral("q"), QString());
        f.fichierReponse = QStringLiteral("010120240000001234.txt");
        QCOMPARE(TexteReponse::lire(f), texte);
        // An answer file that is missing reads as empty text, so an entry whose file was lost can
        // still be shown.
        f.fichierReponse = QStringLiteral("absent.txt");
        QCOMPARE(TexteReponse::lire(f), QString());
        // Only bare ".txt" names are written; text the code page lacks is refused.
        QVERIFY(!TexteReponse::ecrire(QStringLiteral("../x.txt"), texte));
        QVERIFY(!TexteReponse::ecrire(QStringLiteral("Paramètres.prm"), texte));
        // The refusal has to come before the file is created, as the next check looks for an empty
        // leftover.
        QVERIFY(!TexteReponse::ecrire(QStringLiteral("a.txt"), QStringLiteral("日本")));
        QVERIFY(!QFile::exists(t.file(QStringLiteral("a.txt"))));
    }

    // Entry 2 is checked after entry 1 is replaced, which catches a write running past its fifteen
    // records. Index 3 is the end slot: reading gives no entry, and a rewrite there is refused and
    // does not act as an add.
    void reecrire()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("B"), true));
        for (int i = 0; i < 3; ++i)
            QVERIFY(
                EcritureFiche::ajouter(QStringLiteral("B"), entree(QString::number(i), QStringLiteral("r%1").arg(i))));
        const Fiche f = entree(QStringLiteral("neuve"), QStringLiteral("nouvelle"));
        QVERIFY(EcritureFiche::reecrire(QStringLiteral("B"), 1, f));
        QCOMPARE(Base::lireFiche(QStringLiteral("B"), 1), std::optional<Fiche>(f));
        QCOMPARE(Base::lireFiche(QStringLiteral("B"), 2)->reponse, QStringLiteral("r2"));
        QVERIFY(!Base::lireFiche(QStringLiteral("B"), 3));
        QVERIFY(!EcritureFiche::reecrire(QStringLiteral("B"), 3, f));
    }

    // The one save, for a new entry and in place of entry k: side files first,
    // names kept on a rewrite, dropped files deleted, everything undone on failure.
    void enregistrerFiche()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("B"), true));
        QVERIFY(Base::creer(QStringLiteral("C"), true));
        // Makes a picture writer that stores the given bytes under whatever name the save chooses.
        // The bytes are captured by value because the writer is called later, from inside
        // enregistrer.
        const auto image = [](const QByteArray &contenu) {
            return [contenu](const QString &nom, QString *) { return ecrireDans(nom, contenu); };
        };
        // Leaves a half-written file before reporting failure, so the save has to remove the file
        // of the writer that failed as well as those of the writers that succeeded.
        const auto echoue = [](const QString &nom, QString *erreur) {
            ecrireDans(nom, "moitié");
            *erreur = QStringLiteral("Image introuvable.");
            return false;
        };

        // New: a long answer and two pictures, each under a new name.
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("B"), entree(QStringLiteral("avant"), QStringLiteral("r"))));
        // photos[0] to photos[2] correspond to photo1 to photo3. An empty writer means no new
        // picture for that place: photos[1] is not set, and photo2 stays empty.
        EcritureFiche::Contenu e;
        e.fiche = entree(QStringLiteral("q"), QString(600, QLatin1Char('x')), QStringLiteral("mot"));
        e.photos[0] = image("un");
        e.photos[2] = image("trois");
        Fiche ecrite;
        QString erreur;
        QVERIFY2(EcritureFiche::enregistrer(QStringLiteral("B"), EcritureFiche::Nouvelle, e, &ecrite, &erreur),
            qPrintable(erreur));
        // The entry handed back must be exactly what a fresh read gives, with the names chosen
        // during the save, since a caller goes on working with it.
        QCOMPARE(Base::lireFiche(QStringLiteral("B"), 1), std::optional<Fiche>(ecrite));
        QVERIFY(ecrite.reponse.isEmpty() && ecrite.fichierReponse.endsWith(QLatin1String(".txt")));
        QCOMPARE(TexteReponse::lire(ecrite), QString(600, QLatin1Char('x')));
        QCOMPARE(t.read(ecrite.photo1), QByteArray("un"));
        QVERIFY(ecrite.photo2.isEmpty());
        QCOMPARE(t.read(ecrite.photo3), QByteArray("trois"));
        // Another base names picture 3 too.
        Fiche autre = entree(QStringLiteral("c"), QStringLiteral("c"));
        autre.photo1 = ecrite.photo3;
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("C"), autre));

        // Failures leave the base and every side file as they were.
        const QByteArray base = t.read(QStringLiteral("B.bsg"));
        const QStringList avant = fichiers(t);
        // Three failures in turn, each at another point of the save. Nothing is restored between
        // them, so the single comparison of bytes and file list at the end covers all three.
        EcritureFiche::Contenu rate;
        rate.fiche = ecrite;
        rate.fiche.reponse = QString(700, QLatin1Char('y'));
        rate.photos[0] = image("nouveau");
        rate.photos[1] = echoue;
        // By the time the second writer fails, the first has succeeded. Its picture must go, and
        // the writer's own message must reach the caller unchanged.
        QVERIFY(!EcritureFiche::enregistrer(QStringLiteral("B"), 1, rate, nullptr, &erreur));
        QCOMPARE(erreur, QStringLiteral("Image introuvable."));
        // Now the writers succeed and the failure comes from the keywords, which the code page
        // cannot hold. Side files already written must be taken back here too.
        rate.photos[1] = {};
        rate.fiche.motsCles = QStringLiteral("日本"); // refused by the records
        QVERIFY(!EcritureFiche::enregistrer(QStringLiteral("B"), 1, rate, nullptr, &erreur));
        // B has entries 0 and 1, so 2 is the end slot. `rate` still holds the unencodable
        // keywords, which shows that a missing entry is reported ahead of a text that cannot be
        // stored.
        QVERIFY(!EcritureFiche::enregistrer(QStringLiteral("B"), 2, rate, nullptr, &erreur));
        QCOMPARE(erreur, QStringLiteral("Cette fiche n'existe pas."));
        QCOMPARE(t.read(QStringLiteral("B.bsg")), base);
        QCOMPARE(fichiers(t), avant);
        QCOMPARE(t.read(ecrite.photo1), QByteArray("un"));
        QCOMPARE(TexteReponse::lire(ecrite), QString(600, QLatin1Char('x')));

        // In place: a new long answer and new pictures get new names, which the
        // entry takes in its one write; the old files go, but for picture 3's,
        // which another base names.
        EcritureFiche::Contenu r;
        // Starts from the entry as stored, old side-file names included: the save needs them to
        // know which files the rewrite makes redundant.
        r.fiche = ecrite;
        r.fiche.reponse = QString(700, QLatin1Char('y'));
        r.photos[0] = image("nouveau");
        r.photos[1] = image("deux");
        r.photos[2] = image("trois bis");
        Fiche reecrite;
        QVERIFY2(EcritureFiche::enregistrer(QStringLiteral("B"), 1, r, &reecrite, &erreur), qPrintable(erreur));
        // New names matter because the base is written after the side files: had the old file been
        // overwritten, a failure in between would leave the old entry pointing at the new text.
        QVERIFY(reecrite.fichierReponse != ecrite.fichierReponse);
        QVERIFY(!QFile::exists(t.file(ecrite.fichierReponse)));
        QCOMPARE(TexteReponse::lire(reecrite), QString(700, QLatin1Char('y')));
        QVERIFY(reecrite.photo1 != ecrite.photo1);
        QVERIFY(!QFile::exists(t.file(ecrite.photo1)));
        QCOMPARE(t.read(reecrite.photo1), QByteArray("nouveau"));
        QCOMPARE(t.read(reecrite.photo2), QByteArray("deux"));
        QVERIFY(reecrite.photo3 != ecrite.photo3);
        QCOMPARE(t.read(reecrite.photo3), QByteArray("trois bis"));
        // The former picture 3 keeps its bytes for base C, while B now names a different file.
        // Writing over it would have changed C's entry from within B.
        QCOMPARE(t.read(ecrite.photo3), QByteArray("trois"));
        QCOMPARE(Base::fiches(QStringLiteral("B")).size(), 2);
        QCOMPARE(Base::lireFiche(QStringLiteral("B"), 0)->question, QStringLiteral("avant"));
        QCOMPARE(Base::lireFiche(QStringLiteral("B"), 1), std::optional<Fiche>(reecrite));

        // A short answer and an emptied slot: their side files go. A stored
        // name that is not a side file of its kind is never written over.
        QVERIFY(t.write(QStringLiteral("Paramètres.prm"), "réglages"));
        r = {};
        r.fiche = reecrite;
        // The entry still carries the name of its long answer's file. The short answer takes
        // precedence, and the save clears that name and removes the file.
        r.fiche.reponse = QStringLiteral("courte");
        r.fiche.photo2.clear();
        QVERIFY(EcritureFiche::reecrire(QStringLiteral("B"), 1, r.fiche));
        QVERIFY(!QFile::exists(t.file(reecrite.fichierReponse)));
        QVERIFY(!QFile::exists(t.file(reecrite.photo2)));
        QCOMPARE(Base::lireFiche(QStringLiteral("B"), 1)->fichierReponse, QString());
        Fiche piege = *Base::lireFiche(QStringLiteral("B"), 1);
        // Such a name can be stored, for instance by another program. The next save must treat it
        // as no usable picture name: it picks a new .img name, and neither writes to the named
        // file nor deletes it.
        piege.photo1 = QStringLiteral("Paramètres.prm");
        QVERIFY(EcritureFiche::reecrire(QStringLiteral("B"), 1, piege));
        r = {};
        r.fiche = piege;
        r.photos[0] = image("autre");
        QVERIFY(EcritureFiche::enregistrer(QStringLiteral("B"), 1, r, &reecrite));
        QVERIFY(reecrite.photo1.endsWith(QLatin1String(".img")));
        QCOMPARE(t.read(QStringLiteral("Paramètres.prm")), QByteArray("réglages"));
        QVERIFY(!QFile::exists(t.file(ecrite.photo1)));
    }

    // A disk that fills up half-way through the records: the base gets its bytes back.
    void enregistrerFicheDisquePlein()
    {
        // The limit on file size stands in for a full disk. The base holds 12000 bytes and the
        // limit is 14000, so the 600-byte answer file fits, while the new entry, which would end
        // at 19500, breaks off after four of its fifteen records.
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("B"), true));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("B"), entree(QStringLiteral("q"), QStringLiteral("r"))));
        const QByteArray avant = t.read(QStringLiteral("B.bsg"));
        EcritureFiche::Contenu e;
        e.fiche = entree(QStringLiteral("q2"), QString(600, QLatin1Char('x')));

        struct rlimit ancienne;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &ancienne), 0);
        // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, the write
        // just fails with an error that the save can handle.
        const auto ancienSignal = signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = ancienne;
        // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
        // raise it again afterwards.
        limite.rlim_cur = rlim_t(avant.size() + 2000); // room for the side file, not for the records
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
        QString erreur;
        const bool ok = EcritureFiche::enregistrer(QStringLiteral("B"), EcritureFiche::Nouvelle, e, nullptr, &erreur);
        // Restored before the first check: a failing QVERIFY leaves the function at once, and the
        // limit would then apply to the tests that follow.
        setrlimit(RLIMIT_FSIZE, &ancienne);
        signal(SIGXFSZ, ancienSignal);

        QVERIFY(!ok);
        QVERIFY(erreur.startsWith(QStringLiteral("Impossible d'écrire dans la base de données")));
        QCOMPARE(t.read(QStringLiteral("B.bsg")), avant);
        // The answer file had been written in full before the records failed, so it has to be
        // removed along with the restored base.
        QCOMPARE(fichiers(t), QStringList { QStringLiteral("B.bsg") });
    }

    // The position decides how much has to move: deleting the first of three shifts two entries
    // down, deleting the last shifts none, and deleting the only one leaves an empty base.
    void supprimerFiche_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("k");
        QTest::newRow("middle of three") << 3 << 1;
        QTest::newRow("first of three") << 3 << 0;
        QTest::newRow("last of three") << 3 << 2;
        QTest::newRow("only one") << 1 << 0;
    }
    void supprimerFiche()
    {
        QFETCH(int, nombre);
        QFETCH(int, k);
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("B"), true));
        QList<Fiche> liste;
        for (int i = 0; i < nombre; ++i) {
            // Entry i has its own answer file and picture, with no inline answer. The file name
            // alone must keep the slot from being read as the end slot.
            Fiche f = entree(QStringLiteral("q%1").arg(i), QString(), QStringLiteral("mot%1").arg(i));
            f.fichierReponse = QStringLiteral("0%1.txt").arg(i);
            f.photo2 = QStringLiteral("0%1.img").arg(i);
            QVERIFY(t.write(f.fichierReponse, "long " + QByteArray::number(i)));
            QVERIFY(t.write(f.photo2, "image " + QByteArray::number(i)));
            QVERIFY(EcritureFiche::ajouter(QStringLiteral("B"), f));
            liste << f;
        }
        // Another base names a file of the deleted entry: that file stays.
        QVERIFY(Base::creer(QStringLiteral("C"), true));
        Fiche autre = entree(QStringLiteral("c"), QStringLiteral("c"));
        autre.photo1 = liste.at(k).photo2;
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("C"), autre));

        const qsizetype taille = t.read(QStringLiteral("B.bsg")).size();
        QVERIFY(EcritureFiche::supprimer(QStringLiteral("B"), k));
        liste.removeAt(k);
        QCOMPARE(Base::fiches(QStringLiteral("B")), liste);
        // The file does not shrink: the entries after k move down one slot, and the last used slot
        // is blanked to become the new end.
        QCOMPARE(t.read(QStringLiteral("B.bsg")).size(), taille);
        for (int i = 0; i < nombre; ++i) {
            // Only the deleted entry's answer file disappears. Its picture stays because C names
            // it, so all the pictures are still there.
            QCOMPARE(QFile::exists(t.file(QStringLiteral("0%1.txt").arg(i))), i != k);
            QVERIFY(QFile::exists(t.file(QStringLiteral("0%1.img").arg(i))));
        }
        // With one entry fewer, the old last index is now the end slot. For three entries that is
        // index 2; for a single one, index 0.
        QVERIFY(!EcritureFiche::supprimer(QStringLiteral("B"), nombre - 1));
    }

    // Renaming a base also gives its side files new names. The entries cover the cases in that
    // work: a file named twice, one shared with another base, one outside the folder, and one
    // named only by the end slot.
    void renommer()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("Vieux"), true));
        QVERIFY(Base::ecrireEnTete(QStringLiteral("Vieux"), QStringLiteral("Moi"), false, nullptr));
        Fiche a = entree(QStringLiteral("a"), QString());
        a.fichierReponse = QStringLiteral("a.txt");
        a.photo1 = QStringLiteral("a1.img");
        a.photo3 = QStringLiteral("a3.img");
        Fiche b = entree(QStringLiteral("b"), QStringLiteral("courte"));
        b.photo2 = QStringLiteral("a1.img"); // named twice: renamed once
        b.photo3 = QStringLiteral("../dehors.img");
        for (const char *n : { "a.txt", "a1.img", "a3.img" })
            QVERIFY(t.write(QString::fromLatin1(n), QByteArray("octets de ") + n));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Vieux"), a));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Vieux"), b));
        QVERIFY(Base::creer(QStringLiteral("Pris"), false));
        // A copy made by hand shares a picture; a picture left in the end slot.
        Fiche copie = entree(QStringLiteral("c"), QStringLiteral("copie"));
        copie.photo1 = QStringLiteral("a3.img");
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Pris"), copie));
        QVERIFY(t.write(QStringLiteral("fin.img"), "octets de fin.img"));
        // B's two entries fill slots 0 and 1, so slot 2 is the end. A picture name there does not
        // make it an entry, but the file still belongs to this base.
        QVERIFY(RecordFile::write(t.file(QStringLiteral("Vieux.bsg")), 500, Base::enregistrement(2, Fiche::Photo2),
            QStringLiteral("fin.img")));

        QString erreur;
        // "pris" collides with "Pris" despite the case, and a colon is not allowed in a name. Both
        // must fail before anything is moved.
        QVERIFY(!Base::renommer(QStringLiteral("Vieux"), QStringLiteral("pris"), &erreur));
        QVERIFY(!Base::renommer(QStringLiteral("Vieux"), QStringLiteral("a:b"), &erreur));
        QVERIFY(Base::existe(QStringLiteral("Vieux")));

        // Renamed, but the file outside keeps its name, and the caller is told.
        erreur.clear();
        QVERIFY(Base::renommer(QStringLiteral("Vieux"), QStringLiteral("Neuf"), &erreur));
        QVERIFY(!erreur.isEmpty());
        QVERIFY(!Base::existe(QStringLiteral("Vieux")));
        QCOMPARE(Base::lireEnTete(QStringLiteral("Neuf")).auteur, QStringLiteral("Moi"));
        const QList<Fiche> apres = Base::fiches(QStringLiteral("Neuf"));
        QCOMPARE(apres.size(), 2);
        // New names are eighteen digits and the extension of the file's kind. Three different
        // files must get three different names, even when they are produced in quick succession.
        const QRegularExpression forme(QStringLiteral("^\\d{18}\\.(txt|img)$"));
        const QStringList neufs = { apres[0].fichierReponse, apres[0].photo1, apres[0].photo3 };
        QCOMPARE(QSet<QString>(neufs.cbegin(), neufs.cend()).size(), 3);
        for (const QString &n : neufs)
            QVERIFY2(forme.match(n).hasMatch(), qPrintable(n));
        QVERIFY(apres[0].fichierReponse.endsWith(QLatin1String(".txt")));
        QCOMPARE(t.read(apres[0].fichierReponse), QByteArray("octets de a.txt"));
        QCOMPARE(t.read(apres[0].photo1), QByteArray("octets de a1.img"));
        QCOMPARE(t.read(apres[0].photo3), QByteArray("octets de a3.img"));
        // Both references to a1.img must follow to the same new name. Renaming once per reference
        // would find the file already gone the second time.
        QCOMPARE(apres[1].photo2, apres[0].photo1);
        QCOMPARE(apres[1].photo3, QStringLiteral("../dehors.img"));
        for (const char *n : { "a.txt", "a1.img", "fin.img" })
            QVERIFY(!QFile::exists(t.file(QString::fromLatin1(n))));
        // The other base keeps its picture; this one has its own copy.
        QCOMPARE(t.read(QStringLiteral("a3.img")), QByteArray("octets de a3.img"));
        QCOMPARE(Base::fiches(QStringLiteral("Pris")).at(0).photo1, QStringLiteral("a3.img"));
        // Read by record number, as Base::fiches stops before the end slot and would not show this
        // name.
        const QString fin = RecordFile::read(t.file(QStringLiteral("Neuf.bsg")), 500,
            Base::enregistrement(2, Fiche::Photo2), RecordFile::Mode::ReadOnly);
        QVERIFY2(forme.match(fin).hasMatch(), qPrintable(fin));
        QCOMPARE(t.read(fin), QByteArray("octets de fin.img"));
    }

    // Separates the files that go (the base's own answer and pictures) from those that stay: one
    // shared with "Garde", one that is not a picture at all, and one no base names.
    void supprimerBase()
    {
        TempProgramFolder t;
        QVERIFY(Base::creer(QStringLiteral("B"), true));
        QVERIFY(Base::creer(QStringLiteral("Garde"), true));
        Fiche f = entree(QStringLiteral("q"), QString());
        f.fichierReponse = QStringLiteral("b.txt");
        f.photo1 = QStringLiteral("b.img");
        // Named by both bases, so it must outlive B.
        f.photo2 = QStringLiteral("partage.img");
        f.photo3 = QStringLiteral("Paramètres.prm");
        Fiche g = entree(QStringLiteral("g"), QStringLiteral("g"));
        g.photo1 = QStringLiteral("partage.img");
        for (const char *n : { "b.txt", "b.img", "partage.img", "Paramètres.prm", "autre.img" })
            QVERIFY(t.write(QString::fromUtf8(n), "x"));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("B"), f));
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Garde"), g));
        // A picture left in the end slot goes with the base.
        QVERIFY(t.write(QStringLiteral("fin.img"), "x"));
        // B has one entry, so slot 1 is its end slot. A deletion that followed only the entries
        // would leave fin.img in the folder with nothing naming it.
        QVERIFY(RecordFile::write(
            t.file(QStringLiteral("B.bsg")), 500, Base::enregistrement(1, Fiche::Photo3), QStringLiteral("fin.img")));
        QVERIFY(Base::supprimer(QStringLiteral("B")));
        QCOMPARE(fichiers(t),
            (QStringList { QStringLiteral("Garde.bsg"), QStringLiteral("Paramètres.prm"), QStringLiteral("autre.img"),
                QStringLiteral("partage.img") }));
        // The base is gone, and deleting it again is reported as a failure.
        QVERIFY(!Base::supprimer(QStringLiteral("B")));
    }

    // Bases from a removable drive: cut files, counts beyond their record,
    // side-file names leading out of the folder or at the program's own files.
    void basesAbimees()
    {
        // The program folder is moved one level down, so that "../x.txt" leads to a real file
        // inside the temporary tree. A deletion or read that followed the name would show on that
        // file, and nothing outside the tree is put at risk.
        TempProgramFolder racine;
        QVERIFY(QDir(racine.path()).mkdir(QStringLiteral("prog")));
        DossierProgramme::definir(racine.file(QStringLiteral("prog")));
        for (const char *n : { "x.txt", "x.img" })
            QVERIFY(racine.write(QString::fromLatin1(n), "dehors"));
        const QString prog = racine.file(QStringLiteral("prog")) + QLatin1Char('/');
        for (const char *n : { "tronquee.bsg", "compte_trop_long.bsg", "annexes_piegees.bsg", "vide.bsg" })
            QVERIFY(QFile::copy(
                QStringLiteral(ZK_TEST_DATA "/bases/") + QString::fromLatin1(n), prog + QString::fromLatin1(n)));
        for (const char *n : { "Paramètres.prm", "Temporaire.img", "sure.img" }) {
            QFile f(prog + QString::fromUtf8(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("interne");
        }
        // The link has a plain .txt name and sits in the folder, yet its target, resolved from the
        // link's own place, is the file above. Checking the name alone is not enough to refuse it.
        QVERIFY(QFile::link(QStringLiteral("../x.txt"), prog + QStringLiteral("lien.txt")));

        // The cut falls inside the second entry's answer: what is left of the text is kept, and
        // the keywords after it are empty.
        const QList<Fiche> tronquee = Base::fiches(QStringLiteral("tronquee"));
        QCOMPARE(tronquee.size(), 2);
        QCOMPARE(tronquee[1].reponse, QStringLiteral("Les chie"));
        QCOMPARE(tronquee[1].motsCles, QString());
        const QList<Fiche> compte = Base::fiches(QStringLiteral("compte_trop_long"));
        QCOMPARE(compte.size(), 2);
        // 500 bytes less the two of the count. The next entry must still be found, as slots are
        // placed by position and not by the counts read.
        QCOMPARE(compte[0].reponse, QString(498, QLatin1Char('A')));
        QCOMPARE(compte[1].reponse, QStringLiteral("La suite est lue."));
        QCOMPARE(Base::fiches(QStringLiteral("vide")).size(), 0);

        const QList<Fiche> pieges = Base::fiches(QStringLiteral("annexes_piegees"));
        QCOMPARE(pieges.size(), 5);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(TexteReponse::lire(pieges[i]), QString());
        QVERIFY(!Base::estAnnexeSure(QStringLiteral("lien.txt")));
        QVERIFY(Base::estAnnexeSure(QStringLiteral("sure.img")));

        const StatistiquesBases s = StatistiquesBases::calculer();
        QVERIFY(s.ok);
        // The damaged bases count like any other, the empty one adding nothing: nine entries in
        // all.
        QCOMPARE(s.fiches, 2 + 2 + 5);

        // Deletes one entry and then the rest of the base, so that both ways of dropping side
        // files meet these names.
        QVERIFY(EcritureFiche::supprimer(QStringLiteral("annexes_piegees"), 2));
        QVERIFY(Base::supprimer(QStringLiteral("annexes_piegees")));
        QCOMPARE(racine.read(QStringLiteral("x.txt")), QByteArray("dehors"));
        QCOMPARE(racine.read(QStringLiteral("x.img")), QByteArray("dehors"));
        QVERIFY(QFile::exists(prog + QStringLiteral("Paramètres.prm")));
        // An .img name alone does not make a file removable: the program's own Temporaire.img
        // stays, while sure.img, an ordinary picture of the base, goes.
        QVERIFY(QFile::exists(prog + QStringLiteral("Temporaire.img")));
        QVERIFY(QFileInfo(prog + QStringLiteral("lien.txt")).isSymLink());
        QVERIFY(!QFile::exists(prog + QStringLiteral("sure.img")));
        QVERIFY(QFile::exists(QStringLiteral("/etc/passwd")));
    }

    // Walking a base by runs of fields, many slots per read, sees what a walk
    // slot by slot sees, through grouped reads and without them: whole
    // bases, bases cut anywhere (in the header, in a slot's fields, at the
    // end of a group), damaged bases.
    void parcoursParGroupes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray grande = grandeBase();
        QTest::newRow("grande") << grande;
        const qint64 slot = 7500;
        // The cuts fall in the first header record, in the third, right after the header, after
        // exactly one group of 128 slots, inside a question, inside a keyword record, and one byte
        // before the end of the keyword record in slot 255, the last of the second group.
        for (const qint64 coupe : { qint64(0), qint64(100), qint64(1200), qint64(4500), 4500 + slot * 128,
                 4500 + slot * 200 + 1200, 4500 + slot * 200 + 2600, 4500 + slot * 255 + 2999 })
            QTest::newRow(qPrintable(QStringLiteral("coupée à %1").arg(coupe))) << grande.left(coupe);
        for (const char *n : { "tronquee.bsg", "compte_trop_long.bsg", "annexes_piegees.bsg", "vide.bsg",
                 "entete_abime.bsg", "mot_de_passe_couteux.bsg" }) {
            QFile f(QStringLiteral(ZK_TEST_DATA "/bases/") + QString::fromLatin1(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QTest::newRow(n) << f.readAll();
        }
        QTest::newRow("connue") << baseDuFixture();
    }

    void parcoursParGroupes()
    {
        QFETCH(QByteArray, octets);
        TempProgramFolder dossier;
        QVERIFY(dossier.write(QStringLiteral("B.bsg"), octets));
        const QString chemin = DossierProgramme::fichier(QStringLiteral("B.bsg"));
        const Vu attendu = lireSlotParSlot(chemin);
        // Asked before the switch is touched, so it tells whether the system offers grouped reads.
        // Where it does not, the first pass of the loop uses plain reads too, and the skip at the
        // end says so after the comparisons are done.
        const bool groupees = LectureGroupee::possible();
        for (const bool permis : { true, false }) {
            for (const Fiche::Champ premierEntier : { Fiche::Visage, Fiche::Question }) {
                // Set before the walk is built, so that the whole walk, from its opening on, runs
                // in one mode.
                LectureGroupee::permettre(permis);
                ParcoursBase p(chemin, lecture(premierEntier));
                const Vu vu = parcourir(p, premierEntier);
                QCOMPARE(vu.enTete, attendu.enTete);
                QCOMPARE(vu.examines, attendu.examines);
                QCOMPARE(vu.entieres, attendu.entieres);
            }
        }
        // Given back its normal value, as the switch is not tied to this walk and would stay off
        // for later tests.
        LectureGroupee::permettre(true);
        if (!groupees)
            ZK_SKIP_UNLESS_POSSIBLE("io_uring is refused here: only plain reads were compared");
    }

    // Another program cuts or lengthens a base once the search has it open:
    // the walk sees what a plain read opened at the same time sees.
    void parcoursDUneBaseChangee_data()
    {
        // `taille` is the length to cut to, or -1 for growth, in which case `entrees` is the
        // number of entries the base ends up with.
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<int>("entrees");
        const qint64 slot = 7500;
        QTest::newRow("vidée") << qint64(0) << 0;
        QTest::newRow("coupée dans l'en-tête") << qint64(700) << 0;
        QTest::newRow("coupée dans un emplacement") << 4500 + slot * 150 + 1800 << 0;
        QTest::newRow("coupée au bout d'un groupe") << 4500 + slot * 128 << 0;
        // Entries written over the end slot and the bytes after it, then beyond.
        QTest::newRow("allongée") << qint64(-1) << 340;
    }

    void parcoursDUneBaseChangee()
    {
        QFETCH(qint64, taille);
        QFETCH(int, entrees);
        TempProgramFolder dossier;
        const QByteArray grande = grandeBase();
        const QString chemin = DossierProgramme::fichier(QStringLiteral("B.bsg"));
        // Runs between the opening and the walk. A check that fails inside the lambda leaves only
        // the lambda, but still marks the test as failed.
        const auto changer = [&] {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (taille >= 0) {
                QVERIFY(f.resize(taille));
                return;
            }
            // Forty new entries, 300 to 339, start where the end slot was. The old file ended
            // after slot 310, so eleven of them lie within the length known at opening and the
            // rest beyond it.
            QVERIFY(f.seek(4500 + qint64(7500) * 300));
            for (int k = 300; k < entrees; ++k)
                for (const QString &champ :
                    ficheDeTest(QStringLiteral("Nouvelle %1").arg(k), QStringLiteral("R"), QStringLiteral("nouveau"))
                        .champs()) {
                    QByteArray r;
                    RecordFile::encodeText(champ, Base::Longueur, r);
                    QVERIFY(f.write(r) == r.size());
                }
        };
        for (const bool permis : { true, false }) {
            for (const Fiche::Champ premierEntier : { Fiche::Visage, Fiche::Question }) {
                // Written anew for every combination, since the previous pass changed the file.
                QVERIFY(dossier.write(QStringLiteral("B.bsg"), grande));
                LectureGroupee::permettre(permis);
                const qint64 ouverte = QFileInfo(chemin).size();
                ParcoursBase p(chemin, lecture(premierEntier));
                changer();
                // The order is essential: length noted, base opened, file changed, then both
                // readers run. In the growth case both must report 311 slots: the end slot is no
                // longer there to stop them, and the old length does.
                const Vu attendu = lireSlotParSlot(chemin, ouverte);
                const Vu vu = parcourir(p, premierEntier);
                QCOMPARE(vu.enTete, attendu.enTete);
                QCOMPARE(vu.examines, attendu.examines);
                QCOMPARE(vu.entieres, attendu.entieres);
            }
        }
        LectureGroupee::permettre(true);
    }

    // Another program changes the base while a deletion or a save has it
    // open, after it read what it changes and before its write: nothing is
    // written, the base stays as the other program left it, the side files
    // too. Only a change in place under a save in place is not seen (there
    // is no lock between programs).
    void ecritureDUneBaseChangee_data()
    {
        // Deletion gets every kind of change, as it moves many slots and must notice them all. The
        // row "aucun" checks that the hook by itself does not make a write fail.
        QTest::addColumn<bool>("suppression"); // else the save of entry 5 in place
        QTest::addColumn<QString>("changement");
        for (const char *c :
            { "aucun", "vidée", "coupée dans un emplacement", "allongée", "réécrite en place", "remplacée", "effacée" })
            QTest::newRow(qPrintable(QStringLiteral("suppression, ") + QString::fromUtf8(c)))
                << true << QString::fromUtf8(c);
        for (const char *c : { "aucun", "remplacée", "effacée" })
            QTest::newRow(qPrintable(QStringLiteral("enregistrement, ") + QString::fromUtf8(c)))
                << false << QString::fromUtf8(c);
    }

    void ecritureDUneBaseChangee()
    {
        QFETCH(bool, suppression);
        QFETCH(QString, changement);
        TempProgramFolder dossier;
        const QByteArray grande = grandeBase();
        QVERIFY(dossier.write(QStringLiteral("B.bsg"), grande));
        QVERIFY(dossier.write(QStringLiteral("5.img"), "image 5"));
        const QString chemin = DossierProgramme::fichier(QStringLiteral("B.bsg"));
        const qint64 slot = 7500;
        // Holds the bytes the file must have after the refused write; each branch below updates it
        // along with the file.
        QByteArray autre = grande;
        const auto changer = [&] {
            QFile f(chemin);
            if (changement == QStringLiteral("vidée") || changement == QStringLiteral("coupée dans un emplacement")) {
                autre = grande.left(changement == QStringLiteral("vidée") ? 0 : 4500 + slot * 150 + 1800);
                QVERIFY(f.resize(autre.size()));
            } else if (changement == QStringLiteral("allongée")) {
                QByteArray nouvelles;
                for (int k = 300; k < 340; ++k)
                    for (const QString &champ :
                        ficheDeTest(QStringLiteral("Nouvelle %1").arg(k), QStringLiteral("R"), QStringLiteral("n"))
                            .champs())
                        nouvelles += textRecord(champ.toLatin1(), Base::Longueur);
                autre = grande.left(4500 + slot * 300) + nouvelles;
                QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(4500 + slot * 300));
                QCOMPARE(f.write(nouvelles), nouvelles.size());
            } else if (changement == QStringLiteral("réécrite en place")) {
                // The question is the third record of a slot, hence the offset of 1000. Deleting
                // entry 5 does not move slot 2, yet the change has to be noticed; the length stays
                // the same, so the content must be compared.
                const QByteArray question = textRecord("Question 2 bis", Base::Longueur);
                autre.replace(4500 + slot * 2 + 1000, Base::Longueur, question);
                QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(4500 + slot * 2 + 1000));
                QCOMPARE(f.write(question), question.size());
            } else if (changement == QStringLiteral("remplacée")) {
                // The new file has the first entry removed, so index 5 now means another one. The
                // system's rename is used because QFile::rename does not replace an existing file;
                // the path then leads to a new file, while the store still holds the old one open.
                autre = grande.left(4500) + grande.mid(4500 + slot);
                QVERIFY(ecrireFichier(chemin + QStringLiteral(".neuve"), autre));
                QCOMPARE(::rename(QFile::encodeName(chemin + QStringLiteral(".neuve")).constData(),
                             QFile::encodeName(chemin).constData()),
                    0);
            } else if (changement == QStringLiteral("effacée")) {
                // A file that no longer exists is expected to read as empty. The separate check on
                // its existence tells it apart from an emptied one.
                autre.clear();
                QVERIFY(f.remove());
            }
        };
        // The hook fires inside the operation, after its reads and just before its write, a moment
        // a test could not otherwise hit reliably.
        BaseOuverte::avantLaProchaineEcriture(changer);
        QString erreur;
        bool ok = false;
        if (suppression) {
            ok = EcritureFiche::supprimer(QStringLiteral("B"), 5, &erreur);
        } else {
            EcritureFiche::Contenu e;
            e.fiche = *Base::lireFiche(QStringLiteral("B"), 5);
            e.fiche.question = QStringLiteral("Changée");
            // Takes the place of photo1, whereas entry 5 names 5.img as photo3. The save therefore
            // keeps 5.img when it succeeds, and has to remove this new picture when it is refused.
            e.photos[0] = [](const QString &n, QString *) { return ecrireDans(n, "neuve"); };
            ok = EcritureFiche::enregistrer(QStringLiteral("B"), 5, e, nullptr, &erreur);
        }
        // Cleared so that a hook that did not fire cannot run during some later write. The lambda
        // refers to locals of this function.
        BaseOuverte::avantLaProchaineEcriture({});

        if (changement == QLatin1String("aucun")) {
            QVERIFY2(ok, qPrintable(erreur));
            // Without interference the deletion leaves 299 entries and removes 5.img; the save
            // leaves all 300 and the file.
            QCOMPARE(Base::finFiches(QStringLiteral("B")), suppression ? 299 : 300);
            QCOMPARE(QFile::exists(dossier.file(QStringLiteral("5.img"))), !suppression);
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(erreur, EcritureFiche::texteIntrouvable());
        QCOMPARE(dossier.read(QStringLiteral("B.bsg")), autre);
        QCOMPARE(QFile::exists(chemin), changement != QStringLiteral("effacée"));
        QStringList attendus = { QStringLiteral("5.img") };
        if (changement != QStringLiteral("effacée"))
            attendus.append(QStringLiteral("B.bsg"));
        // No new picture and no temporary file may remain; "5.img" sorts before "B.bsg".
        QCOMPARE(fichiers(dossier), attendus);
        QCOMPARE(dossier.read(QStringLiteral("5.img")), QByteArray("image 5"));
    }

    // A system that refuses io_uring (a container's filter, an old kernel):
    // the walk reads plainly and sees the same, without a word.
    void parcoursSansIoUring_data()
    {
        // The two errors stand for two kinds of system: EPERM when a filter forbids the call,
        // ENOSYS when the kernel does not know it.
        QTest::addColumn<int>("erreur");
        QTest::newRow("refusé") << EPERM;
        QTest::newRow("inconnu") << ENOSYS;
    }

    void parcoursSansIoUring()
    {
        QFETCH(int, erreur);
        TempProgramFolder dossier;
        QVERIFY(dossier.write(QStringLiteral("B.bsg"), grandeBase()));
        const QString chemin = DossierProgramme::fichier(QStringLiteral("B.bsg"));
        const Vu attendu = lireSlotParSlot(chemin);
        // A filter binds only the thread that sets it, and a new thread has no ring yet.
        bool filtre = false;
        // The thread only fills these variables. They are checked after join, when it can no
        // longer write to them, and so that a failed check returns from the test and not from the
        // thread.
        bool refusee = false;
        Vu vu;
        std::thread fil([&] {
            // Loads the number of the system call and compares it with io_uring_setup. On a match
            // no instruction is skipped and the call returns the chosen error without being
            // carried out; otherwise one is skipped and the call is allowed. Other calls, file
            // reads included, work as usual.
            sock_filter regles[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (quint32(erreur) & SECCOMP_RET_DATA)),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            const sock_fprog programme { static_cast<unsigned short>(std::size(regles)), regles };
            // An unprivileged process may install a filter only after giving up the right to gain
            // privileges, so the prctl must come first. A filter cannot be removed again, which is
            // another reason to use a thread that ends here.
            filtre = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &programme) == 0;
            if (!filtre)
                return;
            // Confirms the refusal was noticed. Without it the walk might have used grouped reads,
            // and the comparison would prove nothing about the fallback.
            refusee = !LectureGroupee::possible();
            ParcoursBase p(chemin, lecture(Fiche::Question));
            vu = parcourir(p, Fiche::Question);
        });
        fil.join();
        if (!filtre)
            ZK_SKIP_UNLESS_POSSIBLE("a seccomp filter cannot be set here");
        QVERIFY(refusee);
        QCOMPARE(vu.enTete, attendu.enTete);
        QCOMPARE(vu.examines, attendu.examines);
        QCOMPARE(vu.entieres, attendu.entieres);
    }

    // A base emptied while its first group of slots is being examined: the
    // walk ends after that group, every wanted entry of it handed over.
    void parcoursDUneBaseVideeEnCours()
    {
        TempProgramFolder dossier;
        const QString chemin = DossierProgramme::fichier(QStringLiteral("B.bsg"));
        for (const bool permis : { true, false }) {
            for (const Fiche::Champ premierEntier : { Fiche::Visage, Fiche::Question }) {
                // The file is emptied during each pass, so it has to be written again before the
                // next.
                QVERIFY(dossier.write(QStringLiteral("B.bsg"), grandeBase()));
                const Vu entiere = lireSlotParSlot(chemin);
                LectureGroupee::permettre(permis);
                ParcoursBase p(chemin, lecture(premierEntier));
                // Slot 5 lies in the first group, whose fields have been read by then. The
                // remaining slots up to 127 are therefore still examined, from memory; the next
                // group finds no bytes and ends the walk.
                const Vu vu = parcourir(p, premierEntier, [&chemin](int k) {
                    if (k == 5)
                        QFile::resize(chemin, 0);
                });
                QCOMPARE(vu.examines, entiere.examines.mid(0, 128));
                // Of the slots 0 to 127, the 43 numbered 1, 4 and so on to 127 are declined,
                // leaving 85. Only the number is checked, because fields read after the file was
                // emptied can have no content.
                QCOMPARE(vu.entieres.size(), 85); // slots 0 to 127 but one in three
            }
        }
        LectureGroupee::permettre(true);
    }

    // A count is the number of blanks plus one once trailing blanks are dropped. "a  b" has two
    // blanks and counts three, the empty word between them included, while "a  " counts one.
    void statistiques_data()
    {
        QTest::addColumn<QString>("motsCles");
        QTest::addColumn<int>("nombre");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("one") << QStringLiteral("chat") << 1;
        QTest::newRow("three") << QStringLiteral("a b c") << 3;
        QTest::newRow("two blanks") << QStringLiteral("a  b") << 3;
        QTest::newRow("trailing blank") << QStringLiteral("a ") << 1;
        QTest::newRow("trailing blanks") << QStringLiteral("a  ") << 1;
    }
    void statistiques()
    {
        QFETCH(QString, motsCles);
        QFETCH(int, nombre);
        QCOMPARE(StatistiquesBases::compterMotsCles(motsCles), nombre);
    }

    void statistiquesBases()
    {
        TempProgramFolder t;
        // With no base at all the legend uses the plural for zero; the singular appears only for
        // exactly one, as the next check shows.
        QCOMPARE(StatistiquesBases::calculer().legende(), QStringLiteral("0 textes - 0 mots-clés"));
        QVERIFY(Base::creer(QStringLiteral("Un"), false));
        QVERIFY(EcritureFiche::ajouter(
            QStringLiteral("Un"), entree(QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("mot"))));
        QCOMPARE(StatistiquesBases::calculer().legende(), QStringLiteral("1 texte - 1 mot-clé"));
        QVERIFY(Base::creer(QStringLiteral("Deux"), true));
        QVERIFY(Base::creer(QStringLiteral("Exclue"), true));
        // Marks the base as excluded. Its entries are still expected in the totals: the statistics
        // do not follow that setting.
        QVERIFY(Base::ecrireEnTete(QStringLiteral("Exclue"), QString(), true, nullptr));
        Fiche longue = entree(QStringLiteral("q"), QString(), QStringLiteral("a b"));
        // The file is never created. The entry counts all the same, so the totals come from the
        // records and not from the answer files.
        longue.fichierReponse = QStringLiteral("x.txt");
        QVERIFY(EcritureFiche::ajouter(QStringLiteral("Deux"), longue));
        QVERIFY(EcritureFiche::ajouter(
            QStringLiteral("Exclue"), entree(QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("c"))));
        QVERIFY(EcritureFiche::ajouter(
            QStringLiteral("Exclue"), entree(QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("d e f"))));
        QVERIFY(EcritureFiche::ajouter(
            QStringLiteral("Exclue"), entree(QStringLiteral("q"), QStringLiteral("r"), QString())));
        const StatistiquesBases s = StatistiquesBases::calculer();
        // One entry in "Un", one in "Deux" and three in "Exclue". Their keywords are 1, then 2,
        // then 1 + 3 + 0, seven in all.
        QCOMPARE(s.fiches, 5);
        QCOMPARE(s.motsCles, 7);
        QCOMPARE(s.legende(), QStringLiteral("5 textes - 7 mots-clés"));
    }
};

// Runs the tests without a graphical session. As the class with Q_OBJECT is declared in this
// source file and not in a header, its generated code has to be included below it.
QTEST_GUILESS_MAIN(TestBase)
#include "test_base.moc"

/*
 * Shared helpers for the tests: a temporary program folder, hand-made file contents, simulated
 * drops, actions on modal dialogs and simulated changes of USB stick. Most stand alone, but two
 * groups share state. The dialog helpers keep their pending actions in one list, from which an
 * action leaves when it runs, times out or is abandoned. The stick helpers plug and unplug through
 * Lecteurs and keep a map of folder snapshots in step, so a test can compare what each stick held
 * before and after.
 */
#include "TestSupport.h"

#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "EnTeteBase.h"
#include "Lecteurs.h"
#include "RecordFile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

TempProgramFolder::TempProgramFolder()
{
    // Points the program at the temporary folder, so this object has to exist before code that
    // looks up the program folder.
    DossierProgramme::definir(m_dir.path());
}

TempProgramFolder::~TempProgramFolder() = default;

QString TempProgramFolder::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

bool TempProgramFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray TempProgramFolder::read(const QString &name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fromHex(const char *hex)
{
    QByteArray clean(hex);
    clean.replace(' ', "").replace('\n', "");
    return QByteArray::fromHex(clean);
}

QByteArray gifUni(QSize taille, QColor couleur)
{
    const auto le16 = [](int v) {
        QByteArray b(2, 0);
        b[0] = char(v & 0xff);
        b[1] = char((v >> 8) & 0xff);
        return b;
    };
    // Two colours, every pixel the first.
    QByteArray gif
        = QByteArray("GIF89a") + le16(taille.width()) + le16(taille.height()) + QByteArray("\x80\x00\x00", 3);
    QByteArray palette(6, 0);
    palette[0] = char(couleur.red());
    palette[1] = char(couleur.green());
    palette[2] = char(couleur.blue());
    gif += palette;
    gif += QByteArray(",", 1) + le16(0) + le16(0) + le16(taille.width()) + le16(taille.height()) + QByteArray(1, 0);
    // Codes of 3 bits that never grow: a clear code (4) before every two
    // pixels, then the end code (5).
    QByteArray codes;
    quint32 bits = 0;
    int nombre = 0;
    const auto code = [&](quint32 c) {
        // Codes are packed from the lowest bit up, and full bytes leave at once. A 1 by 1 image
        // gives the codes 4, 0, 5, thus the bytes 44 01.
        bits |= c << nombre;
        nombre += 3;
        while (nombre >= 8) {
            codes += char(bits & 0xff);
            bits >>= 8;
            nombre -= 8;
        }
    };
    const int pixels = taille.width() * taille.height();
    for (int i = 0; i < pixels; i += 2) {
        // After a clear code, two pixels add at most one entry to the decoder's table, too few to
        // widen the codes to 4 bits.
        code(4);
        code(0);
        // With an odd number of pixels the last group holds one.
        if (i + 1 < pixels)
            code(0);
    }
    code(5);
    if (nombre > 0)
        codes += char(bits & 0xff);
    gif += char(2); // the smallest code size
    // A GIF data block holds at most 255 bytes after its length byte: 300 bytes of codes go out as
    // 255, then 45.
    for (int debut = 0; debut < codes.size(); debut += 255) {
        const QByteArray bloc = codes.mid(debut, 255);
        gif += char(bloc.size());
        gif += bloc;
    }
    // The empty block ends the image data and the semicolon ends the file.
    gif += QByteArray("\x00;", 2);
    return gif;
}

// The text follows its size on two bytes, low byte first, and zeros fill the rest: "abc" in 6
// bytes is 03 00 61 62 63 00. A text too long for the record is cut, while the size still gives
// its full length. `length` must be at least 2.
QByteArray textRecord(const QByteArray &latin, int length)
{
    QByteArray r(length, '\0');
    r[0] = char(latin.size() & 0xFF);
    r[1] = char((latin.size() >> 8) & 0xFF);
    r.replace(2, latin.size(), latin);
    return r.left(length);
}

QString saveGrab(QWidget *widget, const QString &name)
{
    QString dir = qEnvironmentVariable("ZK_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

Fiche ficheDeTest(
    const QString &question, const QString &reponse, const QString &motsCles, const QString &visage, const QString &son)
{
    Fiche f;
    f.visage = visage;
    f.son = son;
    f.question = question;
    f.reponse = reponse;
    f.motsCles = motsCles;
    f.fermerApresReponse = QStringLiteral("0");
    return f;
}

Depot deposerDAilleurs(
    QWidget *cible, QPoint point, const QString &texte, Qt::DropAction proposee, Qt::DropActions possibles)
{
    QMimeData donnees;
    donnees.setText(texte);
    // Qt works out the proposed action from the keys held, so Shift stands for a move and Control
    // for a copy, provided `possibles` allows it.
    const Qt::KeyboardModifiers touches = proposee == Qt::MoveAction ? Qt::ShiftModifier : Qt::ControlModifier;
    Depot d;
    QDragEnterEvent entree(point, possibles, &donnees, Qt::LeftButton, touches);
    QCoreApplication::sendEvent(cible, &entree);
    d.entreeAcceptee = entree.isAccepted();
    // Sent even after a refused entry: the box must refuse the drop itself too.
    QDragMoveEvent deplacement(point, possibles, &donnees, Qt::LeftButton, touches);
    QCoreApplication::sendEvent(cible, &deplacement);
    QDropEvent depot(QPointF(point), possibles, &donnees, Qt::LeftButton, touches);
    QCoreApplication::sendEvent(cible, &depot);
    d.accepte = depot.isAccepted();
    // A refused drop reports IgnoreAction, whatever action the event still carries.
    d.action = d.accepte ? depot.dropAction() : Qt::IgnoreAction;
    return d;
}

namespace
{
struct ActionArmee {
    std::function<void(QDialog *)> action;
    QDeadlineTimer limite;
    bool abandonnee = false;
};

QList<std::shared_ptr<ActionArmee>> &actionsArmees()
{
    static QList<std::shared_ptr<ActionArmee>> a;
    return a;
}

void sonder(const std::shared_ptr<ActionArmee> &a)
{
    // The timer of an abandoned action still fires once; it stops here, without running the action
    // or failing a later test.
    if (a->abandonnee)
        return;
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (d && d->isVisible()) {
        // Taken off the list before it runs, so an action under way is no longer counted as
        // pending, even if it runs an event loop.
        actionsArmees().removeOne(a);
        a->action(d);
        return;
    }
    // Looked at after the dialog, so one that shows right at the limit still gets its action.
    if (a->limite.hasExpired()) {
        actionsArmees().removeOne(a);
        if (QTest::currentTestFunction())
            QTest::qFail("no modal dialog showed in time", __FILE__, __LINE__);
        return;
    }
    // One look every 10 ms; the copy held by the timer keeps the action alive between two looks.
    QTimer::singleShot(10, qApp, [a] { sonder(a); });
}
} // namespace

void dansLaBoite(std::function<void(QDialog *)> action, int secondes)
{
    auto a = std::make_shared<ActionArmee>(ActionArmee { std::move(action), QDeadlineTimer(secondes * 1000) });
    actionsArmees().append(a);
    // The first look waits for the event loop, so this is called before the code that opens the
    // dialog and blocks in it.
    QTimer::singleShot(0, qApp, [a] { sonder(a); });
}

int abandonnerActionsEnAttente()
{
    // The list is emptied in the same step, so a second call returns 0. A test can read the count
    // as the number of dialogs that never came.
    const QList<std::shared_ptr<ActionArmee>> restes = std::exchange(actionsArmees(), {});
    for (const auto &a : restes)
        a->abandonnee = true;
    return int(restes.size());
}

Montage montageRacine()
{
    Montage m;
    m.racine = QStringLiteral("/");
    m.systemeFichiers = QStringLiteral("ext4");
    return m;
}

Montage montageCle(const QString &racine)
{
    Montage m;
    m.racine = racine;
    m.peripherique = QStringLiteral("/dev/sdz1");
    m.systemeFichiers = QStringLiteral("vfat");
    m.nomVolume = QStringLiteral("CLE");
    m.amovible = true;
    return m;
}

bool copierFichiers(const QString &source, const QString &cible)
{
    // Files directly in the folder, not those of subfolders. QFile::copy() does not overwrite, so
    // a name already present in the target makes the whole call fail, and an empty source counts
    // as a failure too.
    const QFileInfoList fichiers = QDir(source).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : fichiers) {
        if (!QFile::copy(f.filePath(), QDir(cible).filePath(f.fileName())))
            return false;
    }
    return !fichiers.isEmpty();
}

bool ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

bool ecrireBaseBrute(const QString &chemin, const QList<Fiche> &fiches, QStringList entete)
{
    RecordFile f(chemin, DispositionBase::Longueur);
    // Missing header texts are written as empty ones, so the header fills all its records before
    // the first entry.
    while (entete.size() < EnTeteBase::Enregistrements)
        entete << QString();
    if (!f.writeTexts(1, entete))
        return false;
    for (int k = 0; k < fiches.size(); ++k)
        if (!f.writeTexts(DispositionBase::premierEnregistrement(k), fiches.at(k).champs()))
            return false;
    return true;
}

QMap<QString, QByteArray> arborescence(const QString &dossier)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(
        dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray octets;
        // isDir() and isFile() follow links, so a link is listed like its target. A broken link or
        // an unreadable file appears with empty bytes.
        if (info.isDir()) {
            octets = "/";
        } else if (info.isFile()) {
            QFile f(chemin);
            if (f.open(QIODevice::ReadOnly))
                octets = f.readAll();
        } else if (info.exists()) {
            octets = "<ni fichier ni dossier>"; // a pipe, a device, a socket: never opened
        }
        out.insert(QDir(dossier).relativeFilePath(chemin), octets);
    }
    return out;
}

// `changement` is an index into changementsDeCle(): 0 pulls the stick out, 1 also plugs in another
// elsewhere, 2 puts another at the same mount point, 3 adds one and leaves the first in place.
void changerDeCle(
    int changement, const Montage &a, const FabriqueCle &cle, QMap<QString, QMap<QString, QByteArray>> &avant)
{
    const QFileInfo place(a.racine);
    if (changement != 3)
        Lecteurs::debrancher(a.racine);
    if (changement == 2) {
        const QString ailleurs
            = place.absolutePath() + QLatin1Char('/') + place.fileName() + QStringLiteral("-retiree");
        // On failure QVERIFY returns from this function alone; the caller goes on unless it checks
        // for the failure itself.
        QVERIFY(QDir().rename(a.racine, ailleurs));
        // The old snapshot follows the renamed folder before the new stick's snapshot takes its
        // former key; otherwise it would be overwritten.
        avant.insert(ailleurs, avant.take(a.racine));
        Lecteurs::brancher(cle(place.fileName(), a.peripherique));
        avant.insert(a.racine, arborescence(a.racine));
    } else if (changement != 0) {
        const Montage n = cle(QStringLiteral("cle-0"), QStringLiteral("/dev/sdy9")); // first by mount point
        Lecteurs::brancher(n);
        avant.insert(n.racine, arborescence(n.racine));
    }
}

QStringList changementsDeCle()
{
    // The order matters: each position is the number changerDeCle() takes.
    return { QStringLiteral("cle retiree"), QStringLiteral("cle retiree et une autre branchee"),
        QStringLiteral("une autre cle au meme endroit"), QStringLiteral("une cle branchee avant la choisie") };
}

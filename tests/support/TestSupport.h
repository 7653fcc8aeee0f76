#pragma once

#include "Fiche.h"
#include "Montage.h"

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class QDialog;
class QWidget;

// A test that cannot run on this machine skips; under CI (CI set) it fails,
// so a CI machine that lacks something never passes by skipping.
#define ZK_SKIP_UNLESS_POSSIBLE(reason)                                                                                \
    do {                                                                                                               \
        const QByteArray zkRaison = QString(reason).toLocal8Bit();                                                     \
        if (qEnvironmentVariableIsSet("CI"))                                                                           \
            QFAIL(QByteArray("this must run under CI: " + zkRaison).constData());                                      \
        QSKIP(zkRaison.constData());                                                                                   \
    } while (false)

// A fresh program folder for one test, removed at the end.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;
    bool write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// Bytes from a hex text; blanks and line breaks are ignored.
QByteArray fromHex(const char *hex);
// A GIF of one colour (Qt writes none), for a picture chosen as a GIF.
QByteArray gifUni(QSize taille, QColor couleur);
// A text record of length L built by hand, for fixtures.
QByteArray textRecord(const QByteArray &latin, int length);

// Saves a picture of the widget into the test output folder.
QString saveGrab(QWidget *widget, const QString &name);

// An entry with the fields a test cares about; "Content.ima", no sound, not closing.
Fiche ficheDeTest(const QString &question, const QString &reponse, const QString &motsCles = QString(),
    const QString &visage = QStringLiteral("Content.ima"), const QString &son = QString());

// A drag from outside the program over `cible` (a multi-line box's viewport,
// a one-line box), then its drop at `point`, as Qt delivers them: what the
// box answered to the drag's entry and to its drop, and the action the drag
// gets back (IgnoreAction when the drop was refused). The drag proposes
// `proposee` (a move as Shift asks for one, a copy as Ctrl does).
struct Depot {
    bool entreeAcceptee = false;
    bool accepte = false;
    Qt::DropAction action = Qt::IgnoreAction;
};
Depot deposerDAilleurs(QWidget *cible, QPoint point, const QString &texte, Qt::DropAction proposee = Qt::MoveAction,
    Qt::DropActions possibles = Qt::CopyAction | Qt::MoveAction);

// Acts in the next modal dialog once it shows: arm it, then make the call that
// opens the dialog (an action may arm the next one). Polls for up to
// `secondes`, then gives up and fails the running test.
void dansLaBoite(std::function<void(QDialog *)> action, int secondes = 10);
// Drops the armed actions that did not run and says how many there were: a
// test class that arms actions checks for none in its cleanup().
int abandonnerActionsEnAttente();

// For the fake mount table: "/" itself, and a removable key "CLE" at `racine`.
Montage montageRacine();
Montage montageCle(const QString &racine);

// Copies every file of a folder without subfolders (the ready program
// folder), rights kept; false when it holds none or a copy fails.
bool copierFichiers(const QString &source, const QString &cible);
// Writes a file, making its folders.
bool ecrireFichier(const QString &chemin, const QByteArray &octets);
// A base written record by record, bypassing every check: the header records
// as given (padded with empty ones), then the entries, names as given even
// when unsafe. For damaged and hostile fixtures.
bool ecrireBaseBrute(const QString &chemin, const QList<Fiche> &fiches, QStringList entete = {});
// What a folder holds, for "nothing changed": every name below it (hidden
// ones too, folders as "/"), relative to it, with the bytes of each file (a
// pipe, a device or a socket is named, never opened).
QMap<QString, QByteArray> arborescence(const QString &dossier);

// What can happen to the chosen stick `a` (fake mount table) between the
// choice and the act, by number: 0 pulled out; 1 pulled out, and another one
// plugged in that comes first by mount point; 2 pulled out, and another one
// of the same name and device mounted at its very mount point (its own
// folder moved aside); 3 another one plugged in first, `a` staying.
// `cle(nom, peripherique)` makes a stick beside `a`, its folder filled, and
// returns its mount. `avant` maps each stick's folder to its content before:
// it follows what moves and takes in the new sticks.
using FabriqueCle = std::function<Montage(const QString &nom, const QString &peripherique)>;
void changerDeCle(
    int changement, const Montage &a, const FabriqueCle &cle, QMap<QString, QMap<QString, QByteArray>> &avant);
// The four changes by name, for the rows of a table.
QStringList changementsDeCle();

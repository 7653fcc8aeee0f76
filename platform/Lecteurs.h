#pragma once

#include "Montage.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A drive as the drive lists and the transfers see it.
struct Lecteur {
    enum Type { Inconnu = 0, Amovible = 1, Fixe = 2, Reseau = 3, Optique = 4, DisqueRam = 5 };

    QChar lettre;
    QString racine; // native folder of "X:\"
    int type = Inconnu;
    QString nomVolume;
    qint64 taille = 0;
    qint64 libre = 0;
    QString systemeFichiers;
    bool lectureSeule = false;
    bool racineLisible = false;

    // The mount behind the letter when the list was read: the device and
    // inode of its root folder, the kernel's mount ids (0 when unknown) and
    // the key of its volume (Montage::cleVolume).
    quint64 peripherique = 0;
    quint64 inode = 0;
    int idMontage = 0;
    quint64 idMontageUnique = 0;
    QString cleVolume;
    // Both name the same mount: same root, volume, device and inode, and the
    // same mount ids where both are known. A root that could not be read is
    // the same as nothing.
    bool memeMontage(const Lecteur &autre) const;

    QString nom() const { return QString(lettre) + QLatin1Char(':'); } // "C:"
    QString cheminRacine() const { return nom() + QLatin1Char('\\'); } // "C:\"
};

// Drive letters on Linux: C: the home folder, D: the root file system, then
// from E: every other volume a user would open. A volume keeps the letter it
// was first given for as long as the program runs, and gets it back when it
// comes back; new volumes seen together take, in the order of their mount
// points, the lowest letters no volume has held in this run (only when none
// is left, the lowest letter free now). System and pseudo file systems are
// not drives.
class Lecteurs
{
public:
    static QList<Lecteur> liste();
    // By its name, "C" or "C:" (any letter case); a Windows-form path's drive
    // name comes from CheminWindows::lecteur().
    static std::optional<Lecteur> lecteur(const QString &nom);
    // Native folder of "X:\", "" when no such drive.
    static QString racine(QChar lettre);
    // Drive of a native path: the longest matching root.
    static std::optional<Lecteur> lecteurDe(const QString &natif);

    // Every mount point of the machine (or of the test double), system and
    // pseudo file systems included.
    static QStringList pointsDeMontage();

    // The drive type of a mount, public for tests.
    static int typeDe(const Montage &m);

    // Test double: this home folder and these mounts instead of the machine's
    // (mounts flagged `systeme` are left out, as the machine's are), as a
    // fresh run: no letter remembered.
    static void remplacer(const QString &dossierPersonnel, const QList<Montage> &montages);
    // While the double is in place, a volume plugged in or pulled out (by
    // its mount point): the letters given so far are kept.
    static void brancher(const Montage &montage);
    static void debrancher(const QString &racine);
    static void retablir();
};

#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// One line of the mount table, as the drive list needs it.
struct Montage {
    QString racine; // mount point (native)
    QString peripherique; // "/dev/sdb1", "server:/share", "tmpfs"
    QString systemeFichiers; // "ext4", "vfat", "nfs4", ...
    QString nomVolume; // label, "" when none
    bool amovible = false; // removable or USB-attached medium
    bool optique = false; // sr* device
    bool lectureSeule = false;
    qint64 taille = -1; // -1: ask the file system
    qint64 libre = -1;
};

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

    QString nom() const { return QString(lettre) + QLatin1Char(':'); } // "C:"
    QString cheminRacine() const { return nom() + QLatin1Char('\\'); } // "C:\"
};

// Drive letters on Linux: C: the home folder, D: the root file system, then
// from E: every other volume a user would open, in the order of their mount
// points. System and pseudo file systems are not drives.
class Lecteurs
{
public:
    static QList<Lecteur> liste();
    // By "C", "C:", "c:\..." (any Windows-form path on the drive).
    static std::optional<Lecteur> lecteur(const QString &lettreOuChemin);
    // Native folder of "X:\", "" when no such drive.
    static QString racine(QChar lettre);
    // Drive of a native path: the longest matching root.
    static std::optional<Lecteur> lecteurDe(const QString &natif);

    // Classification used by liste(), public for tests.
    static bool estSysteme(const Montage &m);
    static int typeDe(const Montage &m);
    // Parses /proc/self/mountinfo text (later lines win for one mount point).
    static QList<Montage> lireMountinfo(const QByteArray &texte);

    // Test double: this home folder and these mounts instead of the machine's.
    static void remplacer(const QString &dossierPersonnel, const QList<Montage> &montages);
    static void retablir();
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One line of the mount table, as the drive list needs it.
struct Montage {
    QString racine; // mount point (native)
    QString peripherique; // "/dev/sdb1", "server:/share", "tmpfs"
    QString systemeFichiers; // "ext4", "vfat", "nfs4", ...
    QString nomVolume; // label, "" when none
    bool amovible = false; // removable or USB-attached medium
    bool optique = false; // sr* device
    bool lectureSeule = false;
    bool systeme = false; // a system or pseudo file system: never a drive
    qint64 taille = -1; // -1: ask the file system
    qint64 libre = -1;
    int identifiant = 0; // the kernel's mount id (mountinfo's first field), 0 unknown
    QString uuid; // the file system's UUID, "" when unknown

    // What names the volume across a pull and a re-plug: its file system's
    // UUID, else its device and label, else (tmpfs, network) its source and
    // mount point.
    QString cleVolume() const;

    // Parses /proc/self/mountinfo text (later lines win for one mount point).
    static QList<Montage> lireMountinfo(const QByteArray &texte);
    // A volume label as /dev/disk/by-label names it ("\x20" escapes decoded).
    static QString nomEtiquette(const QString &brut);
    // Whether a mount is a system or pseudo file system, by its mount point and type.
    static bool estSysteme(const Montage &m);
    // The native path is the mount point or lies under it.
    static bool sous(const QString &chemin, const QString &racine);
};

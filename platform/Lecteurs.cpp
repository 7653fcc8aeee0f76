/*
 * Builds the list of lettered drives from the mount table: C is the personal folder, D the root,
 * and the other volumes take E to Z. liste() does the work, and the lookups by letter or by path
 * call it afresh, so they see the mounts of the moment. The shared state holds the test table and
 * the letters given in this run, which is how a volume keeps its letter from one call to the next.
 * The mutex guards that state only and is released while the mount table and the disks are read.
 */
#include "Lecteurs.h"

#include "TableMontageLinux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <algorithm>

#include <unistd.h>

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

namespace
{
// A letter given in this run, and the volume it went to.
struct Attribution {
    QChar lettre;
    QString cle; // Montage::cleVolume
    QString racine; // where that volume was last seen
};

// personnel and montages count only while factice is set; attributions serves the real table as
// well.
struct Etat {
    QMutex mutex;
    bool factice = false;
    QString personnel;
    QList<Montage> montages;
    QList<Attribution> attributions;
};

Etat &etat()
{
    static Etat e;
    return e;
}

// Description comes from the mount table, identity from the directory itself. When the root cannot
// be examined or is no folder, the identity is not filled in, and memeMontage() then matches it
// with nothing.
Lecteur construire(QChar lettre, const QString &racine, const Montage &m)
{
    Lecteur l;
    l.lettre = lettre;
    l.racine = racine;
    l.type = Lecteurs::typeDe(m);
    l.nomVolume = m.nomVolume;
    l.systemeFichiers = m.systemeFichiers;
    l.lectureSeule = m.lectureSeule;
    l.idMontage = m.identifiant;
    l.cleVolume = m.cleVolume();
    const QByteArray chemin = QFile::encodeName(racine);
    struct statx sx {
    };
    // Flags of 0 follow a symbolic link, so the identity is that of the folder reached.
    if (::statx(AT_FDCWD, chemin.constData(), 0, STATX_BASIC_STATS | STATX_MNT_ID_UNIQUE, &sx) == 0
        && S_ISDIR(sx.stx_mode)) {
        l.peripherique = quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor));
        l.inode = quint64(sx.stx_ino);
        if (sx.stx_mask & STATX_MNT_ID_UNIQUE)
            l.idMontageUnique = quint64(sx.stx_mnt_id);
        // Listing a folder takes the read right, entering it the search right; both are needed.
        l.racineLisible = ::access(chemin.constData(), R_OK | X_OK) == 0;
    }
    // A negative size means that the table gave none.
    if (m.taille >= 0) {
        l.taille = m.taille;
        l.libre = std::max<qint64>(0, m.libre);
    } else if (l.racineLisible) {
        // statvfs answers even where the mount table does not show the root
        // (a chroot, a container).
        struct statvfs v;
        if (::statvfs(chemin.constData(), &v) == 0) {
            l.taille = qint64(v.f_blocks) * qint64(v.f_frsize);
            // f_bavail leaves out the blocks reserved for root, and counts in units of f_frsize:
            // 1000 blocks of 4096 make 4,096,000 bytes.
            l.libre = qint64(v.f_bavail) * qint64(v.f_frsize);
        }
        if (l.systemeFichiers.isEmpty())
            l.systemeFichiers = QString::fromUtf8(QStorageInfo(racine).fileSystemType());
    }
    return l;
}

// The mount holding a native path: longest matching mount point.
const Montage *montageDe(const QList<Montage> &montages, const QString &chemin)
{
    // For "/home/a", a mount on "/home" wins over "/", five characters against one. The pointer
    // returned points into the caller's list, which has to outlive it.
    const Montage *meilleur = nullptr;
    for (const Montage &m : montages) {
        if (Montage::sous(chemin, m.racine) && (!meilleur || m.racine.size() > meilleur->racine.size()))
            meilleur = &m;
    }
    return meilleur;
}

// The letter of each volume (in mount point order); a null letter when all
// 22 are taken by volumes present now.
QList<QChar> attribuer(QList<Attribution> &attributions, const QList<Montage> &volumes)
{
    // A null letter marks a volume not served yet, and the passes below skip the others.
    QList<QChar> lettres(volumes.size());
    // Runs parallel to attributions: entry a is true once a present volume holds that letter. The
    // two lists must grow together.
    QList<bool> prises(attributions.size(), false);
    const auto donner = [&](qsizetype v, qsizetype a) {
        lettres[v] = attributions.at(a).lettre;
        attributions[a].racine = volumes.at(v).racine;
        prises[a] = true;
    };
    // The same volume at the same place first, then a volume come back elsewhere.
    for (const bool memePlace : { true, false }) {
        for (qsizetype v = 0; v < volumes.size(); ++v) {
            if (!lettres.at(v).isNull())
                continue;
            const QString cle = volumes.at(v).cleVolume();
            for (qsizetype a = 0; a < attributions.size(); ++a) {
                // Two volumes can share one key. Matching key and place in the first pass gives
                // each its own letter back before the second pass goes by key alone.
                if (!prises.at(a) && attributions.at(a).cle == cle
                    && (!memePlace || attributions.at(a).racine == volumes.at(v).racine)) {
                    donner(v, a);
                    break;
                }
            }
        }
    }
    // New volumes: a letter no volume held in this run, else the lowest one
    // whose volume is away now (that volume loses it).
    for (qsizetype v = 0; v < volumes.size(); ++v) {
        if (!lettres.at(v).isNull())
            continue;
        const Attribution nouvelle { QChar(), volumes.at(v).cleVolume(), volumes.at(v).racine };
        for (char c = 'E'; c <= 'Z'; ++c) {
            const QChar lettre = QLatin1Char(c);
            // Looks at the letters of absent volumes too, so an unplugged one keeps its letter
            // while others are free: with E away and F present, a new volume gets G.
            if (std::none_of(attributions.cbegin(), attributions.cend(),
                    [&](const Attribution &a) { return a.lettre == lettre; })) {
                attributions.append(nouvelle);
                attributions.last().lettre = lettre;
                // Must come before donner(), which writes to this new entry.
                prises.append(false);
                donner(v, attributions.size() - 1);
                break;
            }
        }
        if (!lettres.at(v).isNull())
            continue;
        // Reached only when E to Z have all been given. Entries of present volumes are passed
        // over, so a volume in use does not lose its letter.
        qsizetype libre = -1;
        for (qsizetype a = 0; a < attributions.size(); ++a) {
            if (!prises.at(a) && (libre < 0 || attributions.at(a).lettre < attributions.at(libre).lettre))
                libre = a;
        }
        if (libre >= 0) {
            // The former owner's key is overwritten, so that volume counts as new if it comes
            // back.
            attributions[libre] = Attribution { attributions.at(libre).lettre, nouvelle.cle, nouvelle.racine };
            donner(v, libre);
        }
    }
    return lettres;
}
} // namespace

// Place, volume, device and inode must all agree, and an inode of 0 on either side is a refusal.
// The mount ids can only add a refusal: one that is 0, hence unknown, is left out of the
// comparison.
bool Lecteur::memeMontage(const Lecteur &autre) const
{
    if (racine != autre.racine || cleVolume != autre.cleVolume || inode == 0 || autre.inode == 0
        || peripherique != autre.peripherique || inode != autre.inode)
        return false;
    if (idMontage && autre.idMontage && idMontage != autre.idMontage)
        return false;
    return !(idMontageUnique && autre.idMontageUnique && idMontageUnique != autre.idMontageUnique);
}

// The order of the tests decides. A USB stick with vfat on a /dev/ device meets the test for fixed
// drives as well, so the removable flag has to be looked at first; without that flag the same
// stick would be Fixe.
int Lecteurs::typeDe(const Montage &m)
{
    static const QStringList reseau = {
        QStringLiteral("nfs"),
        QStringLiteral("nfs4"),
        QStringLiteral("cifs"),
        QStringLiteral("smb3"),
        QStringLiteral("smbfs"),
        QStringLiteral("fuse.sshfs"),
        QStringLiteral("sshfs"),
        QStringLiteral("davfs"),
        QStringLiteral("fuse.davfs2"),
        QStringLiteral("9p"),
        QStringLiteral("ceph"),
        QStringLiteral("glusterfs"),
        QStringLiteral("afs"),
        QStringLiteral("fuse.rclone"),
    };
    static const QStringList fixes = {
        QStringLiteral("ext2"),
        QStringLiteral("ext3"),
        QStringLiteral("ext4"),
        QStringLiteral("xfs"),
        QStringLiteral("btrfs"),
        QStringLiteral("vfat"),
        QStringLiteral("exfat"),
        QStringLiteral("ntfs"),
        QStringLiteral("ntfs3"),
        QStringLiteral("fuseblk"),
        QStringLiteral("f2fs"),
        QStringLiteral("zfs"),
        QStringLiteral("overlay"),
        QStringLiteral("jfs"),
        QStringLiteral("reiserfs"),
        QStringLiteral("hfsplus"),
    };
    const QString fs = m.systemeFichiers;
    if (m.optique || fs == QLatin1String("iso9660") || fs == QLatin1String("udf"))
        return Lecteur::Optique;
    if (reseau.contains(fs))
        return Lecteur::Reseau;
    if (fs == QLatin1String("tmpfs") || fs == QLatin1String("ramfs"))
        return Lecteur::DisqueRam;
    if (m.amovible)
        return Lecteur::Amovible;
    // The list of names catches file systems such as zfs or overlay, whose source is no /dev/
    // path.
    if (m.peripherique.startsWith(QLatin1String("/dev/")) || fixes.contains(fs))
        return Lecteur::Fixe;
    return Lecteur::Inconnu;
}

QList<Lecteur> Lecteurs::liste()
{
    Etat &e = etat();
    QString personnel;
    QList<Montage> montages;
    bool factice = false;
    {
        // Copies are taken under the lock, so that a slow disk further down does not hold up other
        // threads.
        QMutexLocker verrou(&e.mutex);
        factice = e.factice;
        personnel = e.personnel;
        montages = e.montages;
    }
    if (!factice) {
        personnel = QDir::homePath();
        montages = TableMontageLinux::montages();
    }
    personnel = QDir::cleanPath(personnel);
    // Cleaned paths can be compared as text: "/media/x/" becomes "/media/x".
    for (Montage &m : montages)
        m.racine = QDir::cleanPath(m.racine);
    if (!std::any_of(
            montages.cbegin(), montages.cend(), [](const Montage &m) { return m.racine == QLatin1String("/"); })) {
        // The table may not show the root, as in a chroot. An entry is made up so that D exists
        // and the personal folder has a mount to lean on.
        Montage racine;
        racine.racine = QStringLiteral("/");
        racine.systemeFichiers = QStringLiteral("ext4");
        montages.append(racine);
    }

    QList<Lecteur> lecteurs;
    // The drive's root is the personal folder itself, while size and type come from the mount that
    // holds it.
    if (const Montage *m = montageDe(montages, personnel))
        lecteurs.append(construire(QLatin1Char('C'), personnel, *m));
    for (const Montage &m : montages) {
        if (m.racine == QLatin1String("/"))
            lecteurs.append(construire(QLatin1Char('D'), m.racine, m));
    }
    QList<Montage> autres;
    for (const Montage &m : montages) {
        // Leaves out what C and D stand for already, the system's own mounts, and mount points
        // that are not folders.
        if (m.racine != QLatin1String("/") && m.racine != personnel && !m.systeme && QFileInfo(m.racine).isDir())
            autres.append(m);
    }
    // New volumes get their letters in this order. The second comparison separates names that
    // differ only in case, so the result does not depend on the order of the mount table.
    std::sort(autres.begin(), autres.end(), [](const Montage &a, const Montage &b) {
        const int c = a.racine.compare(b.racine, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.racine < b.racine;
    });
    QList<QChar> lettres;
    {
        QMutexLocker verrou(&e.mutex);
        // lettres follows the indexes of autres, which must not be reordered from here on.
        lettres = attribuer(e.attributions, autres);
    }
    QList<Lecteur> volumes;
    for (qsizetype i = 0; i < autres.size(); ++i) {
        // A volume left without a letter does not appear in the list.
        if (!lettres.at(i).isNull())
            volumes.append(construire(lettres.at(i), autres.at(i).racine, autres.at(i)));
    }
    // Mount point order is not letter order: with "/media/b" on E, a later "/media/a" gets F and
    // would otherwise come first.
    std::sort(volumes.begin(), volumes.end(), [](const Lecteur &a, const Lecteur &b) { return a.lettre < b.lettre; });
    return lecteurs + volumes;
}

// Unlike liste(), keeps the system's mounts and adds no root of its own.
QStringList Lecteurs::pointsDeMontage()
{
    QList<Montage> montages;
    bool factice = false;
    {
        QMutexLocker verrou(&etat().mutex);
        factice = etat().factice;
        montages = etat().montages;
    }
    if (!factice)
        montages = TableMontageLinux::montages();
    QStringList points;
    for (const Montage &m : montages)
        points.append(QDir::cleanPath(m.racine));
    return points;
}

std::optional<Lecteur> Lecteurs::lecteur(const QString &nom)
{
    // Takes "e" or "E:" and nothing longer: "E:\x" must be cut to its drive beforehand.
    if (nom.isEmpty() || nom.size() > 2 || (nom.size() == 2 && nom.at(1) != QLatin1Char(':')))
        return std::nullopt;
    const QChar lettre = nom.at(0).toUpper();
    const QList<Lecteur> tous = liste();
    for (const Lecteur &l : tous) {
        if (l.lettre == lettre)
            return l;
    }
    return std::nullopt;
}

QString Lecteurs::racine(QChar lettre)
{
    const auto l = lecteur(QString(lettre));
    return l ? l->racine : QString();
}

std::optional<Lecteur> Lecteurs::lecteurDe(const QString &natif)
{
    const QString chemin = QDir::cleanPath(natif);
    const QList<Lecteur> tous = liste();
    const Lecteur *meilleur = nullptr;
    for (const Lecteur &l : tous) {
        // The longest root wins. With a personal folder "/home/a", the path "/home/a/x" lies under
        // both D and C and goes to C; a volume mounted inside that folder would win over C in
        // turn.
        if (Montage::sous(chemin, l.racine) && (!meilleur || l.racine.size() > meilleur->racine.size()))
            meilleur = &l;
    }
    if (!meilleur)
        return std::nullopt;
    return *meilleur;
}

// Forgetting the letters makes each test start again at E.
void Lecteurs::remplacer(const QString &dossierPersonnel, const QList<Montage> &montages)
{
    QMutexLocker verrou(&etat().mutex);
    etat().factice = true;
    etat().personnel = dossierPersonnel;
    etat().montages = montages;
    etat().attributions.clear();
}

// Replaces a mount at the same place, if there is one. The letters are kept, so a volume put back
// finds its own again. liste() sees the change only after remplacer().
void Lecteurs::brancher(const Montage &montage)
{
    QMutexLocker verrou(&etat().mutex);
    etat().montages.removeIf(
        [&](const Montage &m) { return QDir::cleanPath(m.racine) == QDir::cleanPath(montage.racine); });
    etat().montages.append(montage);
}

// The volume's letter stays reserved in attributions, as for a real volume that is unplugged.
void Lecteurs::debrancher(const QString &racine)
{
    QMutexLocker verrou(&etat().mutex);
    etat().montages.removeIf([&](const Montage &m) { return QDir::cleanPath(m.racine) == QDir::cleanPath(racine); });
}

void Lecteurs::retablir()
{
    QMutexLocker verrou(&etat().mutex);
    etat().factice = false;
    etat().personnel.clear();
    etat().montages.clear();
    // Letters given to test volumes must not carry over to the real ones.
    etat().attributions.clear();
}

#include "Lecteurs.h"

#include "TableMontageLinux.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/statvfs.h>

#include <algorithm>

#include <unistd.h>

namespace
{
struct Factice {
    bool actif = false;
    QString personnel;
    QList<Montage> montages;
};

Factice &factice()
{
    static Factice f;
    return f;
}

Lecteur construire(QChar lettre, const QString &racine, const Montage &m)
{
    Lecteur l;
    l.lettre = lettre;
    l.racine = racine;
    l.type = Lecteurs::typeDe(m);
    l.nomVolume = m.nomVolume;
    l.systemeFichiers = m.systemeFichiers;
    l.lectureSeule = m.lectureSeule;
    const QFileInfo info(racine);
    l.racineLisible = info.isDir() && ::access(QFile::encodeName(racine).constData(), R_OK | X_OK) == 0;
    if (m.taille >= 0) {
        l.taille = m.taille;
        l.libre = std::max<qint64>(0, m.libre);
    } else if (l.racineLisible) {
        // statvfs answers even where the mount table does not show the root
        // (a chroot, a container).
        struct statvfs v;
        if (::statvfs(QFile::encodeName(racine).constData(), &v) == 0) {
            l.taille = qint64(v.f_blocks) * qint64(v.f_frsize);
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
    const Montage *meilleur = nullptr;
    for (const Montage &m : montages) {
        if (Montage::sous(chemin, m.racine) && (!meilleur || m.racine.size() > meilleur->racine.size()))
            meilleur = &m;
    }
    return meilleur;
}
} // namespace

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
    if (m.peripherique.startsWith(QLatin1String("/dev/")) || fixes.contains(fs))
        return Lecteur::Fixe;
    return Lecteur::Inconnu;
}

QList<Lecteur> Lecteurs::liste()
{
    QString personnel;
    QList<Montage> montages;
    if (factice().actif) {
        personnel = factice().personnel;
        montages = factice().montages;
    } else {
        personnel = QDir::homePath();
        montages = TableMontageLinux::montages();
    }
    personnel = QDir::cleanPath(personnel);
    for (Montage &m : montages)
        m.racine = QDir::cleanPath(m.racine);
    if (!std::any_of(
            montages.cbegin(), montages.cend(), [](const Montage &m) { return m.racine == QLatin1String("/"); })) {
        Montage racine;
        racine.racine = QStringLiteral("/");
        racine.systemeFichiers = QStringLiteral("ext4");
        montages.append(racine);
    }

    QList<Lecteur> lecteurs;
    if (const Montage *m = montageDe(montages, personnel))
        lecteurs.append(construire(QLatin1Char('C'), personnel, *m));
    for (const Montage &m : montages) {
        if (m.racine == QLatin1String("/"))
            lecteurs.append(construire(QLatin1Char('D'), m.racine, m));
    }
    QList<Montage> autres;
    for (const Montage &m : montages) {
        if (m.racine != QLatin1String("/") && m.racine != personnel && !m.systeme && QFileInfo(m.racine).isDir())
            autres.append(m);
    }
    std::sort(autres.begin(), autres.end(), [](const Montage &a, const Montage &b) {
        const int c = a.racine.compare(b.racine, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.racine < b.racine;
    });
    char lettre = 'E';
    for (const Montage &m : autres) {
        if (lettre > 'Z')
            break;
        lecteurs.append(construire(QLatin1Char(lettre++), m.racine, m));
    }
    return lecteurs;
}

QStringList Lecteurs::pointsDeMontage()
{
    const QList<Montage> montages = factice().actif ? factice().montages : TableMontageLinux::montages();
    QStringList points;
    for (const Montage &m : montages)
        points.append(QDir::cleanPath(m.racine));
    return points;
}

std::optional<Lecteur> Lecteurs::lecteur(const QString &nom)
{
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
        if (Montage::sous(chemin, l.racine) && (!meilleur || l.racine.size() > meilleur->racine.size()))
            meilleur = &l;
    }
    if (!meilleur)
        return std::nullopt;
    return *meilleur;
}

void Lecteurs::remplacer(const QString &dossierPersonnel, const QList<Montage> &montages)
{
    factice() = Factice { true, dossierPersonnel, montages };
}

void Lecteurs::retablir()
{
    factice() = Factice {};
}

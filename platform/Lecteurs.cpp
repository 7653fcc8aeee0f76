#include "Lecteurs.h"

#include "CheminWindows.h"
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

bool sous(const QString &chemin, const QString &racine)
{
    if (racine == QLatin1String("/"))
        return chemin.startsWith(QLatin1Char('/'));
    return chemin == racine || chemin.startsWith(racine + QLatin1Char('/'));
}

QString sansBarreFinale(QString c)
{
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}

// "\040" and the like in mountinfo fields.
QString octal(const QByteArray &champ)
{
    QByteArray sortie;
    for (int i = 0; i < champ.size(); ++i) {
        if (champ.at(i) == '\\' && i + 3 < champ.size()) {
            bool ok = false;
            const int v = champ.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                sortie.append(char(v));
                i += 3;
                continue;
            }
        }
        sortie.append(champ.at(i));
    }
    return QString::fromUtf8(sortie);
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
        if (sous(chemin, m.racine) && (!meilleur || m.racine.size() > meilleur->racine.size()))
            meilleur = &m;
    }
    return meilleur;
}
} // namespace

QList<Montage> Lecteurs::lireMountinfo(const QByteArray &texte)
{
    QList<Montage> liste;
    const QList<QByteArray> lignes = texte.split('\n');
    for (const QByteArray &ligne : lignes) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        const int tiret = int(champs.indexOf(QByteArray("-")));
        if (champs.size() < 10 || tiret < 6 || tiret + 2 >= champs.size())
            continue;
        Montage m;
        m.racine = sansBarreFinale(octal(champs.at(4)));
        const QList<QByteArray> options = champs.at(5).split(',');
        m.lectureSeule = options.contains(QByteArray("ro"));
        m.systemeFichiers = QString::fromUtf8(champs.at(tiret + 1));
        m.peripherique = octal(champs.at(tiret + 2));
        // A later mount on the same point hides the earlier one.
        liste.removeIf([&](const Montage &autre) { return autre.racine == m.racine; });
        liste.append(m);
    }
    return liste;
}

bool Lecteurs::estSysteme(const Montage &m)
{
    static const QStringList pseudo = {
        QStringLiteral("proc"),
        QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),
        QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"),
        QStringLiteral("pstore"),
        QStringLiteral("bpf"),
        QStringLiteral("tracefs"),
        QStringLiteral("debugfs"),
        QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),
        QStringLiteral("configfs"),
        QStringLiteral("fusectl"),
        QStringLiteral("autofs"),
        QStringLiteral("binfmt_misc"),
        QStringLiteral("efivarfs"),
        QStringLiteral("nsfs"),
        QStringLiteral("rpc_pipefs"),
        QStringLiteral("squashfs"),
        QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"),
        QStringLiteral("fuse.lxcfs"),
        QStringLiteral("selinuxfs"),
        QStringLiteral("ramfs"),
        QStringLiteral("nfsd"),
    };
    static const QStringList dossiers = {
        QStringLiteral("/proc"),
        QStringLiteral("/sys"),
        QStringLiteral("/dev"),
        QStringLiteral("/run"),
        QStringLiteral("/snap"),
        QStringLiteral("/boot"),
        QStringLiteral("/tmp"),
        QStringLiteral("/var"),
        QStringLiteral("/usr"),
        QStringLiteral("/etc"),
        QStringLiteral("/bin"),
        QStringLiteral("/sbin"),
        QStringLiteral("/lib"),
        QStringLiteral("/lib64"),
        QStringLiteral("/opt"),
        QStringLiteral("/efi"),
    };
    if (m.racine == QLatin1String("/"))
        return false;
    if (pseudo.contains(m.systemeFichiers))
        return true;
    // Removable media that the desktop mounts under /run/media stay drives.
    if (sous(m.racine, QStringLiteral("/run/media")))
        return false;
    for (const QString &d : dossiers) {
        if (sous(m.racine, d))
            return true;
    }
    if (m.systemeFichiers == QLatin1String("tmpfs"))
        return !(sous(m.racine, QStringLiteral("/media")) || sous(m.racine, QStringLiteral("/mnt")));
    return m.racine.contains(QLatin1String("/.")) || m.racine.contains(QLatin1String("docker"))
        || m.racine.contains(QLatin1String("containers"));
}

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
    personnel = sansBarreFinale(QDir::cleanPath(personnel));
    for (Montage &m : montages)
        m.racine = sansBarreFinale(QDir::cleanPath(m.racine));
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
        if (m.racine != QLatin1String("/") && m.racine != personnel && !estSysteme(m) && QFileInfo(m.racine).isDir())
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

std::optional<Lecteur> Lecteurs::lecteur(const QString &lettreOuChemin)
{
    if (lettreOuChemin.isEmpty())
        return std::nullopt;
    const QChar lettre = lettreOuChemin.at(0).toUpper();
    if (lettreOuChemin.size() > 1 && !CheminWindows::estCheminWindows(lettreOuChemin))
        return std::nullopt;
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
        if (sous(chemin, l.racine) && (!meilleur || l.racine.size() > meilleur->racine.size()))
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

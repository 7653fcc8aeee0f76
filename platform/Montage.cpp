#include "Montage.h"

#include <QStringList>

#include <algorithm>

namespace
{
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
} // namespace

QString Montage::nomEtiquette(const QString &brut)
{
    QByteArray sortie;
    const QByteArray b = brut.toUtf8();
    for (int i = 0; i < b.size(); ++i) {
        if (b.at(i) == '\\' && i + 3 < b.size() && b.at(i + 1) == 'x') {
            bool ok = false;
            const int v = b.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                sortie.append(char(v));
                i += 3;
                continue;
            }
        }
        sortie.append(b.at(i));
    }
    return QString::fromUtf8(sortie);
}

QString Montage::cleVolume() const
{
    const QChar sep(QLatin1Char('\n'));
    if (!uuid.isEmpty())
        return QStringLiteral("uuid:") + uuid + sep + systemeFichiers;
    if (peripherique.startsWith(QLatin1String("/dev/")))
        return QStringLiteral("dev:") + peripherique + sep + systemeFichiers + sep + nomVolume;
    return QStringLiteral("src:") + peripherique + sep + systemeFichiers + sep + racine;
}

bool Montage::sous(const QString &chemin, const QString &racine)
{
    if (racine == QLatin1String("/"))
        return chemin.startsWith(QLatin1Char('/'));
    return chemin == racine || chemin.startsWith(racine + QLatin1Char('/'));
}

QList<Montage> Montage::lireMountinfo(const QByteArray &texte)
{
    QList<Montage> liste;
    const QList<QByteArray> lignes = texte.split('\n');
    for (const QByteArray &ligne : lignes) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        const int tiret = int(champs.indexOf(QByteArray("-")));
        if (champs.size() < 10 || tiret < 6 || tiret + 2 >= champs.size())
            continue;
        Montage m;
        m.identifiant = std::max(0, champs.at(0).toInt());
        m.racine = sansBarreFinale(octal(champs.at(4)));
        // Read-only for this mount, or for the whole file system (remounted
        // so after errors).
        const QList<QByteArray> options = champs.at(5).split(',');
        const QList<QByteArray> optionsSysteme
            = tiret + 3 < champs.size() ? champs.at(tiret + 3).split(',') : QList<QByteArray>();
        m.lectureSeule = options.contains(QByteArray("ro")) || optionsSysteme.contains(QByteArray("ro"));
        m.systemeFichiers = QString::fromUtf8(champs.at(tiret + 1));
        m.peripherique = octal(champs.at(tiret + 2));
        // A later mount on the same point hides the earlier one.
        liste.removeIf([&](const Montage &autre) { return autre.racine == m.racine; });
        liste.append(m);
    }
    return liste;
}

bool Montage::estSysteme(const Montage &m)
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

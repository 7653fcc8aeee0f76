/*
 * Builds the list of mounts from the kernel's table and completes the ones that are not system
 * mounts. montages parses the table and reads the label and UUID links at most once; completer
 * then joins them to a mount through the canonical path of its device.
 */
#include "TableMontageLinux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace
{
// Trimmed because files under /sys end with a line break: "1\n" must equal "1". A file that cannot
// be opened gives an empty result.
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// The links of a /dev/disk folder by the device they name: labels, UUIDs.
QHash<QString, QString> liens(const QString &dossier)
{
    QHash<QString, QString> par;
    // QDir::System is needed because these links lead to block devices, not to regular files.
    const QFileInfoList l = QDir(dossier).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &lien : l) {
        const QString cible = lien.canonicalFilePath();
        // The first link to a device wins; a broken link has an empty canonical path and is left
        // out.
        if (!cible.isEmpty() && !par.contains(cible))
            par.insert(cible, lien.fileName());
    }
    return par;
}
} // namespace

void TableMontageLinux::completer(
    Montage &m, const QHash<QString, QString> &etiquettes, const QHash<QString, QString> &uuids)
{
    if (!m.peripherique.startsWith(QLatin1String("/dev/")))
        return;
    const QString reel = QFileInfo(m.peripherique).canonicalFilePath();
    const QString nom = QFileInfo(reel.isEmpty() ? m.peripherique : reel).fileName();
    if (nom.startsWith(QLatin1String("sr")))
        m.optique = true;
    QString sys = QFileInfo(QStringLiteral("/sys/class/block/") + nom).canonicalFilePath();
    if (!sys.isEmpty()) {
        // The removable file belongs to the whole disk: from .../block/sdb/sdb1 this goes up to
        // .../block/sdb.
        if (QFileInfo::exists(sys + QLatin1String("/partition")))
            sys = QFileInfo(sys).absolutePath();
        if (lire(sys + QLatin1String("/removable")) == "1" || sys.contains(QLatin1String("/usb"))
            || nom.startsWith(QLatin1String("mmcblk")))
            m.amovible = true;
    }
    // The link tables are keyed by canonical path, so an unresolved device cannot be looked up.
    if (reel.isEmpty())
        return;
    if (m.nomVolume.isEmpty() && etiquettes.contains(reel))
        m.nomVolume = Montage::nomEtiquette(etiquettes.value(reel));
    if (m.uuid.isEmpty())
        m.uuid = uuids.value(reel);
}

QList<Montage> TableMontageLinux::montages()
{
    QList<Montage> liste = Montage::lireMountinfo(lire(QStringLiteral("/proc/self/mountinfo")));
    QHash<QString, QString> etiquettes;
    QHash<QString, QString> uuids;
    bool lus = false;
    for (Montage &m : liste) {
        m.systeme = Montage::estSysteme(m);
        if (m.systeme)
            continue;
        if (!lus && m.peripherique.startsWith(QLatin1String("/dev/"))) {
            etiquettes = liens(QStringLiteral("/dev/disk/by-label"));
            uuids = liens(QStringLiteral("/dev/disk/by-uuid"));
            lus = true;
        }
        completer(m, etiquettes, uuids);
    }
    return liste;
}

#include "TableMontageLinux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

} // namespace

void TableMontageLinux::completer(Montage &m)
{
    if (!m.peripherique.startsWith(QLatin1String("/dev/")))
        return;
    const QString reel = QFileInfo(m.peripherique).canonicalFilePath();
    const QString nom = QFileInfo(reel.isEmpty() ? m.peripherique : reel).fileName();
    if (nom.startsWith(QLatin1String("sr")))
        m.optique = true;
    QString sys = QFileInfo(QStringLiteral("/sys/class/block/") + nom).canonicalFilePath();
    if (!sys.isEmpty()) {
        if (QFileInfo::exists(sys + QLatin1String("/partition")))
            sys = QFileInfo(sys).absolutePath();
        if (lire(sys + QLatin1String("/removable")) == "1" || sys.contains(QLatin1String("/usb"))
            || nom.startsWith(QLatin1String("mmcblk")))
            m.amovible = true;
    }
    if (m.nomVolume.isEmpty()) {
        const QDir etiquettes(QStringLiteral("/dev/disk/by-label"));
        const QFileInfoList liens = etiquettes.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo &lien : liens) {
            if (!reel.isEmpty() && lien.canonicalFilePath() == reel) {
                m.nomVolume = Montage::nomEtiquette(lien.fileName());
                break;
            }
        }
    }
}

QList<Montage> TableMontageLinux::montages()
{
    QList<Montage> liste = Montage::lireMountinfo(lire(QStringLiteral("/proc/self/mountinfo")));
    for (Montage &m : liste) {
        m.systeme = Montage::estSysteme(m);
        if (!m.systeme)
            completer(m);
    }
    return liste;
}

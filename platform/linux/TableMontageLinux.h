#pragma once

#include "Montage.h"

#include <QHash>

// The machine's mount table: /proc/self/mountinfo, with what /sys/block tells
// of each device (removable, optical), the volume labels and UUIDs.
class TableMontageLinux
{
public:
    static QList<Montage> montages();
    // etiquettes and uuids: the names of /dev/disk/by-label and by-uuid by
    // the device each link leads to.
    static void completer(Montage &m, const QHash<QString, QString> &etiquettes, const QHash<QString, QString> &uuids);
};

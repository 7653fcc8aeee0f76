#pragma once

#include "Montage.h"

// The machine's mount table: /proc/self/mountinfo, with what /sys/block tells
// of each device (removable, optical) and the volume labels.
class TableMontageLinux
{
public:
    static QList<Montage> montages();
    static void completer(Montage &m);
};

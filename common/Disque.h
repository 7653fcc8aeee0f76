#pragma once

#include <QString>

// Pushes a written file, or a folder's names, to the disk before the next
// step relies on it surviving a crash.
class Disque
{
public:
    // 0, or the errno of the open or the flush.
    static int synchroniser(const QString &chemin);
};

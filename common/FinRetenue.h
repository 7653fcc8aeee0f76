#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class BaseOuverte;

// Where the entries of a base end, kept from one save to the next so that
// adding entries one by one to a large base does not read it all each time.
// It holds only while the file is the one this process last wrote (same
// file, length and times) and its end slot still reads as the end with an
// entry before it; anything else, another program's change included, reads
// the base again. Shared by the threads of the process.
class FinRetenue
{
public:
    struct Fin {
        int fin = 0; // the end slot
        qint64 taille = 0; // bytes of the file
        QByteArray emplacement; // the end slot's bytes as the file holds them
    };

    // The end remembered for this base file, when it still holds, read
    // through the base opened for the save.
    static std::optional<Fin> lire(BaseOuverte &base);
    // Remembers `fin` as the end slot of the file as it is now.
    static void retenir(const BaseOuverte &base, int fin);
};

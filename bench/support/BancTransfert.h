#pragma once

#include <QString>

// The transfer benchmarks' ground: a program folder of bases whose first
// entries each name a picture of their own, and a removable drive "E:" (a
// folder beside /tmp, or under ZK_BENCH_LECTEUR, a real drive's mount point).
class BancTransfert
{
public:
    struct Forme {
        int bases = 20;
        int fiches = 500;
        int photosParBase = 10; // the first entries of each base
        int taillePhoto = 1024;
    };

    // Sets the fakes, the drive and the folder up once; later calls do nothing.
    static void preparer(const Forme &forme);
    static QString programme();
    static QString lecteur();
    // Empties a folder and flushes its disk.
    static void vider(const QString &dossier);
    // Removes the drive's folder; the end of main.
    static void liberer();
};

#pragma once

#include <QtGlobal>

// Many small reads of one file handed to the kernel in one go (io_uring), so
// that reading a few records of each of hundreds of slots costs one system
// call instead of hundreds, and copies only those records. Each caller reads
// into its own buffer; the ring belongs to the thread, lives as long as it
// and never returns while a read is still under way. Where the system refuses
// io_uring (a container's filter, a kernel switch, Valgrind, which cannot
// follow it), nothing is read so and callers read plainly.
class LectureGroupee
{
public:
    struct Plage {
        qint64 position;
        int taille;
        char *destination; // `taille` bytes of the caller's
        int lus = 0; // bytes read, short at the end of the file or on an error
    };
    static constexpr int MaxPlages = 256;

    // Whether this thread can read so now (it sets its ring up on first ask).
    static bool possible();
    // Whether this thread may read so (tests walk both ways).
    static void permettre(bool oui);

    // Reads the ranges of `fd` (at most MaxPlages) into their destinations,
    // every one back before it returns. False when the group could not be
    // read so: the caller reads otherwise (a ring that failed or was refused
    // is closed, and possible() is false from then on).
    static bool lire(int fd, Plage *plages, int nombre);

private:
    class Anneau;
    // The ring of the calling thread, gone with the thread.
    static Anneau &duFil();
};

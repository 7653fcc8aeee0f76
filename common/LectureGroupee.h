#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>

struct io_uring_cqe;

// Many small reads of one file handed to the kernel in one go (io_uring), so
// that reading a few records of each of hundreds of slots costs one system
// call instead of hundreds, and copies only those records. Where the system
// refuses io_uring (a container's filter, a kernel switch, Valgrind, which
// cannot follow it), there is no grouped reader and callers read otherwise.
class LectureGroupee
{
public:
    struct Plage {
        qint64 position;
        int taille;
    };
    static constexpr int MaxPlages = 256;
    static constexpr int MaxOctets = 1 << 20; // of one group

    // The reader of the calling thread, or nullptr when grouped reads cannot be used.
    static LectureGroupee *duFil();

    // Whether this thread may read so (tests walk both ways).
    static void permettre(bool oui);

    // Reads the ranges of `fd` (at most MaxPlages, MaxOctets in all). False when
    // the group could not be read so: the caller reads otherwise, and must not
    // use this reader again (duFil() gives nullptr from then on).
    bool lire(int fd, const Plage *plages, int nombre);
    // The bytes of range i of the last group: short at the end of the file,
    // empty beyond it or where the read failed.
    QByteArrayView resultat(int i) const;
    // Reads plainly into `dest` the bytes `deja`… `taille` of the range at
    // `position`, up to the end of the file or an error; gives how many are there.
    static qint64 completer(int fd, char *dest, qint64 position, qint64 taille, qint64 deja = 0);
    // Changes at every group read of the thread, so that results kept aside can be known stale.
    quint64 generation() const { return m_generation; }

    ~LectureGroupee();
    LectureGroupee(const LectureGroupee &) = delete;
    LectureGroupee &operator=(const LectureGroupee &) = delete;

private:
    struct Anneau;
    LectureGroupee();
    // Waits for the reads under way, then gives the ring up for this thread.
    void abandonner(int enVol);
    // The next read that is back; nullptr when the ring failed, which is then
    // given up for this thread.
    io_uring_cqe *suivante();
    std::unique_ptr<Anneau> m_anneau;
    quint64 m_generation = 0;
};

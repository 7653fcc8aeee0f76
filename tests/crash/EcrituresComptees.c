// Linked into the crash driver itself: the executable's definitions come
// before every library's, the sanitizer runtime's included, so Qt's and the
// C++ library's calls land here. Each one is made as a raw system call, then
// counted.
#undef _FORTIFY_SOURCE
#define _GNU_SOURCE

#include "EcrituresComptees.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

// Calls go through at all times; this flag decides whether they are counted.
static atomic_bool arme;
static atomic_long compte;
// Not atomic: it is written before arme is set and read after arme is seen set, which orders the
// two. Zero or less means count without killing.
static long limite;

// The limit and the zeroed count must be in place before arme is set, or a call from another
// thread could be measured against old values.
void zk_ecritures_armer(long l)
{
    limite = l;
    atomic_store(&compte, 0);
    atomic_store(&arme, 1);
}

// The count is kept, so it can still be read after disarming.
void zk_ecritures_desarmer(void)
{
    atomic_store(&arme, 0);
}

long zk_ecritures_compte(void)
{
    return atomic_load(&compte);
}

// Runs after the system call, whose result it passes through. With a limit of 3, the third counted
// call takes effect and the process dies before its caller sees the result. The result is not
// examined, so failed calls count too unless the caller filters them.
static long compter(long resultat)
{
    if (atomic_load(&arme)) {
        const long n = atomic_fetch_add(&compte, 1) + 1;
        // SIGKILL cannot be caught, so no handler, destructor or buffer flush runs, as in a real
        // crash. The test is >= so that a thread passing the limit at the same moment also stops.
        if (limite > 0 && n >= limite)
            syscall(SYS_kill, syscall(SYS_getpid), SIGKILL);
    }
    return resultat;
}

// Keeps pipes, sockets and terminals out of the count, so log output does not shift the point of
// the kill.
static int estFichier(int fd)
{
    struct stat st;
    return syscall(SYS_fstat, fd, &st) == 0 && S_ISREG(st.st_mode);
}

// The write has already happened when this runs, as it is evaluated as the argument.
static long compterSiFichier(int fd, long resultat)
{
    return estFichier(fd) ? compter(resultat) : resultat;
}

ssize_t write(int fd, const void *buf, size_t n)
{
    return compterSiFichier(fd, syscall(SYS_write, fd, buf, n));
}

ssize_t pwrite(int fd, const void *buf, size_t n, off_t pos)
{
    return compterSiFichier(fd, syscall(SYS_pwrite64, fd, buf, n, pos));
}

ssize_t pwrite64(int fd, const void *buf, size_t n, off64_t pos)
{
    return compterSiFichier(fd, syscall(SYS_pwrite64, fd, buf, n, pos));
}

ssize_t writev(int fd, const struct iovec *iov, int n)
{
    return compterSiFichier(fd, syscall(SYS_writev, fd, iov, n));
}

ssize_t pwritev(int fd, const struct iovec *iov, int n, off_t pos)
{
    // The system call takes the offset in two halves, low then high. On a 64-bit system the first
    // holds all of it and the second is 0.
    return compterSiFichier(fd, syscall(SYS_pwritev, fd, iov, n, pos, 0));
}

ssize_t pwritev64(int fd, const struct iovec *iov, int n, off64_t pos)
{
    return compterSiFichier(fd, syscall(SYS_pwritev, fd, iov, n, pos, 0));
}

// No file type check is made here, unlike for the writes.
int ftruncate(int fd, off_t taille)
{
    return (int)compter(syscall(SYS_ftruncate, fd, taille));
}

int ftruncate64(int fd, off64_t taille)
{
    return (int)compter(syscall(SYS_ftruncate, fd, taille));
}

int truncate(const char *chemin, off_t taille)
{
    return (int)compter(syscall(SYS_truncate, chemin, taille));
}

int truncate64(const char *chemin, off64_t taille)
{
    return (int)compter(syscall(SYS_truncate, chemin, taille));
}

ssize_t copy_file_range(int in, loff_t *pin, int out, loff_t *pout, size_t n, unsigned int flags)
{
    return compter(syscall(SYS_copy_file_range, in, pin, out, pout, n, flags));
}

ssize_t sendfile(int out, int in, off_t *pos, size_t n)
{
    return compterSiFichier(out, syscall(SYS_sendfile, out, in, pos, n));
}

ssize_t sendfile64(int out, int in, off64_t *pos, size_t n)
{
    return compterSiFichier(out, syscall(SYS_sendfile, out, in, pos, n));
}

// The other rename functions end here, so each rename is one system call and is counted once.
int renameat2(int da, const char *a, int db, const char *b, unsigned int flags)
{
    return (int)compter(syscall(SYS_renameat2, da, a, db, b, flags));
}

int renameat(int da, const char *a, int db, const char *b)
{
    return renameat2(da, a, db, b, 0);
}

int rename(const char *a, const char *b)
{
    return renameat2(AT_FDCWD, a, AT_FDCWD, b, 0);
}

int linkat(int da, const char *a, int db, const char *b, int flags)
{
    return (int)compter(syscall(SYS_linkat, da, a, db, b, flags));
}

int link(const char *a, const char *b)
{
    return linkat(AT_FDCWD, a, AT_FDCWD, b, 0);
}

int symlinkat(const char *cible, int d, const char *lien)
{
    return (int)compter(syscall(SYS_symlinkat, cible, d, lien));
}

int symlink(const char *cible, const char *lien)
{
    return symlinkat(cible, AT_FDCWD, lien);
}

// unlink and rmdir both come through here; AT_REMOVEDIR is what makes it remove a directory.
int unlinkat(int d, const char *chemin, int flags)
{
    return (int)compter(syscall(SYS_unlinkat, d, chemin, flags));
}

int unlink(const char *chemin)
{
    return unlinkat(AT_FDCWD, chemin, 0);
}

int rmdir(const char *chemin)
{
    return unlinkat(AT_FDCWD, chemin, AT_REMOVEDIR);
}

int mkdirat(int d, const char *chemin, mode_t mode)
{
    return (int)compter(syscall(SYS_mkdirat, d, chemin, mode));
}

int mkdir(const char *chemin, mode_t mode)
{
    return mkdirat(AT_FDCWD, chemin, mode);
}

// Counted when it creates a file or empties one; an unnamed file (O_TMPFILE)
// is counted once it gets a name (linkat).
static int ouvrir(int d, const char *chemin, int flags, mode_t mode)
{
    // Decided before the open, because afterwards a new file can no longer be told from an old
    // one. This local hides the global counter of the same name.
    int compte = 0;
    // O_TMPFILE includes the bits of O_DIRECTORY, so the whole mask is compared; a plain bit test
    // would also match a directory open.
    if ((flags & O_TMPFILE) != O_TMPFILE && (flags & (O_CREAT | O_TRUNC))) {
        struct stat st;
        const int existait = syscall(SYS_newfstatat, d, chemin, &st, 0) == 0;
        // Opening with O_CREAT and O_TRUNC for writing counts once either way: by the first half
        // if the file is new, by the second if it exists. O_CREAT alone on an existing file
        // changes nothing and is not counted.
        compte = ((flags & O_CREAT) && !existait) || ((flags & O_TRUNC) && existait && (flags & O_ACCMODE));
    }
    const long fd = syscall(SYS_openat, d, chemin, flags, mode);
    // A failed open is not counted.
    return (int)(compte && fd >= 0 ? compter(fd) : fd);
}

// Callers pass a mode only with O_CREAT or O_TMPFILE. Reading the argument in other cases would be
// undefined, so 0 is used.
static mode_t modeDe(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

int open(const char *chemin, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    return ouvrir(AT_FDCWD, chemin, flags, mode);
}

int open64(const char *chemin, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    return ouvrir(AT_FDCWD, chemin, flags, mode);
}

int openat(int d, const char *chemin, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    return ouvrir(d, chemin, flags, mode);
}

int openat64(int d, const char *chemin, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeDe(flags, args);
    va_end(args);
    return ouvrir(d, chemin, flags, mode);
}

// creat is defined as open with these three flags, so it follows the same counting rule.
int creat(const char *chemin, mode_t mode)
{
    return ouvrir(AT_FDCWD, chemin, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char *chemin, mode_t mode)
{
    return ouvrir(AT_FDCWD, chemin, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

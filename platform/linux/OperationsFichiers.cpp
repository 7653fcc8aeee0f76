/*
 * Copies, renames, deletes, flushes, opens and lists files, mostly returning 0 or an
 * ErreursSysteme code. The operations that change something take an open folder and a bare name
 * and act through the folder's descriptor, so they keep to that folder even if its path changes;
 * the listing and the queries take a path, resolved first by CheminWindows. Two replaceable
 * functions, one for the writes and one run before a file is opened for reading, are state shared
 * by the whole program.
 */
#include "OperationsFichiers.h"

#include "CheminWindows.h"
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "FichierOrdinaire.h"
#include "MotifsFichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
// Empty at first, which means the system's own write(); a function static, so it exists before its
// first use.
OperationsFichiers::Ecriture &ecriture()
{
    static OperationsFichiers::Ecriture e;
    return e;
}

QByteArray natif(const QString &chemin)
{
    return QFile::encodeName(CheminWindows::resoudre(chemin));
}

// close() can report a write that failed late, so copier() looks at its error before giving the
// copy its final name.
int fermer(int fd)
{
    return ::close(fd) == 0 ? 0 : errno;
}

OperationsFichiers::AvantLecture &avantLecture()
{
    static OperationsFichiers::AvantLecture a;
    return a;
}

long ecrire(int fd, const char *d, unsigned long n)
{
    if (ecriture())
        return ecriture()(fd, d, n);
    return long(::write(fd, d, n));
}

// Moves the whole file; 0 or errno. In the kernel when both ends allow it,
// else (or when a test replaces the writes) through a buffer.
int transferer(int in, int out)
{
    // A replaced write must see every byte, so the kernel copy is then passed over. premier guards
    // the change of method: only before anything has moved are both files still at their start, so
    // that the buffer loop copies everything. A later error ends the copy.
    if (!ecriture()) {
        bool premier = true;
        for (;;) {
            // Null offsets make the call use and advance both files' own positions, so each round
            // goes on where the last ended, up to 1 GiB at a time.
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
            if (n > 0) {
                premier = false;
                continue;
            }
            // Nothing moved at all: a file whose size the system does not know
            // (or an empty one) is read through the buffer below.
            if (n == 0 && premier)
                break;
            if (n == 0)
                return 0;
            if (errno == EINTR)
                continue;
            // Not offered between these two file systems: the buffer below.
            if (premier && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
                break;
            return errno;
        }
    }
    QByteArray tampon(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t lu = ::read(in, tampon.data(), size_t(tampon.size()));
        if (lu < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (lu == 0)
            return 0;
        ssize_t fait = 0;
        // write() may take less than asked: of 65536 bytes read, 40000 written leave 25536, sent
        // from offset 40000 on the next round.
        while (fait < lu) {
            const long n = ecrire(out, tampon.constData() + fait, (unsigned long)(lu - fait));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            // Zero bytes without an error would loop forever, so it counts as a full disk.
            if (n == 0)
                return ENOSPC;
            fait += n;
        }
    }
}

// errno of a failure on a name of an open folder: a missing name whose
// folder is gone too is "path not found".
int erreurDans(const DossierOuvert &dossier, int err)
{
    if (err == ENOENT && !dossier.present())
        return ErreursSysteme::CheminIntrouvable;
    return ErreursSysteme::depuisErrno(err);
}

// A name that holds no regular file: a link or a folder is refused as such;
// a pipe, a device or a socket as a missing file.
int refusDans(const DossierOuvert &dossier, int err)
{
    if (err == ELOOP || err == EISDIR)
        return ErreursSysteme::AccesCheminFichier;
    if (err == FichierOrdinaire::PasOrdinaire)
        return ErreursSysteme::FichierIntrouvable;
    return erreurDans(dossier, err);
}

// Builds a name such as ".a.txt.copie-1234-0" in the target's own folder, so that the final rename
// or link stays within one folder. lireDossier() skips dot names, so a copy under way is not
// listed. After 1000 names in use the result is empty, which copier() treats as EEXIST.
QByteArray nomTemporaire(const DossierOuvert &dossier, const QByteArray &destination)
{
    for (int essai = 0; essai < 1000; ++essai) {
        const QByteArray n = QByteArray(".") + destination + ".copie-" + QByteArray::number(::getpid()) + '-'
            + QByteArray::number(essai);
        struct stat st;
        if (::fstatat(dossier.descripteur(), n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return n;
    }
    return QByteArray();
}
} // namespace

// Checks both names, opens the source, fills a temporary file, closes it and only then gives it
// the final name. The target is thus never seen half written, and a failure before that last step
// leaves an existing one as it was.
int OperationsFichiers::copier(const DossierOuvert &dossierSource, const QString &source,
    const DossierOuvert &dossierCible, const QString &cible, const OptionsCopie &options)
{
    const bool remplacer = options.remplacer;
    const QByteArray src = DossierOuvert::nomNatif(source);
    const QByteArray dst = DossierOuvert::nomNatif(cible);
    if (!dossierSource.ouvert() || src.isEmpty() || dst.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    const int ds = dossierSource.descripteur();
    const int dd = dossierCible.descripteur();
    struct stat stSrc;
    // Without fichierOrdinaireSeulement a link is followed and the file it points at is copied;
    // with it the link itself is examined, then refused.
    if (::fstatat(ds, src.constData(), &stSrc, options.fichierOrdinaireSeulement ? AT_SYMLINK_NOFOLLOW : 0) != 0)
        return erreurDans(dossierSource, errno);
    if (S_ISDIR(stSrc.st_mode) || (options.fichierOrdinaireSeulement && S_ISLNK(stSrc.st_mode)))
        return ErreursSysteme::AccesCheminFichier;
    // A pipe would hold the copy forever, a device would never end.
    if (!S_ISREG(stSrc.st_mode) && !S_ISLNK(stSrc.st_mode))
        return ErreursSysteme::FichierIntrouvable;
    struct stat stDst;
    if (dossierCible.ouvert() && ::fstatat(dd, dst.constData(), &stDst, 0) == 0) {
        // Device and inode together identify a file, so a hard link or a symbolic link to the
        // source also counts as the source itself. Tested before remplacer, so this succeeds even
        // when overwriting is not allowed.
        if (stDst.st_dev == stSrc.st_dev && stDst.st_ino == stSrc.st_ino)
            return 0; // onto itself
        if (S_ISDIR(stDst.st_mode))
            return ErreursSysteme::AccesCheminFichier;
        if (!remplacer)
            return ErreursSysteme::FichierExisteDeja;
    }
    // Tested only now, so that an error on the source is reported first.
    if (!dossierCible.ouvert())
        return ErreursSysteme::CheminIntrouvable;

    if (avantLecture())
        avantLecture()(dossierSource, source);
    // Opened only as the regular file it is now, never waiting on it.
    const int in = FichierOrdinaire::ouvrir(
        ds, src.constData(), O_RDONLY | (options.fichierOrdinaireSeulement ? O_NOFOLLOW : 0));
    if (in < 0)
        return refusDans(dossierSource, errno);
    // The name may have passed to another file since the first look, so the file opened must be
    // the very one examined.
    struct stat stOuvert;
    if (options.fichierOrdinaireSeulement
        && (::fstat(in, &stOuvert) != 0 || stOuvert.st_dev != stSrc.st_dev || stOuvert.st_ino != stSrc.st_ino)) {
        ::close(in);
        return ErreursSysteme::AccesCheminFichier;
    }
    const QByteArray tmp = nomTemporaire(dossierCible, dst);
    const int out = tmp.isEmpty()
        ? -1
        : ::openat(dd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        const int err = tmp.isEmpty() ? EEXIST : errno;
        ::close(in);
        return erreurDans(dossierCible, err);
    }

    int err = transferer(in, out);
    ::close(in);
    if (!err) {
        if (options.synchroniserChaqueFichier) {
            // EINVAL and EROFS mean that this file cannot be synchronised, not that a write
            // failed.
            if (::fsync(out) != 0 && errno != EINVAL && errno != EROFS)
                err = errno;
        } else {
            // Starts the write-back now, so that the caller's one flush at the end is short.
            ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
        }
    }
    // Done after the last write, which would change the modification time again. fchmod ignores
    // the umask, and 0777 leaves out the set-user-ID, set-group-ID and sticky bits.
    if (!err) {
        // Keep the source's modification time and permissions, as a copy does.
        const struct timespec temps[2] = { stSrc.st_atim, stSrc.st_mtim };
        ::futimens(out, temps);
        ::fchmod(out, stSrc.st_mode & 0777);
    }
    // Closed whatever happened before; an earlier error wins over that of the close.
    const int errFermer = fermer(out);
    if (!err)
        err = errFermer;
    if (!err) {
        // A rename puts the new file in place of the old in one step. linkat instead fails when
        // the name exists, even if it appeared after the check above, so nothing is overwritten;
        // the temporary name is then dropped.
        if (remplacer) {
            if (::renameat(dd, tmp.constData(), dd, dst.constData()) != 0)
                err = errno;
        } else if (::linkat(dd, tmp.constData(), dd, dst.constData(), 0) == 0) {
            ::unlinkat(dd, tmp.constData(), 0);
        } else if (errno == EEXIST) {
            ::unlinkat(dd, tmp.constData(), 0);
            return ErreursSysteme::FichierExisteDeja;
        } else if (::renameat(dd, tmp.constData(), dd, dst.constData()) != 0) {
            // File systems without hard links (vfat): a plain rename after the check above.
            err = errno;
        }
    }
    if (err) {
        ::unlinkat(dd, tmp.constData(), 0);
        return erreurDans(dossierCible, err);
    }
    return 0;
}

int OperationsFichiers::renommer(
    const DossierOuvert &dossier, const QString &ancien, const DossierOuvert &dossierNouveau, const QString &nouveau)
{
    const QByteArray a = DossierOuvert::nomNatif(ancien);
    const QByteArray n = DossierOuvert::nomNatif(nouveau);
    if (!dossier.ouvert() || a.isEmpty() || n.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    const int da = dossier.descripteur();
    const int dn = dossierNouveau.descripteur();
    struct stat st;
    if (::fstatat(da, a.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return erreurDans(dossier, errno);
    struct stat stN;
    if (dossierNouveau.ouvert() && ::fstatat(dn, n.constData(), &stN, AT_SYMLINK_NOFOLLOW) == 0) {
        // Only a change of letter case of the same entry may rename onto "itself".
        if (!(stN.st_dev == st.st_dev && stN.st_ino == st.st_ino))
            return ErreursSysteme::FichierExisteDeja;
    }
    if (!dossierNouveau.ouvert())
        return ErreursSysteme::CheminIntrouvable;
    // The check above and the rename are two steps; RENAME_NOREPLACE makes the kernel refuse a
    // target that appeared between them.
    if (::renameat2(da, a.constData(), dn, n.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Where letter case is ignored, renaming "a.txt" to "A.TXT" finds the target already there:
    // the same inode and device show that it is the source, and a plain rename changes the case.
    if (errno == EEXIST) {
        if (::fstatat(dn, n.constData(), &stN, AT_SYMLINK_NOFOLLOW) == 0 && stN.st_ino == st.st_ino
            && stN.st_dev == st.st_dev && ::renameat(da, a.constData(), dn, n.constData()) == 0)
            return 0;
        return ErreursSysteme::FichierExisteDeja;
    }
    if (errno == EINVAL || errno == ENOSYS) {
        // No atomic no-replace on this file system: checked just above.
        if (::renameat(da, a.constData(), dn, n.constData()) == 0)
            return 0;
    }
    return erreurDans(dossierNouveau, errno);
}

int OperationsFichiers::remplacer(const DossierOuvert &dossier, const QString &fichier, const QString &nom)
{
    const QByteArray f = DossierOuvert::nomNatif(fichier);
    const QByteArray n = DossierOuvert::nomNatif(nom);
    if (!dossier.ouvert() || f.isEmpty() || n.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    // Unlike renommer(), this overwrites: an existing nom gives way in one step, with no moment
    // when the name is missing.
    if (::renameat(dossier.descripteur(), f.constData(), dossier.descripteur(), n.constData()) != 0)
        return erreurDans(dossier, errno);
    return 0;
}

int OperationsFichiers::supprimer(const DossierOuvert &dossier, const QString &fichier)
{
    const QByteArray f = DossierOuvert::nomNatif(fichier);
    if (!dossier.ouvert() || f.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    struct stat st;
    if (::fstatat(dossier.descripteur(), f.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return erreurDans(dossier, errno);
    // A link to a folder is not a folder here, since links are not followed: the link is removed
    // and its target stays.
    if (S_ISDIR(st.st_mode))
        return ErreursSysteme::AccesCheminFichier;
    return ::unlinkat(dossier.descripteur(), f.constData(), 0) == 0 ? 0 : erreurDans(dossier, errno);
}

int OperationsFichiers::creerDossier(const DossierOuvert &dossier, const QString &nom)
{
    const QByteArray d = DossierOuvert::nomNatif(nom);
    if (!dossier.ouvert() || d.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    if (::mkdirat(dossier.descripteur(), d.constData(), 0755) == 0)
        return 0;
    const int err = errno;
    if (err == ENOENT)
        return ErreursSysteme::CheminIntrouvable;
    return ErreursSysteme::depuisErrno(err, true);
}

int OperationsFichiers::supprimerDossier(const DossierOuvert &dossier, const QString &nom)
{
    const QByteArray d = DossierOuvert::nomNatif(nom);
    if (!dossier.ouvert() || d.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    struct stat st;
    if (::fstatat(dossier.descripteur(), d.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return ErreursSysteme::depuisErrno(errno, true);
    if (!S_ISDIR(st.st_mode))
        return ErreursSysteme::CheminIntrouvable;
    // AT_REMOVEDIR takes only an empty folder; one that still holds something makes the call fail
    // and stays.
    if (::unlinkat(dossier.descripteur(), d.constData(), AT_REMOVEDIR) == 0)
        return 0;
    return ErreursSysteme::depuisErrno(errno, true);
}

int OperationsFichiers::synchroniser(const DossierOuvert &dossier)
{
    // A descriptor that only names the folder cannot be flushed: the folder
    // itself is opened through it.
    const int fd = dossier.ouvert() ? ::openat(dossier.descripteur(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd < 0)
        return dossier.ouvert() ? ErreursSysteme::depuisErrno(errno, true) : int(ErreursSysteme::CheminIntrouvable);
    // syncfs writes out the whole file system that holds the folder, so one call covers every file
    // copied there.
    const int r = ::syncfs(fd);
    const int err = r == 0 ? 0 : errno;
    ::close(fd);
    return err ? ErreursSysteme::depuisErrno(err) : 0;
}

// The descriptor passes to the caller, who must close it; *fd is -1 after any failure.
int OperationsFichiers::ouvrirLecture(const DossierOuvert &dossier, const QString &fichier, int *fd)
{
    *fd = -1;
    const QByteArray f = DossierOuvert::nomNatif(fichier);
    if (!dossier.ouvert() || f.isEmpty())
        return ErreursSysteme::CheminIntrouvable;
    if (avantLecture())
        avantLecture()(dossier, fichier);
    const int n = FichierOrdinaire::ouvrir(dossier.descripteur(), f.constData(), O_RDONLY | O_NOFOLLOW);
    if (n < 0)
        return refusDans(dossier, errno);
    *fd = n;
    return 0;
}

int OperationsFichiers::ouvrirLecture(const DossierOuvert &dossier, const QString &nom, QFile &fichier)
{
    fichier.close();
    int fd = -1;
    if (const int erreur = ouvrirLecture(dossier, nom, &fd))
        return erreur;
    // AutoCloseHandle leaves the closing of the descriptor to the QFile; when open() fails it is
    // still ours to close.
    if (!fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ErreursSysteme::ErreurEntreeSortie;
    }
    return 0;
}

// An empty file gives 0, while a missing one or a folder gives -1. Links are followed.
qint64 OperationsFichiers::longueur(const QString &fichier)
{
    const QByteArray c = natif(fichier);
    struct stat st;
    if (c.isEmpty() || ::stat(c.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return -1;
    return qint64(st.st_size);
}

QDateTime OperationsFichiers::dateModification(const QString &chemin)
{
    const QString c = CheminWindows::resoudre(chemin);
    const QFileInfo info(c);
    return c.isEmpty() || !info.exists() ? QDateTime() : info.lastModified();
}

int OperationsFichiers::attributs(const QString &chemin)
{
    const QByteArray c = natif(chemin);
    struct stat st;
    if (c.isEmpty() || ::stat(c.constData(), &st) != 0)
        return -1;
    int a = Normal;
    if (S_ISDIR(st.st_mode))
        a |= Dossier;
    // Both tests are needed: mode 0444 counts as read-only even for root, whom access() would let
    // write, and access() catches a read-only medium or another user's file in mode 0644.
    if (!(st.st_mode & 0222) || ::access(c.constData(), W_OK) != 0)
        a |= LectureSeule;
    if (QFileInfo(QFile::decodeName(c)).fileName().startsWith(QLatin1Char('.')))
        a |= Cache;
    return a;
}

namespace
{
struct DirFerme {
    void operator()(DIR *d) const { ::closedir(d); }
};
} // namespace

// Either list may be null, and its kind of entry is then skipped. Both are cleared first, so a
// folder that does not open leaves them empty rather than holding old names.
int OperationsFichiers::lireDossier(
    const QString &dossier, const QString &motifs, QStringList *dossiers, QStringList *fichiers)
{
    if (dossiers)
        dossiers->clear();
    if (fichiers)
        fichiers->clear();
    const QString d = CheminWindows::resoudre(dossier);
    if (d.isEmpty())
        return CheminWindows::estCheminWindows(dossier) ? int(ErreursSysteme::PeripheriqueNonDisponible)
                                                        : int(ErreursSysteme::CheminIntrouvable);
    std::unique_ptr<DIR, DirFerme> rep(::opendir(QFile::encodeName(d).constData()));
    if (!rep)
        return ErreursSysteme::depuisErrno(errno, true);
    if (!dossiers && !fichiers)
        return 0; // only whether it opens

    const MotifsFichiers filtres(motifs);

    // This descriptor belongs to rep, which closes it on every return; it must not be closed
    // separately.
    const int fd = ::dirfd(rep.get());
    errno = 0;
    while (const struct dirent *e = ::readdir(rep.get())) {
        // Hidden names (and "." and "..") are never listed.
        if (e->d_name[0] == '.')
            continue;
        // The type given by readdir spares a stat for most names; only links and entries of
        // unknown type need one.
        bool estDossier = e->d_type == DT_DIR;
        bool estFichier = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // A link counts as what it points at; a broken one or a loop is nothing.
            struct stat st;
            if (::fstatat(fd, e->d_name, &st, 0) != 0)
                continue;
            estDossier = S_ISDIR(st.st_mode);
            estFichier = S_ISREG(st.st_mode);
        }
        // A pipe, a device or a socket is neither kind and is passed over here too.
        if (estDossier ? !dossiers : (!estFichier || !fichiers))
            continue;
        // Most names are ASCII: tested on their bytes, then widened as they are.
        const QByteArrayView octets(e->d_name);
        bool ascii = true;
        bool representable = true;
        for (const char c : octets) {
            const auto u = static_cast<unsigned char>(c);
            ascii = ascii && u < 0x80;
            // Refuses control characters and the backslash, which separates folders in a Windows
            // path: "a\b" would read as b inside a.
            representable = representable && !(u < 32 || u == 127 || c == '\\');
        }
        if (ascii) {
            if (!representable)
                continue;
            if (estDossier)
                dossiers->append(QString::fromLatin1(octets));
            else if (filtres.accepteAscii(octets))
                fichiers->append(QString::fromLatin1(octets));
            continue;
        }
        // Tested on the raw bytes first, which spares decoding a file name that the patterns
        // cannot accept.
        if (!estDossier && !filtres.peutAccepter(octets))
            continue;
        const QString nom = QFile::decodeName(e->d_name);
        if (!CheminWindows::nomRepresentable(nom))
            continue;
        if (estDossier) {
            dossiers->append(nom);
        } else if (filtres.accepte(nom)) {
            fichiers->append(nom);
        }
    }
    if (dossiers)
        DossierProgramme::trierListing(*dossiers);
    if (fichiers)
        DossierProgramme::trierListing(*fichiers);
    return 0;
}

QStringList OperationsFichiers::listerFichiers(const QString &dossier, const QString &motif)
{
    QStringList noms;
    // The error code is dropped: a folder that cannot be opened gives an empty list, like one
    // without a match.
    lireDossier(dossier, motif, nullptr, &noms);
    return noms;
}

QStringList OperationsFichiers::listerDossiers(const QString &dossier)
{
    QStringList noms;
    lireDossier(dossier, QString(), &noms);
    return noms;
}

void OperationsFichiers::remplacerEcriture(Ecriture e)
{
    // An empty function brings back the system's write() and the kernel copy in transferer().
    ecriture() = std::move(e);
}

void OperationsFichiers::remplacerAvantLecture(AvantLecture avant)
{
    avantLecture() = std::move(avant);
}

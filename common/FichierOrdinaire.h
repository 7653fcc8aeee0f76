#pragma once

#include <QIODevice>
#include <QString>

#include <cerrno>

#include <sys/types.h>

class QFile;

// Opens a file only when it is a regular file, and never waits on the way:
// a named pipe (whose open waits for a writer), a device or a socket found
// under the name is refused at once, as a missing file is, and no device is
// ever opened. The name is first taken without any access (O_PATH), its type
// checked on that descriptor, and only then is that very file opened for
// reading or writing through it, so a name swapped meanwhile changes nothing.
class FichierOrdinaire
{
public:
    // errno of a name that holds no regular file: a pipe, a device, a socket.
    static constexpr int PasOrdinaire = ENXIO;

    // `nom` in the folder `dossier` (a descriptor, or AT_FDCWD for a path).
    // drapeaux: O_RDONLY, O_WRONLY or O_RDWR, and any of O_CREAT (a missing
    // file is made, with `mode`), O_EXCL, O_TRUNC, O_APPEND, O_NOFOLLOW (a
    // link is refused: ELOOP). The descriptor (close-on-exec, blocking as
    // usual), or -1 and errno: ENOENT, EISDIR for a folder, PasOrdinaire...
    static int ouvrir(int dossier, const char *nom, int drapeaux, mode_t mode = 0666);
    static int ouvrir(const QString &chemin, int drapeaux);
    // The file `fichier` names, opened into it (closed first): ReadOnly, or
    // ReadWrite (the file made when missing, as QFile does). 0, or the errno
    // of the refusal. Qt keeps no name for a file opened so.
    static int ouvrir(QFile &fichier, QIODevice::OpenMode mode);
};

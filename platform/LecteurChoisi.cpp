/*
 * Ties a drive letter to the mount that stood behind it when it was chosen, and refuses to act
 * once that has changed. ouvrir() is the centre: it opens the root, compares it with the stored
 * identity and hands it over only when they agree. The two verifier() calls build on it, one as a
 * plain test, the other to confirm a root already in use.
 */
#include "LecteurChoisi.h"

#include "CheminWindows.h"
#include "ErreursSysteme.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

// An inode of 0 means the root could not be examined, which leaves no identity to compare later.
LecteurChoisi::LecteurChoisi(const Lecteur &lecteur)
    : m_lecteur(lecteur)
    , m_valide(!lecteur.lettre.isNull() && lecteur.inode != 0)
{
}

LecteurChoisi LecteurChoisi::actuel(const QString &nom)
{
    const QString lecteur = CheminWindows::estCheminWindows(nom) ? CheminWindows::lecteur(nom) : nom;
    const std::optional<Lecteur> l = Lecteurs::lecteur(lecteur);
    return l ? LecteurChoisi(*l) : LecteurChoisi();
}

bool LecteurChoisi::present(const QList<Lecteur> &lecteurs) const
{
    if (!m_valide)
        return false;
    for (const Lecteur &l : lecteurs) {
        // A letter belongs to one drive, so the first match settles the answer.
        if (l.lettre == m_lecteur.lettre)
            return m_lecteur.memeMontage(l);
    }
    return false;
}

int LecteurChoisi::ouvrir(RacineOuverte &racine) const
{
    racine = RacineOuverte();
    if (!m_valide)
        return ErreursSysteme::PeripheriqueNonDisponible;
    // Opened first, then compared: whatever changes after the comparison,
    // the descriptor stays on the mount it was compared as.
    const int fd = ::open(QFile::encodeName(m_lecteur.racine).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return ErreursSysteme::PeripheriqueNonDisponible;
    bool meme = present(Lecteurs::liste());
    struct statx sx {
    };
    // The empty path with AT_EMPTY_PATH asks about the descriptor itself; going by the path again
    // could reach another mount.
    if (meme && ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_MNT_ID_UNIQUE, &sx) == 0) {
        meme = quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor)) == m_lecteur.peripherique
            && quint64(sx.stx_ino) == m_lecteur.inode;
        // The unique id is preferred, as the kernel may give an ordinary mount id again after an
        // unmount. An id missing on either side is not held against the drive.
        if ((sx.stx_mask & STATX_MNT_ID_UNIQUE) && m_lecteur.idMontageUnique)
            meme = meme && quint64(sx.stx_mnt_id) == m_lecteur.idMontageUnique;
        else if ((sx.stx_mask & STATX_MNT_ID) && m_lecteur.idMontage)
            meme = meme && sx.stx_mnt_id == quint64(m_lecteur.idMontage);
    } else {
        meme = false;
    }
    if (!meme) {
        ::close(fd);
        return ErreursSysteme::PeripheriqueNonDisponible;
    }
    racine = RacineOuverte(fd, m_lecteur.lettre);
    return 0;
}

int LecteurChoisi::verifier() const
{
    RacineOuverte racine;
    return ouvrir(racine);
}

int LecteurChoisi::verifier(const RacineOuverte &racine) const
{
    RacineOuverte maintenant;
    // Opening anew proves that the chosen mount is still at its place; the comparison below proves
    // that the caller's root is that same mount.
    if (!racine.ouverte() || ouvrir(maintenant) != 0)
        return ErreursSysteme::PeripheriqueNonDisponible;
    const auto identite = [](const RacineOuverte &r, struct statx &sx) {
        return ::statx(r.racine().descripteur(), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_MNT_ID_UNIQUE, &sx) == 0;
    };
    struct statx a {
    };
    struct statx b {
    };
    // Mount ids count only when both answers carry the same kind of id.
    if (!identite(racine, a) || !identite(maintenant, b) || a.stx_dev_major != b.stx_dev_major
        || a.stx_dev_minor != b.stx_dev_minor || a.stx_ino != b.stx_ino
        || ((a.stx_mask & b.stx_mask & (STATX_MNT_ID | STATX_MNT_ID_UNIQUE)) && a.stx_mnt_id != b.stx_mnt_id))
        return ErreursSysteme::PeripheriqueNonDisponible;
    return 0;
}

/*
 * Decides whether a folder must be kept from deletion or renaming, and for which reason. raison()
 * cleans the path, runs the ordered tests of raisonDe() on it, then repeats them on the physical
 * form if that differs. The tests draw on the drive table, the home and program folders, and the
 * kernel's view of mounts.
 */
#include "ProtectionsChemins.h"

#include "DossierProgramme.h"
#include "Lecteurs.h"
#include "Montage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
QString propre(const QString &natif)
{
    // An empty path stays empty, since QDir would take it for the current folder.
    return natif.isEmpty() ? QString()
                           : QDir::cleanPath(QDir::isAbsolutePath(natif) ? natif : QDir(natif).absolutePath());
}

// Whether `dossier` is `autre` or holds it.
bool contient(const QString &dossier, const QString &autre)
{
    // The arguments swap places: Montage::sous() asks whether `autre` lies under `dossier`. The
    // empty tests matter because canonicalFilePath() returns "" for a folder that does not exist.
    return !dossier.isEmpty() && !autre.isEmpty() && Montage::sous(autre, dossier);
}

ProtectionsChemins::Raison raisonDe(const QString &chemin, bool contenuSeulement)
{
    if (chemin.isEmpty())
        return ProtectionsChemins::Aucune;
    // The first match gives the reason, so "/" comes before the program folder test, which it
    // would also meet as a holder of that folder.
    if (chemin == QLatin1String("/"))
        return ProtectionsChemins::RacineSysteme;
    const QString personnel = QDir::cleanPath(Lecteurs::racine(QLatin1Char('C')));
    if (chemin == personnel || chemin == QDir::cleanPath(QDir::homePath()))
        return ProtectionsChemins::DossierPersonnel;
    const QString programme = QDir::cleanPath(DossierProgramme::chemin());
    const QString programmePhysique = QFileInfo(programme).canonicalFilePath();
    if (contient(chemin, programme) || contient(chemin, programmePhysique))
        return ProtectionsChemins::DossierProgramme;
    if (!contenuSeulement && ProtectionsChemins::estPointDeMontage(chemin))
        return ProtectionsChemins::PointDeMontage;
    if (ProtectionsChemins::estDossierSysteme(chemin))
        return ProtectionsChemins::DossierSysteme;
    return ProtectionsChemins::Aucune;
}
} // namespace

bool ProtectionsChemins::estDossierSysteme(const QString &chemin)
{
    // Only the root file system's own folders: what lies on another drive (a
    // stick mounted under /run/media, the home folder) is the user's.
    const auto l = Lecteurs::lecteurDe(chemin);
    if (!l || l->racine != QLatin1String("/"))
        return false;
    // The path must be clean: "/data" has one slash and is protected here, while "/data/x" has two
    // and goes on to the list.
    if (chemin.count(QLatin1Char('/')) == 1)
        return true; // every folder at the top of "/"
    static const QStringList arbres = {
        QStringLiteral("/bin"),
        QStringLiteral("/boot"),
        QStringLiteral("/dev"),
        QStringLiteral("/efi"),
        QStringLiteral("/etc"),
        QStringLiteral("/lib"),
        QStringLiteral("/lib32"),
        QStringLiteral("/lib64"),
        QStringLiteral("/libx32"),
        QStringLiteral("/opt"),
        QStringLiteral("/proc"),
        QStringLiteral("/root"),
        QStringLiteral("/run"),
        QStringLiteral("/sbin"),
        QStringLiteral("/snap"),
        QStringLiteral("/srv"),
        QStringLiteral("/sys"),
        QStringLiteral("/usr"),
        QStringLiteral("/var"),
    };
    for (const QString &a : arbres) {
        if (Montage::sous(chemin, a))
            return true;
    }
    return false;
}

bool ProtectionsChemins::estPointDeMontage(const QString &chemin)
{
    const QStringList points = Lecteurs::pointsDeMontage();
    for (const QString &p : points) {
        if (QDir::cleanPath(p) == chemin)
            return true;
    }
    const QByteArray c = QFile::encodeName(chemin);
    struct statx sx {
    };
    // The link itself is examined, so a link to a mount point does not count as one.
    if (::statx(AT_FDCWD, c.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx) != 0)
        return false;
    // The mask says whether the attribute is reported at all; without it, a clear bit proves
    // nothing and the device comparison below decides.
    if ((sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return true;
    struct stat ici {
    };
    struct stat dessus {
    };
    // A folder on another device than its parent is a mount. A bind mount within one file system
    // keeps the same device number, so only the attribute above can reveal it.
    const QByteArray parent = QFile::encodeName(QFileInfo(chemin).absolutePath());
    return ::lstat(c.constData(), &ici) == 0 && S_ISDIR(ici.st_mode) && ::stat(parent.constData(), &dessus) == 0
        && ici.st_dev != dessus.st_dev;
}

QString ProtectionsChemins::formePhysique(const QString &natif)
{
    const QString c = propre(natif);
    if (c.isEmpty() || c == QLatin1String("/"))
        return c;
    const QFileInfo info(c);
    // Only the folder above is resolved; resolving the whole path would replace a final link by
    // its target. With /a/lien pointing to /b, "/a/lien/x" becomes "/b/x" but "/a/lien" stays as
    // it is.
    const QString dessus = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (dessus.isEmpty())
        return QString();
    return (dessus == QLatin1String("/") ? QString() : dessus) + QLatin1Char('/') + info.fileName();
}

ProtectionsChemins::Raison ProtectionsChemins::raison(const QString &natif, bool contenuSeulement)
{
    const QString c = propre(natif);
    if (const Raison r = raisonDe(c, contenuSeulement); r != Aucune)
        return r;
    const QString physique = formePhysique(c);
    // An unresolvable parent gives an empty form, for which raisonDe() answers Aucune.
    if (physique != c) {
        if (const Raison r = raisonDe(physique, contenuSeulement); r != Aucune)
            return r;
    }
    return Aucune;
}

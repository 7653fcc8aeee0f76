#pragma once

#include "Montage.h"

#include <QByteArray>
#include <QString>

// A real tmpfs mounted on a folder for one test (root only), unmounted when
// it ends, whatever the test left mounted. A test that needs it skips
// unless it is mounted:
//     MontageTmpfs t(dossier);
//     if (!t.monte())
//         ZK_SKIP_UNLESS_POSSIBLE(t.erreur());
class MontageTmpfs
{
public:
    // Mounts a tmpfs of this size ("4m", "64k") on `dossier`, made when missing.
    explicit MontageTmpfs(const QString &dossier, const QByteArray &taille = "4m");
    ~MontageTmpfs();
    MontageTmpfs(const MontageTmpfs &) = delete;
    MontageTmpfs &operator=(const MontageTmpfs &) = delete;

    bool monte() const { return m_monte; }
    QString erreur() const { return m_erreur; } // why it is not mounted, for the skip
    QString dossier() const { return m_dossier; }
    bool remonterEnLectureSeule();
    bool demonter();
    // Detached at once even while in use (a lazy unmount, as a desktop does
    // with a stick pulled out while busy): what holds it open goes on
    // working on it, but nothing reaches it by its mount point any more.
    bool detacher();
    // Its line of the machine's mount table (mount id, device, options), as
    // the drive table reads it.
    Montage montage() const;
    // That line as a removable stick of the drive table (vfat), as the
    // tests' sticks are.
    Montage cle() const;

private:
    QString m_dossier;
    QString m_erreur;
    bool m_monte = false;
};

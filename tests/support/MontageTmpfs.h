#pragma once

#include "Montage.h"

#include <QString>

// A real tmpfs mounted on a folder for one test (root only), unmounted when
// it ends, whatever the test left mounted.
class MontageTmpfs
{
public:
    // Mounts a small tmpfs on `dossier`, made when missing.
    explicit MontageTmpfs(const QString &dossier);
    ~MontageTmpfs();
    MontageTmpfs(const MontageTmpfs &) = delete;
    MontageTmpfs &operator=(const MontageTmpfs &) = delete;

    bool monte() const { return m_monte; }
    QString erreur() const { return m_erreur; } // why it is not mounted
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

private:
    QString m_dossier;
    QString m_erreur;
    bool m_monte = false;
};

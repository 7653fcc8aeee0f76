#pragma once

#include <QChar>
#include <QString>

// The root folder of a chosen drive, held open while an action runs on it
// (LecteurChoisi::ouvrir). The paths it gives lead through the open folder
// itself, never through its mount point, so an action stays on that very
// mount whatever is mounted or unmounted meanwhile.
class RacineOuverte
{
public:
    RacineOuverte() = default;
    ~RacineOuverte();
    RacineOuverte(RacineOuverte &&autre) noexcept;
    RacineOuverte &operator=(RacineOuverte &&autre) noexcept;
    RacineOuverte(const RacineOuverte &) = delete;
    RacineOuverte &operator=(const RacineOuverte &) = delete;

    bool ouverte() const { return m_fd >= 0; }
    QChar lettre() const { return m_lettre; }
    // The root as a native path, "" when nothing is open.
    QString chemin() const { return m_chemin; }
    // The native path of a Windows-form path on this drive; "" when it names
    // another drive or nothing is open.
    QString natif(const QString &cheminWindows) const;

private:
    friend class LecteurChoisi;
    // Takes the folder descriptor; `racine` is its mount point, used only
    // where the system offers no path through the descriptor.
    RacineOuverte(int fd, QChar lettre, const QString &racine);
    void fermer();

    int m_fd = -1;
    QChar m_lettre;
    QString m_chemin;
};

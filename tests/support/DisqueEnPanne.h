#pragma once

#include <QString>

#include <sys/types.h>

// A disk that fails under one file: while it lives, the plain reads (pread)
// of that file that reach `position` or beyond fail with EIO, whoever makes
// them (every pread of the test program comes through here, the libraries'
// included). The grouped reads of this thread are turned off meanwhile, so
// that a walk of a base reads plainly. The file is told by its inode (any
// name or descriptor of it), or by its name (the last part of its path),
// which also covers a file made later under that name.
class DisqueEnPanne
{
public:
    static DisqueEnPanne fichier(const QString &chemin, qint64 position = 0);
    static DisqueEnPanne nomme(const QString &nom, qint64 position = 0);
    ~DisqueEnPanne();
    DisqueEnPanne(const DisqueEnPanne &) = delete;
    DisqueEnPanne &operator=(const DisqueEnPanne &) = delete;

    // Whether the failure is set up (the file could be looked at).
    bool active() const { return m_active; }

private:
    DisqueEnPanne(ino_t inode, const QString &nom, qint64 position);

    bool m_active = false;
};

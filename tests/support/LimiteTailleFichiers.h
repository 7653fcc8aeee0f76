#pragma once

#include <sys/resource.h>

// No file of this process can grow past `octets` while it lives: a write
// beyond fails as on a full disk (EFBIG), whoever runs the test.
class LimiteTailleFichiers
{
public:
    explicit LimiteTailleFichiers(rlim_t octets);
    ~LimiteTailleFichiers();
    LimiteTailleFichiers(const LimiteTailleFichiers &) = delete;
    LimiteTailleFichiers &operator=(const LimiteTailleFichiers &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_avant {};
    void (*m_signalAvant)(int) = nullptr;
    bool m_active = false;
};

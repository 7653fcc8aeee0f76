#pragma once

#include <linux/capability.h>

// Permission checks as for a user without the right to override them (root
// in a CI container), for this thread, while it lives.
class SansDroitsRoot
{
public:
    SansDroitsRoot();
    ~SansDroitsRoot();
    SansDroitsRoot(const SansDroitsRoot &) = delete;
    SansDroitsRoot &operator=(const SansDroitsRoot &) = delete;

private:
    __user_cap_header_struct m_entete {};
    __user_cap_data_struct m_avant[2] {};
    bool m_actif = false;
};

#pragma once

#include "ServicesNavigateur.h"

// A box of the browser is open for as long as this lives.
class GardeBoite
{
public:
    explicit GardeBoite(ServicesNavigateur &services)
        : m_services(services)
    {
        m_services.boiteOuverte(true);
    }
    ~GardeBoite() { m_services.boiteOuverte(false); }
    GardeBoite(const GardeBoite &) = delete;
    GardeBoite &operator=(const GardeBoite &) = delete;

private:
    ServicesNavigateur &m_services;
};

#pragma once

// Busy guard: while one search or copy runs, a second Enter or click that
// reaches the same handler finds the flag set and does nothing.
//   GardeOccupation g(m_occupe); if (!g.acquis()) return;
class GardeOccupation
{
public:
    explicit GardeOccupation(bool &drapeau)
        : m_drapeau(drapeau)
        , m_acquis(!drapeau)
    {
        if (m_acquis)
            m_drapeau = true;
    }
    ~GardeOccupation()
    {
        if (m_acquis)
            m_drapeau = false;
    }
    GardeOccupation(const GardeOccupation &) = delete;
    GardeOccupation &operator=(const GardeOccupation &) = delete;

    bool acquis() const { return m_acquis; }

private:
    bool &m_drapeau;
    bool m_acquis;
};

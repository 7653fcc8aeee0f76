#pragma once

#include <QDateTime>

// The local clock, replaceable by tests.
class Horloge
{
public:
    virtual ~Horloge() = default;
    virtual QDateTime maintenant() const;

    static Horloge &courante();
    static void remplacer(Horloge *horloge); // nullptr puts the system clock back
};

// A clock that says what a test tells it.
class HorlogeFixe : public Horloge
{
public:
    explicit HorlogeFixe(const QDateTime &t)
        : m_t(t)
    {
    }
    QDateTime maintenant() const override { return m_t; }
    void regler(const QDateTime &t) { m_t = t; }

private:
    QDateTime m_t;
};

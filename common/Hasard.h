#pragma once

#include <QList>
#include <QRandomGenerator>

// The program's one random source, seeded once; tests replace it.
class Hasard
{
public:
    virtual ~Hasard() = default;
    virtual int entre(int min, int max); // both bounds included

    static Hasard &courant();
    static void remplacer(Hasard *hasard); // nullptr puts the real one back

private:
    QRandomGenerator m_gen { QRandomGenerator::securelySeeded() };
};

// Gives the values a test queued, then repeats the last one (clamped).
class HasardFixe : public Hasard
{
public:
    explicit HasardFixe(QList<int> values)
        : m_values(std::move(values))
    {
    }
    int entre(int min, int max) override;

private:
    QList<int> m_values;
    int m_last = 0;
};

#pragma once

#include <QString>

// The percentage of a copy job: floor(100 k / T) after k of the T files,
// whole, rising to 100 and never past it.
class TransfertProgression
{
public:
    explicit TransfertProgression(int total = 0)
        : m_total(total)
    {
    }

    void avancer() { ++m_faits; }
    int total() const { return m_total; }
    int faits() const { return m_faits; }
    int pourcentage() const;
    QString texte() const { return texte(pourcentage()); } // "40%"
    static QString texte(int pourcentage);

private:
    int m_total;
    int m_faits = 0;
};

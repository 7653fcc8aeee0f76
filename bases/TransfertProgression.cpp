#include "TransfertProgression.h"

#include <algorithm>

int TransfertProgression::pourcentage() const
{
    // A job with nothing left to copy is complete.
    if (m_total <= 0)
        return 100;
    return int(std::clamp<qint64>(qint64(100) * m_faits / m_total, 0, 100));
}

QString TransfertProgression::texte(int pourcentage)
{
    return QString::number(pourcentage) + QLatin1Char('%');
}

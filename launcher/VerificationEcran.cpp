#include "VerificationEcran.h"

namespace
{
QString pixels(int twips)
{
    // Independent of the locale: always a decimal point.
    return QString::number(double(twips) / 15.0, 'g', 15);
}
} // namespace

QString VerificationEcran::legende(int largeurTwips, int hauteurTwips)
{
    return QLatin1Char('(') + pixels(largeurTwips) + QStringLiteral(" x ") + pixels(hauteurTwips) + QLatin1Char(')');
}

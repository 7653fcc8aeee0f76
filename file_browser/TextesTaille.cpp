/*
 * Writes byte counts and decimal numbers as French text, with one number formatter behind the
 * sizes that carry decimals.
 */
#include "TextesTaille.h"

#include <cmath>

QString TextesTaille::nombre(double valeur)
{
    // Rounding to whole hundredths first lets the carry reach the integer part: 1.999 becomes 200,
    // then "2,00".
    const qint64 centiemes = std::llround(std::fabs(valeur) * 100.0);
    QString entier = QString::number(centiemes / 100);
    // Inserts from the right: "1234567" becomes "1234 567", then "1 234 567".
    for (qsizetype i = entier.size() - 3; i > 0; i -= 3)
        entier.insert(i, QLatin1Char(' '));
    const QString decimales = QStringLiteral("%1").arg(centiemes % 100, 2, 10, QLatin1Char('0'));
    // A negative value that rounds to zero loses its sign: -0.001 gives "0,00".
    return (valeur < 0 && centiemes ? QStringLiteral("-") : QString()) + entier + QLatin1Char(',') + decimales;
}

QString TextesTaille::apercu(qint64 octets)
{
    // Whole division cuts: 1999 bytes give "1 Ko ".
    const qint64 ko = octets / 1000;
    if (ko <= 999)
        return QString::number(ko) + QStringLiteral(" Ko ");
    return nombre(double(octets) / 1000000.0) + QStringLiteral(" Mo ");
}

QString TextesTaille::total(qint64 octets)
{
    if (octets > 999999999999LL)
        return nombre(double(octets) / 1e12) + QStringLiteral(" To");
    if (octets > 999999999LL)
        return nombre(double(octets) / 1e9) + QStringLiteral(" Go");
    if (octets > 999999LL)
        return nombre(double(octets) / 1e6) + QStringLiteral(" Mo");
    if (octets > 999)
        return nombre(double(octets) / 1e3) + QStringLiteral(" Ko");
    return QString::number(octets) + QStringLiteral(" octets ");
}

QString TextesTaille::nombreFichiers(qint64 nombre, qint64 octets, bool avecTaille)
{
    QString t = QString::number(nombre) + QStringLiteral(" fichier") + (nombre == 1 ? QString() : QStringLiteral("s"));
    if (avecTaille)
        t += QStringLiteral(" - Taille totale : ") + total(octets).trimmed();
    return t;
}

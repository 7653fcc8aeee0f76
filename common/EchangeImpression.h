#pragma once

#include <QString>

// "DirectPrint.tmp", the printer choice's exchange (10-byte records):
// the caller empties 1 and 2; the dialog answers "Ok" and the copies, or "" "".
class EchangeImpression
{
public:
    static constexpr int Longueur = 10;
    static QString nomFichier() { return QStringLiteral("DirectPrint.tmp"); }

    static bool vider();
    static bool ecrire(const QString &premier, const QString &copies);
    static QString lirePremier();
    static QString lireCopies();
    static bool accepte() { return lirePremier() == QLatin1String("Ok"); }
};

#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Web links of the answers and the product page: only web addresses are
// opened in the user's browser; anything else is ignored as a failed link.
class Liens
{
public:
    // "http://..." and "https://..." as they stand, "www...." with "http://"
    // put in front; "" for anything else (files, scripts, programs, blanks).
    static QString normaliser(const QString &adresse);
    // false when the address was refused or the browser could not be asked.
    static bool ouvrir(const QString &adresse);
    // Test double: receives the address instead of the browser (nullptr: the browser).
    static void remplacer(std::function<bool(const QUrl &)> ouvreur);
};

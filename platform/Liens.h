#pragma once

#include <QString>

#include <functional>

class QObject;

// Web links of the answers and the product page: only web addresses are
// opened in the user's browser; anything else is ignored as a failed link.
class Liens
{
public:
    // "http://..." and "https://..." as they stand, "www...." with "http://"
    // put in front; "" for anything else (files, scripts, programs, blanks).
    static QString normaliser(const QString &adresse);
    // Hands a web address to the desktop (Ouvreur). Nothing is returned: a
    // refused address or a browser that fails runs `siEchec` as Ouvreur says.
    static void ouvrir(const QString &adresse, QObject *contexte = nullptr, std::function<void()> siEchec = {});
};

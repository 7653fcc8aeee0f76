#pragma once

#include <QString>

// Records 1 to 9 of a base; 4 to 9 are always "".
struct EnTeteBase {
    static constexpr int Enregistrements = 9;
    static constexpr int EnregistrementAuteur = 1;
    static constexpr int EnregistrementMotDePasse = 2;
    static constexpr int EnregistrementNePasLire = 3;

    QString auteur;
    QString motDePasse; // as stored: "", a plain password or the digest form
    QString nePasLire; // "1" = the search skips the base

    bool estProtegee() const { return !motDePasse.isEmpty(); }
    bool estExclue() const { return nePasLire == QLatin1String("1"); }
};

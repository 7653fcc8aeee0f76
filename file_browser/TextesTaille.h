#pragma once

#include <QString>

// Sizes as the browser and the drive chooser write them, in French: a
// comma for the decimals, a blank between thousands, units by 1000.
class TextesTaille
{
public:
    // Two decimals: 1234.5 -> "1 234,50".
    static QString nombre(double valeur);
    // The preview's size: whole Ko up to 999 ("999 Ko "), then Mo with two
    // decimals ("1,00 Mo "); each with its trailing blank.
    static QString apercu(qint64 octets);
    // A total or a drive's size: "532 octets " up to 999 bytes, then the
    // largest unit among Ko, Mo, Go and To with two decimals ("1,00 Ko").
    static QString total(qint64 octets);
    // The file count line: "0 fichiers", "1 fichier", and " - Taille totale : "
    // with the total when it is shown.
    static QString nombreFichiers(qint64 nombre, qint64 octets, bool avecTaille);
};

#pragma once

#include <QString>

// "ImageAgrandie.tmp", the picture viewer's request (300-byte records):
// 1 picture path, 2 "Max", 3 "", 4 "1" (single picture), 5 slideshow setting.
class ParametresImageAgrandie
{
public:
    static constexpr int Longueur = 300;
    static QString nomFichier() { return QStringLiteral("ImageAgrandie.tmp"); }

    QString chemin;
    QString taille;
    QString troisieme;
    QString unique;
    QString diaporama;

    bool ecrire() const; // records 1 to 4
    static ParametresImageAgrandie lire(); // reads 1 to 5, then empties 2, 3 and 5
};

#pragma once

#include <QString>

// "PathPhotoInterface.fch", the picture print dialog's request (1000-byte records):
// 1 picture path, 2 display name + a four-character extension.
class ImageAImprimer
{
public:
    static constexpr int Longueur = 1000;
    static QString nomFichier() { return QStringLiteral("PathPhotoInterface.fch"); }

    QString chemin;
    QString nom;

    bool ecrire() const;
    static ImageAImprimer lire();
    QString titre() const { return nom.left(std::max<qsizetype>(0, nom.size() - 4)); }
};

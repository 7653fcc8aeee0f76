#pragma once

#include <QString>
#include <QStringList>

// "Fichier images.tmp", the pictures of the viewer (1000-byte records, up to the first empty one).
class ListeImages
{
public:
    static constexpr int Longueur = 1000;
    static QString nomFichier() { return QStringLiteral("Fichier images.tmp"); }

    // Deletes the file, then writes the paths.
    static bool remplacer(const QStringList &chemins);
    static QStringList lire();
};

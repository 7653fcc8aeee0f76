#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

// The text of the file menu's "Vous informer sur ce fichier": name,
// dimensions and size of a picture (or the size of another file), its
// attribute, the date and time it was last changed; each line ends with a
// line feed.
class InformationFichier
{
public:
    struct Donnees {
        bool image = false; // a picture by its name's suffix
        QSize dimensions; // pixels; invalid when the picture could not be read
        qint64 taille = -1; // bytes; -1 unreadable
        int attributs = 0; // 0 normal, 1 read-only, 2 hidden, 4 system, 32 archive, or a sum
        QDateTime modification;
    };

    // What the text needs of a file (native path). On Linux the attribute is
    // read-only when the file cannot be written, else normal.
    static Donnees lire(const QString &nom, const QString &natif);
    static QString texte(const QString &nom, const Donnees &donnees);
    // The picture kinds of the preview, by the path's last four characters.
    static bool estImage(const QString &chemin);
    // The word of an attribute value, "" for a combination.
    static QString motAttribut(int attributs);
};

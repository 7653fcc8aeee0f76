#pragma once

#include <QString>
#include <QStringList>

// What a test puts under a file's name in its place: a named pipe (an open
// for reading waits there for a writer), a character device (root only: the
// numbers of the null device) or a socket.
class FichierSpecial
{
public:
    enum Genre { Tube, Peripherique, Prise };
    static constexpr Genre Genres[] = { Tube, Peripherique, Prise };
    static QString nom(Genre genre); // "tube", "peripherique", "prise", for the rows of a table

    // Replaces what `chemin` holds (not a folder) by one of that kind: "" when
    // done, else why not.
    static QString creer(const QString &chemin, Genre genre);
    // Whether `chemin` still is one of that kind.
    static bool est(const QString &chemin, Genre genre);
};

#pragma once

#include <QString>

// A name the user types for a new folder or file (its last part only).
class NomSaisi
{
public:
    // Whether the name can be a file's or folder's name in a Windows-form
    // path: not empty, no separator or character Windows refuses
    // (\ / : * ? " < > |), no control character, only characters of
    // Windows-1252, not beginning with a dot (it would be hidden) and not
    // ending with a dot or a blank ("." and ".." among them).
    static bool valide(const QString &nom);

    // The rename's split of a file name: the last dot between the second and
    // the next-to-last character starts the extension ("a.b.c.jpg" gives
    // "a.b.c" and ".jpg"); without one the extension is "" (".bashrc",
    // "nom.", "nom").
    struct Parties {
        QString base;
        QString extension;
    };
    static Parties separer(const QString &nom);
};

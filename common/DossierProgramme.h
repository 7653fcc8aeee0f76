#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The program folder: every bare file name of the program resolves here, so the
// process never depends on its current directory.
class DossierProgramme
{
public:
    static void definir(const QString &path);
    static QString chemin();

    // Native path of a bare name: the exact name when it exists, else the only
    // name that differs from it in letter case alone, else the exact name (for
    // creation; also when several differ in letter case, none being the one meant).
    static QString fichier(const QString &bareName);
    static bool existe(const QString &bareName);
    // A regular file at a native path whose real place is this folder itself
    // (a link may lead to one of its files, never out of it).
    static bool estFichierSur(const QString &chemin);

    // Names matching a pattern such as "*.bsg", letter case ignored, hidden files
    // left out, sorted as a folder listing (letter case ignored).
    // `simples`, when given, receives those that are regular files under
    // their own name (no link): their exact path is already checked.
    static QStringList lister(const QString &pattern, QSet<QString> *simples = nullptr);

    // A bare name: no separator, no drive, not "." or "..", not empty.
    static bool estNomNu(const QString &name);
    // A path as a base or a record holds it: a bare name is a file of the
    // program folder, anything else is taken as it stands.
    static QString resoudre(const QString &chemin);

    static bool lessListing(const QString &a, const QString &b);
    // Sorts names in the order of lessListing, each name folded once.
    static void trierListing(QStringList &noms);
};

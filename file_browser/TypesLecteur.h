#pragma once

#include <QChar>
#include <QString>

struct Lecteur;

// A drive's type as the browser and the drive chooser show it: its type
// word, its code in the chooser's answer, and the key of its icon.
struct TypeLecteur {
    QString mot; // "Disque dur", "Lecteur amovible", ...
    QString code; // "1" hard disk ... "5" network
    QString icone; // picture key of the drive icon
};

class TypesLecteur
{
public:
    // From the drive's letter, its DriveType (0 unidentified, 1 removable,
    // 2 fixed, 3 network, 4 optical, 5 RAM disk) and, for an optical drive,
    // whether its medium takes writing.
    static TypeLecteur identifier(QChar lettre, int typeLecteur, bool inscriptible);
    static TypeLecteur identifier(const Lecteur &lecteur);
    // "E:  " and the volume name, or the type word when it has none.
    static QString libelle(QChar lettre, const QString &nomVolume, const QString &mot);
    static QString libelle(const Lecteur &lecteur);
    // The icon key of a code, "" for a code the table does not know.
    static QString icone(const QString &code);
    // An optical medium that takes writing: mounted for writing and writable
    // by the user. Nothing is written to find out.
    static bool inscriptible(const Lecteur &lecteur);
};

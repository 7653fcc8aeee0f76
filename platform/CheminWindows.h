#pragma once

#include <QString>

// Paths as the logic keeps them: "C:\Images\Vacances", a root is "C:\". The
// rules here are pure text; versNatif/depuisNatif go through the drive table.
class CheminWindows
{
public:
    // Longest Windows-form path the program stores.
    static constexpr int LongueurMax = 259;

    // "X:" or "X:\..." (X a letter).
    static bool estCheminWindows(const QString &chemin);
    // "C:" of "c:\x" (upper case), "" when not a Windows-form path.
    static QString lecteur(const QString &chemin);
    // "C:\" (or "C:").
    static bool estRacine(const QString &chemin);
    // "C:\" + "x" = "C:\x"; "C:\A" + "x" = "C:\A\x".
    static QString joindre(const QString &dossier, const QString &nom);
    // "C:\A\B" -> "C:\A"; "C:\A" -> "C:\"; a root stays itself.
    static QString parent(const QString &chemin);
    // "C:\A\B" -> "B"; a root gives "".
    static QString dernierComposant(const QString &chemin);
    // Slashes as backslashes, no doubled or trailing separator (a root keeps
    // its own), "." dropped, ".." taken back (never above the root), drive
    // letter in upper case. "" when not a Windows-form path.
    static QString normaliser(const QString &chemin);
    // A native name a Windows-form path can carry: not empty, no backslash,
    // slash or control character, every character in Windows-1252.
    static bool nomRepresentable(const QString &nom);

    // How the names of a path are found on the disk.
    enum class Noms {
        // As they stand: a path that a listing showed, never another file.
        Exacts,
        // As they stand, else as the only name there that differs in letter
        // case alone: a path that comes as text (stored in a base, typed).
        Casse,
    };

    // Native path of a Windows-form path ("" when its drive does not exist).
    static QString versNatif(const QString &chemin, Noms noms = Noms::Casse);
    // The same below this native folder as the drive's root, whatever the
    // drive letter ("" when the path is not a Windows-form one).
    static QString natifSous(const QString &racine, const QString &chemin, Noms noms = Noms::Casse);
    // The path normalised, each name as the disk has it (Noms::Casse); a name
    // not found there stays as written. "" when not a Windows-form path.
    static QString commeSurLeDisque(const QString &chemin);
    // Windows form of a native path ("" when a name cannot be carried).
    static QString depuisNatif(const QString &natif);
    // A Windows-form path as it stands, a native absolute path as it stands,
    // a bare name in the program folder.
    static QString resoudre(const QString &chemin);
};

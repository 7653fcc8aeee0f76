#pragma once

#include <QString>

#include <functional>

// The walk of the file search: a folder's files, then its subfolders one by
// one, depth first, down to a number of levels below the start. Files and
// folders come in the order of the browser's lists (by name, letter case
// ignored); hidden names and names a Windows-form path cannot carry are left
// out, as the lists leave them out. The walk stays on the start's file
// system, never follows a symbolic link and never walks a pseudo file system
// (/proc, /sys...). Folders are named in the Windows form ("C:\Jeux").
class ParcoursDossiers
{
public:
    struct Rappels {
        // A folder is about to be examined.
        std::function<void(const QString &dossier)> dossier;
        // A file of the folder that the pattern list lets through.
        std::function<void(const QString &dossier, const QString &nom)> fichier;
        // Before each subfolder: false stops the whole walk.
        std::function<bool()> continuer;
    };

    // depart: a Windows-form folder; motifs: a pattern list ("*.exe", "*.bmp;*.jpg").
    // Folders down to `profondeurMax` levels below the start are examined.
    static void parcourir(const QString &depart, const QString &motifs, int profondeurMax, const Rappels &rappels);
    // A file system type (statfs f_type) of the kernel's own, never walked.
    static bool estPseudo(long type);
};

#pragma once

#include <QString>

// What the browser's request filter asks for: the title, the pattern list of
// the files shown and whether the start folder is the programs' folder.
struct ModeOuvrir {
    QString titre;
    QString motifs; // "*.bmp;*.jpg;..."
    bool executable = false; // "*.exe": the request's folder is ignored
};

class ModesOuvrir
{
public:
    static QString listeImages() { return QStringLiteral("*.bmp;*.jpg;*.gif;*.wmf;*.emf;*.ico;*.iim"); }
    static QString titreExecutable() { return QStringLiteral("Ouvrir un fichier exécutable"); }

    // The filter is compared in lower case; an unknown one is its own pattern.
    static ModeOuvrir mode(const QString &filtre);
};

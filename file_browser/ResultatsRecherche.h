#pragma once

#include "RecordFile.h"

#include <QString>

#include <memory>

// "Fichiers exécutables.tmp" (1000-byte text records): record k is the full
// path of the search hit shown in row k of the result grid. Each search
// deletes it and writes its hits one by one.
class ResultatsRecherche
{
public:
    static constexpr int Longueur = 1000;
    static QString nomFichier() { return QString::fromUtf8("Fichiers exécutables.tmp"); }

    // A new search: the file deleted and opened afresh.
    ResultatsRecherche();
    ~ResultatsRecherche();
    ResultatsRecherche(const ResultatsRecherche &) = delete;
    ResultatsRecherche &operator=(const ResultatsRecherche &) = delete;
    // Record n := the hit's full path.
    bool ecrire(int n, const QString &chemin);

    static QString lire(int n);
    // A hit's name and folder: split at its last backslash between the second
    // and the next-to-last character ("C:\prog.exe" gives "prog.exe" and
    // "C:"); both "" without one.
    struct Reponse {
        QString nom;
        QString dossier;
    };
    static Reponse separer(const QString &chemin);

private:
    std::unique_ptr<RecordFile> m_fichier;
};

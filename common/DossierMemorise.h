#pragma once

#include <QString>

// The folder of the last picture chosen for a picture slot (500-byte records):
// "MemoOuvrirRep1.tmp" for the teaching wizard, "MemoOuvrirRep2.tmp" for the entry sheet.
class DossierMemorise
{
public:
    static constexpr int Longueur = 500;
    static QString apprentissage() { return QStringLiteral("MemoOuvrirRep1.tmp"); }
    static QString editeur() { return QStringLiteral("MemoOuvrirRep2.tmp"); }

    static QString lire(const QString &fichier);
    // Folders beginning with "\\" are not kept.
    static bool ecrire(const QString &fichier, const QString &dossier);
};

#pragma once

#include <QString>

// A don't-ask-again file: key + ".tmp", 10-byte records; record 1 with the
// numeric value 1 means the question is no longer asked.
class FichierNpa
{
public:
    static constexpr int Longueur = 10;
    static QString quitter() { return QStringLiteral("NpaQuitter"); }
    static QString base() { return QStringLiteral("NpaBase"); }

    static QString nomFichier(const QString &cle) { return cle + QStringLiteral(".tmp"); }
    static bool nePlusDemander(const QString &cle); // reading creates the file empty
    static bool marquer(const QString &cle); // writes "1"
    static bool supprimer(const QString &cle);
};

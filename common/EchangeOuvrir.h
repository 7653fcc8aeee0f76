#pragma once

#include <QString>

// "Ouvrir.tmp", the file browser's exchange (1000-byte records).
// Request: 1 filter, 2 "Path" + start folder. Answer: 1 file name, 2 its folder.
class EchangeOuvrir
{
public:
    static constexpr int Longueur = 1000;
    static QString nomFichier() { return QStringLiteral("Ouvrir.tmp"); }

    struct Requete {
        QString filtre;
        QString dossierDepart; // "" = none; written behind "Path"
    };
    struct Reponse {
        QString fichier; // "" = nothing chosen
        QString dossier;
    };

    static bool ecrireRequete(const Requete &r);
    // Reads both records and empties record 2.
    static Requete lireRequete();
    static bool ecrireReponse(const Reponse &r);
    static Reponse lireReponse();
};

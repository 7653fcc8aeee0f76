#pragma once

#include <QString>

// "LocalisationWindows.lcw" (100-byte records): record 1 the system folder in
// lower case, written once; "ChercheLocalisation.loc" (10-byte records) marks that it was.
class DossierWindows
{
public:
    static constexpr int Longueur = 100;
    static constexpr int LongueurMarque = 10;
    static QString nomFichier() { return QStringLiteral("LocalisationWindows.lcw"); }
    static QString nomMarque() { return QStringLiteral("ChercheLocalisation.loc"); }
    static QString parDefaut() { return QStringLiteral("c:\\windows"); }

    static bool dejaCherche(); // record 1 of the marker is "1"
    // The start-up step's marker: read, then set to "1". True when it held any text already.
    static bool poserMarque();
    static bool ecrireDossier(const QString &dossier); // in lower case
    static bool enregistrer(const QString &dossier); // the folder, then the marker
    static QString lire();
};

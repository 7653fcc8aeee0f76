#pragma once

#include <QString>

// The user's settings, "Paramètres.prm" (500-byte records 1 to 5).
// Switches hold "1" or ""; readers test for "1" only.
struct Parametres {
    static constexpr int Longueur = 500;
    static QString nomFichier() { return QStringLiteral("Paramètres.prm"); }
    static QString decorParDefaut() { return QStringLiteral("decor_champ.jpg"); }

    QString pasDeSonApresReponse;
    QString couperTousLesSons;
    QString decor;
    QString bullesAide;
    QString imagesDoublon;

    // `avecDecorParDefaut`: an empty background becomes "decor_champ.jpg".
    static Parametres lire(bool avecDecorParDefaut = true);
    // Records 1 to 5 through a temporary file and a rename; other bytes kept.
    bool ecrire(QString *erreur = nullptr) const;
};

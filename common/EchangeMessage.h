#pragma once

#include <QString>

// "Message.tmp", the message boxes' exchange (2500-byte records; 1 and 2 variant, 3 text).
class EchangeMessage
{
public:
    static constexpr int Longueur = 2500;
    static QString nomFichier() { return QStringLiteral("Message.tmp"); }

    struct Requete {
        QString texte; // record 1 (for the input box: CodeSaisie + prompt)
        QString texteInitial; // record 2
        QString majuscule; // record 3, MajusculeInitiale
    };
    struct Reponse {
        QString reponse; // record 1: "Oui", "Non", "Annuler", "Valider"
        QString texte; // record 2: TexteSaisi or NePlusAfficher
    };

    static bool ecrireRequete(const Requete &r);
    static bool ecrireTexte(const QString &texte); // record 1 only
    static QString lireTexte(); // record 1 only, nothing emptied
    // Reads the whole request, then empties records 2 and 3 so they are not read twice.
    static Requete lireRequete();
    static bool ecrireReponse(const Reponse &r);
    static Reponse lireReponse();
    static bool effacerTexteSaisi(); // blanks record 2 (a typed password never stays)
};

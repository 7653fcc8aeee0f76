#pragma once

#include "Fiche.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Lien {
    QString adresse;
    QString nom;
    bool operator==(const Lien &) const = default;
};

// What one search found, for the answer panel, thumbnails and reactions.
struct ResultatRecherche {
    enum Issue {
        AucuneBase, // no base file at all: offer to create one
        AucuneReponse, // bases read (or all skipped), nothing matched
        Reponses,
    };
    static constexpr int MaxReponses = 10000;
    static constexpr int MaxLiens = 100;
    static constexpr int MaxImages = 100;
    static constexpr int MaxPositions = 100;

    Issue issue = AucuneBase;
    // The answer box text: answers separated by two "\n", one position per line break.
    QString texte;
    QStringList reponsesDonnees;
    // Start of each answer in `texte` (1 for the first, else the length before it), at most 100.
    QList<int> positionsReponses;
    // Question list rows, and for each row the position of its answer (-1: none recorded).
    QStringList questions;
    QList<int> positionsQuestions;
    QList<Lien> liensTrouves;
    QStringList imagesTrouvees;
    Fiche premiere; // the entry of the first answer
    bool baseDesactiveeVue = false;
    bool fermerApresReponse = false; // the first answer closes the program
    bool rechercheAnnoncee = false; // a base was opened: "Je recherche..." was said
};

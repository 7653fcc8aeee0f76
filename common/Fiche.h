#pragma once

#include <QString>
#include <QStringList>

// One entry of a base: the fifteen records from 10 + 15k (the last three empty).
struct Fiche {
    static constexpr int NombreChamps = 15;
    static constexpr int ChampsDeplaces = 12; // moved by a deletion; +12 to +14 stay

    QString visage;
    QString son;
    QString question;
    QString reponse;
    QString fichierReponse;
    QString motsCles;
    QString photo1;
    QString adresseInternet;
    QString nomLien;
    QString fermerApresReponse;
    QString photo2;
    QString photo3;

    // The fifteen records in field order, +12 to +14 "".
    QStringList champs() const;
    // Missing values read as "".
    static Fiche depuisChamps(const QStringList &champs);

    // The slot that ends the entries of a base.
    bool estFinFiches() const { return reponse.isEmpty() && fichierReponse.isEmpty(); }
    bool fermeApresReponse() const { return fermerApresReponse == QLatin1String("1"); }
    // The side-file fields that are set: FichierReponse, Photo1, Photo2, Photo3.
    QStringList annexes() const;

    bool operator==(const Fiche &) const = default;
};

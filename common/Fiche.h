#pragma once

#include <QString>
#include <QStringList>

// One entry of a base: fifteen records, field c of entry k in record
// 10 + 15k + c (DispositionBase::enregistrement), the last three always "".
struct Fiche {
    static constexpr int NombreChamps = 15;
    static constexpr int ChampsDeplaces = 12; // moved by a deletion; +12 to +14 stay

    // The fields in record order.
    enum Champ : int {
        Visage,
        Son,
        Question,
        Reponse,
        FichierReponse,
        MotsCles,
        Photo1,
        AdresseInternet,
        NomLien,
        FermerApresReponse,
        Photo2,
        Photo3,
    };
    // The fields that name side files.
    static constexpr Champ ChampsAnnexes[] = { FichierReponse, Photo1, Photo2, Photo3 };
    static constexpr Champ ChampsPhotos[] = { Photo1, Photo2, Photo3 };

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

    QString &champ(Champ c);
    const QString &champ(Champ c) const;

    // The fifteen records in field order, +12 to +14 "".
    QStringList champs() const;
    // Missing values read as "".
    static Fiche depuisChamps(const QStringList &champs);

    // The end of a base's entries is the first slot whose Reponse and
    // FichierReponse are both empty; `vide(c)` says whether field c of a slot is.
    template <typename Vide> static bool estFin(Vide vide) { return vide(Reponse) && vide(FichierReponse); }
    bool estFinFiches() const
    {
        return estFin([this](Champ c) { return champ(c).isEmpty(); });
    }
    bool fermeApresReponse() const { return fermerApresReponse == QLatin1String("1"); }
    // The side-file fields that are set: FichierReponse, Photo1, Photo2, Photo3.
    QStringList annexes() const;

    bool operator==(const Fiche &) const = default;
};

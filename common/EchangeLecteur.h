#pragma once

#include <QString>

// "PasseLecteur.tmp", the drive chooser's answer (250-byte records):
// 1 LibelleLecteur ("E:  Volume"), 2 CodeLecteur; both "" = cancelled.
class EchangeLecteur
{
public:
    static constexpr int Longueur = 250;
    static QString nomFichier() { return QStringLiteral("PasseLecteur.tmp"); }

    struct Reponse {
        QString libelle;
        QString code;
        bool annule() const { return libelle.isEmpty() && code.isEmpty(); }
        QString lecteur() const { return libelle.left(2); }
    };
    static bool ecrire(const Reponse &r);
    static Reponse lire();
};

#pragma once

#include <QString>

// The creation of a base from the toolbar: the prompt, the checks of the
// typed name (the one validator, then case-insensitive uniqueness) and an
// empty base file.
class CreationBase
{
public:
    static QString invite()
    {
        return QStringLiteral("030Quel est le nom de ta nouvelle et merveilleuse base de données ?");
    }
    static QString texteSigne()
    {
        return QStringLiteral("Ton nom de base ne doit comporter aucun signe ! Tu dois recommencer.");
    }
    static QString texteExiste()
    {
        return QStringLiteral("Ce nom de base de données existe déjà. Trouve un autre nom.");
    }
    static QString texteSucces()
    {
        return QStringLiteral("Ta base de données vient d'être créée avec succès !\n\nPose maintenant des questions à "
                              "Zoubiko, puis apporte ensuite toi-même les réponses et enregistre-les dans ta nouvelle "
                              "base !");
    }

    // The message for a name that cannot be a base name, "" when it can.
    static QString refusNom(const QString &nom);
    // Whether a file of the program folder bears this base name, letter case ignored.
    static bool existe(const QString &nom);
    // "" when the trimmed name can be created, else the message to show
    // before the prompt comes back.
    static QString verifierNom(const QString &nom);
    // Creates the empty base file; false and a French text when it cannot.
    static bool creer(const QString &nom, QString *erreur = nullptr);
};

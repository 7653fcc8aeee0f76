#pragma once

#include <QString>
#include <QStringList>

// The folder menu of the browser: its choices by where it is asked for,
// and the operation each answer leads to.
class MenuDossier
{
public:
    enum class Action { Aucune, Creer, Renommer, Effacer, EffacerLecteur };

    static QString intitule() { return QStringLiteral("Vous souhaitez :"); }
    // A folder: create, rename, delete. The root of a drive other than C:
    // create, empty the drive. The root of C: create only.
    static QStringList choix(const QString &dossier);
    // The operation of a choice number (1 to 5) at that folder.
    static Action action(const QString &dossier, int numero);
    static bool estRacineC(const QString &dossier);
};

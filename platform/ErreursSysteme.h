#pragma once

#include <QString>

class QFileDevice;

// The error numbers the program's messages are chosen by, and the system's
// French text of each, shown by the error report followed by ".".
class ErreursSysteme
{
public:
    enum Numero {
        Aucune = 0,
        MemoireInsuffisante = 7,
        TypeIncompatible = 13,
        NomFichierIncorrect = 52,
        FichierIntrouvable = 53,
        FichierDejaOuvert = 55,
        ErreurEntreeSortie = 57,
        FichierExisteDeja = 58,
        DisquePlein = 61,
        TropDeFichiers = 67,
        PeripheriqueNonDisponible = 68,
        PermissionRefusee = 70,
        DisqueNonPret = 71,
        RenommerAutreLecteur = 74,
        AccesCheminFichier = 75,
        CheminIntrouvable = 76,
        AutorisationObjetRefusee = 419,
        ImageIncorrecte = 481,
        // The program's own: a folder to act on that a symbolic link leads
        // to, or that lies on another mount than its drive's root.
        AtteintParUnLien = 1001,
        SurUnAutreLecteur = 1002,
    };

    static QString texte(int numero);
    // A Linux errno as one of the numbers above. surDossier: the name was a
    // folder or a path's folder part, so a missing name is "path not found".
    static int depuisErrno(int err, bool surDossier = false);
    static int depuisFichier(const QFileDevice &fichier);
    // 0 when the file can be opened for reading and writing, else the number of
    // the error (a missing file is created empty, as every record file open does).
    static int ouverture(const QString &chemin);
};

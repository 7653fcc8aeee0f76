#pragma once

#include "NomsParCasse.h"

#include <QList>
#include <QString>

class DossierOuvert;
class RacineOuverte;

// The two transfer folders at the root of a drive and their marker
// "Setup.bsd" (one 100-byte record: the name of the exported base).
class TransfertDossier
{
public:
    enum class Genre {
        Export, // "\Export base Zoubiko": one base, written by the export
        Sauvegarde, // "\Sauvegarde des données de Zoubiko": everything, written by the backup
    };
    static constexpr int LongueurMarqueur = 100;

    static QString marqueur() { return QStringLiteral("Setup.bsd"); }
    static QString parametres() { return QStringLiteral("Paramètres.prm"); }
    // "Export base Zoubiko" or "Sauvegarde des données de Zoubiko".
    static QString litteral(Genre genre);
    // The name of the folder at the drive's root as it stands there (whatever
    // its letter case); "" when there is none.
    static QString nomSurLecteur(const RacineOuverte &racine, Genre genre);
    // That folder, opened from the drive's open root: never a link, never
    // another mount. 0, or the error number (ErreursSysteme::AtteintParUnLien
    // for a link, SurUnAutreLecteur for a volume mounted there).
    static int ouvrir(const RacineOuverte &racine, Genre genre, DossierOuvert &dossier);

    // The folder holds a regular file named exactly "Setup.bsd", letter case counting.
    static bool estUtilisable(const DossierOuvert &dossier);
    // Record 1 of the folder's marker, blanks trimmed; never creates it.
    static QString lireNomExporte(const DossierOuvert &dossier);

    // The program folder's marker: created empty when missing (the backup
    // copies it as it is), or given the name of the exported base.
    static bool preparerMarqueur(QString *erreur = nullptr);
    static bool ecrireNomExporte(const QString &nom, QString *erreur = nullptr);

    // What a folder holds, as the copy jobs read it: every name a listing
    // shows (hidden names left out), links not followed, in listing order.
    struct Entree {
        enum class Type { Fichier, Lien, Dossier, Autre };
        QString nom;
        Type type = Type::Autre;
    };
    static QList<Entree> lister(const DossierOuvert &dossier);
    // The regular files of the list, for the look-ups of one job.
    static NomsParCasse fichiers(const QList<Entree> &entrees);
    // The regular file of the list with this name: the exact name, else the
    // only one that differs in letter case alone. "" when there is none.
    static QString trouverFichier(const QList<Entree> &entrees, const QString &nom);
};

#pragma once

#include <QString>

#include <functional>

class RacineOuverte;

// The browser's folder deletion without its window: the question, and the
// passes that delete a folder and all it holds (at a drive root, everything
// on the drive while the drive stays), until nothing is left, the user
// stops it, or what is left resists.
class EffacementDossier
{
public:
    static constexpr int PassesMax = 500;

    // The yes/no question for the current folder (a root: the drive's).
    static QString question(const QString &dossier);

    struct Resultat {
        int erreur = 0; // the target could not be opened: nothing was deleted
        int passes = 0;
        bool arrete = false; // stopped on request
        bool inacheve = false; // something resisted: the deletion could not finish
        bool refuse = false; // what resisted was refused (read-only medium, no permission)
        QString dossierBloque; // Windows form: the folder where something resisted last
    };
    // Works through the drive's open root (LecteurChoisi::ouvrir), so it stays
    // on that mount. pompe: runs pending events between steps; true asks to stop.
    static Resultat effacer(const RacineOuverte &racine, const QString &dossier, const std::function<bool()> &pompe);

    static QString texteInacheve(const QString &dossierBloque);
    // The medium or the rights refused the deletion.
    static QString texteRefuse(const QString &dossierBloque);
    // The text that ends an unfinished deletion ("" when it finished or was stopped).
    static QString texteFin(const Resultat &resultat);
};

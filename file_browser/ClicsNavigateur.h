#pragma once

#include "AppuiLong.h"

#include <QPoint>
#include <QString>

class ServicesNavigateur;

// The mouse on the browser's folder grid, file grid and path bar: a short
// release opens a folder or previews a file, a long one (AppuiLong) opens
// their menu, a double click on a file answers it. A release counts only
// after its own press on a row, so the second release of a double click on a
// folder opens nothing more.
class ClicsNavigateur
{
public:
    enum class Grille { Dossiers, Fichiers };

    // What the handlers need of the dialog besides ServicesNavigateur: its
    // grids' rows and what a click leads to.
    class Grilles
    {
    public:
        virtual ~Grilles() = default;
        virtual bool lecteurOptique() const = 0; // no menus, no long press
        // The row at a point of the grid's viewport, 0 for none.
        virtual int ligneA(Grille grille, const QPoint &point) const = 0;
        virtual int ligneCourante(Grille grille) const = 0;
        virtual int nombreLignes(Grille grille) const = 0;
        // The name a row shows ("" for none).
        virtual QString nom(Grille grille, int ligne) const = 0;

        virtual void echecOuverture(int erreur) = 0; // a folder could not be opened
        virtual void menuDossier() = 0;
        virtual void menuFichier() = 0;
        // A short click on a file: its preview; auBord on the first or last row.
        virtual void apercevoir(const QString &chemin, bool auBord) = 0;
        virtual void monter() = 0; // up one folder
        // The file double-clicked is gone since the listing.
        virtual void fichierDisparu(int erreur) = 0;
    };

    ClicsNavigateur(ServicesNavigateur &services, Grilles &grilles);

    // Beeps when a press becomes long.
    AppuiLong &appui() { return m_appui; }

    void dossierEnfonce(const QPoint &point);
    void dossierRelache();
    void fichierEnfonce(const QPoint &point);
    void fichierRelache(const QPoint &point);
    void fichierDoubleClic(const QPoint &point);
    void barreEnfoncee();
    void barreRelachee(Qt::MouseButton bouton);

private:
    void clicCourtFichier();

    ServicesNavigateur &m_services;
    Grilles &m_grilles;
    AppuiLong m_appui;
    bool m_appuiSurDossier = false; // the press began on a row of the folder grid
    bool m_appuiSurFichier = false;
};

#pragma once

#include "EtatZoubiko.h"
#include "PanneauFenetre.h"

#include <QString>

class QWidget;

// What the main window offers its panels. A panel of any folder gets it at
// construction and registers itself with enregistrerPanneau; the toolbar
// buttons it owns are named, with their handlers, in its row of the window's
// panel table.
class ServicesFenetre
{
public:
    virtual ~ServicesFenetre() = default;

    // The greeting of the speech line for this word ("Bonjour" or "Bonsoir").
    static QString texteAccueil(const QString &motSalutation);

    virtual EtatZoubiko &etat() = 0;
    // Plays a sound of the program folder unless every sound is cut;
    // `apresRecherche` also honours "no sound after an answer".
    virtual void jouerSon(const QString &fichier, bool apresRecherche = false) = 0;
    virtual void afficherVisage(const QString &fichier) = 0;
    // A face and its sound ("" for none) for a while, then the usual face again.
    virtual void visageTemporaire(const QString &visage, const QString &son, int millisecondes) = 0;
    // The question box back to its hint, the greeting, the keyboard focus set aside.
    virtual void afficherAccueil() = 0;
    virtual void direTexte(const QString &texte, int taillePoints) = 0; // the speech line
    virtual void ouvrirApprentissage(const QString &question) = 0;
    virtual void fermerApprentissage() = 0; // the wizard's reset, as its close button
    virtual void pause(int millisecondes) = 0;
    // Closes the sound device: any playing sound stops.
    virtual void arreterSon() = 0;
    // Lets pending events run, so that what was just shown is painted.
    virtual void laisserPasser() = 0;
    // The text of the question box.
    virtual QString question() const = 0;
    // The program's own text into the question box (its typing limits do not apply).
    virtual void ecrireQuestion(const QString &texte) = 0;
    // The speech line's text, its size kept.
    virtual void ecrireParole(const QString &texte) = 0;
    // The speech area (Picture4), for the panels that lie in it.
    virtual QWidget *zoneParole() = 0;
    // Moves the keyboard focus to the hidden holder, away from every box.
    virtual void focusCache() = 0;
    // A sign of the child: the idle count starts again, a sleeping character wakes.
    virtual void reveiller() = 0;
    // Shows this picture file of the program folder as the window's background;
    // one that cannot be read leaves the background as it is.
    virtual void afficherDecor(const QString &fichier) = 0;
    // The click on the link list as a routine (with ouvrirPageProduit set in
    // etat(): the product's web page).
    virtual void ouvrirLienReponse() = 0;

    // The panel joins the key routing (see PanneauFenetre).
    virtual void enregistrerPanneau(const PanneauFenetre &panneau) = 0;

    // The greeting on the speech line, the question box left as it is.
    void direAccueil();
    // A success: the text on the speech line, the happy face and "Bouh.wav",
    // a wait, then the usual face again.
    void celebrer(const QString &texte, int taillePoints, int millisecondes);
};

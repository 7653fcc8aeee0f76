#pragma once

#include "EtatZoubiko.h"

#include <QString>

// Routines of the main window that the panels of other folders call.
class ServicesFenetre
{
public:
    virtual ~ServicesFenetre() = default;

    virtual EtatZoubiko &etat() = 0;
    // Plays a sound of the program folder unless every sound is cut;
    // `apresRecherche` also honours "no sound after an answer".
    virtual void jouerSon(const QString &fichier, bool apresRecherche = false) = 0;
    virtual void afficherVisage(const QString &fichier) = 0;
    virtual void visageTemporaire(const QString &visage, const QString &son, int millisecondes) = 0;
    virtual void afficherAccueil() = 0;
    virtual void direTexte(const QString &texte, int taillePoints) = 0; // the speech line
    virtual void ouvrirApprentissage(const QString &question) = 0;
    virtual void fermerApprentissage() = 0; // the wizard's reset, as its close button
    virtual void pause(int millisecondes) = 0;
    // Closes the sound device: any playing sound stops.
    virtual void arreterSon() { }
};

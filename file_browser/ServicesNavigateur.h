#pragma once

#include <QString>

class LecteurChoisi;

// What the file browser offers the parts it holds (the search panel, the
// folder and file operations, the preview, the drive box): its current
// folder and drive, the busy rule of its long jobs, its boxes, its one sound
// device and its answer. The dialog implements every routine; the parts'
// tests use a stand-in.
class ServicesNavigateur
{
public:
    virtual ~ServicesNavigateur() = default;

    // The busy rule of the long jobs (folder deletion, search): while one
    // runs, a handler only asks it to stop. occupe() is that rule: true while
    // a job runs, which is then asked to stop.
    virtual bool occupe() = 0;
    virtual bool travailEnCours() const = 0; // the rule's flag alone, asking nothing
    virtual void definirTravailEnCours(bool oui) = 0;
    virtual bool demandeArret() const = 0;
    virtual void definirDemandeArret(bool oui) = 0;
    // A folder deletion runs: its stop picture shows, and "Patientez..." in
    // place of the file grid.
    virtual void afficherTravail(bool enCours) = 0;

    // The current folder, Windows form ("C:\Images"), and its name as the path
    // bar shows it.
    virtual QString dossier() const = 0;
    virtual QString dossierAffiche() const = 0;
    // Makes a folder current and refills the panes; 0, or the error number
    // with the current folder kept.
    virtual int changerDossier(const QString &dossier) = 0;
    // Makes a folder current even when it cannot be read: its panes then
    // stay empty. 0, or the error number of reading it.
    virtual int imposerDossier(const QString &dossier) = 0;
    // The mount the current drive was chosen as: every change checks it.
    virtual const LecteurChoisi &lecteurChoisi() const = 0;
    // The name in the file grid's current cell ("" for none).
    virtual QString fichierCourant() const = 0;

    // A box of the browser opens (true) or closes: the folder watchdog waits
    // while one is open. See GardeBoite.
    virtual void boiteOuverte(bool oui) = 0;
    virtual bool boiteAffichee() const = 0; // one is open now

    // A file on the browser's one device: whatever it played stops first.
    virtual void jouerSon(const QString &fichier) = 0;
    virtual void arreterSon() = 0;

    // Answers the dialog ("" = nothing chosen) and closes it.
    virtual void repondre(const QString &fichier, const QString &dossier) = 0;
};

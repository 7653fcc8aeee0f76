#pragma once

#include "EtatZoubiko.h"
#include "PanneauFenetre.h"
#include "ServicesFenetre.h"

#include <QList>
#include <QStringList>

// The main window's routines for a panel tested alone: each call is written
// in `journal` ("son X", "visage X", "accueil", "dire X", "arret"), panels
// are kept so the test can reach them.
class ServicesFactices : public ServicesFenetre
{
public:
    EtatZoubiko e;
    QStringList journal;
    QStringList decors; // backgrounds shown, in order
    QList<PanneauFenetre> panneaux;
    int liens = 0; // product page opened through the answer's link
    int fermetures = 0; // wizard resets
    bool attendreLesPauses = false; // pauses really wait (at the tests' scale)

    EtatZoubiko &etat() override { return e; }
    void jouerSon(const QString &fichier, bool) override;
    void afficherVisage(const QString &fichier) override;
    void visageTemporaire(const QString &, const QString &, int) override { }
    void afficherAccueil() override;
    void direTexte(const QString &texte, int) override;
    void ouvrirApprentissage(const QString &) override { }
    void fermerApprentissage() override { ++fermetures; }
    void pause(int millisecondes) override;
    void arreterSon() override;
    void laisserPasser() override { }
    QString question() const override { return {}; }
    void ecrireQuestion(const QString &) override { }
    void ecrireParole(const QString &) override { }
    QWidget *zoneParole() override { return nullptr; }
    void focusCache() override { }
    void reveiller() override { }
    void afficherDecor(const QString &fichier) override { decors << fichier; }
    void ouvrirLienReponse() override;
    void enregistrerPanneau(const PanneauFenetre &p) override { panneaux << p; }

    // The registered panel at that place, null when none.
    const PanneauFenetre *panneau(PanneauFenetre::Place place) const;
};

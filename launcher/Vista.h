#pragma once

#include "ChoixSysteme.h"

#include <QList>
#include <QWidget>

class ServicesLanceur;
class ZoneClic;

// The launcher's window: the screen check, the first-run choice of the system,
// the font guide and the start of the main program. Controls carry their
// design names; sizes and places are written in twips.
class Vista : public QWidget
{
    Q_OBJECT
public:
    explicit Vista(ServicesLanceur &services, QWidget *parent = nullptr);

    // The start routine: screen check, then straight start or the start screen.
    void formLoad();
    // The font guide, also run after a confirmed choice.
    void policeDosisClic();

    bool estTermine() const { return m_termine; }
    int codeSortie() const { return m_code; }

signals:
    // The launcher ends (0, or 1 when the main program could not start).
    void termine(int code);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ZoneClic *zone(const QString &nom, QWidget *parent, int x, int y, int largeur, int hauteur);
    ZoneClic *etiquette(const QString &nom, QWidget *parent, const QString &texte, int x, int y);
    void creerControles();

    void choisir(ChoixSysteme::Systeme systeme);
    void lancerProgrammePrincipal();
    void label49Clic();
    void image6Clic();
    void afficherPanneau(ZoneClic *panneau);
    void ouvrirDossierPolices();
    void applet(const QString &texte);
    void marquer(int ligne);
    void survolFenStart();
    void tailleTwips(int largeur, int hauteur);
    int boite(const QString &texte, int style, const QString &titre);
    void erreurEcriture(const QString &fichier);
    void terminer(int code);

    ServicesLanceur &m_services;
    bool m_termine = false;
    bool m_centre = false;
    int m_code = 0;

    ZoneClic *m_fenStart = nullptr;
    ZoneClic *m_picture37 = nullptr;
    ZoneClic *m_picture2 = nullptr;
    ZoneClic *m_picture1 = nullptr;
    ZoneClic *m_label3 = nullptr;
    QList<ZoneClic *> m_etapes; // Label4, Label8, Label12, Label13, Label14
    ZoneClic *m_fenSeven = nullptr;
    ZoneClic *m_fenVista = nullptr;
    ZoneClic *m_resol = nullptr;
    ZoneClic *m_quitter = nullptr;
    ZoneClic *m_resolution = nullptr;
    ZoneClic *m_image12 = nullptr; // confirm, normal
    ZoneClic *m_image11 = nullptr; // confirm, hover
    ZoneClic *m_image9 = nullptr; // back, hover
    ZoneClic *m_image8 = nullptr; // back, normal
    ZoneClic *m_image7 = nullptr;
    ZoneClic *m_image6 = nullptr;
    ZoneClic *m_image10 = nullptr;
    ZoneClic *m_image13 = nullptr;
    QList<ZoneClic *> m_marqueurs; // Image1 (XP) to Image5 (Windows 10)
};

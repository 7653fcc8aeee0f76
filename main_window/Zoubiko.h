#pragma once

#include "EtatZoubiko.h"
#include "RoutageTouches.h"
#include "ServicesFenetre.h"
#include "Veille.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <functional>

class AssistantApprentissage;
class BoutonImage;
class PanneauReponses;
class PanneauVignettes;
class PeripheriqueMultimedia;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
struct Fiche;

// The character's window: the speech area with the face, the speech line, the
// question box and the toolbar; the panels of the other folders stacked over
// it; the idle timers; the key routing; the search and its reactions.
class Zoubiko : public QWidget, public ServicesFenetre
{
    Q_OBJECT
public:
    static constexpr int LargeurTwips = 7395;
    static constexpr int HauteurTwips = 12630;

    static QString invitationQuestion() { return QStringLiteral("Ecris ici !"); }
    static QString invitationNomBase() { return QStringLiteral("Ecris ici le nom de ta base !"); }
    static QString questionQuitter() { return QStringLiteral("Es-tu sûr de vouloir me quitter ?"); }
    static QString texteAccueil(const QString &motSalutation);

    explicit Zoubiko(QWidget *parent = nullptr);
    ~Zoubiko() override;

    // Routines for the panels.
    EtatZoubiko &etat() override { return m_etat; }
    void jouerSon(const QString &fichier, bool apresRecherche = false) override;
    void afficherVisage(const QString &fichier) override;
    void visageTemporaire(const QString &visage, const QString &son, int millisecondes) override;
    void afficherAccueil() override;
    void direTexte(const QString &texte, int taillePoints) override;
    void ouvrirApprentissage(const QString &question) override;
    void fermerApprentissage() override { Image18_Click(); }
    void pause(int millisecondes) override;
    void arreterSon() override;

    // Handlers, public so that tests drive them as the timers and clicks would.
    void Timer1_Timer();
    void Timer2_Timer();
    void Reveiller();
    // The key handler: 27 Escape, 13 Enter. True when the key must not reach the box.
    bool Form_KeyPress(int code);
    void Image1_Click(); // yes of the new-base offer
    void Image10_Click(); // no of the new-base offer
    void Image3_Click(); // quit
    void Image94_Click(); // minimise
    void Image18_Click(); // the wizard's reset: back to the greeting

    // Seams for the panels of other folders. A panel registers its own shown
    // flag and what Escape does to it; a toolbar button its action (ignored
    // while a copy or a search runs).
    void enregistrerPanneau(
        RoutageTouches::Panneau panneau, std::function<bool()> affiche, std::function<void()> echap);
    void brancherBouton(const QString &nom, std::function<void()> action);
    // The container of the speech area's panels (the answer panel lies in it).
    QWidget *zoneParole() const { return m_zone; }

    RoutageTouches::Etat etatTouches() const;
    const Veille &veille() const { return m_veille; }
    QString visageCourant() const { return m_visageCourant; }
    bool travailEnCours() const { return m_travail; }
    int nombreRecherches() const { return m_nombreRecherches; }
    bool nouvelleBaseAffichee() const { return m_picture2Affiche; }
    bool nomBaseActif() const { return m_text2Affiche; }
    PanneauReponses *panneauReponses() const { return m_reponses; }
    PanneauVignettes *panneauVignettes() const { return m_vignettes; }
    AssistantApprentissage *assistant() const { return m_assistant; }

protected:
    // The one way the program ends (quit, closing answer); tests override it.
    virtual void terminerProgramme();

    bool eventFilter(QObject *objet, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void construire();
    void placerAssistant();
    void reinitialiserFenetre();
    void Form_Load();
    void chargerDecor();
    void RechercherReponses();
    void PremiereReponse(const Fiche &fiche, const QString &reponse);
    void ReactionSansReponse(bool baseDesactiveeVue);
    void ProposerNouvelleBase();
    void CreerBaseNommee();
    void refuserNom(const QString &texte);
    void visageTemporaireSon(const QString &visage, const QString &son, int millisecondes, bool apresRecherche);
    void focusCache();
    void bulle(BoutonImage *bouton, const QString &texte);
    bool actionsBloquees() const;

    EtatZoubiko m_etat;
    Veille m_veille;
    QString m_visageCourant;
    bool m_travail = false; // a search or a base creation runs
    int m_nombreRecherches = 0;
    bool m_picture2Affiche = false;
    bool m_text2Affiche = false;
    bool m_termine = false;
    const QEvent *m_derniereTouche = nullptr;
    QObject *m_dernierRecepteur = nullptr;

    struct PanneauExterne {
        std::function<bool()> affiche;
        std::function<void()> echap;
    };
    QHash<int, PanneauExterne> m_externes;
    std::function<void(const QString &)> m_ouvrirAssistant;
    std::function<bool()> m_etapeTexte;
    QHash<QString, std::function<void()>> m_actionsBarre;

    QPixmap m_fond;
    QWidget *m_zone = nullptr; // Picture4
    QLabel *m_visage = nullptr; // Picture1
    QLabel *m_yeux = nullptr; // Image8
    QLabel *m_bouche = nullptr; // Image9
    QLabel *m_parole = nullptr; // Label1
    QPlainTextEdit *m_question = nullptr; // Text1
    QLabel *m_composition = nullptr; // Text16
    QWidget *m_nouvelleBase = nullptr; // Picture2
    BoutonImage *m_oui = nullptr; // Image1
    BoutonImage *m_non = nullptr; // Image10
    QLineEdit *m_nomBase = nullptr; // Text2
    QPlainTextEdit *m_focus = nullptr; // TextSetFocus
    BoutonImage *m_parametres = nullptr; // Image2
    BoutonImage *m_creerBase = nullptr; // Image64
    BoutonImage *m_sauvegarde = nullptr; // Image65
    BoutonImage *m_minimiser = nullptr; // Image94
    BoutonImage *m_quitter = nullptr; // Image3
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    PeripheriqueMultimedia *m_son = nullptr; // MMControl1
    PanneauReponses *m_reponses = nullptr;
    PanneauVignettes *m_vignettes = nullptr;
    AssistantApprentissage *m_assistant = nullptr; // Picture3
};

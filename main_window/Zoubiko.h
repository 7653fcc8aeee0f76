#pragma once

#include "EtatZoubiko.h"
#include "PanneauFenetre.h"
#include "RoutageTouches.h"
#include "ServicesFenetre.h"
#include "TablePanneaux.h"
#include "Veille.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <future>

class BoiteTexte;
class BoutonImage;
class PeripheriqueMultimedia;
class QLabel;
class QPlainTextEdit;
class QTimer;
struct Fiche;

// The character's window: the speech area with the face, the speech line, the
// question box and the toolbar; the panels of TablePanneaux, built at first
// need and stacked over it; the idle timers; the key routing over the registered panels; the search
// and its reactions.
class Zoubiko : public QWidget, public ServicesFenetre
{
    Q_OBJECT
public:
    static constexpr int LargeurTwips = 7395;
    static constexpr int HauteurTwips = 12630;

    static QString invitationQuestion() { return QStringLiteral("Ecris ici !"); }
    static QString questionQuitter() { return QStringLiteral("Es-tu sûr de vouloir me quitter ?"); }
    static constexpr int DureeClignement = 200; // ms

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
    void fermerApprentissage() override;
    void pause(int millisecondes) override;
    void arreterSon() override;
    void laisserPasser() override;
    QString question() const override;
    void focusCache() override;
    void reveiller() override { Reveiller(); }
    void afficherDecor(const QString &fichier) override;
    void ouvrirLienReponse() override;
    QWidget *zoneParole() override;
    void enregistrerPanneau(const PanneauFenetre &panneau) override;

    // Handlers, public so that tests drive them as the timers and clicks would.
    void Timer1_Timer();
    void Timer2_Timer();
    void finClignement(); // the eyes open again after a blink
    void Reveiller();
    // The key handler: 27 Escape, 13 Enter. True when the key must not reach the box.
    bool Form_KeyPress(int code);
    void Image3_Click(); // quit
    void Image94_Click(); // minimise

    const Veille &veille() const { return m_veille; }
    QString visageCourant() const { return m_visageCourant; }
    int nombreRecherches() const { return m_nombreRecherches; }
    // The panel of class T (a row of TablePanneaux), built when it is first
    // needed: until then it is not registered and the keys take it as hidden.
    template <class T> T *panneau() { return static_cast<T *>(m_table.panneau(typeid(T))); }

    // For the panels' rows: the wizard's reset also closes panels of the
    // window; the question box steps aside while the wizard celebrates.
    void reinitialiserFenetre();
    void montrerQuestion(bool visible);

protected:
    // The one way the program ends (quit, closing answer); tests override it.
    virtual void terminerProgramme();

    bool eventFilter(QObject *objet, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void construire();
    template <class T> T *panneauConstruit() const { return static_cast<T *>(m_table.construit(typeid(T))); }
    void ecrireQuestion(const QString &texte) override;
    void ecrireParole(const QString &texte) override;
    void Form_Load();
    void chargerDecor();
    bool lireDecor(const QString &fichier);
    void poserVisage(const QImage &image, const QString &nom);
    void montrerPaupieres();
    void montrerBoucheSommeil();
    void RechercherReponses();
    void PremiereReponse(const Fiche &fiche, const QString &reponse);
    void ReactionSansReponse(bool baseDesactiveeVue);
    void bulle(BoutonImage *bouton, const QString &texte);
    bool actionsBloquees() const;
    RoutageTouches::Etat etatTouches() const;
    const PanneauFenetre *enregistre(PanneauFenetre::Place place) const;

    EtatZoubiko m_etat;
    Veille m_veille;
    QString m_visageCourant;
    int m_nombreRecherches = 0;
    int m_pausesEnCours = 0;
    bool m_termine = false;
    const QEvent *m_derniereTouche = nullptr;
    QObject *m_dernierRecepteur = nullptr;
    TablePanneaux m_table;
    QList<PanneauFenetre> m_panneaux; // registered for the keys

    // The pictures of the first frame, decoded while the window is built.
    QString m_decorDemande;
    std::future<QImage> m_decorLu;
    std::future<QImage> m_visageLu;
    QPixmap m_fond;
    QWidget *m_zone = nullptr; // Picture4
    QLabel *m_visage = nullptr; // Picture1
    QLabel *m_yeux = nullptr; // Image8
    QLabel *m_bouche = nullptr; // Image9
    QLabel *m_parole = nullptr; // Label1
    BoiteTexte *m_question = nullptr; // Text1
    QLabel *m_composition = nullptr; // Text16
    QPlainTextEdit *m_focus = nullptr; // TextSetFocus
    BoutonImage *m_parametres = nullptr; // Image2
    BoutonImage *m_creerBase = nullptr; // Image64
    BoutonImage *m_sauvegarde = nullptr; // Image65
    BoutonImage *m_minimiser = nullptr; // Image94
    BoutonImage *m_quitter = nullptr; // Image3
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QTimer *m_finClignement = nullptr;
    PeripheriqueMultimedia *m_son = nullptr; // MMControl1
};

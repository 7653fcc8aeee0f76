#pragma once

#include "AppuiLong.h"
#include "BoiteMessage.h"
#include "ISubclasser.h"
#include "LecteurChoisi.h"
#include "ModesOuvrir.h"
#include "OperationsNavigateur.h"
#include "ServicesNavigateur.h"
#include "SousClasseur.h"

class ApercuFichier;
class BarreDossier;
class GrilleFlex;
class ModeleGrille;
class PanneauLecteur;
class PanneauRecherche;
class QLabel;

// The program's own open-file dialog: drives, folders, the files of the
// request's kind, a preview, and the choice of one file by a double click.
// The caller writes the request into "Ouvrir.tmp" (filter, "Path" + start
// folder), shows the dialog modally and reads the answer there (file name,
// its folder; "" = nothing chosen), which the dialog writes on every way it
// closes. Folders are kept in the Windows form ("C:\Images").
// The dialog holds the layout, the current folder, the grids and the
// routing of events; its parts do the rest through ServicesNavigateur: the
// drive box with the watchdog (PanneauLecteur), the preview and playback
// (ApercuFichier), the folder and file operations with their menus
// (OperationsNavigateur) and the search assistant (PanneauRecherche). The
// path bar (BarreDossier) shows the current folder and reports its clicks.
class OuvrirFichierDriveInterface : public BoiteMessage, public ISubclasser, private ServicesNavigateur
{
    Q_OBJECT
public:
    static constexpr int LargeurTwips = 6750;
    static constexpr int HauteurTwips = 9000;

    // Reads the request and fills the panes (the load).
    explicit OuvrirFichierDriveInterface(QWidget *parent = nullptr);
    ~OuvrirFichierDriveInterface() override;

    // Dir1: the current folder; Drive1: its drive ("C:").
    QString dossier() const override { return m_dossier; }
    QString lecteur() const { return m_dossier.left(2); }
    // The mount the current drive was chosen as: every operation checks it.
    const LecteurChoisi &lecteurChoisi() const override;
    // CodeLecteur of the drive icon ("1" hard disk, "3" optical...).
    QString codeLecteur() const;
    QString titre() const { return m_mode.titre; }
    QString motifFichiers() const { return m_mode.motifs; }
    // A read-only optical drive: no menus, no long press.
    bool lecteurOptique() const;

    // The busy rule of the long jobs (folder deletion, search): while set,
    // the handlers only ask the job to stop.
    bool travailEnCours() const override { return m_travailEnCours; }
    void definirTravailEnCours(bool oui) override { m_travailEnCours = oui; }
    bool demandeArret() const override { return m_demandeArret; }
    void definirDemandeArret(bool oui) override { m_demandeArret = oui; }

    // Refills both grids, the path bar and the file count from the current
    // folder; 0 or the error number of reading it.
    int Formate_Click();
    void Command1_Click(); // the cancel
    // The drive box's (PanneauLecteur): back to the root of C:, the watchdog.
    void Label19_Click();
    void Timer1_Timer();
    void Image2_Click(); // up one folder
    void Image18_Click(); // the folder menu of the path bar
    void Arret_Click(); // the stop picture of the long jobs

    // The folder and file operations (OperationsNavigateur), their outcome shown.
    void Label14_Click() { conclure(m_operations.creerDossier()); }
    void Label15_Click() { conclure(m_operations.renommerDossier()); }
    void Label16_Click() { conclure(m_operations.effacerDossier()); } // at a root: the drive's content
    void MenuFichier(); // the file menu of a long press on a file
    void Label17_Click(); // renames the file of the file grid's current cell, keeping its extension
    void Label18_Click(); // deletes that file after "Oui"

    // The search assistant: its button, its question, the search, its panel.
    PanneauRecherche &recherche() const { return *m_recherche; }
    bool assistantLance() const;

    bool WindowProc(QObject *fenetre, QEvent *message) override;

protected:
    void sortieAnnulation() override;
    bool touche(QKeyEvent *e) override;
    void survol(QWidget *sous) override;
    void imagesNormales() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool event(QEvent *e) override;

private:
    void creerControles();
    void charger();
    void dessinerFond();

    // What the parts use (ServicesNavigateur).
    bool occupe() override;
    void afficherTravail(bool enCours) override;
    QString dossierAffiche() const override;
    int changerDossier(const QString &dossier) override;
    int imposerDossier(const QString &dossier) override;
    QString fichierCourant() const override;
    void boiteOuverte(bool oui) override;
    bool boiteAffichee() const override { return m_boitesOuvertes > 0; }
    void jouerSon(const QString &fichier) override;
    void arreterSon() override;
    // Answers and closes; an icon file that holds no icon is answered as
    // nothing chosen, decided for the very file answered.
    void repondre(const QString &fichier, const QString &dossier) override;

    // A folder that could not be opened from the grid or the up picture.
    void echecOuverture(int erreur);
    // What follows an operation: its warning and the panes it changed.
    void conclure(const OperationsNavigateur::Issue &issue);
    void menuDossier() { conclure(m_operations.menuDossier()); }
    void critique(const QString &texte);

    void Tableau_MouseDown(Qt::MouseButton bouton, const QPoint &point);
    void Tableau_MouseUp(Qt::MouseButton bouton, const QPoint &point);
    void Tableau_MouseMove();
    void Tableau2_EnterCell();
    void Tableau2_MouseDown(Qt::MouseButton bouton, const QPoint &point);
    void Tableau2_MouseUp(Qt::MouseButton bouton, const QPoint &point);
    void Tableau2_MouseMove();
    void Tableau2_DblClick(const QPoint &point);
    void clicCourtFichier();
    void RepEnCours_MouseDown();
    void RepEnCours_MouseUp(Qt::MouseButton bouton);

    ModeOuvrir m_mode;
    QString m_dossier; // Dir1.Path, Windows form
    int m_drapeauBullesAide = 0;
    bool m_travailEnCours = false;
    bool m_demandeArret = false;
    int m_boitesOuvertes = 0;
    int m_roueDossiers = 0; // wheel angle not yet turned into rows
    int m_roueFichiers = 0;
    bool m_appuiSurDossier = false; // the press began on a row of the folder grid
    bool m_appuiSurFichier = false;

    CrochetFenetre m_crochetDossiers;
    CrochetFenetre m_crochetFichiers;
    AppuiLong m_appui;
    OperationsNavigateur m_operations { *this };
    ModeleGrille *m_modeleDossiers = nullptr;
    ModeleGrille *m_modeleFichiers = nullptr;

    QLabel *m_aide = nullptr; // Image12
    PanneauLecteur *m_lecteurs = nullptr; // Picture30 and Image20
    BarreDossier *m_barre = nullptr; // Picture1
    GrilleFlex *m_tableau = nullptr;
    GrilleFlex *m_tableau2 = nullptr;
    ApercuFichier *m_apercu = nullptr; // Picture2, its size line and play buttons
    QWidget *m_ligneFichiers = nullptr; // Picture3
    QLabel *m_nbFichiers = nullptr; // NbFichiers
    QLabel *m_patientez = nullptr; // Label13
    QWidget *m_panneauAide = nullptr; // Picture4
    QLabel *m_titre = nullptr; // Label8
    QLabel *m_arretImage = nullptr; // Arret
    PanneauRecherche *m_recherche = nullptr; // Picture11 and Image24
};

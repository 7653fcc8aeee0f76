#pragma once

#include "AppuiLong.h"
#include "BoiteMessage.h"
#include "ISubclasser.h"
#include "LecteurChoisi.h"
#include "ModesOuvrir.h"
#include "SousClasseur.h"

#include <QTimer>

class GrilleFlex;
class ModeleGrille;
class PeripheriqueMultimedia;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The program's own open-file dialog: drives, folders, the files of the
// request's kind, a preview, and the choice of one file by a double click.
// The caller writes the request into "Ouvrir.tmp" (filter, "Path" + start
// folder), shows the dialog modally and reads the answer there (file name,
// its folder; "" = nothing chosen), which the dialog writes on every way it
// closes. Folders are kept in the Windows form ("C:\Images").
class OuvrirFichierDriveInterface : public BoiteMessage, public ISubclasser
{
    Q_OBJECT
public:
    static constexpr int LargeurTwips = 6750;
    static constexpr int HauteurTwips = 9000;

    // Reads the request and fills the panes (the load).
    explicit OuvrirFichierDriveInterface(QWidget *parent = nullptr);
    ~OuvrirFichierDriveInterface() override;

    // Dir1: the current folder; Drive1: its drive ("C:").
    QString dossier() const { return m_dossier; }
    QString lecteur() const { return m_dossier.left(2); }
    // The mount the current drive was chosen as: every operation checks it.
    const LecteurChoisi &lecteurChoisi() const { return m_lecteur; }
    // CodeLecteur of the drive icon ("1" hard disk, "3" optical...).
    QString codeLecteur() const { return m_codeLecteur; }
    QString titre() const { return m_mode.titre; }
    QString motifFichiers() const { return m_mode.motifs; }
    // A read-only optical drive: no menus, no long press.
    bool lecteurOptique() const { return m_codeLecteur == QLatin1String("3"); }
    QString imageApercue() const { return m_imageApercue; }

    // The busy rule of the long jobs (folder deletion, search): while set,
    // the handlers only ask the job to stop.
    bool travailEnCours() const { return m_travailEnCours; }
    void definirTravailEnCours(bool oui) { m_travailEnCours = oui; }
    bool demandeArret() const { return m_demandeArret; }
    void definirDemandeArret(bool oui) { m_demandeArret = oui; }

    // Refills both grids, the path bar and the file count from the current
    // folder; 0 or the error number of reading it.
    int Formate_Click();
    void Command1_Click(); // the cancel
    void ChoixLecteurAvant_Click(); // the drive label: the drive chooser
    void Label19_Click(); // back to the root of C:
    void Timer1_Timer(); // the watchdog of the current folder
    void Image2_Click(); // up one folder
    void Image18_Click(); // the folder menu of the path bar
    void Picture2_Click(); // the previewed picture full screen
    void Audio_Click();
    void Midi_Click();
    void Video_Click();

    // The folder and file operations, run from the menus. Each takes its
    // target before its question and checks it again after it.
    void Label14_Click(); // creates a subfolder of the current folder
    void Label15_Click(); // renames the current folder
    void Label16_Click(); // deletes the current folder, or the drive's content at a root
    void MenuFichier(); // the file menu of a long press on a file
    void Label17_Click(); // renames the file of the file grid's current cell, keeping its extension
    void Label18_Click(); // deletes that file after "Oui"
    void Arret_Click(); // the stop picture of the long jobs

    // The search assistant: its question, the search, its panel.
    void Image24_Click();
    void Image24_MouseMove(); // its tool tip
    void Command2_Click(); // the search (a second "Ok" while it runs stops it)
    void Command3_Click(); // closes the panel
    void Image10_Click(); // stops the search
    void TableauRecherche_Click(); // a hit: the answer
    bool assistantLance() const { return m_rechercheProposee; }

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

    // Makes a folder current and refills the panes; on failure the current
    // folder stays and the error number is returned.
    int changerDossier(const QString &dossier);
    // The drive label and icon of the drive of a folder.
    void identifierLecteur(const QString &dossier);
    void definirIcone(const QString &code);
    // A folder that could not be opened from the grid or the up picture.
    void echecOuverture(int erreur);
    // The current folder is unreachable: reported once, then back to C:.
    void retourC(bool signaler);

    void apercuImage(const QString &chemin);
    void apercuIcone(const QString &chemin);
    void montrerApercu(const QImage &image, const QSize &naturelle, bool icone, const QString &natif);
    // The busy rule: true while a long job runs, which is then asked to stop.
    bool occupe();
    void cacherApercu();
    void cacherBoutonsMedia();
    void jouer(const QString &type);
    void bip();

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
    void menuDossier();
    void infobulles();

    void creerPanneauRecherche();
    // Pending events run during a long job; true when it is asked to stop.
    bool pomper();
    // The current drive opened for an operation, checked to be the mount it
    // was chosen as; when it is gone or another took its place: said, back
    // to C:, and false.
    bool ouvrirLecteur(RacineOuverte &racine);
    // The current folder changed or vanished while a question was open:
    // said, and true. natif: the target through the open drive.
    bool cibleChangee(const QString &cible, bool dossier, const QString &natif);
    // A failed operation: its text, and back to C: when the drive went away.
    void echecOperation(int erreur, const QString &texte);
    void critique(const QString &texte);
    void jouerFin();

    // An icon file that holds no icon is answered as nothing chosen; decided
    // for the very file answered, never left from an earlier preview.
    bool selectionInutilisable(const QString &chemin) const;
    // Answers and closes.
    void repondre(const QString &fichier, const QString &dossier);
    // A box of the browser is open: the watchdog waits.
    class GardeBoite;

    ModeOuvrir m_mode;
    QString m_dossier; // Dir1.Path, Windows form
    LecteurChoisi m_lecteur; // the mount of m_dossier's drive, as chosen
    QString m_codeLecteur = QStringLiteral("1");
    QString m_libelleDisqueC;
    int m_drapeauBullesAide = 0;
    bool m_rechercheProposee = false;
    bool m_travailEnCours = false;
    bool m_demandeArret = false;
    QString m_imageApercue;
    int m_boitesOuvertes = 0;
    bool m_reponseEcrite = false;
    QString m_dossierSignale; // the unreachable folder already reported
    int m_roueDossiers = 0; // wheel angle not yet turned into rows
    int m_roueFichiers = 0;
    bool m_appuiSurDossier = false; // the press began on a row of the folder grid
    bool m_appuiSurFichier = false;

    CrochetFenetre m_crochetDossiers;
    CrochetFenetre m_crochetFichiers;
    AppuiLong m_appui;
    QTimer m_timer1;
    QTimer m_finBip;
    PeripheriqueMultimedia *m_peripherique = nullptr;
    ModeleGrille *m_modeleDossiers = nullptr;
    ModeleGrille *m_modeleFichiers = nullptr;

    QLabel *m_aide = nullptr; // Image12
    QWidget *m_boiteLecteur = nullptr; // Picture30
    QLabel *m_iconeLecteur = nullptr; // Image21
    QLabel *m_libelleLecteur = nullptr; // ChoixLecteurAvant
    QLabel *m_retourC = nullptr; // Image20
    QWidget *m_barre = nullptr; // Picture1
    QLabel *m_haut = nullptr; // Image2
    QWidget *m_boiteIcone = nullptr; // Picture8
    QLabel *m_iconeBarre = nullptr; // Image4
    QLabel *m_repEnCours = nullptr; // RepEnCours
    QLabel *m_menuDossier = nullptr; // Image18
    GrilleFlex *m_tableau = nullptr;
    GrilleFlex *m_tableau2 = nullptr;
    QLabel *m_apercu = nullptr; // Picture2
    QLabel *m_taille = nullptr; // Label5
    QLabel *m_notice = nullptr; // Label2
    QLabel *m_audio = nullptr;
    QLabel *m_midi = nullptr;
    QLabel *m_video = nullptr; // Vidéo
    QLabel *m_arret = nullptr; // Arrêt
    QWidget *m_ligneFichiers = nullptr; // Picture3
    QLabel *m_nbFichiers = nullptr; // NbFichiers
    QLabel *m_patientez = nullptr; // Label13
    QWidget *m_panneauAide = nullptr; // Picture4
    QLabel *m_titre = nullptr; // Label8
    QLabel *m_arretImage = nullptr; // Arret
    QLabel *m_assistant = nullptr; // Image24

    QWidget *m_recherche = nullptr; // Picture11
    QLabel *m_invite = nullptr; // Label6
    QLineEdit *m_text4 = nullptr;
    QLabel *m_ok = nullptr; // Command2
    QLabel *m_stopRecherche = nullptr; // Image10
    QLabel *m_fermerRecherche = nullptr; // Command3
    QLabel *m_etat = nullptr; // Label10
    QLabel *m_nombre = nullptr; // Label155
    QLabel *m_nom = nullptr; // Label144
    QWidget *m_ligne2 = nullptr;
    QWidget *m_ligne3 = nullptr;
    GrilleFlex *m_tableauRecherche = nullptr;
    ModeleGrille *m_modeleRecherche = nullptr;
    QLabel *m_dossierExamine = nullptr; // Label36
    QRadioButton *m_parDefaut = nullptr; // Option3
    QRadioButton *m_niveau1 = nullptr; // Option1
    QRadioButton *m_niveau2 = nullptr; // Option2
    QCheckBox *m_disqueEntier = nullptr; // Check1
};

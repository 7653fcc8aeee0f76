#pragma once

#include "EcritureEnTete.h"

#include <QList>
#include <QWidget>

class BoutonImage;
class Interrupteur;
class LibelleCliquable;
class LigneTexte;
class PanneauListeBases;
class QLabel;
class ServicesFenetre;

// The settings panel (Picture25): the base it concerns with its header
// (author, password, search exclusion) and the buttons of the base list,
// renaming and deletion; the program's settings ("Paramètres.prm"); the count
// of entries and keywords; the reset of the "Ne plus afficher" questions.
// The toolbar's settings button (Image2) opens and closes it, its new-base
// button (Image64) creates a base. The entry list lies inside it.
class PanneauParametres : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LargeurTwips = 6600;
    static constexpr int HauteurTwips = 10695;

    PanneauParametres(ServicesFenetre &services, QWidget *fenetre);

    // For the entry editor.
    QString baseConcernee() const; // Label22: "Aucune base" when none
    void afficherBoutonsBase(bool visibles); // Image70, Image71, Image80
    void CalculStats_Click(); // recounts every base into Label54
    void masquerListeBases(); // Picture26

    bool estAffiche() const { return !isHidden(); }
    bool estVerrouillee() const; // the base's password is asked before a change
    bool motDePasseBaseDonne() const { return m_motDePasseDonne; }
    QString decorChoisi() const { return m_decorChoisi; }

    // Handlers, public so that tests drive them as clicks would.
    void Image2_Click(); // toolbar: opens or closes the panel
    // Hidden without closing: the base concerned stays as it was and an
    // unsaved background is forgotten (another toolbar button was clicked).
    void masquer();
    void Image64_Click(); // toolbar: a new base
    void Label31_Click(); // "Sauvegarder"
    void Label32_Click(); // "Annuler"
    void ImageFond_Click(int index); // 1 to 10
    void Label57_Click(); // reset of the "Ne plus afficher" questions
    void Label30_Click(); // "Visite notre site !"
    void Image70_Click(); // base list
    void Image71_Click(); // deletion
    void Image80_Click(); // renaming
    void List4_Click(const QString &base);
    void Text8_Click();
    void Text9_Click();
    void AfficherEnTeteBase();
    // False when the boxes could not be stored as they are (the user was told).
    bool EcrireEnTeteBase();

signals:
    // A click on "Modifier les données de cette base" (Label27).
    void modifierDonneesDemande();
    // Every opening of the panel, once it is prepared.
    void ouvert();
    // The toolbar's settings or creation button was clicked: the export picker closes.
    void exportationAFermer();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void construireBase();
    void construireReglages();
    void ouvrir();
    // Hidden; BaseCourante follows Label22 when it names a base (`suivreBase`).
    void fermer(bool suivreBase);
    // A background picked but not saved is dropped, the stored one shown again.
    void oublierDecor();
    void traiterAucuneBase();
    void montrerAucuneBase();
    void Text8_Change();
    // The author box, the password box and the search switch as they are now.
    EcritureEnTete::Saisie saisieEnTete() const;
    void boutonsBaseNormaux();
    void bulle(QWidget *controle, const QString &texte);
    bool aucuneBase() const;

    ServicesFenetre &m_services;
    bool m_motDePasseDonne = false; // MotDePasseBaseDonne
    // The header's boxes as last shown or saved: "Sauvegarder" writes only what differs.
    EcritureEnTete::Saisie m_enTeteAffiche;
    QString m_decorChoisi; // DecorChoisi

    QLabel *m_base; // Label22
    BoutonImage *m_liste; // Image70
    BoutonImage *m_renommer; // Image80
    BoutonImage *m_effacer; // Image71
    LigneTexte *m_auteur; // Text8
    LigneTexte *m_passe; // Text9
    Interrupteur *m_nePasLire; // Image78
    LibelleCliquable *m_modifier; // Label27
    Interrupteur *m_pasDeSon; // Image62
    Interrupteur *m_couperSons; // Image63
    Interrupteur *m_bulles; // Image97
    Interrupteur *m_doublons; // Image98
    BoutonImage *m_aide; // Image99
    QLabel *m_bulleAide; // Picture39
    LibelleCliquable *m_reinitialiser; // Label57
    QLabel *m_compte; // Label54
    LibelleCliquable *m_site; // Label30
    QLabel *m_mention; // the legal notice, which the entry list would cut in half
    LibelleCliquable *m_annuler; // Label32
    LibelleCliquable *m_sauvegarder; // Label31
    PanneauListeBases *m_listeBases; // Picture26
    QList<LibelleCliquable *> m_vignettes; // ImageFond1 to ImageFond10
};

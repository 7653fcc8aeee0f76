#pragma once

#include <QString>
#include <QWidget>

class BoutonImage;
class EtapeActions;
class EtapeTexte;
class QLabel;
class QListWidget;
class ServicesFenetre;

// The teaching wizard (Picture3): face, sound, answer with keywords, then the
// actions and the target base; its last step saves the new entry.
class AssistantApprentissage : public QWidget
{
    Q_OBJECT
public:
    enum class Etape { Visage, Son, Texte, Actions };

    static constexpr int Largeur = 6600; // twips
    static constexpr int Hauteur = 11820;
    static QString texteSucces() { return QStringLiteral("Ta réponse a été enregistrée avec succès !"); }

    AssistantApprentissage(ServicesFenetre &services, QWidget *parent);

    // Opens the wizard at the face step for this question (shown in Label4).
    void ouvrir(const QString &question);
    // The close button, also run as a routine: closes the wizard, empties
    // everything typed or chosen and shows the greeting again.
    void Image18_Click();
    bool estAffiche() const { return m_affiche; }

    Etape etape() const { return m_etape; }
    QString question() const;
    int visageChoisi() const { return m_visage; }
    int sonChoisi() const { return m_son; }
    bool listeAffichee() const;
    void masquerListe();
    // The text step shows: Enter there is kept off the keyword box.
    bool etapeTexteAffichee() const;

    EtapeTexte *etapeTexte() const { return m_etapeTexte; }
    EtapeActions *etapeActions() const { return m_etapeActions; }

    void Image25_Click(); // next step; in the actions step, the save
    void Image16_Click(); // previous face or sound
    void Image17_Click(); // next face or sound
    void Image15_Click(); // the preview: plays the sound
    void Image28_Click(); // shows or hides the list
    void List1_Click(int ligne);
    void Image88_Click(); // restart
    void Image91_Click(); // restart

signals:
    // The reset hides panels of the main window too (new-base panel, answer
    // pop-up, thumbnails).
    void reinitialisation();
    // While the save celebrates, the separator and the question box are hidden.
    void celebration(bool enCours);

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void ouvrirApprentissage();
    void recommencer();
    void montrerVisage(int ligne);
    void montrerSon(int ligne);
    void allerAuSon();
    void allerAuTexte();
    void allerAuxActions();
    bool enregistrer();
    void afficherApercu(const QString &fichier);
    void largeurInvite(int twips);

    ServicesFenetre &m_services;
    Etape m_etape = Etape::Visage;
    bool m_affiche = false;
    int m_visage = 1;
    int m_son = 1;
    bool m_enregistrement = false;

    QLabel *m_titre; // Label2
    QLabel *m_question; // Label4
    QLabel *m_invite; // Label3
    QLabel *m_vignette; // Picture7
    QLabel *m_apercu; // Image15
    QLabel *m_legende; // Label5
    QWidget *m_panneauListe; // Picture5
    QListWidget *m_liste; // List1
    EtapeTexte *m_etapeTexte; // Picture8
    EtapeActions *m_etapeActions; // Picture10
    QLabel *m_avertissement; // Label9
    BoutonImage *m_precedent; // Image16
    BoutonImage *m_suivant; // Image17
    BoutonImage *m_etapeSuivante; // Image25
    BoutonImage *m_fermer; // Image18
    BoutonImage *m_boutonListe; // Image28
    BoutonImage *m_recommencerSon; // Image88
    BoutonImage *m_recommencer; // Image91
};

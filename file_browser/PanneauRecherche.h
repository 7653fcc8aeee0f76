#pragma once

#include "ModesOuvrir.h"

#include <QWidget>

class GrilleFlex;
class LigneTexte;
class ModeleGrille;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class ServicesNavigateur;

// The browser's search assistant: its button Image24, and its panel
// (Picture11) that finds the files of the current folder and of its
// subfolders, down to 21 levels, whose names hold a keyword. A hit clicked
// is the browser's answer. The search is a long job of the browser: it
// follows the browser's busy rule and stops when asked to.
class PanneauRecherche : public QWidget
{
    Q_OBJECT
public:
    // The panel and the button are placed in `fenetre`, the browser's window.
    PanneauRecherche(ServicesNavigateur &services, QWidget *fenetre);

    // The load of the browser: the mode's prompt, the button shown, and the
    // question to ask again.
    void preparer(const ModeOuvrir &mode, int drapeauBullesAide);
    QLabel *bouton() const { return m_assistant; }
    bool assistantLance() const { return m_rechercheProposee; }

    // The assistant's question: the panel, and once per opening the name to
    // look for, which starts the search.
    void Image24_Click();
    void Image24_MouseMove(); // its tool tip
    void Command2_Click(); // the search (a second "Ok" while it runs stops it)
    void Command3_Click(); // closes the panel
    void Image10_Click(); // stops the search
    void TableauRecherche_Click(); // a hit: the answer

    // The browser's keys while the panel shows: Escape hides it, Enter
    // searches the typed words. True when the key was taken.
    bool touche(QKeyEvent *e);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void creerControles();
    // "Rapide.wav" at the end of every search, whatever the sound settings.
    void jouerFin();

    ServicesNavigateur &m_services;
    ModeOuvrir m_mode;
    int m_drapeauBullesAide = 0;
    bool m_rechercheProposee = false;

    QLabel *m_assistant = nullptr; // Image24
    QLabel *m_invite = nullptr; // Label6
    LigneTexte *m_text4 = nullptr;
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

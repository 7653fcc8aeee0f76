#pragma once

#include <QWidget>

class BoutonImage;
class LigneTexte;
class ServicesFenetre;

// The offer made when a search finds no base at all (Picture2): yes and no,
// then the name box (Text2). A good name creates the base, celebrates and
// opens the teaching wizard on the question.
class PanneauNouvelleBase : public QWidget
{
    Q_OBJECT
public:
    static QString invitationNomBase() { return QStringLiteral("Ecris ici le nom de ta base !"); }

    PanneauNouvelleBase(ServicesFenetre &services, QWidget *fenetre);

    // After a search that found no base: the offer with yes and no.
    void proposer();
    // Hides the offer and its name box.
    void fermer();
    bool estAffiche() const { return m_affiche; }
    bool nomActif() const { return m_nomAffiche; }

    void Image1_Click(); // yes: the name box
    void Image10_Click(); // no
    void CreerBaseNommee(); // Enter in the name box

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refuserNom(const QString &texte);
    void montrerNom(bool visible);

    ServicesFenetre &m_services;
    bool m_affiche = false;
    bool m_nomAffiche = false;
    BoutonImage *m_oui; // Image1
    BoutonImage *m_non; // Image10
    LigneTexte *m_nom; // Text2
};

#pragma once

#include "LigneTexte.h"

#include <QString>
#include <QWidget>

#include <array>

class BoutonImage;
class EmplacementImage;
class QLabel;
class QListWidget;
class ServicesFenetre;

// The wizard's actions step (Picture10): three picture slots, the link, the
// close-after switch and the target base.
class EtapeActions : public QWidget
{
    Q_OBJECT
public:
    static QString inviteAdresse() { return QStringLiteral("Bouton droit pour coller une adresse internet ici !"); }
    static QString inviteNomLien() { return QStringLiteral("Clique ici pour ajouter le nom du lien !"); }
    static constexpr int MaxAdresse = 490;
    static constexpr int MaxNomLien = 50;

    EtapeActions(ServicesFenetre &services, QWidget *parent);

    LigneTexte *boiteAdresse() const { return m_adresse; }
    LigneTexte *boiteNomLien() const { return m_nomLien; }
    EmplacementImage *emplacement(int i) const { return m_emplacements.at(i); } // 0 to 2
    // PhotoApprentissage1 to 3.
    QString photo(int i) const { return m_photos.at(i); }

    // Given: neither "" nor the hint, blanks ignored.
    bool adresseDonnee() const;
    bool nomLienDonne() const;
    QString adresse() const; // trimmed, "" while the hint shows
    QString nomLien() const;

    bool fermetureDemandee() const { return m_fermeture; }
    QString baseCible() const;
    bool listeBasesAffichee() const;

    // The step begins: colours, the bases of the folder, the proposed target.
    void preparer();
    // The reset's part: slots emptied, hints back, switch off, base list hidden.
    void reinitialiser();
    // Before the save: the base list hidden, back at its place.
    void rangerListeBases();

    void Image34_Click(); // the close-after switch
    void Image37_Click(); // shows or hides the base list
    void List2_Click(int ligne);
    void Text5_Click();
    void Text7_Click();

    // Shows a message in a box for a moment, then the box's own text again.
    static void messageTemporaire(LigneTexte *boite, const QString &message, int millisecondes);

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    ServicesFenetre &m_services;
    std::array<QString, 3> m_photos;
    std::array<EmplacementImage *, 3> m_emplacements {};
    QWidget *m_barre; // Shape3
    LigneTexte *m_adresse; // Text5
    LigneTexte *m_nomLien; // Text7
    BoutonImage *m_interrupteur; // Image34
    bool m_fermeture = false;
    QLabel *m_cible; // Label16
    QLabel *m_libelleBase; // Label14
    BoutonImage *m_boutonListe; // Image37
    QWidget *m_panneauListe; // Picture12
    QListWidget *m_listeBases; // List2
};

#pragma once

#include "ListeFiches.h"

#include <QList>
#include <QWidget>

class BoutonImage;
class PanneauFiche;
class ParametresFiches;
class QLabel;
class QListWidget;
class ServicesFenetre;

// The entry list (Picture27) inside the settings panel: one row per entry of
// the base the panel concerns, the count, the close button, and the entry
// sheet that a row opens.
class PanneauListeFiches : public QWidget
{
    Q_OBJECT
public:
    static QString inviteMotDePasse()
    {
        return QStringLiteral("Tu ne peux modifier cette base de données qui est protégée par un mot de passe. "
                              "Pour la modifier, tu dois saisir ce dernier :");
    }

    PanneauListeFiches(ServicesFenetre &services, ParametresFiches &parametres);

    // "Modifier les données de cette base": opens the list.
    void Label27_Click();
    // A row: the entry it stands for opens in the sheet.
    void List5_Click(int ligne);
    // The close routine: the sheet back to the list, else the list closed.
    void Image79_Click();
    // Every opening of the settings panel: list and sheet hidden.
    void ouvertureParametres();

    // The rows from the base concerned; true when it has an entry.
    bool RemplirListeFiches();
    void AfficherNombreFiches();

    PanneauFiche *fiche() const { return m_fiche; }
    QListWidget *liste() const { return m_liste; }
    const QList<ListeFiches::Ligne> &lignes() const { return m_lignes; }
    bool motDePasseFicheDonne() const { return m_motDePasseDonne; }

private:
    void fermerListe();
    void apresEnregistrement();
    void apresEffacement();
    // The entry opened, or about to be, is no longer in the base as read: the
    // message, then the list as the base is now.
    void ficheIntrouvable();

    ServicesFenetre &m_services;
    ParametresFiches &m_parametres;
    QString m_base; // the base whose rows are listed
    QList<ListeFiches::Ligne> m_lignes;
    bool m_motDePasseDonne = false; // MotDePasseFicheDonne
    QListWidget *m_liste; // List5
    QWidget *m_barre; // Shape6
    QLabel *m_nombre; // Label53
    BoutonImage *m_fermer; // Image79
    PanneauFiche *m_fiche; // Picture28
};

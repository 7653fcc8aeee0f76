#pragma once

#include "FenetreImpression.h"
#include "ListeImprimantes.h"

#include <QPixmap>

class BoutonImage;
class QTableWidget;
class QTimer;

// The printer choice: the installed printers (refreshed every second), the
// chosen one bold. A pick makes it ImprimanteCourante at once; "Imprimer"
// answers "Ok" and "1" in "DirectPrint.tmp" when a listed printer is chosen,
// Escape or the close picture answer "" and "".
class DirectPrint : public FenetreImpression
{
    Q_OBJECT
public:
    explicit DirectPrint(QWidget *parent = nullptr);

    void Timer1_Timer();
    void Tableau4_Click(int ligne);
    void Label2_Click(); // print
    void Label4_Click(); // cancel
    void Label1_Click(); // printer settings

    const ListeImprimantes &liste() const { return m_liste; }
    static constexpr int LargeurTwips = 6000;
    static constexpr int HauteurTwips = 4500;

protected:
    void paintEvent(QPaintEvent *event) override;
    void annuler() override;

private:
    void construireListe();
    void afficherListe();
    void aucuneImprimante();
    void choisirImprimanteCourante();

    ListeImprimantes m_liste;
    QTableWidget *m_tableau; // Tableau4
    QTimer *m_timer; // Timer1
    BoutonImage *m_imprimer; // Image3
    BoutonImage *m_reglages; // Image4
    BoutonImage *m_fermer; // Image5
    BoutonImage *m_poignee; // Image6
    QPixmap m_fond;
    int m_nombreCopies = 1;
    bool m_repondu = false;
};

#pragma once

#include "ResultatRecherche.h"

#include <QList>
#include <QWidget>

class BoutonImage;
class PanneauVignettes;
class QListWidget;
class QTextEdit;
class ServicesFenetre;

// The answers of a search: the formatted text, the list of questions answered,
// the list of links, the print menu, the small/full toggle and the close button.
class PanneauReponses : public QWidget
{
    Q_OBJECT
public:
    // Where the product's web page is, unless the program sets another address.
    static QString pageProduitParDefaut() { return QStringLiteral("https://zoubiko.example/"); }
    static QString pageProduit();
    static void definirPageProduit(const QString &adresse);

    PanneauReponses(ServicesFenetre &services, QWidget *parent);

    // The thumbnails that the print menu opens and that each search refills.
    void lierVignettes(PanneauVignettes *vignettes);

    // Shows the answers of a search in the small layout (and hands its
    // pictures to the thumbnails).
    void afficher(const ResultatRecherche &resultat);
    bool estAffiche() const { return m_affiche; }
    void fermer(); // hides the panel and its pop-up
    bool pleinePage() const { return m_pleinePage; }
    bool listeAffichee() const { return m_listeAffichee; }
    void fermerListe();

    void Image43_Click(); // small <-> full layout
    void Image102_Click(); // pop-up on the questions
    void Image46_Click(); // pop-up on the links
    void List8_Click(int ligne); // scroll to the answer of a question row
    // Opens the link of the selected row of the link list, or the product's
    // web page when the settings panel asked for it.
    void List3_Click();
    void Image58_Click(); // the print menu
    void Image40_Click(); // close

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void appliquerDisposition(bool pleinePage);
    void montrerListe(bool liens);
    void imagesNormales();
    void imprimerTexte();
    void allerA(int position);

    ServicesFenetre &m_services;
    PanneauVignettes *m_vignettes = nullptr;
    QList<Lien> m_liens;
    QList<int> m_positions; // per question row
    bool m_affiche = false;
    bool m_pleinePage = false;
    bool m_listeAffichee = false;

    QTextEdit *m_texte; // Text6
    BoutonImage *m_questions; // Image102
    BoutonImage *m_imprimer; // Image58
    BoutonImage *m_liensBouton; // Image46
    BoutonImage *m_taille; // Image43
    BoutonImage *m_fermer; // Image40
    QWidget *m_popup; // Picture19
    QListWidget *m_listeLiens; // List3
    QListWidget *m_listeQuestions; // List8
};

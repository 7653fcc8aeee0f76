#pragma once

#include <QStringList>
#include <QWidget>

#include <array>

class BoutonImage;
class QLabel;
class ServicesFenetre;

// The thumbnails of the pictures a search found, six a page, with the pager,
// the thumbnail menu and the enlarged view.
class PanneauVignettes : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ImagesParPage = 6;
    static constexpr int MaxImages = 100;
    static constexpr int LargeurAgrandissement = 6600; // twips
    static constexpr int HauteurAgrandissement = 9855;

    PanneauVignettes(ServicesFenetre &services, QWidget *parent);

    // A new search: its pictures (up to the first "" and at most 100), page 1,
    // enlarged view closed, panel hidden.
    void charger(const QStringList &images);
    void ouvrir(); // shown as last left
    void fermer(); // hidden, cells and page kept
    bool estAffiche() const { return m_affiche; }
    bool agrandissementAffiche() const { return m_agrandi; }
    // Closes the enlarged view as its close button does (pager back).
    void fermerAgrandissement();

    int page() const { return m_page; }
    int nombrePages() const { return m_nombrePages; }
    static int nombrePages(int images);
    // Picture shown by a cell (1 to 6), "" when the cell is empty.
    QString imageCellule(int k) const;

    void Image50_Click(); // next page
    void Image51_Click(); // previous page
    void SVignette_Click(int k); // the thumbnail menu
    void Image49_Click(); // close the enlarged view, else the panel

signals:
    void fermeture(); // back to the answer panel

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void afficherPage();
    void viderCellules();
    void dessinerVignette(int k, const QString &image);
    void agrandir(const QString &image);
    void copier(const QString &image);
    void montrerPager(bool visible);

    ServicesFenetre &m_services;
    QStringList m_images;
    int m_page = 1;
    int m_nombrePages = 0;
    bool m_affiche = false;
    bool m_agrandi = false;
    std::array<QWidget *, ImagesParPage> m_cadres {};
    std::array<QLabel *, ImagesParPage> m_cases {};
    std::array<QString, ImagesParPage> m_imagesCases {};
    BoutonImage *m_suivante;
    BoutonImage *m_precedente;
    BoutonImage *m_fermer;
    QLabel *m_numeroPage;
    QWidget *m_vueAgrandie; // Picture21
    QLabel *m_imageAgrandie; // Picture22
};

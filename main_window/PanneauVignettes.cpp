/*
 * Shows the pictures of an answer as pages of thumbnails, with an enlarged view on top. charger()
 * keeps the list, closes the panel and draws page 1; ouvrir() only makes the prepared page
 * visible. Clicks reach the labels through eventFilter(), and SVignette_Click() offers to enlarge,
 * print or copy the picture of that cell. Cells are numbered from 1 while their arrays start at 0,
 * hence the k - 1 throughout. m_affiche and m_agrandi tell the Escape handlers, and the close
 * button in the second case, which layer to close.
 */
#include "PanneauVignettes.h"

#include "Ajustement.h"
#include "Apparence.h"
#include "BoutonImage.h"
#include "ChargeurImages.h"
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "DossierProgramme.h"
#include "Pause.h"
#include "PressePapiers.h"
#include "ServicesFenetre.h"
#include "Twips.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace
{

// Cells row by row: 1 and 2 on top, 5 and 6 at the bottom (twips).
constexpr int HauteurCase = 3265;
int largeurCase(int k)
{
    // Odd cells are on the left and end at 15 + 3265 = 3280; even ones start at 3300 and end at
    // 6580, within the 6600 of the panel.
    return k % 2 == 1 ? 3265 : 3280;
}
QPoint origineCase(int k)
{
    // Integer division gives the row. Cell 4 is even, so x is 3300, and (4 - 1) / 2 = 1 gives y =
    // 15 + 3285 = 3300; cell 5 starts at 15 and 15 + 2 * 3285 = 6585.
    return QPoint(k % 2 == 1 ? 15 : 3300, 15 + 3285 * ((k - 1) / 2));
}

// The picture at its natural size in twips; false when it cannot be read or has no size.
bool chargerImage(const QString &chemin, QImage &image)
{
    // A photo too large to be held whole is shown from a reduced decoding.
    if (chemin.isEmpty()
        || ChargeurImages::chargerAffichable(DossierProgramme::resoudre(chemin), image) != ChargeurImages::Echec::Aucun)
        return false;
    // The size is still in pixels here; callers multiply it by Twips::ParPixel before fitting it
    // to an area given in twips.
    return image.width() > 0 && image.height() > 0;
}

QPixmap redimensionnee(const QImage &image, const QSize &taille)
{
    // The ratio is ignored because the caller has already worked out the exact target size.
    return QPixmap::fromImage(image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

PanneauVignettes::PanneauVignettes(ServicesFenetre &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture20"));
    resize(Twips::versPixels(6600), Twips::versPixels(11820));
    Apparence::fond(this, Apparence::GrisMoyen);

    for (int k = 1; k <= ImagesParPage; ++k) {
        auto *cadre = new QWidget(this);
        cadre->setObjectName(QStringLiteral("Vignette%1").arg(k));
        cadre->setGeometry(Twips::versPixels(QRect(origineCase(k), QSize(largeurCase(k), HauteurCase))));
        Apparence::fond(cadre, Apparence::GrisClair);
        auto *boite = new QLabel(cadre);
        boite->setObjectName(QStringLiteral("SVignette%1").arg(k));
        // A QLabel has no click signal, so its mouse events are caught by the filter.
        boite->installEventFilter(this);
        m_cadres[k - 1] = cadre;
        m_cases[k - 1] = boite;
    }

    m_precedente = new BoutonImage(QStringLiteral("Image51"), QStringLiteral("Precedent"), this);
    m_precedente->setGeometry(Twips::versPixels(QRect(135, 10860, 900, 900)));
    m_precedente->surClic([this] { Image51_Click(); });
    m_numeroPage = new QLabel(this);
    m_numeroPage->setObjectName(QStringLiteral("Label18"));
    m_numeroPage->setGeometry(Twips::versPixels(QRect(930, 11040, 1155, 540)));
    m_numeroPage->setAlignment(Qt::AlignCenter);
    m_numeroPage->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Apparence::appliquerDosis(m_numeroPage, 20.25);
    m_suivante = new BoutonImage(QStringLiteral("Image50"), QStringLiteral("Suivant"), this);
    m_suivante->setGeometry(Twips::versPixels(QRect(1995, 10860, 900, 900)));
    m_suivante->surClic([this] { Image50_Click(); });
    m_fermer = new BoutonImage(QStringLiteral("Image49"), QStringLiteral("Fermer"), this);
    m_fermer->setGeometry(Twips::versPixels(QRect(5550, 10860, 900, 900)));
    m_fermer->surClic([this] { Image49_Click(); });

    m_vueAgrandie = new QWidget(this);
    m_vueAgrandie->setObjectName(QStringLiteral("Picture21"));
    m_vueAgrandie->setGeometry(Twips::versPixels(QRect(0, 0, LargeurAgrandissement, HauteurAgrandissement)));
    Apparence::fond(m_vueAgrandie, Apparence::GrisMoyen);
    m_imageAgrandie = new QLabel(m_vueAgrandie);
    m_imageAgrandie->setObjectName(QStringLiteral("Picture22"));
    Apparence::fond(m_imageAgrandie, Apparence::FondFenetre);
    m_imageAgrandie->installEventFilter(this);

    // Sets the empty state through the normal path. It touches the cells, the pager and the
    // enlarged view, so all of them must exist by now.
    charger({});
    hide();

    PanneauFenetre agrandissement;
    agrandissement.place = PanneauFenetre::Place::Picture21;
    // Both flags are needed: fermer() hides the panel without clearing m_agrandi, and a hidden
    // view must not claim Escape.
    agrandissement.affiche = [this] { return m_agrandi && m_affiche; };
    agrandissement.echap = [this] { fermerAgrandissement(); };
    services.enregistrerPanneau(agrandissement);
    PanneauFenetre vignettes;
    vignettes.place = PanneauFenetre::Place::Picture20;
    vignettes.affiche = [this] { return m_affiche; };
    vignettes.echap = [this] { fermer(); };
    services.enregistrerPanneau(vignettes);
}

int PanneauVignettes::nombrePages(int images)
{
    images = std::clamp(images, 0, int(MaxImages));
    // Rounds up. With six cells a page, 6 images give 11 / 6 = 1 page, 7 give 12 / 6 = 2, and none
    // gives 5 / 6 = 0.
    return (images + ImagesParPage - 1) / ImagesParPage;
}

void PanneauVignettes::charger(const QStringList &images)
{
    m_images.clear();
    for (const QString &image : images) {
        // The first empty name ends the list, even if others follow: "a", "", "b" keeps only "a".
        if (image.isEmpty() || m_images.size() >= MaxImages)
            break;
        m_images.append(image);
    }
    fermer();
    m_agrandi = false;
    m_vueAgrandie->hide();
    m_imageAgrandie->hide();
    m_nombrePages = nombrePages(int(m_images.size()));
    // The page number must be reset before drawing, since a new list may be shorter than the page
    // last shown.
    m_page = 1;
    afficherPage();
    montrerPager(m_nombrePages > 1);
}

void PanneauVignettes::ouvrir()
{
    m_affiche = true;
    show();
}

void PanneauVignettes::fermer()
{
    m_affiche = false;
    hide();
}

QString PanneauVignettes::imageCellule(int k) const
{
    return k >= 1 && k <= ImagesParPage ? m_imagesCases[k - 1] : QString();
}

void PanneauVignettes::montrerPager(bool visible)
{
    m_precedente->setVisible(visible);
    m_suivante->setVisible(visible);
    m_numeroPage->setVisible(visible);
}

void PanneauVignettes::viderCellules()
{
    for (int k = 1; k <= ImagesParPage; ++k) {
        QLabel *boite = m_cases[k - 1];
        boite->clear();
        boite->unsetCursor();
        // Drawing resizes the label to its picture, so the full cell size is restored here.
        // Clearing the stored name below makes clicks on an empty cell do nothing.
        boite->setGeometry(QRect(QPoint(0, 0), m_cadres[k - 1]->size()));
        m_imagesCases[k - 1].clear();
    }
}

void PanneauVignettes::afficherPage()
{
    m_numeroPage->setText(QString::number(m_page));
    viderCellules();
    for (int k = 1; k <= ImagesParPage; ++k) {
        // On page 2 with six cells a page, cell 1 shows picture 6 * 1 + 1 = 7, at index 6. With 8
        // pictures, cell 3 would need the 9th, so the loop stops and the remaining cells stay
        // cleared.
        const int p = ImagesParPage * (m_page - 1) + k;
        if (p > m_images.size())
            break;
        dessinerVignette(k, m_images.at(p - 1));
    }
}

void PanneauVignettes::dessinerVignette(int k, const QString &image)
{
    QLabel *boite = m_cases[k - 1];
    const QSize cadre = m_cadres[k - 1]->size();
    boite->hide();
    QImage img;
    // The fit is computed in twips against the cell, then converted to pixels for drawing. An
    // unreadable picture gives an invalid size, which isEmpty() catches below.
    const QSize taille = chargerImage(image, img)
        ? Twips::versPixels(AjusterCouvrant(img.size() * Twips::ParPixel, QSize(largeurCase(k), HauteurCase)))
        : QSize();
    if (taille.isEmpty()) {
        // Unreadable: the cell shows its background but still offers its menu.
        boite->setGeometry(QRect(QPoint(0, 0), cadre));
        boite->clear();
    } else {
        // If the picture comes out larger than its cell, the frame clips it, as the label is its
        // child.
        boite->setGeometry(QRect(QPoint(0, 0), taille));
        boite->setPixmap(redimensionnee(img, taille));
    }
    boite->setCursor(Qt::PointingHandCursor);
    m_imagesCases[k - 1] = image;
    boite->show();
}

void PanneauVignettes::Image50_Click()
{
    // With no images the page is 1 and the count 0, so this also stops paging through an empty
    // list.
    if (m_page >= m_nombrePages)
        return;
    ++m_page;
    afficherPage();
}

void PanneauVignettes::Image51_Click()
{
    if (m_page <= 1)
        return;
    --m_page;
    afficherPage();
}

void PanneauVignettes::SVignette_Click(int k)
{
    if (k < 1 || k > ImagesParPage || m_imagesCases[k - 1].isEmpty() || m_agrandi)
        return;
    // A copy of the name, so the choice applies to the picture clicked even if the cells are
    // refilled while the menu is open.
    const QString image = m_imagesCases[k - 1];
    const int choix
        = Dialogues::choix({ QStringLiteral("Agrandir cette image"), QStringLiteral("Agrandir en plein écran"),
                               QStringLiteral("Imprimer cette image"),
                               QStringLiteral("Copier cette image dans le presse-papier"), QString() },
            QString());
    Pause::laisserPasser();
    switch (choix) {
    case 0: // cancelled, or no answer at all
        return;
    case 1:
        agrandir(image);
        return;
    case 3:
        DialoguesImages::imprimerImage(image, QStringLiteral("Image de la vignette.000"));
        return;
    case 4:
        copier(image);
        return;
    // Choice 2, the full screen, lands here.
    default:
        DialoguesImages::agrandir(image);
        return;
    }
}

void PanneauVignettes::agrandir(const QString &image)
{
    montrerPager(false);
    const QSize zone(LargeurAgrandissement, HauteurAgrandissement);
    QImage img;
    const QRect cible = chargerImage(image, img) ? AjusterContenu(img.size() * Twips::ParPixel, zone) : QRect();
    if (cible.isEmpty()) {
        // Unreadable: the view opens on its plain background.
        m_imageAgrandie->clear();
        m_imageAgrandie->setGeometry(m_vueAgrandie->rect());
    } else {
        const QRect r = Twips::versPixels(cible);
        m_imageAgrandie->setGeometry(r);
        // Scaled to the rectangle after its conversion to pixels, so picture and label match
        // exactly despite rounding.
        m_imageAgrandie->setPixmap(redimensionnee(img, r.size()));
    }
    m_imageAgrandie->show();
    m_vueAgrandie->show();
    m_vueAgrandie->raise();
    m_agrandi = true;
}

void PanneauVignettes::copier(const QString &image)
{
    QImage img;
    if (!chargerImage(image, img))
        return; // the clipboard keeps what it held
    PressePapiers::vider();
    PressePapiers::ecrire(img);
}

void PanneauVignettes::fermerAgrandissement()
{
    if (!m_agrandi)
        return;
    m_agrandi = false;
    m_vueAgrandie->hide();
    // agrandir() hid the pager whatever the number of pages; it comes back only if there is more
    // than one.
    if (m_nombrePages > 1)
        montrerPager(true);
}

void PanneauVignettes::Image49_Click()
{
    // With a picture enlarged, the first click returns to the thumbnails and a second one closes
    // the panel.
    if (m_agrandi) {
        fermerAgrandissement();
        return;
    }
    m_fermer->imageNormale();
    fermer();
    // Emitted only on this path: closing by Escape or by charger() goes straight to fermer() and
    // sends no signal.
    emit fermeture();
}

bool PanneauVignettes::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_imageAgrandie && event->type() == QEvent::MouseButtonPress) {
        // The enlarged picture acts as its own close button. Returning true ends the handling of
        // the press here.
        Image49_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *souris = static_cast<QMouseEvent *>(event);
        for (int k = 1; k <= ImagesParPage; ++k) {
            // Thumbnails react to the release of the left button only; other buttons pass on to
            // the base class.
            if (objet == m_cases[k - 1] && souris->button() == Qt::LeftButton) {
                SVignette_Click(k);
                return true;
            }
        }
    }
    return QWidget::eventFilter(objet, event);
}

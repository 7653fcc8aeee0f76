/*
 * Opens the picture viewer from its request files, as a slideshow, full screen, in document mode
 * or in a plain window. The constructor does the whole opening, so a single picture is decoded and
 * laid out before the window shows. Single pictures go through recharger and slideshow ones come
 * by callback from the decoder; both end in afficher, which computes the layout, sizes the window
 * and draws. Failures and exits meet in fermer, whose m_fermee flag makes a late decode or timer
 * turn do nothing.
 */
#include "ImageAgrandie.h"

#include "Bip.h"
#include "CheminWindows.h"
#include "Couleur.h"
#include "DrapeauBullesAide.h"
#include "Ecran.h"
#include "ExtensionsExclues.h"
#include "HabillageFenetres.h"
#include "ImagesBoutons.h"
#include "ListeImagesEpuree.h"
#include "ParametresImageAgrandie.h"
#include "Texte.h"
#include "ToileImage.h"
#include "Twips.h"
#include "ZoneClicBarre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace
{

// Pictures of the bars in the designed look: the grey ones warmed up.
QPixmap habillage(const QPixmap &gris, bool habillageGris)
{
    if (habillageGris)
        return gris;
    QPixmap p = gris;
    QPainter peintre(&p);
    // SourceAtop paints only where the picture has pixels, so transparent parts stay transparent;
    // alpha 120 of 255 mixes in about 47 % of the tint.
    peintre.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    peintre.fillRect(p.rect(), QColor(0x2a, 0x6c, 0xc8, 120));
    return p;
}

QLabel *barre(const QString &nom, const QPixmap &image, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setPixmap(image);
    l->resize(image.size());
    // An explicit hide lasts when the parent shows; without it the bars and the pause mark would
    // appear with the window.
    l->hide();
    return l;
}

// The path as stored: a bare name is a file of the program folder.
QString natif(const QString &chemin)
{
    return chemin.isEmpty() ? QString() : CheminWindows::resoudre(chemin);
}

const QColor FondFenetre = QColor::fromRgb(Couleur::depuisBgr(0x0097F8FF));

} // namespace

ImageAgrandie::ImageAgrandie(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ImageAgrandie"));
    setWindowTitle(QStringLiteral("Image"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FondFenetre);
    setPalette(pal);
    resize(Twips::versPixels(QSize(10890, 8385)));

    m_picture2 = new ToileImage(this);
    m_picture2->setGeometry(Twips::rect(360, 285, 9600, 7200));
    m_picture2->hide();
    connect(m_picture2, &ToileImage::clic, this, &ImageAgrandie::Picture2_Click);
    connect(m_picture2, &ToileImage::survol, this, &ImageAgrandie::Picture2_MouseMove);
    // A slideshow ignores the right button here, as it does in mousePressEvent and as it ignores
    // Escape.
    connect(m_picture2, &ToileImage::clicDroit, this, [this] {
        if (!m_diaporama)
            fermer();
    });

    m_minuterie = new QTimer(this);
    m_minuterie->setObjectName(QStringLiteral("MinuterieDiaporama"));
    // One shot per turn: the wait starts again only once a picture is displayed, so a slow decode
    // delays the next turn and turns never pile up.
    m_minuterie->setSingleShot(true);
    connect(m_minuterie, &QTimer::timeout, this, &ImageAgrandie::tourDiaporama);

    // May already close the viewer when the picture cannot be shown; exec then returns at once.
    ouvrir();
}

ImageAgrandie::~ImageAgrandie() = default;

QWidget *ImageAgrandie::fenetreAppelante()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->isModal())
            return w;
    }
    return nullptr;
}

void ImageAgrandie::ouvrir()
{
    // The screen size and the bars come first, since the layout needs the one and placerBarres
    // moves the others.
    m_ecran = QSize(Ecran::largeurTwips(), Ecran::hauteurTwips());
    construireBarres(HabillageFenetres::numeroHabillage() == HabillageFenetres::Gris);
    m_bullesAide = DrapeauBullesAide::lire();

    const ParametresImageAgrandie demande = ParametresImageAgrandie::lire(); // empties 2, 3 and 5
    // The list has to be built before the slideshow or the arrows read it through
    // ListeImagesEpuree::lire. An index of 0 leaves the arrow toolbar hidden.
    const int indexDemande = ListeImagesEpuree::construire(demande.chemin, ExtensionsExclues::charger());

    // "Visio" stands in the place of a path and asks for the slideshow; the size field then gives
    // its delay.
    if (demande.chemin == QLatin1String("Visio")) {
        m_diaporama = std::make_unique<Diaporama>(
            &ListeImagesEpuree::lire, Diaporama::delai(demande.taille), Texte::valeurNumerique(demande.diaporama) == 1);
        m_pleinEcran = true;
        m_pictureVisio->show();
    } else {
        if (demande.taille == QLatin1String("Max")) {
            m_pleinEcran = true;
        } else if (demande.taille == QLatin1String("Doc")) {
            m_pleinEcran = true;
            m_modeDoc = true;
        }
        const double unique = Texte::valeurNumerique(demande.unique);
        // In window mode, or without a place in the list, m_indexImage stays 0 and both arrow
        // handlers do nothing.
        if (indexDemande != 0 && m_pleinEcran && unique == 0) {
            m_indexImage = indexDemande;
            m_pictureDefil->show();
        }
        if (unique == 1) {
            // The short toolbar: Doc switch and close only.
            m_pictureDefil->setPixmap(m_barreCourte);
            // The label does not follow its new picture by itself, and placerBarres aligns the bar
            // to the right by its width.
            m_pictureDefil->resize(m_barreCourte.size());
            m_imaMoins->hide();
            m_imaPlus->hide();
            // The two zones left move from 1035 and 1470 to 165 and 600, the places of the hidden
            // arrows.
            m_label1->move(Twips::versPixels(165), m_label1->y());
            m_image1->move(Twips::versPixels(120), m_image1->y());
            m_imaFerme->move(Twips::versPixels(600), m_imaFerme->y());
            m_pictureDefil->show();
            m_indexImage = 1;
        }
    }

    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_pleinEcran ? QColor(Qt::black) : FondFenetre);
    setPalette(pal);
    // Full screen covers the screen; a window is placed with its picture.
    if (m_pleinEcran)
        setGeometry(QRect(Ecran::originePixels(), Twips::versPixels(m_ecran)));
    placerBarres();

    // The slideshow starts when the window first shows.
    if (m_diaporama)
        return;
    recharger(demande.chemin);
}

void ImageAgrandie::construireBarres(bool habillageGris)
{
    const QPixmap liste = habillage(ImagesBoutons::image(QStringLiteral("BarreImage")), habillageGris);
    m_barreCourte = habillage(ImagesBoutons::image(QStringLiteral("BarreImageCourte")), habillageGris);

    m_pictureDefil = barre(QStringLiteral("PictureDefil"), liste, this);
    // The zones are children of the bar: their rectangles count from its corner and follow it when
    // placerBarres moves it.
    m_imaMoins = new ZoneClicBarre(QStringLiteral("ImaMoins"), Twips::rect(165, 105, 300, 315), m_pictureDefil);
    m_imaPlus = new ZoneClicBarre(QStringLiteral("ImaPlus"), Twips::rect(600, 90, 300, 315), m_pictureDefil);
    m_label1 = new ZoneClicBarre(QStringLiteral("Label1"), Twips::rect(1035, 105, 300, 315), m_pictureDefil);
    m_imaFerme = new ZoneClicBarre(QStringLiteral("ImaFerme"), Twips::rect(1470, 105, 300, 315), m_pictureDefil);
    m_image1 = new QLabel(m_pictureDefil);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(Twips::rect(555, 105, 300, 315));
    m_image1->hide();
    m_imaMoins->surClic([this] { ImaMoins_Click(); });
    m_imaPlus->surClic([this] { ImaPlus_Click(); });
    m_label1->surClic([this] { Label1_Click(); });
    m_imaFerme->surClic([this] { ImaFerme_Click(); });

    m_pictureVisio = barre(QStringLiteral("PictureVisio"),
        habillage(ImagesBoutons::image(QStringLiteral("BarreDiaporama")), habillageGris), this);
    auto *play = new ZoneClicBarre(QStringLiteral("VisioPlay"), Twips::rect(165, 105, 300, 315), m_pictureVisio);
    auto *pause = new ZoneClicBarre(QStringLiteral("VisioPause"), Twips::rect(600, 105, 300, 315), m_pictureVisio);
    auto *stop = new ZoneClicBarre(QStringLiteral("VisioStop"), Twips::rect(1035, 105, 300, 315), m_pictureVisio);
    play->surClic([this] { VisioPlay_Click(); });
    pause->surClic([this] { VisioPause_Click(); });
    stop->surClic([this] { VisioStop_Click(); });
    m_image2 = barre(QStringLiteral("Image2"),
        habillage(ImagesBoutons::image(QStringLiteral("PauseDiaporama")), habillageGris), m_pictureVisio);
    m_image2->move(Twips::versPixels(525), 0);
}

void ImageAgrandie::placerBarres()
{
    // The top right corner of the screen; of the window in window mode.
    const int largeur = width();
    m_pictureDefil->move(largeur - m_pictureDefil->width(), 0);
    m_pictureVisio->move(largeur - m_pictureVisio->width(), 0);
    // Raised again after each picture, or the picture could cover the bars.
    m_pictureDefil->raise();
    m_pictureVisio->raise();
}

DecodeurImages::TaillePour ImageAgrandie::taillePour() const
{
    const QSize ecran = m_ecran;
    const bool plein = m_pleinEcran;
    const bool doc = m_modeDoc;
    const QScreen *s = screen() ? screen() : QApplication::primaryScreen();
    const double dpr = s ? s->devicePixelRatio() : 1.0;
    // Only copies are captured, so the function stays usable whatever the window becomes; a change
    // of mode needs a new one.
    return [ecran, plein, doc, dpr](const QSize &naturelle) {
        const Cadrage c = CadrageImage::calculer(naturelle * Twips::ParPixel, ecran, plein, doc);
        if (!c.valide())
            return QSize();
        const QSize taille = Twips::versPixels(c.taille);
        // Decoded in physical pixels: a picture laid out 800 wide on a screen of ratio 1.5 is
        // asked for at 1200.
        return QSize(int(std::lround(taille.width() * dpr)), int(std::lround(taille.height() * dpr)));
    };
}

void ImageAgrandie::recharger(const QString &chemin)
{
    if (m_fermee)
        return;
    // The decode ends before afficher runs, and the size function is made here, so it follows the
    // current mode.
    afficher(chemin, DecodeurImages::decoder(natif(chemin), taillePour()));
}

bool ImageAgrandie::afficher(const QString &chemin, const ImageDecodee &image)
{
    if (m_fermee)
        return false;
    // A failed decode takes an empty layout, and so leaves by the same way as a picture that has
    // no valid one.
    const Cadrage c = image.ok
        ? CadrageImage::calculer(image.naturelle * Twips::ParPixel, m_ecran, m_pleinEcran, m_modeDoc)
        : Cadrage();
    if (!c.valide()) {
        fermer();
        return false;
    }
    // The path and layout change only once the picture is known to be displayable; Label1_Click
    // loads this path again.
    m_cheminImage = chemin;
    m_cadrage = c;
    // A new scroll state for each picture, so the one before leaves no offset behind.
    m_defilement = m_modeDoc ? DefilementDoc(c.taille.height(), c.hauteurVisible) : DefilementDoc();

    const QRect fenetre = Twips::versPixels(c.fenetre).translated(Ecran::originePixels());
    if (geometry() != fenetre)
        setGeometry(fenetre);
    const QSize dessin = Twips::versPixels(c.taille);
    // The widget is cut to the visible height while the drawing keeps its full one: a picture 1600
    // high with 1000 visible gets a widget of 1000, and the rest is reached by scrolling.
    m_picture2->setGeometry(QRect(Twips::versPixels(c.position),
        QSize(dessin.width(), std::min(dessin.height(), Twips::versPixels(c.hauteurVisible)))));
    if (c.defilable)
        m_picture2->setCursor(QCursor(ImagesBoutons::image(QStringLiteral("PointeurMain")), 8, 2));
    else
        m_picture2->unsetCursor();
    m_picture2->afficher(image.image, dessin);
    m_picture2->show();
    // After the window's new geometry, since the bars are placed by its width.
    placerBarres();
    return true;
}

void ImageAgrandie::ImaPlus_Click()
{
    if (m_fermee || m_indexImage < 1)
        return;
    // Read before the index moves: an empty path is the end of the list, so on the last picture,
    // say 12, record 13 is empty and the index stays 12.
    const QString chemin = ListeImagesEpuree::lire(m_indexImage + 1);
    if (chemin.isEmpty())
        return;
    ++m_indexImage;
    recharger(chemin);
}

void ImageAgrandie::ImaMoins_Click()
{
    // Covers both the first picture and index 0, where the viewer has no place in the list.
    if (m_fermee || m_indexImage <= 1)
        return;
    --m_indexImage;
    recharger(ListeImagesEpuree::lire(m_indexImage));
}

void ImageAgrandie::Label1_Click()
{
    // Empty until a first picture has been displayed; there is then nothing to lay out again.
    if (m_fermee || m_cheminImage.isEmpty())
        return;
    m_modeDoc = !m_modeDoc;
    // The picture shown, again: for a single picture the list may not hold it.
    recharger(m_cheminImage);
}

void ImageAgrandie::ImaFerme_Click()
{
    Bip::sonner();
    fermer();
}

void ImageAgrandie::Picture2_Click()
{
    if (m_fermee || !m_modeDoc || !m_defilement.defilable())
        return;
    // The scroll state chooses the next offset, in twips; the canvas only receives it, rounded to
    // pixels.
    m_defilement.cliquer();
    m_picture2->decaler(int(std::lround(m_defilement.decalage() / Twips::ParPixel)));
}

void ImageAgrandie::Picture2_MouseMove()
{
    QString bulle;
    if (m_bullesAide != 0 && !m_diaporama) {
        bulle = m_modeDoc && m_defilement.defilable()
            ? QStringLiteral(" Bouton gauche = Défilement Bas/Haut - Bouton droit = Quitter ")
            : QStringLiteral(" Echap / Bouton droit souris = Fermer ");
    }
    // An empty text takes the bubble away, so switching mode or bubbles off leaves no old help
    // behind.
    m_picture2->setToolTip(bulle);
}

void ImageAgrandie::tourDiaporama()
{
    if (m_fermee || !m_diaporama)
        return;
    // Play and Stop also call this directly; a wait still running would otherwise add a second
    // turn.
    m_minuterie->stop();
    const Diaporama::Pas pas = m_diaporama->tour();
    switch (pas.type) {
    case Diaporama::Pas::Fermer:
        fermer();
        return;
    // Nothing is started again here: the slideshow rests until a button calls for another turn.
    case Diaporama::Pas::Rien:
        return;
    case Diaporama::Pas::Afficher:
        // The path is copied into the callback, as the step is gone when the decoder answers.
        m_decodeur.obtenir(natif(pas.chemin), taillePour(),
            [this, chemin = pas.chemin](const ImageDecodee &image) { surImageDiaporama(chemin, image); });
        return;
    }
}

void ImageAgrandie::surImageDiaporama(const QString &chemin, const ImageDecodee &image)
{
    // False means the viewer is closed, either before the picture came or because of it; no
    // further decode or wait may start.
    if (!afficher(chemin, image))
        return;
    // The next picture decodes while this one shows.
    m_decodeur.anticiper(natif(m_diaporama->suivant()), taillePour());
    // The wait counts from the display, not from the request. A pause pressed during the decode
    // still lets the picture show, but no timer follows.
    if (m_diaporama->etat() == Diaporama::EnCours)
        m_minuterie->start(m_diaporama->delai());
}

void ImageAgrandie::VisioPause_Click()
{
    if (m_fermee || !m_diaporama)
        return;
    // The decoder is left alone, so the picture decoded ahead remains ready for Play.
    m_diaporama->pause();
    m_minuterie->stop();
    m_image2->show();
}

void ImageAgrandie::VisioPlay_Click()
{
    // When lecture refuses, the pause mark and the timer stay as they are.
    if (m_fermee || !m_diaporama || !m_diaporama->lecture())
        return;
    m_image2->hide();
    tourDiaporama();
}

void ImageAgrandie::VisioStop_Click()
{
    if (m_fermee || !m_diaporama)
        return;
    // True closes at once. Otherwise one more turn does it, and the decode under way is dropped
    // first so that its picture cannot come in between.
    if (m_diaporama->arret()) {
        fermer();
        return;
    }
    // No wait to sit out: the turn that closes runs now.
    m_decodeur.abandonner();
    tourDiaporama();
}

qsizetype ImageAgrandie::octetsImages() const
{
    return m_picture2->image().sizeInBytes() + m_decodeur.octetsAnticipes();
}

int ImageAgrandie::exec()
{
    // The base exec would show again a window that the constructor had closed.
    if (m_fermee)
        return QDialog::Rejected;
    return QDialog::exec();
}

void ImageAgrandie::reject()
{
    fermer();
}

void ImageAgrandie::fermer()
{
    if (m_fermee)
        return;
    // Set before anything else, so that whatever done sets off finds the viewer closed and a
    // second call returns.
    m_fermee = true;
    m_minuterie->stop();
    // The callback holds this window, so the pending decode is given up before the close.
    m_decodeur.abandonner();
    QDialog::done(QDialog::Rejected);
}

void ImageAgrandie::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !m_diaporama)
        fermer();
    // The base class is not called, so Enter does nothing and Escape cannot end a slideshow.
    event->accept();
}

void ImageAgrandie::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && !m_diaporama)
        fermer();
    event->accept();
}

void ImageAgrandie::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    if (!m_demarre && m_diaporama) {
        m_demarre = true;
        // Once, whatever the later activations: the first turn runs from the event loop.
        QTimer::singleShot(0, this, &ImageAgrandie::tourDiaporama);
    }
}

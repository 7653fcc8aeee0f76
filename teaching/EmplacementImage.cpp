/*
 * Shows one picture in a square frame and keeps what is needed to save it later. The picture comes
 * from a chosen file, the clipboard or a stored side file; lireImage() reads and decodes files,
 * dessiner() sizes the box and paints. Loading code tests a picture before changing the slot, then
 * sets the path, m_collee and m_octets together, so at most one of these two sources is filled.
 * ecrireAnnexe() saves from that source, not from the path, which lives in the panel's variable
 * and is held by reference.
 */
#include "EmplacementImage.h"

#include "Ajustement.h"
#include "Apparence.h"
#include "ChargeurImages.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "DossierMemorise.h"
#include "DossierProgramme.h"
#include "ImagesBoutons.h"
#include "OuvrirFichier.h"
#include "Pause.h"
#include "PressePapiers.h"
#include "Texte.h"
#include "Twips.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace
{

constexpr int CotePixels = Twips::versPixels(EmplacementImage::Cote);

// The picture box: its picture painted scaled to its own size.
class BoiteImage : public QWidget
{
public:
    explicit BoiteImage(QWidget *parent)
        : QWidget(parent)
    {
        setAutoFillBackground(true);
    }
    void definir(const QImage &image)
    {
        m_image = image;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretches to the box without regard to proportions, so dessiner() must give the box the
        // right shape beforehand.
        p.drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};

// A file's bytes, read once, and the picture decoded from them: what the
// slot shows is what its save stores.
ChargeurImages::Echec lireImage(const QString &natif, QByteArray &octets, QImage &image)
{
    ChargeurImages::Echec echec
        = natif.isEmpty() ? ChargeurImages::Echec::Introuvable : ChargeurImages::lireOctets(natif, octets);
    if (echec == ChargeurImages::Echec::Aucun)
        echec = ChargeurImages::chargerAffichable(octets, image);
    if (echec == ChargeurImages::Echec::Aucun && (image.width() <= 0 || image.height() <= 0))
        echec = ChargeurImages::Echec::Format;
    // On failure both outputs are emptied, so a caller never gets bytes without their picture.
    if (echec != ChargeurImages::Echec::Aucun) {
        octets.clear();
        image = QImage();
    }
    return echec;
}

bool estClic(QEvent *e)
{
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    auto *m = static_cast<QMouseEvent *>(e);
    return m->button() == Qt::LeftButton;
}

} // namespace

// The panel's string must outlive the slot, which keeps a reference to it. The closing calls need
// m_boite and m_legende already built, and vider() also empties the panel's string: a path set
// there beforehand is lost.
EmplacementImage::EmplacementImage(const Membre &membre, QString &chemin, QWidget *parent)
    : QWidget(parent)
    , m_membre(membre)
    , m_chemin(chemin)
{
    setObjectName(membre.cadre);
    setFixedSize(CotePixels, CotePixels);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);

    auto *boite = new BoiteImage(this);
    boite->setObjectName(membre.boite);
    boite->setGeometry(0, 0, CotePixels, CotePixels);
    boite->setCursor(QCursor(ImagesBoutons::image(QStringLiteral("PointeurMain")), 8, 2));
    boite->installEventFilter(this);
    m_boite = boite;

    m_legende = new QLabel(texteLegende(), boite);
    m_legende->setObjectName(membre.legende);
    m_legende->setTextFormat(Qt::PlainText);
    m_legende->setAlignment(Qt::AlignCenter);
    m_legende->setGeometry(Twips::rect(135, 450, 930, 405));
    m_legende->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Apparence::appliquerDosis(m_legende, 12);
    m_legende->setCursor(boite->cursor());
    m_legende->installEventFilter(this);

    definirFond(membre.fond);
    vider();
}

void EmplacementImage::definirFond(const QColor &fond)
{
    m_membre.fond = fond;
    QPalette pal = m_boite->palette();
    pal.setColor(QPalette::Window, fond);
    m_boite->setPalette(pal);
}

// Both the box and its caption lead to clic(). Returning true ends the event there; a release
// passed on from the caption could reach its parent, the box, and open the menu a second time.
bool EmplacementImage::eventFilter(QObject *objet, QEvent *e)
{
    if ((objet == m_boite || objet == m_legende) && estClic(e)) {
        clic();
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

void EmplacementImage::clic()
{
    // The cases below follow the places in this list, counted from 1. In an empty slot places 3
    // and 4 hold empty strings and plein is tested again, so neither acts.
    const bool plein = !m_chemin.isEmpty();
    const QStringList choix = {
        QStringLiteral("Ouvrir une image"),
        QStringLiteral("Coller une image du presse-papier"),
        plein ? QStringLiteral("Effacer cette image") : QString(),
        plein ? QStringLiteral("Copier cette image dans le presse-papier") : QString(),
        QString(),
    };
    const int n = Dialogues::choix(choix);
    Pause::laisserPasser();
    // Only a listed choice acts: a menu closed without one changes nothing.
    switch (n) {
    case 1:
        ouvrirImage();
        break;
    case 2:
        collerImage();
        break;
    case 3:
        if (plein)
            effacerImage();
        break;
    case 4:
        if (plein)
            copierImage();
        break;
    default:
        break;
    }
}

void EmplacementImage::ouvrirImage()
{
    const QString memo = DossierMemorise::lire(m_membre.memo);
    const EchangeOuvrir::Reponse r = OuvrirFichier::ouvrir(QStringLiteral("*.bmp"), memo);
    if (Texte::sansBlancs(r.fichier).isEmpty())
        return;
    // A drive's root already ends with its backslash.
    const QString chemin = r.dossier.endsWith(QLatin1Char('\\')) ? QString(r.dossier + r.fichier)
                                                                 : QString(r.dossier + QLatin1Char('\\') + r.fichier);
    // Remembered before the test, so a refused file's folder is still offered next time.
    DossierMemorise::ecrire(m_membre.memo, r.dossier);

    // Read into locals first, so a refused file leaves the previous picture, path and bytes in
    // place.
    QImage image;
    QByteArray octets;
    const ChargeurImages::Echec echec = lireImage(cheminNatif(chemin), octets, image);
    if (echec == ChargeurImages::Echec::TropGrande) {
        Dialogues::information(texteTropGrande());
        return;
    }
    if (echec != ChargeurImages::Echec::Aucun) {
        Dialogues::information(texteFormatIncorrect());
        return;
    }
    // From here the slot holds a file picture: the pasted one must go, since ecrireAnnexe() would
    // prefer it to the bytes.
    m_chemin = chemin;
    m_collee = QImage();
    m_octets = octets;
    dessiner(image);
}

void EmplacementImage::collerImage()
{
    if (!PressePapiers::aImage()) {
        Dialogues::information(textePressePapierVide());
        return;
    }
    const QImage image = PressePapiers::image();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        Dialogues::information(texteFormatIncorrect());
        return;
    }
    // Pastes in different slots share this one name, so the path cannot tell their pictures apart;
    // the save takes m_collee and does not read the shared file.
    m_chemin = nomTemporaire();
    // Every paste still leaves its picture in the shared file; the slot keeps its own copy.
    ChargeurImages::enregistrerBmp(image, DossierProgramme::fichier(nomTemporaire()));
    m_collee = image;
    m_octets.clear();
    dessiner(image);
}

void EmplacementImage::effacerImage()
{
    vider();
}

void EmplacementImage::copierImage()
{
    // After nommerSansImage() the slot has a path but no picture, so the menu still offers the
    // copy; stopping here keeps the clipboard's content.
    if (m_image.isNull())
        return;
    PressePapiers::vider();
    PressePapiers::ecrire(m_image);
}

void EmplacementImage::vider()
{
    m_chemin.clear();
    m_image = QImage();
    m_collee = QImage();
    m_octets.clear();
    // m_boite is declared as a plain QWidget, BoiteImage being local to this source; the
    // constructor gives it a BoiteImage, which this cast relies on.
    auto *boite = static_cast<BoiteImage *>(m_boite);
    boite->definir(QImage());
    boite->setGeometry(0, 0, CotePixels, CotePixels);
    m_legende->show();
}

bool EmplacementImage::afficherFichier(const QString &source)
{
    QImage image;
    QByteArray octets;
    if (lireImage(cheminNatif(source), octets, image) != ChargeurImages::Echec::Aucun)
        return false;
    m_chemin = source;
    m_collee = QImage();
    m_octets = octets;
    dessiner(image);
    return true;
}

void EmplacementImage::nommerSansImage(const QString &source)
{
    // vider() also clears the path, so the name is set after it. source must not be the panel's
    // own variable, which would be emptied before being read. A save then fails for lack of bytes,
    // although estVide() is false.
    vider();
    m_chemin = source;
    m_legende->hide();
}

void EmplacementImage::dessiner(const QImage &image)
{
    m_image = image;
    const QSize propre(Twips::depuisPixels(image.width()), Twips::depuisPixels(image.height()));
    // The box sits at the frame's top-left corner and whatever exceeds the frame is clipped. If t
    // is 2400 by 1200 twips, the box is twice as wide as the frame and its left half shows.
    const QSize t = AjusterCouvrant(propre, QSize(Cote, Cote));
    auto *boite = static_cast<BoiteImage *>(m_boite);
    if (t.isEmpty()) {
        boite->setGeometry(0, 0, CotePixels, CotePixels);
    } else {
        // max() keeps rounding to pixels from leaving a strip of the frame uncovered.
        boite->setGeometry(0, 0, std::max(CotePixels, Twips::versPixels(t.width())),
            std::max(CotePixels, Twips::versPixels(t.height())));
    }
    boite->definir(image);
    m_legende->hide();
}

QSize EmplacementImage::tailleDessin() const
{
    return m_boite->size();
}

QString EmplacementImage::cheminNatif(const QString &source)
{
    if (source.isEmpty())
        return {};
    if (DossierProgramme::estNomNu(source))
        return DossierProgramme::fichier(source);
    return CheminWindows::resoudre(source);
}

bool EmplacementImage::ecrireAnnexe(const QString &nom, QString *erreur) const
{
    const auto echec = [erreur](const QString &texte) {
        if (erreur)
            *erreur = texte;
        return false;
    };
    if (!DossierProgramme::estNomNu(nom))
        return echec(QStringLiteral("Nom de fichier d'image invalide."));
    const QString cible = QDir(DossierProgramme::chemin()).filePath(nom);
    // exists() follows links and is false for one whose target is gone, hence the separate link
    // test.
    if (QFileInfo::exists(cible) || QFileInfo(cible).isSymLink())
        return echec(QStringLiteral("Le fichier d'image existe déjà."));

    if (!m_collee.isNull()) {
        if (!ChargeurImages::enregistrerBmp(m_collee, cible))
            return echec(QStringLiteral("Impossible d'enregistrer l'image collée."));
        return true;
    }
    // The bytes the slot decoded and shows, whatever the file holds now.
    if (m_octets.isEmpty())
        return echec(QStringLiteral("L'image choisie est introuvable : ") + m_chemin);
    QFile f(cible);
    // NewOnly makes the open fail if the file has appeared since the test above; the size
    // comparison catches a short write, and the error is read after close(), which can itself
    // fail.
    const bool ecrit
        = f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(m_octets) == m_octets.size() && f.flush();
    f.close();
    if (!ecrit || f.error() != QFileDevice::NoError)
        return echec(QStringLiteral("Impossible de copier l'image : ") + m_chemin);
    return true;
}

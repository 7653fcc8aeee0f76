/*
 * Previews a picture or an icon, or offers a play button for a sound, MIDI or video file, and
 * drives the multimedia device behind those buttons. entrer and cliquer sort a path by its kind;
 * apercuImage and apercuIcone load the file and both end in montrerApercu, which places it and
 * writes the size line. The play buttons go through jouer, which asks the services for the current
 * file at the moment of the click and does not use the last preview. The timer m_finBip shares the
 * device with every other sound, so it is stopped before one starts.
 */
#include "ApercuFichier.h"

#include "Apparence.h"
#include "CadreApercu.h"
#include "ChargeurImages.h"
#include "CheminWindows.h"
#include "ControlesNavigateur.h"
#include "Couleur.h"
#include "DialoguesImages.h"
#include "GardeBoite.h"
#include "InformationFichier.h"
#include "LectureSon.h"
#include "PeripheriqueMultimedia.h"
#include "ServicesNavigateur.h"
#include "TextesTaille.h"
#include "Twips.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>

using C = ControlesNavigateur;

namespace
{
// The area: the preview frame and the size line under it, in twips of the window.
constexpr int kGauche = 3570;
constexpr int kHaut = 990;

// A place of the design, in pixels of the area.
QRect ici(int x, int y, int largeur, int hauteur)
{
    // The design counts from the window and the labels from this widget, so the area's origin
    // comes off first: 3915, 1695 becomes 345, 705 twips.
    return Twips::rect(x - kGauche, y - kHaut, largeur, hauteur);
}

bool estIcone(const QString &chemin)
{
    // The ending is compared without regard to letter case, so "LOGO.ICO" counts as an icon too.
    return chemin.right(4).toLower() == QLatin1String(".ico");
}
} // namespace

ApercuFichier::ApercuFichier(ServicesNavigateur &services, QWidget *fenetre)
    : QWidget(fenetre)
    , m_services(services)
{
    setObjectName(QStringLiteral("Apercu"));
    // The area ends at 5355 twips in the window, below the frame's end at 4680 and the size line's
    // at 5055.
    setGeometry(Twips::rect(kGauche, kHaut, 3030, 4365));
    // Moves over the area's empty parts reach the window's filter, as over its background.
    setMouseTracking(true);
    m_peripherique = PeripheriqueMultimedia::creer(this);

    m_image = C::etiquette(this, QStringLiteral("Picture2"), ici(3570, 990, 3030, 3690));
    C::fond(m_image, QColor(QRgb(Couleur::depuisBgr(0x00E0E0E0))));
    // The label stretches its pixmap to its own rectangle, so montrerApercu sets the displayed
    // size through setGeometry alone.
    m_image->setScaledContents(true);
    m_image->hide();
    m_notice = C::etiquette(this, QStringLiteral("Label2"), ici(3915, 1695, 2220, 705));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    C::couleurTexte(m_notice, C::texteGris());
    m_notice->hide();
    m_taille = C::etiquette(this, QStringLiteral("Label5"), ici(4050, 4755, 2500, 300));
    m_taille->setFont(Apparence::dosis(10));
    C::couleurTexte(m_taille, C::texteGris());
    m_taille->hide();
    m_audio = C::image(this, QStringLiteral("Audio"), ici(4020, 1770, 480, 480), QStringLiteral("IconeSon"));
    m_midi = C::image(this, QStringLiteral("Midi"), ici(4020, 1770, 480, 480), QStringLiteral("IconeMidi"));
    m_video = C::image(this, QString::fromUtf8("Vidéo"), ici(4095, 1830, 330, 330), QStringLiteral("IconeVideo"));
    // Beyond the window's visible width: it only records that a playback was started.
    m_arret = C::etiquette(fenetre, QString::fromUtf8("Arrêt"), Twips::rect(7005, 5205, 700, 200));
    m_arret->setText(QString::fromUtf8("< Arrêt >"));
    m_arret->hide();
    for (QLabel *b : { m_image, m_audio, m_midi, m_video, m_arret })
        b->setCursor(Qt::PointingHandCursor);
    // m_arret is left out, so a click on it never reaches eventFilter and starts nothing here.
    for (QLabel *b : { m_image, m_audio, m_midi, m_video }) {
        b->installEventFilter(this);
        if (b != m_image)
            b->hide();
    }

    m_finBip.setSingleShot(true);
    connect(&m_finBip, &QTimer::timeout, this, [this] { LectureSon::arreter(*m_peripherique); });
    connect(m_peripherique, &PeripheriqueMultimedia::fin, m_arret, &QWidget::hide);
}

QRect ApercuFichier::place(const QRectF &twips) const
{
    // Fractions are rounded to whole twips before the change to pixels; the shift by pos() then
    // leads from the window to this area.
    QRect r = Twips::versPixels(twips.toRect());
    // A very flat picture of 3000 x 1 fits as 3030 x 1.01 twips, which is less than a pixel high
    // and could vanish.
    r.setSize(r.size().expandedTo(QSize(1, 1))); // never smaller than one pixel
    return r.translated(-pos());
}

void ApercuFichier::entrer(const QString &chemin)
{
    // Hidden first because only montrerApercu shows it again: after a failed read, the size of the
    // file before would otherwise remain.
    m_taille->hide();
    if (InformationFichier::estImage(chemin)) {
        apercuImage(chemin);
    } else if (estIcone(chemin)) {
        apercuIcone(chemin);
    } else {
        m_image->hide();
        m_notice->hide();
    }
}

void ApercuFichier::cliquer(const QString &chemin, bool revoirImage)
{
    if (chemin.isEmpty()) {
        m_taille->hide();
        return;
    }
    if (InformationFichier::estImage(chemin)) {
        // Without revoirImage a click on a picture changes nothing, and in both cases a sound that
        // plays goes on.
        if (revoirImage) {
            m_taille->hide();
            apercuImage(chemin);
        }
        return;
    }
    // Any other file starts from a cleared area and a stopped device, even when its ending matches
    // none of the cases below.
    cacherBoutons();
    m_image->hide();
    m_notice->hide();
    arreterSon();
    m_arret->hide();
    const QString fin = chemin.right(3).toLower();
    if (fin == QLatin1String("wav"))
        m_audio->show();
    else if (fin == QLatin1String("avi"))
        m_video->show();
    else if (fin == QLatin1String("mid"))
        m_midi->show();
    else if (fin == QLatin1String("ico"))
        apercuIcone(chemin);
}

void ApercuFichier::cacher()
{
    // m_imageApercue is kept, so imageApercue() still names the last file after the area has been
    // cleared.
    cacherBoutons();
    m_taille->hide();
    m_image->hide();
    m_notice->hide();
}

void ApercuFichier::cacherBoutons()
{
    m_audio->hide();
    m_video->hide();
    m_midi->hide();
}

void ApercuFichier::apercuImage(const QString &chemin)
{
    cacherBoutons();
    // Recorded before the read, so the path is kept even when the picture cannot be loaded.
    m_imageApercue = chemin;
    m_image->hide();
    m_notice->hide();
    QImage lue;
    QSize naturelle;
    const QString natif = CheminWindows::versNatif(chemin, CheminWindows::Noms::Exacts);
    // The limit given to the loader counts device pixels: at a screen ratio of 2 it is twice the
    // frame's size each way.
    const QSize maximum = place(CadreApercu::cadre()).size() * devicePixelRatioF();
    // A picture that cannot be read shows nothing: no box, no size line.
    if (natif.isEmpty() || !ChargeurImages::chargerApercu(natif, maximum, lue, &naturelle))
        return;
    montrerApercu(lue, naturelle, false, natif);
}

void ApercuFichier::apercuIcone(const QString &chemin)
{
    m_imageApercue = chemin;
    m_notice->hide();
    QImage lue;
    QSize naturelle;
    const QString natif = CheminWindows::versNatif(chemin, CheminWindows::Noms::Exacts);
    if (natif.isEmpty() || !ChargeurImages::chargerApercu(natif, place(CadreApercu::cadre()).size(), lue, &naturelle)) {
        // An icon file that holds no icon: the notice replaces the preview.
        m_image->hide();
        m_taille->hide();
        m_notice->setText(QString::fromUtf8("Icône non reconnu."));
        m_notice->show();
        return;
    }
    montrerApercu(lue, naturelle, true, natif);
}

void ApercuFichier::montrerApercu(const QImage &image, const QSize &naturelle, bool icone, const QString &natif)
{
    // Placement and size line both go by the natural size, which the loader reports apart from the
    // image, since the image was loaded under a size limit.
    const QSizeF twips(Twips::depuisPixels(naturelle.width()), Twips::depuisPixels(naturelle.height()));
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(1);
    m_image->setPixmap(pm);
    m_image->setGeometry(place(icone ? CadreApercu::icone(twips) : CadreApercu::image(twips)));
    m_image->show();
    m_taille->setText(QStringLiteral("%1 x %2 pixels - ").arg(naturelle.width()).arg(naturelle.height())
        + TextesTaille::apercu(QFileInfo(natif).size()));
    // The label must have its final width before move can centre it under the frame.
    m_taille->adjustSize();
    m_taille->move(place(CadreApercu::cadre()).center().x() - m_taille->width() / 2, Twips::versPixels(4755 - kHaut));
    m_taille->show();
}

// Makes the same test as apercuIcone, but shows nothing: the image is loaded only to see whether
// it can be. Another ending gives false, an icon path without a native form gives true.
bool ApercuFichier::iconeIllisible(const QString &chemin)
{
    if (!estIcone(chemin))
        return false;
    QImage lue;
    const QString natif = CheminWindows::versNatif(chemin, CheminWindows::Noms::Exacts);
    return natif.isEmpty() || !ChargeurImages::chargerApercu(natif, QSize(256, 256), lue);
}

void ApercuFichier::Picture2_Click()
{
    // No viewer over a running job: the click asks it to stop.
    if (m_services.occupe() || m_imageApercue.isEmpty())
        return;
    const QString natif = CheminWindows::versNatif(m_imageApercue, CheminWindows::Noms::Exacts);
    if (natif.isEmpty())
        return;
    // The guard is a local object, so it lasts until agrandir has returned.
    GardeBoite g(m_services);
    DialoguesImages::agrandir(natif);
}

void ApercuFichier::jouer(const QString &type)
{
    // Shown before the device starts: should the end signal come while the start is still running,
    // it finds the label visible and hides it.
    m_arret->show();
    const QString nom = m_services.fichierCourant();
    // A beep under way would otherwise stop the device when its second is over and cut off the new
    // sound.
    m_finBip.stop();
    const QString chemin = nom.isEmpty() ? QString() : CheminWindows::joindre(m_services.dossier(), nom);
    // The file as the grid names it, never one that differs in letter case.
    if (chemin.isEmpty() || !QFileInfo(CheminWindows::versNatif(chemin, CheminWindows::Noms::Exacts)).isFile()) {
        LectureSon::arreter(*m_peripherique);
        return; // nothing to play; the stop label stays, as after any failure
    }
    LectureSon::jouer(*m_peripherique, chemin, type);
}

void ApercuFichier::Audio_Click()
{
    jouer(LectureSon::audio());
}

void ApercuFichier::Midi_Click()
{
    jouer(LectureSon::midi());
}

void ApercuFichier::Video_Click()
{
    jouer(LectureSon::video());
}

void ApercuFichier::bip()
{
    LectureSon::jouer(*m_peripherique, QStringLiteral("Beep2.son"));
    // Starting a running timer begins its count again: a second beep 600 ms after the first is
    // stopped at 1600 ms, not at 1000.
    m_finBip.start(1000);
}

void ApercuFichier::jouerSon(const QString &fichier)
{
    m_finBip.stop();
    LectureSon::jouer(*m_peripherique, fichier);
}

void ApercuFichier::arreterSon()
{
    m_finBip.stop();
    LectureSon::arreter(*m_peripherique);
}

// The picture and the play buttons act on a left click released over them.
bool ApercuFichier::eventFilter(QObject *o, QEvent *e)
{
    const ControlesNavigateur::Souris souris = ControlesNavigateur::clic(o, e);
    if (souris == ControlesNavigateur::Souris::Autre)
        return QWidget::eventFilter(o, e);
    if (souris == ControlesNavigateur::Souris::Clic) {
        if (o == m_image)
            Picture2_Click();
        else if (o == m_audio)
            Audio_Click();
        else if (o == m_midi)
            Midi_Click();
        else if (o == m_video)
            Video_Click();
    }
    // Recognised mouse events are consumed even when they are no click, so the label itself does
    // not handle them.
    return true;
}

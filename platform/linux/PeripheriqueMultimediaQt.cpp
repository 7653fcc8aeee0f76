/*
 * Plays a sound or video file through one QMediaPlayer, driven by text commands. ouvrir prepares
 * the source, jouer starts it, and the player's signals lead to terminer, which emits fin. The
 * player, audio output and video sink are created when first needed and then kept from one file to
 * the next. When nothing can be played the source stays empty, and jouer reports the end by
 * itself.
 */
#include "PeripheriqueMultimediaQt.h"

#include "CheminWindows.h"
#include "DossierProgramme.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

PeripheriqueMultimedia *PeripheriqueMultimedia::creerReel(QObject *parent)
{
    return new PeripheriqueMultimediaQt(parent);
}

PeripheriqueMultimediaQt::PeripheriqueMultimediaQt(QObject *parent)
    : PeripheriqueMultimedia(parent)
{
}

PeripheriqueMultimediaQt::~PeripheriqueMultimediaQt()
{
    fermer();
    // The video window has no parent, so nothing else deletes it; the other Qt objects are
    // children of this one.
    delete m_fenetreVideo.data();
}

QString PeripheriqueMultimediaQt::cheminNatif() const
{
    if (m_fichier.isEmpty())
        return {};
    if (CheminWindows::estCheminWindows(m_fichier))
        return CheminWindows::versNatif(m_fichier);
    if (DossierProgramme::estNomNu(m_fichier))
        return DossierProgramme::fichier(m_fichier);
    return m_fichier;
}

void PeripheriqueMultimediaQt::commande(const QString &commande)
{
    if (commande == QLatin1String("Open"))
        ouvrir();
    else if (commande == QLatin1String("Prev")) {
        if (m_lecteur)
            m_lecteur->setPosition(0);
    } else if (commande == QLatin1String("Play"))
        jouer();
    else if (commande == QLatin1String("Close"))
        fermer();
}

void PeripheriqueMultimediaQt::ouvrir()
{
    fermer();
    const QString chemin = cheminNatif();
    // Set even if the file turns out to be missing, so that a later "Play" still produces its end.
    m_ouvert = true;
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    const bool video = m_type.compare(QLatin1String("AVIVideo"), Qt::CaseInsensitive) == 0;
    // A video goes on without an audio output, since its picture can still be shown.
    if (!video && QMediaDevices::audioOutputs().isEmpty())
        return; // silence: nothing to open
    if (!m_lecteur) {
        m_lecteur = new QMediaPlayer(this);
        // One failure may be reported both here and through errorOccurred; terminer lets the first
        // through and ignores the second.
        connect(m_lecteur, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
                terminer();
        });
        connect(m_lecteur, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString &) {
            if (e != QMediaPlayer::NoError)
                terminer();
        });
    }
    // Tested at each opening: an output plugged in after the player was created is still picked
    // up.
    if (!QMediaDevices::audioOutputs().isEmpty() && !m_sortie) {
        m_sortie = new QAudioOutput(this);
        m_lecteur->setAudioOutput(m_sortie);
    }
    if (video) {
        if (!m_puits) {
            m_puits = new QVideoSink(this);
            connect(m_puits, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &image) {
                if (!m_fenetreVideo || !image.isValid())
                    return;
                m_fenetreVideo->setPixmap(
                    QPixmap::fromImage(image.toImage())
                        .scaled(m_fenetreVideo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            });
        }
        m_lecteur->setVideoSink(m_puits);
    } else {
        m_lecteur->setVideoSink(nullptr);
    }
    m_lecteur->setSource(QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()));
}

void PeripheriqueMultimediaQt::jouer()
{
    if (!m_ouvert)
        return;
    m_enLecture = true;
    // The source is empty when ouvrir returned early, because fermer had cleared it first.
    if (!m_lecteur || m_lecteur->source().isEmpty()) {
        // Nothing can be heard: the end comes at once, without a wait.
        QTimer::singleShot(0, this, [this] { terminer(); });
        return;
    }
    if (m_puits) {
        if (!m_fenetreVideo) {
            auto *f = new QLabel;
            f->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
            f->setAlignment(Qt::AlignCenter);
            f->setStyleSheet(QStringLiteral("background: black;"));
            f->resize(320, 240);
            // Half of the 320 by 240 window is taken off to centre it on the screen.
            if (auto *ecran = QGuiApplication::primaryScreen())
                f->move(ecran->availableGeometry().center() - QPoint(160, 120));
            m_fenetreVideo = f;
        }
        m_fenetreVideo->show();
    }
    m_lecteur->play();
}

void PeripheriqueMultimediaQt::fermer()
{
    // The flags fall before the player stops, so signals raised by stopping cannot emit fin.
    m_ouvert = false;
    m_enLecture = false;
    if (m_lecteur) {
        m_lecteur->stop();
        m_lecteur->setSource(QUrl());
    }
    if (m_fenetreVideo)
        m_fenetreVideo->hide();
}

void PeripheriqueMultimediaQt::terminer()
{
    // Makes the end unique for each "Play": late, repeated or queued calls find the flag already
    // down.
    if (!m_enLecture)
        return;
    m_enLecture = false;
    if (m_fenetreVideo)
        m_fenetreVideo->hide();
    emit fin();
}

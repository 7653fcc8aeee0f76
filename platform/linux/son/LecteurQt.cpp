#include "LecteurQt.h"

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

extern "C" Q_DECL_EXPORT LecteurModule *zk_son_creer_lecteur()
{
    return new LecteurQt;
}

LecteurQt::LecteurQt() = default;

LecteurQt::~LecteurQt()
{
    fermer();
    delete m_fenetreVideo.data();
}

void LecteurQt::ouvrir(const QString &typeAppareil, const QString &chemin)
{
    fermer();
    m_ouvert = true;
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    const bool video = typeAppareil.compare(QLatin1String("AVIVideo"), Qt::CaseInsensitive) == 0;
    if (!video && QMediaDevices::audioOutputs().isEmpty())
        return; // silence: nothing to open
    if (!m_lecteur) {
        m_lecteur = new QMediaPlayer(this);
        connect(m_lecteur, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
                terminer();
        });
        connect(m_lecteur, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString &) {
            if (e != QMediaPlayer::NoError)
                terminer();
        });
    }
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

void LecteurQt::rembobiner()
{
    if (m_lecteur)
        m_lecteur->setPosition(0);
}

void LecteurQt::jouer()
{
    if (!m_ouvert)
        return;
    m_enLecture = true;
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
            if (auto *ecran = QGuiApplication::primaryScreen())
                f->move(ecran->availableGeometry().center() - QPoint(160, 120));
            m_fenetreVideo = f;
        }
        m_fenetreVideo->show();
    }
    m_lecteur->play();
}

void LecteurQt::fermer()
{
    m_ouvert = false;
    m_enLecture = false;
    if (m_lecteur) {
        m_lecteur->stop();
        m_lecteur->setSource(QUrl());
    }
    if (m_fenetreVideo)
        m_fenetreVideo->hide();
}

void LecteurQt::terminer()
{
    if (!m_enLecture)
        return;
    m_enLecture = false;
    if (m_fenetreVideo)
        m_fenetreVideo->hide();
    if (m_fin)
        m_fin();
}

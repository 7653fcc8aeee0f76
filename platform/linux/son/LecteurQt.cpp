/*
 * Implements the module's player on one QMediaPlayer, created at the first file that can be
 * played. ouvrir holds the file by a descriptor and makes that descriptor the source, jouer starts
 * it, and terminer calls the function given to surFin. fermer undoes ouvrir and is also its first
 * step, so one file at most is held at a time.
 */
#include "LecteurQt.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// C linkage keeps the symbol name plain, so it can be looked up by name in the loaded library. The
// caller owns the returned player.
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
    // Only a regular file, and that very one: the player's own open by name
    // would wait for ever on a pipe put there meanwhile.
    const int fichier = chemin.isEmpty() ? -1 : ::open(QFile::encodeName(chemin).constData(), O_PATH | O_CLOEXEC);
    struct stat st;
    // The order matters: fstat runs on a valid descriptor alone, and st is read once fstat has
    // filled it.
    if (fichier < 0 || ::fstat(fichier, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fichier >= 0)
            ::close(fichier);
        // m_ouvert remains true, so jouer still leads to the end callback.
        return;
    }
    // Kept from here until fermer, including when the silent return below is taken.
    m_fichier = fichier;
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
    // Opening descriptor 17 through /proc/self/fd/17 reaches the file checked above, even if its
    // name now leads to another. Where /proc is not available the path itself is used.
    const QString source = QStringLiteral("/proc/self/fd/%1").arg(m_fichier);
    m_lecteur->setSource(
        QUrl::fromLocalFile(QFileInfo::exists(source) ? source : QFileInfo(chemin).absoluteFilePath()));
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
        // The timer fires after jouer has returned; if fermer comes first, terminer finds
        // m_enLecture false.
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
    // The source is dropped before the descriptor is closed: its path holds the descriptor's
    // number, which the system may soon give to another file.
    if (m_lecteur) {
        m_lecteur->stop();
        m_lecteur->setSource(QUrl());
    }
    if (m_fichier >= 0) {
        ::close(m_fichier);
        // Back to -1, so a second fermer does not close a number since reused.
        m_fichier = -1;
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
    // Calling an empty std::function throws, hence the test when surFin was not used.
    if (m_fin)
        m_fin();
}

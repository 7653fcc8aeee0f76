#pragma once

#include "PeripheriqueMultimedia.h"

#include <QPointer>

class QMediaPlayer;
class QAudioOutput;
class QVideoSink;
class QLabel;

// The device on QtMultimedia: the content decides the format (a ".son" file
// holding a WAV plays), MIDI goes through GStreamer's synthesiser, video shows
// in a small frameless window. Without a sound device nothing is heard and the
// end comes at once.
class PeripheriqueMultimediaQt : public PeripheriqueMultimedia
{
    Q_OBJECT
public:
    explicit PeripheriqueMultimediaQt(QObject *parent = nullptr);
    ~PeripheriqueMultimediaQt() override;

    void commande(const QString &commande) override;

private:
    void ouvrir();
    void jouer();
    void fermer();
    void terminer();
    QString cheminNatif() const;

    QMediaPlayer *m_lecteur = nullptr;
    QAudioOutput *m_sortie = nullptr;
    QVideoSink *m_puits = nullptr;
    QPointer<QLabel> m_fenetreVideo;
    bool m_ouvert = false;
    bool m_enLecture = false;
};

#pragma once

#include "LecteurModule.h"

#include <QObject>
#include <QPointer>

class QMediaPlayer;
class QAudioOutput;
class QVideoSink;
class QLabel;

// The player on QtMultimedia: the content decides the format (a ".son" file
// holding a WAV plays), MIDI goes through GStreamer's synthesiser, video shows
// in a small frameless window. Without a sound device nothing is heard and the
// end comes at once.
class LecteurQt : public QObject, public LecteurModule
{
public:
    LecteurQt();
    ~LecteurQt() override;

    void ouvrir(const QString &typeAppareil, const QString &cheminNatif) override;
    void rembobiner() override;
    void jouer() override;
    void fermer() override;
    void surFin(std::function<void()> fin) override { m_fin = std::move(fin); }

private:
    void terminer();

    std::function<void()> m_fin;
    QMediaPlayer *m_lecteur = nullptr;
    QAudioOutput *m_sortie = nullptr;
    QVideoSink *m_puits = nullptr;
    QPointer<QLabel> m_fenetreVideo;
    bool m_ouvert = false;
    bool m_enLecture = false;
    int m_fichier = -1; // the file played, held (without access) while it is the source
};

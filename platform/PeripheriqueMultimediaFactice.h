#pragma once

#include "PeripheriqueMultimedia.h"

#include <QStringList>

// Records every call: "TypeAppareil=WaveAudio", "FileName=x.wav", "Open",
// "Prev", "Play", "Close". terminer() plays the end notification.
class PeripheriqueMultimediaFactice : public PeripheriqueMultimedia
{
    Q_OBJECT
public:
    explicit PeripheriqueMultimediaFactice(QObject *parent = nullptr);
    ~PeripheriqueMultimediaFactice() override;

    void setTypeAppareil(const QString &type) override;
    void setNomFichier(const QString &nomFichier) override;
    void commande(const QString &commande) override;

    QStringList journal() const { return m_journal; }
    void viderJournal() { m_journal.clear(); }
    bool enLecture() const { return m_enLecture; }
    void terminer();

    // The calls of every fake device, in order, for tests that cannot reach
    // the device a window made for itself.
    static QStringList journalCommun();
    static void viderJournalCommun();
    static PeripheriqueMultimediaFactice *dernier();

private:
    void noter(const QString &ligne);
    QStringList m_journal;
    bool m_ouvert = false;
    bool m_enLecture = false;
};

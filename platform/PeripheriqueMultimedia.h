#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The hidden multimedia control of the windows: a device type ("WaveAudio",
// "Sequencer", "AVIVideo"), a file name and the commands "Open", "Prev",
// "Play" and "Close". fin() is emitted once when a played file ends (also at
// once when there is nothing to hear: no sound device, unreadable file).
class PeripheriqueMultimedia : public QObject
{
    Q_OBJECT
public:
    explicit PeripheriqueMultimedia(QObject *parent = nullptr);
    ~PeripheriqueMultimedia() override;

    virtual void setTypeAppareil(const QString &type);
    virtual void setNomFichier(const QString &nomFichier);
    QString typeAppareil() const { return m_type; }
    QString nomFichier() const { return m_fichier; }

    // Unknown commands are ignored, as are commands out of order.
    virtual void commande(const QString &commande) = 0;

    // The real device, or the fake while fakes are in use.
    static PeripheriqueMultimedia *creer(QObject *parent = nullptr);
    // Replaces the maker of devices (nullptr: back to the real device).
    static void remplacer(std::function<PeripheriqueMultimedia *(QObject *)> fabrique);

signals:
    void fin();

protected:
    QString m_type;
    QString m_fichier;

private:
    // The device of this system, defined by the platform's implementation.
    static PeripheriqueMultimedia *creerReel(QObject *parent);
};

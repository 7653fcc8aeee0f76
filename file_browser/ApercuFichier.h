#pragma once

#include <QTimer>
#include <QWidget>

class PeripheriqueMultimedia;
class QLabel;
class ServicesNavigateur;

// The browser's preview area: the file chosen in the file grid shown in the
// preview frame (a picture fitted, an icon at its size) with its size line,
// or the play button of a sound, MIDI or video file. It owns the browser's
// one multimedia device: the playing, the beep of the long press, and the
// "< Arrêt >" label that a playback shows until the device tells its end.
// Files are named in the Windows form ("C:\Images\chat.jpg").
class ApercuFichier : public QWidget
{
    Q_OBJECT
public:
    // Placed in `fenetre`, the browser's window, over the preview frame and
    // the size line under it.
    ApercuFichier(ServicesNavigateur &services, QWidget *fenetre);

    // The file of the last preview, "" before the first.
    QString imageApercue() const { return m_imageApercue; }

    // A file entered in the file grid: a picture or an icon is previewed,
    // anything else clears the frame.
    void entrer(const QString &chemin);
    // A short click on a file: its play button, or the icon's preview; a
    // picture is previewed again when `revoirImage`, as entering would.
    // chemin "" (no file): the size line goes.
    void cliquer(const QString &chemin, bool revoirImage);
    // Another folder: nothing previewed and no play button (what plays goes on).
    void cacher();

    // "Beep2.son" for a second, that a long press is felt.
    void bip();
    // A file on the device; whatever played stops first.
    void jouerSon(const QString &fichier);
    void arreterSon();

    // An icon file that holds no icon, which the browser answers as nothing chosen.
    static bool iconeIllisible(const QString &chemin);

    void Picture2_Click(); // the previewed picture full screen
    // Play the file of the file grid's current cell.
    void Audio_Click();
    void Midi_Click();
    void Video_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void apercuImage(const QString &chemin);
    void apercuIcone(const QString &chemin);
    void montrerApercu(const QImage &image, const QSize &naturelle, bool icone, const QString &natif);
    void cacherBoutons();
    void jouer(const QString &type);
    // A place in twips of the window (fractions allowed), in pixels of this area.
    QRect place(const QRectF &twips) const;

    ServicesNavigateur &m_services;
    PeripheriqueMultimedia *m_peripherique = nullptr;
    QTimer m_finBip;
    QString m_imageApercue;

    QLabel *m_image = nullptr; // Picture2
    QLabel *m_notice = nullptr; // Label2
    QLabel *m_taille = nullptr; // Label5
    QLabel *m_audio = nullptr;
    QLabel *m_midi = nullptr;
    QLabel *m_video = nullptr; // Vidéo
    QLabel *m_arret = nullptr; // Arrêt
};

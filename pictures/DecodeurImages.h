#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

// A picture decoded for the viewer, at most at the size it is drawn.
struct ImageDecodee {
    QString chemin; // native path
    QImage image;
    QSize naturelle; // natural size in pixels
    bool ok = false;
};

// Decodes the viewer's pictures off the window's thread, one ahead at most:
// while a picture shows, the next one of the slideshow is decoded, and the
// turn that wants it takes it ready (or waits for it without blocking).
class DecodeurImages : public QObject
{
    Q_OBJECT
public:
    // The drawn size in pixels for a natural size in pixels. Called on the
    // worker thread: it must only compute.
    using TaillePour = std::function<QSize(const QSize &naturelle)>;

    explicit DecodeurImages(QObject *parent = nullptr);
    ~DecodeurImages() override;

    // On the calling thread.
    static ImageDecodee decoder(const QString &chemin, const TaillePour &taille);

    // Starts decoding this picture unless it is already under way or ready.
    // A picture decoded ahead for another path is dropped.
    void anticiper(const QString &chemin, const TaillePour &taille);
    // Hands the picture to `pret`: at once when it is ready, else when its
    // decoding ends. Only the last request is answered.
    void obtenir(const QString &chemin, const TaillePour &taille, std::function<void(const ImageDecodee &)> pret);
    // Forgets the picture ahead and any waiting request.
    void abandonner();

    bool enAttente() const { return bool(m_pret); }
    QString cheminAnticipe() const { return m_chemin; }
    // Bytes of the picture held ahead (0 while it decodes or when none).
    qsizetype octetsAnticipes() const;

private:
    void livrer();

    QString m_chemin;
    QFuture<ImageDecodee> m_futur;
    QFutureWatcher<ImageDecodee> m_veilleur;
    std::function<void(const ImageDecodee &)> m_pret;
};

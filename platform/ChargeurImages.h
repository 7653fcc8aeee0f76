#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Pictures of the program and of the user's drives. The format comes from the
// content, never from the suffix (faces ".ima", pasted ".img", ".iim"): BMP,
// GIF, JPEG, PNG, ICO, and WMF/EMF when the system's converters are there.
// A picture whose decoding would take more than the allocation limit is
// refused unread; a JPEG decoded at a reduced scale counts at that scale.
class ChargeurImages
{
public:
    // chemin: a native path. erreur gets a French reason on failure.
    static bool charger(const QString &chemin, QImage &image, QString *erreur = nullptr);
    // The same, but a picture larger than what taillePour gives for its
    // natural size (pixels, upright) comes out at that size: a JPEG is then
    // decoded at a reduced scale, which is far faster and smaller. naturelle
    // gets the natural size. An empty size, or one not smaller, keeps it.
    // Safe to call from a worker thread.
    static bool chargerReduite(const QString &chemin, const std::function<QSize(const QSize &naturelle)> &taillePour,
        QImage &image, QSize *naturelle = nullptr, QString *erreur = nullptr);
    // A picture for a preview: at most `maximum` (aspect kept; a smaller picture
    // at its own size), so a large photo never takes its full size in memory.
    static bool chargerApercu(const QString &chemin, const QSize &maximum, QImage &image, QSize *naturelle = nullptr,
        QString *erreur = nullptr);
    // Why a picture could not be loaded.
    enum class Echec { Aucun, Introuvable, Format, TropGrande };
    // A picture to show and keep (a picture slot, a thumbnail): at its natural
    // size when that fits the limit; else a JPEG is decoded at the largest
    // reduced scale that fits, and any other picture is TropGrande.
    static Echec chargerAffichable(const QString &chemin, QImage &image, QSize *naturelle = nullptr);
    // The same from the bytes of a file read once: what is decoded is what
    // is kept, whatever the file holds later.
    static Echec chargerAffichable(const QByteArray &octets, QImage &image, QSize *naturelle = nullptr);
    // A file's bytes, read once through one descriptor: a regular file only
    // (a pipe or a device is never waited on), at most the largest file a
    // picture within the limit can take.
    static Echec lireOctets(const QString &chemin, QByteArray &octets);
    // A picture for a place of `maximum` pixels (aspect kept; a smaller
    // picture at its own size): a JPEG whose decoding at that size would pass
    // the limit comes at the largest reduced scale within it, so any picture
    // chargerAffichable takes comes out here too.
    static Echec chargerAuPlus(const QString &chemin, const QSize &maximum, QImage &image, QSize *naturelle = nullptr);
    // Writes a Windows bitmap file (through a temporary file and a rename).
    static bool enregistrerBmp(const QImage &image, const QString &chemin, QString *erreur = nullptr);
    // Largest picture accepted, in megabytes of decoded pixels.
    static constexpr int LimiteMo = 256;
};

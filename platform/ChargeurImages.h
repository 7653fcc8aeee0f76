#pragma once

#include <QImage>
#include <QString>

// Pictures of the program and of the user's drives. The format comes from the
// content, never from the suffix (faces ".ima", pasted ".img", ".iim"): BMP,
// GIF, JPEG, PNG, ICO, and WMF/EMF when the system's converters are there.
// A picture declaring a size beyond the allocation limit is refused unread.
class ChargeurImages
{
public:
    // chemin: a native path. erreur gets a French reason on failure.
    static bool charger(const QString &chemin, QImage &image, QString *erreur = nullptr);
    // A picture for a preview: decoded at most at `maximum` (aspect kept; a
    // smaller picture at its own size), so that a large photo never takes its
    // full size in memory. naturelle gets the picture's own size.
    static bool chargerApercu(const QString &chemin, const QSize &maximum, QImage &image, QSize *naturelle = nullptr,
        QString *erreur = nullptr);
    // Writes a Windows bitmap file (through a temporary file and a rename).
    static bool enregistrerBmp(const QImage &image, const QString &chemin, QString *erreur = nullptr);
    // Largest picture accepted, in megabytes of decoded pixels.
    static constexpr int LimiteMo = 256;
};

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
    // Writes a Windows bitmap file (through a temporary file and a rename).
    static bool enregistrerBmp(const QImage &image, const QString &chemin, QString *erreur = nullptr);
    // Largest picture accepted, in megabytes of decoded pixels.
    static constexpr int LimiteMo = 256;
};

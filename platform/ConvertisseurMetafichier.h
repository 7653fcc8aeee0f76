#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Windows metafiles (WMF, EMF) turned into a picture through the system's
// converters to SVG, drawn with QtSvg. Without a converter the picture is
// unreadable.
class ConvertisseurMetafichier
{
public:
    static bool estMetafichier(const QByteArray &debut);
    static bool estEmf(const QByteArray &debut);
    static bool disponible(bool emf);
    static bool convertir(const QString &chemin, QImage &image);
    // The same for a metafile's bytes held in memory.
    static bool convertirOctets(const QByteArray &octets, QImage &image);
};

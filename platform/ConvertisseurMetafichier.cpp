#include "ConvertisseurMetafichier.h"

bool ConvertisseurMetafichier::estEmf(const QByteArray &d)
{
    return d.size() >= 44 && d.at(0) == 1 && d.at(1) == 0 && d.at(2) == 0 && d.at(3) == 0
        && d.mid(40, 4) == QByteArray(" EMF");
}

bool ConvertisseurMetafichier::estMetafichier(const QByteArray &d)
{
    if (d.size() < 4)
        return false;
    if (d.startsWith(QByteArray::fromHex("d7cdc69a")))
        return true; // placeable WMF
    if ((d.startsWith(QByteArray::fromHex("01000900")) || d.startsWith(QByteArray::fromHex("02000900"))))
        return true;
    return estEmf(d);
}

bool ConvertisseurMetafichier::disponible(bool)
{
    return false;
}

bool ConvertisseurMetafichier::convertir(const QString &, QImage &image)
{
    image = QImage();
    return false;
}

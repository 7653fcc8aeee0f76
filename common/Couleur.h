#pragma once

#include <QtGlobal>

// Colours as written in the designs: &H00BBGGRR& is blue-green-red,
// RGB(r, g, b) red-green-blue. Both give a 0xRRGGBB value for QColor.
class Couleur
{
public:
    static constexpr quint32 depuisBgr(quint32 bgr)
    {
        return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    }
    static constexpr quint32 rgb(int r, int g, int b)
    {
        return (quint32(r & 0xFF) << 16) | (quint32(g & 0xFF) << 8) | quint32(b & 0xFF);
    }
};

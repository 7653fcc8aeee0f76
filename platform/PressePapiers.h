#pragma once

#include <QImage>

// The system clipboard, as far as pictures go.
class PressePapiers
{
public:
    static bool aImage();
    static QImage image();
    static void vider();
    static void ecrire(const QImage &image);
};

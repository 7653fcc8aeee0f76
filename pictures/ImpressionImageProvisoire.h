#pragma once

class QImage;
class QPrinter;

// Minimal picture printing until the full print dialog exists: the picture of
// "PathPhotoInterface.fch", once, fitted to the page of the printer chosen
// through the printer choice.
class ImpressionImageProvisoire
{
public:
    static void imprimer();
    // The picture, as large as the page allows, centred. False when nothing printed.
    static bool imprimerSur(QPrinter &imprimante, const QImage &image);
};

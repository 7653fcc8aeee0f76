#pragma once

#include <functional>

class QImage;
class QPrinter;

// Minimal picture printing until the full print dialog exists: the picture of
// "PathPhotoInterface.fch", once, fitted to the page of the printer chosen
// through the printer choice (choisirImprimante: true when one was chosen).
class ImpressionImageProvisoire
{
public:
    static void imprimer(const std::function<bool()> &choisirImprimante);
    // The picture, as large as the page allows, centred. False when nothing printed.
    static bool imprimerSur(QPrinter &imprimante, const QImage &image);
};

#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>

class QPrinter;

// The program-wide current printer: its device, orientation, paper and the
// font of the next texts, as the printing routines set them one by one.
class ImprimanteCourante
{
public:
    static QPrinter &imprimante();
    // Makes the named printer current (an unknown name leaves it as it was).
    static bool choisir(const QString &nom);
    static QString nom();

    static void setOrientation(QPageLayout::Orientation orientation);
    static QPageLayout::Orientation orientation();
    // Paper by Qt's page size id (A4 by default).
    static void setPapier(int pageSizeId);
    static int papier();

    static QFont &police();

    // With fake printers the pages go to this PDF file (tests read it back).
    static void setSortiePdf(const QString &chemin);
    static QString sortiePdf();
    // Forgets the device and the font state (tests).
    static void reinitialiser();
};

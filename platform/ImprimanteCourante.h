#pragma once

#include <QColor>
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

    // Font and colour of the next lines of text (Arial 10, black at start).
    static QFont &police();
    static QColor &couleur();

    // With fake printers the pages go to this PDF file (tests read it back).
    static void setSortiePdf(const QString &chemin);
    static QString sortiePdf();
    // Forgets the device, the font and the colour (tests).
    static void reinitialiser();
};

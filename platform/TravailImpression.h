#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class QTextDocument;

// One document printed on ImprimanteCourante, drawn in twips. The pages are
// written as a PDF file, then handed to the printer's queue at the end, so a
// printer that vanished or a queue that refuses the job is reported; with the
// fake printers of the tests the PDF stays in ImprimanteCourante::sortiePdf().
// Errors are French sentences for the user, ending with what was printed.
class TravailImpression
{
public:
    TravailImpression();
    ~TravailImpression(); // a document not ended is dropped, nothing printed

    // Opens the document in ImprimanteCourante's orientation and paper.
    // False when no listed printer is chosen or the document cannot be opened.
    bool commencer(const QString &titre, QString *erreur = nullptr);

    // Where the printer's positions start, in twips from the sheet's top-left
    // corner (the corner of the printable area; 0, 0 at first).
    void definirOrigine(const QPointF &twips);
    void dessinerImage(const QRectF &twips, const QImage &image);
    // One line in ImprimanteCourante's font and colour, its top at the point.
    void imprimerLigne(const QPointF &twips, const QString &texte);

    // End of document: the pages go to the printer.
    bool terminer(QString *erreur = nullptr);

    // A whole text document on A4 upright, over as many pages as it needs.
    static bool imprimerDocument(const QTextDocument &document, const QString &titre, QString *erreur = nullptr);

    // The queue's number of the last document sent (0 with fake printers).
    static int dernierTravail();

    // Dots per inch at which a picture is put on the page of
    // ImprimanteCourante: the queue's own resolution, 300 when it gives none
    // (the fake printers too), within 150 to 600: finer dots are not seen on
    // paper, and a picture decoded for them would weigh on memory.
    static int resolutionImages();
    static constexpr int ResolutionImagesParDefaut = 300;

private:
    struct Etat;
    static bool preparer(Etat &e, const QString &titre, QString *erreur);
    static bool envoyer(Etat &e, QString *erreur);
    std::unique_ptr<Etat> m_etat;
};

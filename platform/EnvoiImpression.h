#pragma once

#include <QString>

// Hands a finished document (a PDF file) to a printer's queue.
class EnvoiImpression
{
public:
    // The queue's job number, or 0 with the queue's reason in erreur (the
    // printer unknown to the queue, not accepting jobs, the scheduler away).
    // papier: the paper asked for ("A4", "A3"), so a queue set to another
    // paper does not cut the pages.
    static int envoyer(const QString &imprimante, const QString &pdf, const QString &titre, const QString &papier,
        QString *erreur = nullptr);
    // The queue's own resolution in dots per inch, 0 when it gives none.
    static int resolution(const QString &imprimante);
};

#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The sketch of a sheet carrying several copies in the picture print dialog:
// for each count and picture orientation, the sheet frame shown (Picture7
// upright, Picture8 lying) and its cells, in twips inside the frame.
class ApercuFeuille
{
public:
    struct Cellule {
        QString nom; // "Shape4(2)", "Shape5(0)", "Shape6"
        QRect twips;
    };
    struct Disposition {
        int parFeuille;
        int orientationPhoto; // 1 portrait, 2 landscape
        QString cadre; // "Picture7" or "Picture8"
        QList<Cellule> cellules;
    };

    static const QList<Disposition> &dispositions();
    // nullptr for 1 copy (the single picture) or a count without a layout.
    static const Disposition *disposition(int parFeuille, int orientationPhoto);

    // Every cell of both frames: 40 in Picture7, 40 in Picture8.
    static QList<Cellule> cellules(const QString &cadre);
    static QRect cadreTwips(const QString &cadre);
};

#pragma once

// Camera-sized JPEG photos made at test time (never stored in the tree): the
// left half orange, the right half blue, written from a one-bit picture so
// that even 20000 x 15000 takes little memory to make.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include "LecturePdf.h"

#include <cstring>

namespace GrandesPhotos
{

inline const QColor Orange(230, 120, 20);
inline const QColor Bleu(20, 60, 200);

// The photo's file, made at its first use in this test program.
inline QString photo(QSize taille)
{
    static QTemporaryDir dossier;
    const QString chemin
        = QDir(dossier.path()).filePath(QStringLiteral("photo-%1x%2.jpg").arg(taille.width()).arg(taille.height()));
    if (QFileInfo::exists(chemin))
        return chemin;
    QImage moitie(taille, QImage::Format_Mono);
    if (moitie.isNull())
        return QString();
    moitie.setColorTable({ Orange.rgb(), Bleu.rgb() });
    moitie.fill(0);
    const int gauche = taille.width() / 16; // bytes of the left half (widths a multiple of 16)
    for (int y = 0; y < taille.height(); ++y)
        std::memset(moitie.scanLine(y) + gauche, 0xff, size_t(moitie.bytesPerLine() - gauche));
    return moitie.save(chemin, "JPG", 20) ? chemin : QString();
}

// The rows of a printing test: each photo one and four per sheet.
inline void lignes()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("parFeuille");
    for (const QSize taille : { QSize(12000, 9000), QSize(20000, 15000) })
        for (const int parFeuille : { 1, 4 })
            QTest::addRow("%d x %d, %s per sheet", taille.width(), taille.height(), parFeuille == 1 ? "one" : "four")
                << taille << parFeuille;
}

// Empty when the printed copy at `place` shows the photo whole: orange on the
// left half, blue on the right, each edge within two pixels; else what was seen.
inline QString ecartDeLaCopie(const QImage &rendu, const QRect &place, int marge)
{
    const QRect zone = place.adjusted(-marge, -marge, marge, marge);
    const QRect orange = LecturePdf::zoneCouleur(rendu, zone, Orange);
    const QRect bleu = LecturePdf::zoneCouleur(rendu, zone, Bleu);
    const auto proche = [](int a, int b) { return qAbs(a - b) <= 2; };
    if (proche(orange.left(), place.left()) && proche(bleu.right(), place.right()) && proche(orange.top(), place.top())
        && proche(bleu.bottom(), place.bottom()) && proche(orange.right() + 1, bleu.left())
        && proche(bleu.left(), place.center().x()))
        return QString();
    return QStringLiteral("place %1,%2 %3x%4, orange %5,%6 %7x%8, blue %9,%10")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .arg(orange.x())
        .arg(orange.y())
        .arg(orange.width())
        .arg(orange.height())
        .arg(bleu.x())
        .arg(bleu.right());
}

} // namespace GrandesPhotos

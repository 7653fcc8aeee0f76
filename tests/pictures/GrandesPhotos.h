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

} // namespace GrandesPhotos

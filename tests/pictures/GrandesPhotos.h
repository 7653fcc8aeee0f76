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

} // namespace GrandesPhotos

/*
 * Draws a metafile on a white picture: an external converter writes an SVG into a temporary
 * folder, and QtSvg renders it. The first bytes, not the suffix, choose the converter and the form
 * of its arguments. Bytes held in memory are written to a temporary file and then take the same
 * way. The caller's picture is emptied at the start and set only once every step has succeeded,
 * and the calling thread waits for the converter.
 */
#include "ConvertisseurMetafichier.h"

#include "FichierOrdinaire.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace
{
QString outil(bool emf)
{
    return QStandardPaths::findExecutable(emf ? QStringLiteral("emf2svg-conv") : QStringLiteral("wmf2svg"));
}

QByteArray debutDe(const QString &chemin)
{
    QFile f(chemin);
    // 64 bytes cover the 44 that estEmf looks at. A file that cannot be opened gives none, and so
    // counts as not EMF.
    return FichierOrdinaire::ouvrir(f, QIODevice::ReadOnly) == 0 ? f.read(64) : QByteArray();
}

constexpr int TempsMaxMs = 10000;
constexpr int CoteMax = 4096;
} // namespace

bool ConvertisseurMetafichier::estEmf(const QByteArray &d)
{
    // The mark sits at bytes 40 to 43, hence the minimum of 44, tested before any byte is read.
    return d.size() >= 44 && d.at(0) == 1 && d.at(1) == 0 && d.at(2) == 0 && d.at(3) == 0
        && d.mid(40, 4) == QByteArray(" EMF");
}

bool ConvertisseurMetafichier::estMetafichier(const QByteArray &d)
{
    if (d.size() < 4)
        return false;
    if (d.startsWith(QByteArray::fromHex("d7cdc69a")))
        return true; // placeable WMF
    if (d.startsWith(QByteArray::fromHex("01000900")) || d.startsWith(QByteArray::fromHex("02000900")))
        return true;
    return estEmf(d);
}

bool ConvertisseurMetafichier::disponible(bool emf)
{
    return !outil(emf).isEmpty();
}

bool ConvertisseurMetafichier::convertir(const QString &chemin, QImage &image)
{
    image = QImage();
    const bool emf = estEmf(debutDe(chemin));
    const QString programme = outil(emf);
    QTemporaryDir dossier;
    if (programme.isEmpty() || !dossier.isValid())
        return false;
    const QString svg = dossier.filePath(QStringLiteral("image.svg"));
    QStringList args;
    if (emf)
        args << QStringLiteral("-i") << chemin << QStringLiteral("-o") << svg;
    else
        args << QStringLiteral("-o") << svg << chemin;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(programme, args);
    // This also fails when the converter could not be started. After a kill, the second wait lets
    // the process end before its folder is removed.
    if (!p.waitForFinished(TempsMaxMs)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    QSvgRenderer rendu(svg);
    if (!rendu.isValid())
        return false;
    QSize taille = rendu.defaultSize();
    if (taille.isEmpty())
        return false;
    // Only a larger drawing is scaled: 8192 x 2048 becomes 4096 x 1024.
    if (taille.width() > CoteMax || taille.height() > CoteMax)
        taille.scale(CoteMax, CoteMax, Qt::KeepAspectRatio);
    QImage resultat(taille, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which would show wherever the drawing paints nothing.
    resultat.fill(Qt::white);
    QPainter peintre(&resultat);
    rendu.render(&peintre);
    peintre.end();
    image = resultat;
    return true;
}

bool ConvertisseurMetafichier::convertirOctets(const QByteArray &octets, QImage &image)
{
    image = QImage();
    // The converters read a file: the bytes go into a private one.
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return false;
    QFile copie(dossier.filePath(estEmf(octets) ? QStringLiteral("image.emf") : QStringLiteral("image.wmf")));
    // write may only fill a buffer; the flush makes a full disk fail here instead of leaving the
    // converter a truncated file.
    if (!copie.open(QIODevice::WriteOnly) || copie.write(octets) != octets.size() || !copie.flush())
        return false;
    copie.close();
    return convertir(copie.fileName(), image);
}

#pragma once

// What a printed PDF holds, read back with poppler-utils (pdftoppm, pdftotext,
// pdfinfo): the tests look at where the pictures landed and what text is there.

#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace LecturePdf
{

inline bool disponible()
{
    for (const char *outil : { "pdftoppm", "pdftotext", "pdfinfo", "pdfimages" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty())
            return false;
    }
    return true;
}

inline QByteArray lancer(const QString &outil, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(outil), arguments);
    const bool fini = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = fini;
    return p.readAllStandardOutput();
}

// Pages of a PDF file; 0 when there is no readable PDF.
inline int pages(const QString &pdf)
{
    if (!QFile::exists(pdf))
        return 0;
    bool ok = false;
    const QByteArray info = lancer(QStringLiteral("pdfinfo"), { pdf }, &ok);
    if (!ok)
        return 0;
    for (const QByteArray &ligne : info.split('\n')) {
        if (ligne.startsWith("Pages:"))
            return ligne.mid(6).trimmed().toInt();
    }
    return 0;
}

// The size of page 1 in points ("Page size: 595.276 x 841.89 pts (A4)").
inline QSizeF taillePage(const QString &pdf)
{
    bool ok = false;
    const QByteArray info = lancer(QStringLiteral("pdfinfo"), { pdf }, &ok);
    for (const QByteArray &ligne : info.split('\n')) {
        if (!ligne.startsWith("Page size:"))
            continue;
        const QList<QByteArray> mots = ligne.mid(10).simplified().split(' ');
        if (mots.size() >= 3)
            return QSizeF(mots.at(0).toDouble(), mots.at(2).toDouble());
    }
    return {};
}

inline QString texte(const QString &pdf)
{
    return QString::fromUtf8(
        lancer(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") }));
}

// A picture the PDF holds: its pixels and the resolution it is drawn at on its page.
struct Image {
    QSize pixels;
    int ppp = 0; // dots per inch across
};

// The pictures of page 1, as "pdfimages -list" gives them (masks left out).
inline QList<Image> images(const QString &pdf)
{
    bool ok = false;
    const QByteArray liste = lancer(QStringLiteral("pdfimages"),
        { QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            pdf },
        &ok);
    QList<Image> out;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QByteArray &ligne : liste.split('\n')) {
        const QList<QByteArray> mots = ligne.simplified().split(' ');
        if (mots.size() >= 14 && mots.at(2) == "image")
            out << Image { QSize(mots.at(3).toInt(), mots.at(4).toInt()), mots.at(12).toInt() };
    }
    return out;
}

// Page 1 drawn at the given resolution.
inline QImage rendu(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    bool ok = false;
    lancer(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base },
        &ok);
    return ok ? QImage(base + QStringLiteral(".png")) : QImage();
}

// A sheet position in twips as a pixel of a page drawn at dpi.
inline QRect versPixels(const QRectF &twips, int dpi)
{
    const double f = dpi / 1440.0;
    return QRectF(twips.x() * f, twips.y() * f, twips.width() * f, twips.height() * f).toRect();
}

// The bounding box of the pixels close to a colour, inside a zone of the page.
inline QRect zoneCouleur(const QImage &page, const QRect &zone, QColor couleur, int tolerance = 60)
{
    QRect boite;
    const QRect z = zone.intersected(page.rect());
    for (int y = z.top(); y <= z.bottom(); ++y) {
        for (int x = z.left(); x <= z.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - couleur.red()) + std::abs(c.green() - couleur.green())
                    + std::abs(c.blue() - couleur.blue())
                < tolerance)
                boite |= QRect(x, y, 1, 1);
        }
    }
    return boite;
}

} // namespace LecturePdf

// Writes the fixed pictures of the program folder, or a contact sheet of
// every picture for a person to look at.
#include "Decors.h"
#include "DessinVisage.h"
#include "ImagesBoutons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace
{

bool ecrire(const QImage &img, const QString &chemin, const char *format, int qualite = -1)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // open or encoding leaves an existing file as it was. The folder must already exist.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, format, qualite) || !f.commit()) {
        std::fprintf(stderr, "media: cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

// BMP files are written with a palette: a quarter of the 24-bit size.
QImage palette(const QImage &img)
{
    // These flags map each pixel to a near palette colour without a dither pattern. Pixels now
    // take one byte and rows are padded to a multiple of four: a width of 290 gives rows of 292
    // bytes, of which the loop clears 2, while widths of 400 and 440 leave nothing to clear.
    QImage i = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // The BMP writer copies whole scan lines, padding included: clear it so
    // that the file's bytes never depend on leftover memory.
    for (int y = 0; y < i.height(); ++y)
        std::memset(i.scanLine(y) + i.width(), 0, i.bytesPerLine() - i.width());
    return i;
}

QImage noteMusique()
{
    QImage img(440, 420, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fond(QPointF(220, 210), 200);
    fond.setColorAt(0, QColor(0xe8, 0xf2, 0xfc));
    fond.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), fond);
    const QColor encre(0x4a, 0x90, 0xc8);
    p.setPen(Qt::NoPen);
    p.setBrush(encre);
    // Two beamed quavers.
    p.save();
    // Each note head is tilted about its own centre; the save and restore around it keep the
    // second head's shift and rotation from adding to the first.
    p.translate(150, 300);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 40, 28);
    p.restore();
    p.save();
    p.translate(300, 270);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 40, 28);
    p.restore();
    // The second stem repeats the first, moved by (150, -30), the same offset as between the
    // heads. Moving one note means moving its head, its stem and its end of the beam.
    p.drawRect(QRectF(176, 110, 14, 182));
    p.drawRect(QRectF(326, 80, 14, 182));
    QPainterPath barre;
    barre.moveTo(176, 110);
    barre.lineTo(340, 80);
    barre.lineTo(340, 122);
    barre.lineTo(176, 152);
    barre.closeSubpath();
    p.drawPath(barre);
    p.setBrush(QColor(0xf0, 0xa0, 0x48));
    for (const QPointF c : { QPointF(90, 120), QPointF(380, 350), QPointF(70, 360) }) {
        QPainterPath etoile;
        // Radii alternate between 16 and 6 every 45 degrees, which gives a star with four points.
        for (int i = 0; i < 8; ++i) {
            const qreal r = i % 2 ? 6 : 16, a = i * M_PI / 4;
            const QPointF q = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            // The first point must open the path; a lineTo() there would draw an edge from the
            // origin.
            i ? etoile.lineTo(q) : etoile.moveTo(q);
        }
        etoile.closeSubpath();
        p.drawPath(etoile);
    }
    return img;
}

// Brushed grey metal with a soft title band: the grey look of the print dialogs.
QImage alu(int l, int h)
{
    QImage img(l, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xe6, 0xe8, 0xea));
    g.setColorAt(0.5, QColor(0xd4, 0xd7, 0xda));
    g.setColorAt(1, QColor(0xc8, 0xcb, 0xce));
    // Covers every pixel, which matters because a new QImage starts with undefined contents.
    p.fillRect(img.rect(), g);
    uint32_t s = 31;
    // A faint white line on every second row. The top four bits of s give 0 to 15, so the alpha
    // lies between 0 and 45, and the fixed start value repeats the same streaks each time.
    for (int y = 0; y < h; y += 2) {
        s = s * 1664525u + 1013904223u;
        p.setPen(QColor(255, 255, 255, int(s >> 28) * 3));
        p.drawLine(0, y, l, y);
    }
    // Switched on only after the streaks, for the rounded corners.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9c, 0xa2, 0xa8), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the outline, so an inset of 1 keeps the whole border inside
    // the image. The band below starts at 3, just clear of it.
    p.drawRoundedRect(QRectF(1, 1, l - 2, h - 2), 10, 10);
    QLinearGradient bande(0, 0, 0, 54);
    bande.setColorAt(0, QColor(0xb8, 0xbe, 0xc4));
    bande.setColorAt(1, QColor(0xd0, 0xd4, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(bande);
    p.drawRoundedRect(QRectF(3, 3, l - 6, 48), 8, 8);
    return img;
}

bool ecrireTout(const QString &dossier)
{
    // Results are gathered with &=, which does not short-circuit: after a failure the remaining
    // files are still written, and the caller gets false at the end.
    bool ok = true;
    for (int i = 0; i < DessinVisage::Nombre; ++i) {
        const auto e = DessinVisage::Expression(i);
        // The format is passed explicitly, so the suffix of the name has no influence on what is
        // written.
        ok &= ecrire(DessinVisage::visage(e), dossier + u'/' + DessinVisage::fichier(e), "PNG");
    }
    for (const QString &d : Decors::fichiers())
        ok &= ecrire(Decors::dessiner(d), dossier + u'/' + d, "JPG", 80);
    ok &= ecrire(palette(noteMusique()), dossier + QStringLiteral("/note_musique.bmp"), "BMP");
    ok &= ecrire(palette(alu(400, 300)), dossier + QStringLiteral("/ImpressionAlu.bmp"), "BMP");
    ok &= ecrire(palette(alu(290, 420)), dossier + QStringLiteral("/ImprimeUnePhotoAlu.bmp"), "BMP");
    return ok;
}

// One sheet: the program folder's pictures, then every designed button,
// normal and hovered, each captioned with its name.
bool planche(const QString &dossier, const QString &sortie)
{
    struct Case {
        QImage image;
        QString nom;
    };
    QList<Case> grandes, petites;
    const QStringList noms
        = QDir(dossier).entryList({ QStringLiteral("*.ima"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp") },
            QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &n : noms) {
        QImageReader r(dossier + u'/' + n);
        // Goes by the file's bytes and ignores a suffix such as .ima.
        r.setDecideFormatFromContent(true);
        // A file that cannot be read still gets its place, as an empty image captioned 0x0.
        grandes.append({ r.read(), n });
    }
    QImage sommeil = DessinVisage::visage(DessinVisage::Expression::Original);
    {
        // The block ends this painter before the finished face is put in the list.
        QPainter p(&sommeil);
        p.drawImage(DessinVisage::positionPaupieres(), DessinVisage::paupieres());
        p.drawImage(DessinVisage::positionBoucheSommeil(), DessinVisage::boucheSommeil());
    }
    grandes.append({ sommeil, QStringLiteral("Original + Paupieres + BoucheSommeil") });
    // Normal and hover pictures are added in pairs; with an even number of columns, both halves of
    // a pair stay in the same row.
    for (const QString &cle : ImagesBoutons::cles()) {
        petites.append({ ImagesBoutons::image(cle).toImage(), cle });
        petites.append({ ImagesBoutons::image(cle, true).toImage(), cle + QStringLiteral(" (survol)") });
    }
    petites.append({ ImagesBoutons::image(QStringLiteral("Inconnu")).toImage(), QStringLiteral("(cle inconnue)") });

    const int colG = 6, celG = 250, hautG = 330, colP = 8, celP = 150, hautP = 120;
    // Division rounded up: 13 pictures in 6 columns give (13 + 5) / 6 = 3 rows, and 12 give 2.
    const int lignesG = (grandes.size() + colG - 1) / colG, lignesP = (petites.size() + colP - 1) / colP;
    const int largeur = qMax(colG * celG, colP * celP) + 20;
    // The 40 extra pixels are 10 above the first block, 20 between the blocks and 10 below the
    // second; y0 further down relies on this split.
    QImage img(largeur, 20 + lignesG * hautG + 20 + lignesP * hautP, QImage::Format_RGB32);
    img.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    auto poser = [&](const Case &c, QRect boite) {
        // Leaves 4 pixels around the picture and room for the caption, so a 250 x 330 cell offers
        // 242 x 306.
        const QRect zone = boite.adjusted(4, 4, -4, -20);
        QSize s = c.image.size();
        // Pictures are only ever shrunk: a 493 x 842 scene becomes 179 x 306, while a 75 x 75
        // button keeps its size. The caption gives the size before scaling.
        if (s.width() > zone.width() || s.height() > zone.height())
            s.scale(zone.size(), Qt::KeepAspectRatio);
        const QRect cible(zone.center().x() - s.width() / 2, zone.center().y() - s.height() / 2, s.width(), s.height());
        // The pattern shows through wherever a picture is transparent.
        p.fillRect(cible, QBrush(QColor(0xdd, 0xdd, 0xdd), Qt::Dense6Pattern));
        p.drawImage(cible, c.image);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawText(QRect(boite.left(), boite.bottom() - 18, boite.width(), 18), Qt::AlignCenter,
            c.nom + QStringLiteral(" ") + QString::number(c.image.width()) + u'x' + QString::number(c.image.height()));
    };
    for (int i = 0; i < grandes.size(); ++i)
        poser(grandes[i], QRect(10 + (i % colG) * celG, 10 + (i / colG) * hautG, celG, hautG));
    const int y0 = 30 + lignesG * hautG;
    for (int i = 0; i < petites.size(); ++i)
        poser(petites[i], QRect(10 + (i % colP) * celP, y0 + (i / colP) * hautP, celP, hautP));
    // Finishes painting before the image is saved.
    p.end();
    return ecrire(img, sortie, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before QGuiApplication is built, which picks its platform then. Pixmaps and
    // fonts work this way without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--dossier"))
        return ecrireTout(args[2]) ? 0 : 1;
    if (args.size() == 4 && args[1] == QLatin1String("--planche"))
        return planche(args[2], args[3]) ? 0 : 1;
    std::fprintf(stderr, "usage: %s --dossier DIR | --planche DIR OUT.png\n", argv[0]);
    // Exit codes: 0 when everything was written, 1 when a write failed, 2 for wrong arguments.
    return 2;
}

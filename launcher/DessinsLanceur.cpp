/*
 * Paints the launcher's screens, step panels, buttons and marker into pixmaps, drawn anew at each
 * call. Each public method creates its canvas, prepares a painter and places texts and shapes at
 * fixed pixel positions through the shared helpers. Link words are only painted here: the
 * rectangles given to ligneAvecLien() repeat the click zones that lie over the picture, so the two
 * must be moved together. In general later drawing covers earlier drawing, which is why frames
 * come after bands.
 */
#include "DessinsLanceur.h"

#include "Apparence.h"
#include "DessinVisage.h"
#include "Palette.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{
const QColor kLien(0x00, 0x80, 0x80);
const QColor kCarte(0xfb, 0xfa, 0xf7);
const QColor kBande(239, 235, 229); // the guide's lower band, under its step panels

QFont police(int pixels, bool gras = false)
{
    // The launcher must read well before "Dosis" is installed.
    QFont f;
    f.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
    // Pixels rather than points, so the text keeps its proportion to the fixed rectangles whatever
    // the screen's DPI.
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// An opaque canvas in the card colour. The fill is required, since a new pixmap has undefined
// contents; the buttons and the marker fill theirs with transparency instead.
QPixmap toile(int l, int h)
{
    QPixmap pm(l, h);
    pm.fill(kCarte);
    return pm;
}

// Render hints belong to the painter, not to the pixmap, so a second painter opened on the result
// of panneau() needs this call again.
void preparer(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A coloured band across the top with a title in white.
void bandeau(QPainter &p, int largeur, int hauteur, const QString &titre, const QColor &c, int taille = 26)
{
    QLinearGradient g(0, 0, 0, hauteur);
    g.setColorAt(0, c.lighter(115));
    g.setColorAt(1, c.darker(108));
    p.fillRect(QRect(0, 0, largeur, hauteur), g);
    p.setFont(Apparence::dosisPixels(taille, QFont::Bold));
    p.setPen(Qt::white);
    // The title keeps 20 pixels free on both sides. An empty title leaves just the band, as the
    // start screen uses it to place its own texts there.
    p.drawText(QRect(20, 0, largeur - 40, hauteur), Qt::AlignVCenter | Qt::AlignLeft, titre);
}

void cadre(QPainter &p, const QRect &r, const QColor &c)
{
    p.setPen(QPen(c.darker(115), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the line, so the rectangle moves in by 1 to keep the whole
    // stroke inside: on a 575-wide panel the right edge runs at x = 574 and covers 573 to 575.
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

int texte(QPainter &p, const QRect &r, const QString &t, int pixels = 16, bool gras = false,
    const QColor &c = Palette::Encre, int alignement = Qt::AlignLeft | Qt::AlignTop)
{
    p.setFont(police(pixels, gras));
    p.setPen(c);
    QRect utilise;
    p.drawText(r, alignement | Qt::TextWordWrap, t, &utilise);
    // The bottom of the text as laid out, not of the rectangle r, so a caller can place the next
    // text right under a short one.
    return utilise.bottom();
}

// One line whose link word fills the click zone placed over it: the text
// before it ends just left of the zone, the text after it starts right of it.
void ligneAvecLien(QPainter &p, const QRect &zone, const QString &avant, const QString &lien, const QString &apres,
    int pixels = 15, bool gras = false)
{
    const QFont f = police(pixels, gras);
    const QFontMetrics m(f);
    // Centres the height of the font in the zone. With top 650, height 23, ascent 15 and descent
    // 3, the baseline is 650 + 35 / 2 = 667, and the text spans 652 to 670.
    const int base = zone.top() + (zone.height() + m.ascent() - m.descent()) / 2;
    p.setFont(f);
    p.setPen(Palette::Encre);
    if (!avant.isEmpty())
        p.drawText(zone.left() - 4 - m.horizontalAdvance(avant), base, avant);
    // The link is bold even when the rest of the line is not, so it needs its own metrics:
    // measured with m it could come out too narrow, and the text after it would run into it.
    QFont fl = f;
    fl.setUnderline(true);
    fl.setBold(true);
    const QFontMetrics ml(fl);
    p.setFont(fl);
    p.setPen(kLien);
    // Serves both to centre a lone word and to find where the text after it starts. A 50-pixel
    // word alone in a zone at 521, 78 wide, starts at 521 + 14 = 535; a word wider than its zone
    // starts at the zone's left edge.
    const int largeurLien = ml.horizontalAdvance(lien);
    // Alone, the word sits in the middle of its zone; after a text, at its start.
    const int x = zone.left() + (avant.isEmpty() ? qMax(0, (zone.width() - largeurLien) / 2) : 2);
    p.drawText(x, base, lien);
    if (!apres.isEmpty()) {
        p.setFont(f);
        p.setPen(Palette::Encre);
        // A single punctuation mark sits 1 pixel after the link, as the "." of the start screen.
        // Anything longer gets a full space, even when it begins with punctuation, as "(centre de
        // sécurité)" does.
        const bool ponctuation = apres.size() == 1 && apres.at(0).isPunct();
        p.drawText(x + largeurLien + (ponctuation ? 1 : m.horizontalAdvance(QLatin1Char(' '))), base, apres);
    }
}

// Fits the face into r without distorting it and centres what is left over: a square image in a
// 220 x 190 rectangle becomes 190 x 190, with 15 pixels free at the left and the right.
void visage(QPainter &p, DessinVisage::Expression e, const QRect &r)
{
    const QImage v = DessinVisage::visage(e);
    const QSize s = v.size().scaled(r.size(), Qt::KeepAspectRatio);
    p.drawImage(
        QRect(r.x() + (r.width() - s.width()) / 2, r.y() + (r.height() - s.height()) / 2, s.width(), s.height()), v);
}

// The button background. c is a copy, so the hover tint stays local. The inset of 2 leaves room
// for the 3-pixel hover border, whose outer half takes 1.5, so it is not cut at the edge of the
// pixmap.
void plaque(QPainter &p, const QRectF &r, QColor c, bool survol)
{
    if (survol)
        c = c.lighter(118);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(108));
    p.setPen(survol ? QPen(Qt::white, 3) : QPen(c.darker(125), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 14, 14);
}

// A numbered step of a panel: the number in a disc, the text beside it.
int etape(QPainter &p, int y, int numero, const QString &t, int largeur = 515)
{
    // The text starts at x = 50, right of the disc that ends at 40, and with the default width
    // stops at 565, inside the 575-pixel panel.
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Orange);
    p.drawEllipse(QRect(16, y, 24, 24));
    p.setFont(police(14, true));
    p.setPen(Qt::white);
    p.drawText(QRect(16, y, 24, 24), Qt::AlignCenter, QString::number(numero));
    return texte(p, QRect(50, y + 2, largeur, 60), t, 15, true);
}

// The common base of the step and help panels: card, titled band of 46 pixels and blue frame.
// Callers open their own painter on the result and draw below the band.
QPixmap panneau(const QString &titre)
{
    QPixmap pm = toile(575, 470);
    QPainter p(&pm);
    preparer(p);
    bandeau(p, 575, 46, titre, Palette::Bleu, 22);
    cadre(p, pm.rect(), Palette::Bleu);
    return pm;
}
} // namespace

// The order matters at both ends: the band comes first because the name and the welcome are
// written on it, the frame last because the band fills the canvas right up to its edges.
QPixmap DessinsLanceur::ecranDemarrage()
{
    QPixmap pm = toile(600, 900);
    QPainter p(&pm);
    preparer(p);
    bandeau(p, 600, 140, QString(), Palette::Bleu);
    // The name in the corner (the window's pointing-hand zone lies over it).
    p.setFont(Apparence::dosisPixels(40, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(QRect(18, 2, 200, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zoubiko"));
    texte(p, QRect(20, 66, 560, 70), QStringLiteral("Bienvenue ! Quelques réglages avant de commencer"), 24, true,
        Qt::white);

    // The back button lies at the left of the greeting.
    texte(p, QRect(100, 156, 480, 70),
        QStringLiteral("Bonjour ! Avant la première utilisation, Zoubiko a besoin de savoir sur quel système il va "
                       "fonctionner. Cette question ne vous sera posée qu'une seule fois."),
        16);

    texte(p, QRect(30, 256, 540, 60),
        QStringLiteral("Quel système d'exploitation est installé sur cet ordinateur ? Cliquez sur son nom :"), 18, true,
        Palette::Bleu.darker(130));

    const struct {
        QRect zone;
        QString nom;
    } noms[] = {
        { QRect(72, 337, 152, 35), QStringLiteral("Windows XP") },
        { QRect(71, 375, 181, 35), QStringLiteral("Windows Vista") },
        { QRect(73, 414, 139, 35), QStringLiteral("Windows 7") },
        { QRect(75, 453, 175, 36), QStringLiteral("Windows 8/8.1") },
        { QRect(75, 493, 143, 35), QStringLiteral("Windows 10") },
    };
    // Each zone gives only its top and height here; the names share the left edge 80 although the
    // zones start between 71 and 75. The rule goes just under the zone: for Windows XP the last
    // row is 371, so the line is at 372, above the next zone at 375.
    for (const auto &n : noms) {
        p.setPen(QPen(Palette::Bleu.lighter(150), 1));
        p.drawLine(78, n.zone.bottom() + 1, 318, n.zone.bottom() + 1);
        texte(p, QRect(80, n.zone.top(), 230, n.zone.height()), n.nom, 20, true, Palette::Encre,
            Qt::AlignLeft | Qt::AlignVCenter);
    }

    p.setPen(QPen(Palette::Bleu.lighter(140), 2));
    p.drawLine(30, 568, 570, 568);
    texte(p, QRect(110, 612, 470, 30), QStringLiteral("Cette fenêtre s'affiche-t-elle normalement ?"), 17, true);
    // The link line starts right of the panels' left edge, which covers it.
    ligneAvecLien(p, QRect(373, 650, 33, 23), QStringLiteral("Textes ou images décalés ? Cliquez"),
        QStringLiteral("ici"), QStringLiteral("."), 16);

    visage(p, DessinVisage::Expression::Joie, QRect(190, 700, 220, 190));
    cadre(p, pm.rect(), Palette::Bleu);
    return pm;
}

// Steps and links stand at fixed heights, and the bottoms returned by etape() are not used. A
// longer text therefore pushes nothing down: what follows must be moved by hand, and a link
// together with its click zone.
QPixmap DessinsLanceur::panneauVista()
{
    QPixmap pm = panneau(QStringLiteral("Windows Vista : deux réglages"));
    QPainter p(&pm);
    preparer(p);
    etape(p, 58, 1, QStringLiteral("Désactivez le contrôle des comptes d'utilisateurs."));
    ligneAvecLien(
        p, QRect(247, 86, 93, 24), QStringLiteral("Comptes d'utilisateurs :"), QStringLiteral("ici"), QString());
    texte(p, QRect(50, 116, 505, 60),
        QStringLiteral("Cliquez sur « Activer ou désactiver le contrôle des comptes d'utilisateurs », décochez la "
                       "case, puis cliquez sur « OK »."),
        15);
    etape(p, 196, 2, QStringLiteral("Redémarrez l'ordinateur quand Windows le demande."));
    etape(p, 246, 3, QStringLiteral("Vérifiez que le centre de sécurité ne bloque pas Zoubiko :"));
    ligneAvecLien(p, QRect(64, 300, 89, 24), QString(), QStringLiteral("ici"), QStringLiteral("(centre de sécurité)"));
    etape(p, 340, 4, QStringLiteral("Revenez ensuite dans cette fenêtre."));
    // Right-aligned so that the sentence ends at x = 450, which leaves the right of the panel free
    // at that height. The box is 70 high, like the picture of boutonValider(), and the text is
    // centred in it.
    texte(p, QRect(40, 389, 410, 70), QStringLiteral("Quand tout est fait, cliquez sur « Valider » :"), 16, true,
        Palette::Encre, Qt::AlignRight | Qt::AlignVCenter);
    return pm;
}

// Same layout as panneauVista(), with one link instead of two. The first step wraps over several
// lines, so its link line stands much lower, at 165.
QPixmap DessinsLanceur::panneauSeven()
{
    QPixmap pm = panneau(QStringLiteral("Windows 7 : un réglage"));
    QPainter p(&pm);
    preparer(p);
    etape(p, 60, 1,
        QStringLiteral("Réglez le contrôle des comptes d'utilisateurs sur « Ne jamais m'avertir » : ouvrez les "
                       "comptes d'utilisateurs, puis cliquez sur « Modifier les paramètres de contrôle du compte "
                       "d'utilisateur »."));
    ligneAvecLien(
        p, QRect(250, 165, 90, 24), QStringLiteral("Comptes d'utilisateurs :"), QStringLiteral("ici"), QString());
    etape(p, 206, 2, QStringLiteral("Cliquez sur « OK », puis redémarrez l'ordinateur."));
    etape(p, 256, 3, QStringLiteral("Revenez ensuite dans cette fenêtre."));
    texte(p, QRect(40, 342, 380, 70), QStringLiteral("Quand tout est fait, cliquez sur « Valider » :"), 16, true,
        Palette::Encre, Qt::AlignRight | Qt::AlignVCenter);
    return pm;
}

QPixmap DessinsLanceur::aideAffichage()
{
    QPixmap pm = panneau(QStringLiteral("Textes ou images décalés ?"));
    QPainter p(&pm);
    preparer(p);
    // Unlike the other panels, this one flows: y carries the bottom of the last text, so a line
    // that wraps pushes the following ones down.
    int y = texte(p, QRect(20, 58, 535, 60),
        QStringLiteral("Zoubiko est dessiné pour un affichage à 100 % (96 points par pouce). Remettez la taille de "
                       "l'affichage à 100 % :"),
        15, true);
    const QStringList lignes {
        QStringLiteral("Windows XP : Propriétés de l'affichage > Paramètres > Avancé > Taille normale (96 PPP)."),
        QStringLiteral("Windows Vista : Personnaliser > Ajuster la taille des polices (PPP) > Échelle par défaut."),
        QStringLiteral("Windows 7, 8 et 8.1 : Panneau de configuration > Affichage > Plus petite - 100 %."),
        QStringLiteral("Windows 10 : Paramètres > Système > Affichage > Mise à l'échelle : 100 %."),
        QStringLiteral("Linux : Paramètres > Écrans > Échelle : 100 %."),
    };
    y += 10;
    for (const QString &l : lignes) {
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Orange);
        p.drawEllipse(QRect(24, y + 7, 8, 8));
        // The next line starts 8 pixels under this one: a text ending at 117 puts it at 125. The
        // bullet hangs 7 below y to stand beside the first row of text.
        y = texte(p, QRect(40, y, 515, 60), l, 15) + 8;
    }
    // This box is 50 high and the next text is fixed at 420, so y must not exceed 364 here for the
    // two to stay apart. Check this when adding a line to the list.
    texte(p, QRect(20, y + 6, 535, 50), QStringLiteral("Redémarrez ensuite l'ordinateur, puis ouvrez Zoubiko."), 15,
        true);
    texte(p, QRect(20, 420, 535, 40), QStringLiteral("Pour revenir, cliquez sur la flèche en haut à gauche."), 14,
        false, Palette::Bleu.darker(130));
    return pm;
}

// The caption "Votre écran :" is right-aligned to end at x = 470, just before the place where the
// window writes the size. "Quitter" has no text around it, so ligneAvecLien() centres it in its
// zone.
QPixmap DessinsLanceur::ecranTropPetit()
{
    QPixmap pm = toile(600, 400);
    QPainter p(&pm);
    preparer(p);
    bandeau(p, 600, 60, QStringLiteral("Désolé !"), Palette::Rouge);
    texte(p, QRect(30, 80, 540, 60),
        QStringLiteral("La résolution de votre écran n'est pas suffisante pour afficher Zoubiko."), 18, true);
    texte(p, QRect(30, 144, 540, 60), QStringLiteral("Zoubiko a besoin d'un écran d'au moins 1440 x 900 pixels."), 17);
    // The window writes the screen's own size at 477, 234.
    texte(p, QRect(150, 230, 320, 26), QStringLiteral("Votre écran :"), 17, false, Palette::Encre,
        Qt::AlignRight | Qt::AlignVCenter);
    visage(p, DessinVisage::Expression::Triste, QRect(30, 270, 130, 120));
    ligneAvecLien(p, QRect(530, 376, 69, 25), QString(), QStringLiteral("Quitter"), QString(), 16);
    cadre(p, pm.rect(), Palette::Rouge);
    return pm;
}

QPixmap DessinsLanceur::guidePolice()
{
    QPixmap pm = toile(600, 400);
    QPainter p(&pm);
    preparer(p);
    bandeau(p, 600, 60, QStringLiteral("Installation de la police « Dosis Light »"), Palette::Bleu, 24);
    texte(p, QRect(24, 74, 420, 80),
        QStringLiteral("Pour que Zoubiko fonctionne correctement, la police « Dosis Light » doit être installée "
                       "sur cet ordinateur."),
        17, true);
    // This sentence is a sample of the font, so it asks for Dosis in its light weight instead of
    // going through texte(), which draws with the fonts of police().
    p.setFont(Apparence::dosisPixels(26, QFont::Light));
    p.setPen(Palette::Bleu.darker(120));
    p.drawText(QRect(24, 160, 420, 90), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
        QStringLiteral("Bonjour, je m'appelle Zoubiko !"));
    visage(p, DessinVisage::Expression::Content, QRect(450, 70, 140, 134));

    // The four steps stay inside the place of the step and warning panels
    // (9, 273, 583 x 100), which cover them.
    p.fillRect(QRect(0, 262, 600, 138), kBande);
    // Kept in a variable because it is both drawn and measured: x below depends on its width.
    const QString etape1 = QStringLiteral("Etape 1 : Cliquez");
    ligneAvecLien(p, QRect(150, 284, 41, 29), etape1, QStringLiteral("ici"),
        QStringLiteral("pour ouvrir le dossier des polices."), 15, true);
    // Repeats the placing done in ligneAvecLien(), so that steps 2 to 4 line up under the start of
    // step 1. Size 15 and bold must match the call above. A width of 130 gives x = 16.
    const int x = 150 - 4 - QFontMetrics(police(15, true)).horizontalAdvance(etape1);
    const QString etapes[] = {
        QStringLiteral("Etape 2 : Cliquez deux fois sur le fichier « dosis.light.ttf »."),
        QStringLiteral("Etape 3 : Cliquez sur « Installer » dans la fenêtre qui s'ouvre."),
        QStringLiteral("Etape 4 : Redémarrez l'ordinateur."),
    };
    // Rows of 20 pixels at 313, 333 and 353: the last one ends on row 372, which is also the last
    // row of the panels that cover them. A fourth row would stick out below.
    for (int i = 0; i < 3; ++i)
        texte(p, QRect(x, 313 + 20 * i, 560 - x, 20), etapes[i], 15, true, Palette::Encre,
            Qt::AlignLeft | Qt::AlignVCenter);
    ligneAvecLien(p, QRect(521, 370, 78, 28), QString(), QStringLiteral("Fermer"), QString(), 16);
    cadre(p, pm.rect(), Palette::Bleu);
    return pm;
}

// Both states have the same size, 70 x 70, so exchanging them on hover shifts nothing. The
// transparent fill lets the background show around the rounded corners.
QPixmap DessinsLanceur::boutonValider(bool survol)
{
    QPixmap pm(70, 70);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    preparer(p);
    plaque(p, QRectF(0, 0, 70, 70), Palette::Vert, survol);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick's lowest point is at 39 and half the pen adds 3, so it ends at 42, just above the
    // word's box, which starts at 44.
    p.drawPolyline(QPolygonF({ QPointF(20, 28), QPointF(31, 39), QPointF(50, 17) }));
    p.setFont(police(13, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 44, 70, 20), Qt::AlignCenter, QStringLiteral("Valider"));
    return pm;
}

QPixmap DessinsLanceur::boutonRetour(bool survol)
{
    QPixmap pm(70, 70);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    preparer(p);
    plaque(p, QRectF(0, 0, 70, 70), Palette::Rouge, survol);
    // A door with an arrow leaving it.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline is left open on its left side between y = 22 and 48, so that the arrow at y = 35
    // passes through the gap.
    p.drawPolyline(QPolygonF(
        { QPointF(38, 22), QPointF(38, 15), QPointF(55, 15), QPointF(55, 55), QPointF(38, 55), QPointF(38, 48) }));
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(44, 35), QPointF(15, 35));
    // The head shares the point (15, 35) with the end of the shaft, and the round caps and joins
    // merge the two.
    p.drawPolyline(QPolygonF({ QPointF(25, 25), QPointF(15, 35), QPointF(25, 45) }));
    return pm;
}

// A white triangle pointing right on an orange disc, with a transparent margin of 4 pixels around
// it.
QPixmap DessinsLanceur::marqueur()
{
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    preparer(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Orange);
    p.drawEllipse(QRectF(4, 4, 32, 32));
    p.setBrush(Qt::white);
    // The triangle's centre of gravity is at about (19.7, 20), against (20, 20) for the disc, so
    // it looks centred although its tip is nearer the rim than its flat side.
    p.drawPolygon(QPolygonF({ QPointF(15, 11), QPointF(29, 20), QPointF(15, 29) }));
    return pm;
}

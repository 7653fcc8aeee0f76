/*
 * Turns a drive's description into a ready-to-show row of the drive chooser. remplir() first sets
 * texts and colours common to all drives, then lets network drives, optical drives and nearly full
 * ones override parts of them, so the order of its steps matters. griser() later changes a row
 * that is already filled.
 */
#include "LigneLecteur.h"

#include "Couleur.h"
#include "Lecteurs.h"
#include "TextesTaille.h"
#include "TypesLecteur.h"

namespace
{
QColor bgr(quint32 c)
{
    return QColor(QRgb(Couleur::depuisBgr(c)));
}
} // namespace

QColor LigneLecteur::couleurNormale()
{
    return bgr(0x00473634);
}

QColor LigneLecteur::couleurGrise()
{
    return bgr(0x00808080);
}

LigneLecteur LigneLecteur::remplir(const Lecteur &l)
{
    const TypeLecteur type = TypesLecteur::identifier(l);
    LigneLecteur r;
    r.code = type.code;
    r.serie = type.mot;
    r.libelle = TypesLecteur::libelle(l);
    r.grise = !l.racineLisible;
    const QColor c = r.grise ? couleurGrise() : couleurNormale();
    r.couleurLibelle = r.couleurTotal = r.couleurDisponible = r.couleurSysteme = r.couleurSerie = c;
    // The size test also matters further down: a drive of size 0 would pass the low-space
    // comparison, as 0 <= 0.
    const bool tailles = l.racineLisible && l.taille > 0;
    r.total = tailles ? TextesTaille::total(l.taille) : QStringLiteral("---");
    r.disponible = tailles ? TextesTaille::total(l.libre) : QStringLiteral("---");
    r.systeme = l.systemeFichiers;
    r.detailsVisibles = !r.grise;

    // Comes after detailsVisibles is set from grise: an unreachable network drive becomes
    // choosable again while its details stay hidden.
    if (type.code == QLatin1String("5")) {
        r.couleurLibelle = r.couleurTotal = r.couleurDisponible = r.couleurSysteme = bgr(0x009C5834);
        r.couleurSerie = bgr(0x0095471E);
        r.serieItalique = true;
        r.grise = false; // a network drive out of reach can still be chosen
    }
    if (type.mot == QLatin1String("Lecteur optique")) {
        r.disponible = QStringLiteral("---");
    } else if (tailles && l.libre * 100 <= l.taille * 5) {
        r.couleurDisponible = bgr(0x000040C0);
        r.disponible += QStringLiteral(" !");
    }
    return r;
}

void LigneLecteur::griser()
{
    detailsVisibles = false;
    if (code != QLatin1String("5")) {
        grise = true;
        // The caption alone is recoloured, as the detail columns are hidden by now.
        couleurLibelle = couleurGrise();
    }
}

int LigneLecteur::hauteurFenetre(int lignes)
{
    // One row gives 1920 and thirteen give 7860; 0 rows, or 14 and more, get the fixed 8250.
    return lignes >= 1 && lignes <= 13 ? 1425 + 495 * lignes : 8250;
}

/*
 * Keeps the settings of a photo print: the box the picture must fit in, the number of pictures per
 * sheet, the offsets and the paper format. mesurer() comes first, since it sets the orientation
 * that the box limits and the stored records depend on; appliquerReglages() then replaces the
 * full-size box with the stored one. Stored values are corrected as they are read, and each box
 * change goes through definirCadre(), which saves it at once.
 */
#include "EtatImpressionPhoto.h"

#include "MemoiresImpression.h"
#include "MiseEnPageImpression.h"
#include "Texte.h"
#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace
{
// The box's limits of an orientation: width from smallest to full size.
int largeurMini(int orientation)
{
    return EtatImpressionPhoto::LargeurMiniPortrait + (orientation == 2 ? EtatImpressionPhoto::EcartCote : 0);
}

int largeurPleine(int orientation)
{
    return EtatImpressionPhoto::LargeurPleinePortrait + (orientation == 2 ? EtatImpressionPhoto::EcartCote : 0);
}

// The two sides differ by EcartCote at every size, so a landscape box is the upright one turned on
// its side.
int hauteurDe(int orientation, int largeur)
{
    return orientation == 2 ? largeur - EtatImpressionPhoto::EcartCote : largeur + EtatImpressionPhoto::EcartCote;
}
} // namespace

const QList<int> &EtatImpressionPhoto::sequenceParFeuille()
{
    static const QList<int> s { 1, 2, 4, 6, 8, 20 };
    return s;
}

bool EtatImpressionPhoto::mesurer(const QSize &pixels)
{
    // A picture without size is refused before anything changes, so the previous measures stay.
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return false;
    m_naturelle = QSizeF(Twips::depuisPixels(pixels.width()), Twips::depuisPixels(pixels.height()));
    // A square picture counts as upright.
    m_orientation = pixels.width() > pixels.height() ? Paysage : Portrait;
    m_cadre = QSize(largeurPleine(m_orientation), hauteurDe(m_orientation, largeurPleine(m_orientation)));
    return true;
}

QSizeF EtatImpressionPhoto::apercu() const
{
    if (m_naturelle.isEmpty())
        return {};
    // The smaller ratio makes both sides fit, and it may enlarge. A 2000 x 2000 picture in a 5000
    // x 7000 box has ratios 2.5 and 3.5, and is shown at 5000 x 5000.
    const double f = std::min(m_cadre.width() / m_naturelle.width(), m_cadre.height() / m_naturelle.height());
    return m_naturelle * f;
}

void EtatImpressionPhoto::definirCadre(int largeur, int hauteur)
{
    m_cadre = QSize(largeur, hauteur);
    MemoiresImpression::ecrireCadre(m_orientation, largeur, hauteur);
    // The box's shorter side over 26.6, in whole numbers: full size is 100.
    const int cote = m_orientation == Paysage ? hauteur : largeur;
    // Multiplying before dividing keeps the precision in whole numbers. A side of 2560 gives 96,
    // while 2610 gives 98, which is shown as 100.
    const int p = cote * 10 / 266;
    m_pourcentage = QString::number(p == 98 ? 100 : p) + QStringLiteral(" %");
}

bool EtatImpressionPhoto::zoomArriere()
{
    // The zoom works only with one picture per sheet. Testing the width is enough, because the
    // height follows it.
    if (m_parFeuille != 1 || m_cadre.width() <= largeurMini(m_orientation))
        return false;
    definirCadre(m_cadre.width() - PasZoom, m_cadre.height() - PasZoom);
    return true;
}

bool EtatImpressionPhoto::zoomAvant()
{
    if (m_parFeuille != 1 || m_cadre.width() >= largeurPleine(m_orientation))
        return false;
    definirCadre(m_cadre.width() + PasZoom, m_cadre.height() + PasZoom);
    return true;
}

bool EtatImpressionPhoto::moins()
{
    if (m_rang <= 1)
        return false;
    // m_rang counts from 1 and the list from 0. From rank 3 (4 per sheet), the rank drops to 2 and
    // at(1) gives 2 per sheet.
    m_parFeuille = sequenceParFeuille().at(--m_rang - 1);
    return true;
}

bool EtatImpressionPhoto::plus()
{
    if (m_rang >= sequenceParFeuille().size())
        return false;
    m_parFeuille = sequenceParFeuille().at(++m_rang - 1);
    return true;
}

// Turns two stored texts into a box that respects the limits. The size is invalid when the stored
// width is zero or less, and reecrire reports that the box differs from what was stored.
QSize EtatImpressionPhoto::cadreMemorise(int orientation, const QStringList &enregistrements, bool *reecrire)
{
    const double largeur = Texte::valeurNumerique(enregistrements.value(0));
    const double hauteur = Texte::valeurNumerique(enregistrements.value(1));
    const int pleine = largeurPleine(orientation);
    const bool tropGrand = largeur > pleine || hauteur > hauteurDe(orientation, pleine);
    if (reecrire)
        *reecrire = tropGrand;
    if (tropGrand)
        return QSize(pleine, hauteurDe(orientation, pleine));
    if (largeur <= 0)
        return {};
    // On the 100-twip steps, inside the limits, the height following the
    // width: a hand-edited or damaged record can never make the box vanish.
    const int mini = largeurMini(orientation);
    // Rounds to the nearest step: if the smallest width were 2000, a stored 2340 would give pas 3
    // and a width of 2300.
    const int pas = int(std::lround((largeur - mini) / PasZoom));
    const int l = std::clamp(mini + pas * PasZoom, mini, pleine);
    const QSize cadre(l, hauteurDe(orientation, l));
    if (reecrire && (cadre.width() != largeur || cadre.height() != hauteur))
        *reecrire = true;
    return cadre;
}

QString EtatImpressionPhoto::decalageValide(const QString &texte, bool *corrige)
{
    const QString t = Texte::sansBlancs(texte);
    bool nombre = t.isEmpty();
    double v = 0;
    if (!nombre) {
        QString point = t;
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        v = point.toDouble(&nombre);
    }
    const bool valide = nombre && std::isfinite(v) && std::abs(v) <= DecalageMaxCm;
    if (corrige)
        *corrige = !valide;
    if (valide)
        return t;
    const double approche = std::clamp(MiseEnPageImpression::decalageCm(t), -DecalageMaxCm, DecalageMaxCm);
    return QString::number(approche);
}

bool EtatImpressionPhoto::appliquerReglages()
{
    bool corrige = false;
    // The offsets are read only once, so a later call does not overwrite values changed since.
    if (!m_margesChargees) {
        const QStringList marges = MemoiresImpression::lireMarges(m_orientation);
        bool c1 = false;
        bool c2 = false;
        mh = decalageValide(marges.value(0), &c1);
        mg = decalageValide(marges.value(1), &c2);
        corrige = c1 || c2;
        m_margesChargees = true;
    }
    const QSize stocke = cadreMemorise(m_orientation, MemoiresImpression::lireCadre(m_orientation));
    // Also writes the box back, which saves any correction. With no usable record, the box set by
    // mesurer() stays.
    if (stocke.isValid())
        definirCadre(stocke.width(), stocke.height());
    // The other orientation's pair is reset too when it is beyond full size.
    const int autre = m_orientation == Paysage ? Portrait : Paysage;
    bool reecrire = false;
    const QSize autreCadre = cadreMemorise(autre, MemoiresImpression::lireCadre(autre), &reecrire);
    if (reecrire && autreCadre.isValid())
        MemoiresImpression::ecrireCadre(autre, autreCadre.width(), autreCadre.height());
    return corrige;
}

void EtatImpressionPhoto::enregistrer() const
{
    // The box is not written here because definirCadre() has already saved it.
    MemoiresImpression::ecrireMarges(m_orientation, mh, mg);
    MemoiresImpression::ecrireTitreActif(titreActif);
}

void EtatImpressionPhoto::cocherA4(bool coche)
{
    a4 = coche;
    // One format must stay ticked: unticking A4 while A3 is off ticks A4 again, and ticking it
    // clears A3.
    if (!a4 && !a3)
        a4 = true;
    else if (a4)
        a3 = false;
}

void EtatImpressionPhoto::cocherA3(bool coche)
{
    a3 = coche;
    if (!a3 && !a4)
        a3 = true;
    else if (a3)
        a4 = false;
}

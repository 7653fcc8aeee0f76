#pragma once

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The picture print dialog without its window: the picture's orientation and
// size, the preview box and its zoom, the pictures per sheet, the margin
// shifts and the title tick, and what of them the memory files keep.
// Sizes are in twips.
class EtatImpressionPhoto
{
public:
    enum Orientation { Portrait = 1, Paysage = 2 };

    static constexpr int PasZoom = 100;
    static constexpr int LargeurPleinePortrait = 2660;
    static constexpr int HauteurPleinePortrait = 3605;
    static constexpr int LargeurMiniPortrait = 860;
    // Landscape boxes are the portrait ones turned a quarter.
    static constexpr int EcartCote = HauteurPleinePortrait - LargeurPleinePortrait; // 945
    // Margin shifts beyond this many centimetres are brought back to it.
    static constexpr double DecalageMaxCm = 2;

    static const QList<int> &sequenceParFeuille(); // 1, 2, 4, 6, 8, 20

    // The fit's measure: natural size in pixels (15 twips each) gives the
    // orientation and puts the box back at full size. False for an empty size.
    bool mesurer(const QSize &pixels);
    // The picture's size fitted into the box, proportions kept (Picture2).
    QSizeF apercu() const;

    // One zoom step: nothing unless one picture per sheet and inside the
    // limits. The new box is written into the memory file.
    bool zoomArriere();
    bool zoomAvant();
    QString pourcentage() const { return m_pourcentage; } // LabelDim

    // Fewer or more pictures per sheet; false at the ends.
    bool moins();
    bool plus();

    // The stored settings, after a fit: the margin shifts (once per opening)
    // and the stored zoom of the orientation. Stored values outside the steps
    // or the limits are brought back inside and written back. True when a
    // stored margin shift had to be mended.
    bool appliquerReglages();
    // The stored box of an orientation as the records give it, brought inside
    // the steps; an invalid size when none is stored (full size then).
    // `reecrire` is set when the records held something out of range.
    static QSize cadreMemorise(int orientation, const QStringList &enregistrements, bool *reecrire = nullptr);
    // A stored shift: "" and numbers within the limit stay, anything else is
    // brought to the nearest allowed number.
    static QString decalageValide(const QString &texte, bool *corrige = nullptr);

    // The close: the shifts of the picture's orientation and the title tick.
    void enregistrer() const;

    int orientation() const { return m_orientation; }
    QSizeF naturelle() const { return m_naturelle; }
    QSize cadre() const { return m_cadre; }
    int parFeuille() const { return m_parFeuille; }
    int rangParFeuille() const { return m_rang; }

    // Settings no visible control changes; the print routine reads them.
    QString mh; // shift down, cm, as text
    QString mg; // shift right, cm, as text
    bool titreActif = false; // Check1
    QString titre; // Text3
    bool a4 = true; // Check2
    bool a3 = false; // Check3
    void cocherA4(bool coche); // the two ticks stay exclusive
    void cocherA3(bool coche);

private:
    void definirCadre(int largeur, int hauteur);

    int m_orientation = Portrait;
    QSizeF m_naturelle;
    QSize m_cadre { LargeurPleinePortrait, HauteurPleinePortrait };
    int m_parFeuille = 1;
    int m_rang = 1;
    bool m_margesChargees = false;
    QString m_pourcentage = QStringLiteral("100 %");
};

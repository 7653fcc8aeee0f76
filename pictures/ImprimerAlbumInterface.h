#pragma once

#include "ChargeurImages.h"
#include "EtatImpressionPhoto.h"
#include "FenetreImpression.h"

#include <QImage>
#include <QMap>
#include <QPixmap>

class BoutonImage;
class QFrame;
class QLabel;
class TravailImpression;

// The picture print dialog: the picture of "PathPhotoInterface.fch" alone at
// a chosen zoom, or 2 to 20 times on a sheet, printed on the printer picked
// in the printer choice. The title, its tick, the margin shifts and the paper
// come from the memory files; no visible control changes them.
class ImprimerAlbumInterface : public FenetreImpression
{
    Q_OBJECT
public:
    explicit ImprimerAlbumInterface(QWidget *parent = nullptr);

    // Shows the dialog modally until it closes; nothing when the picture
    // could not be shown at load (the user was told).
    void executer();
    bool ferme() const { return m_ferme; }

    bool Label7_Click(); // the fit; false when the picture cannot be read
    void Affiche1Photo_Click(); // the stored settings
    void Command3_Click(); // zoom out
    void Command4_Click(); // zoom in
    void Label5_Click(); // fewer pictures per sheet
    void Label8_Click(); // more pictures per sheet
    void MiseEnForme_Click(); // the sheet preview
    void Command2_Click(); // print
    void Croix_Click(); // close

    EtatImpressionPhoto &etat() { return m_etat; }
    QString cheminPhoto() const { return m_cheminPhoto; }
    // Picture2's place and size in twips (before rounding to pixels).
    QRectF apercuTwips() const;
    // The size the picture was decoded at for the last print.
    QSize imageImprimee() const { return m_imageImprimee; }

    static constexpr int LargeurTwips = 4350;
    static constexpr int HauteurTwips = 6300;

protected:
    void paintEvent(QPaintEvent *event) override;
    void annuler() override;
    void done(int resultat) override;

private:
    void creerControles();
    void creerFeuilles();
    void appliquerHabillage();
    void afficherApercu();
    void couleurLabelDim();
    // The picture can no longer be shown: say so and close.
    void imageIllisible(bool introuvable);
    void imprimerTitre(TravailImpression &travail, const QPointF &position);
    // The picture at most `maximum` pixels (aspect kept).
    ChargeurImages::Echec lirePhoto(const QSize &maximum, QImage &image, QSize *naturelle = nullptr) const;
    void illisibleAImprimer() const;

    EtatImpressionPhoto m_etat;
    QString m_cheminPhoto; // CheminPhoto as the request gives it
    QImage m_image; // the picture as last fitted, for the preview only
    QSize m_imageImprimee;
    int m_habillage = 6;
    bool m_gris = true;
    QColor m_couleurTexte;
    QPixmap m_fond;
    bool m_ferme = false;
    bool m_impressionEnCours = false;

    BoutonImage *m_poignee; // Image3
    BoutonImage *m_fermer; // Image2
    QFrame *m_cadre; // Picture1
    QLabel *m_image2; // Picture2
    QFrame *m_feuilleDroite; // Picture7
    QFrame *m_feuilleCouchee; // Picture8
    QMap<QString, QFrame *> m_cellules; // Shape4(i), Shape5(i), Shape6
    BoutonImage *m_moins; // Image4
    QLabel *m_nbPhot; // NbPhot
    BoutonImage *m_plus; // Image5
    BoutonImage *m_zoomArriere; // Image7
    QLabel *m_labelDim; // LabelDim
    BoutonImage *m_zoomAvant; // Image6
    BoutonImage *m_imprimer; // Image8
    QLabel *m_command2; // Command2, outside the visible window
};

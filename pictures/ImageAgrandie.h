#pragma once

#include "CadrageImage.h"
#include "DecodeurImages.h"
#include "DefilementDoc.h"
#include "Diaporama.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class ToileImage;
class ZoneClicBarre;

// The picture viewer: one picture large above the program, full screen
// ("Max", "Doc"), in a window, or a slideshow of the whole list. Opened from
// "ImageAgrandie.tmp" and "Fichier images.tmp"; answers nothing. A picture
// that cannot be shown closes it without a word.
class ImageAgrandie : public QDialog
{
    Q_OBJECT
public:
    explicit ImageAgrandie(QWidget *parent = nullptr);
    ~ImageAgrandie() override;

    // The window the viewer stands above, so that it has no task bar entry of
    // its own: the active one, else the first one shown.
    static QWidget *fenetreAppelante();

    // Returns at once when the opening already closed the viewer.
    int exec() override;
    void reject() override;

    // Handlers, also run as routines.
    void ImaMoins_Click();
    void ImaPlus_Click();
    void Label1_Click();
    void ImaFerme_Click();
    void Picture2_Click();
    void Picture2_MouseMove();
    void VisioPlay_Click();
    void VisioPause_Click();
    void VisioStop_Click();
    // One turn of the slideshow; its timer calls it after each wait.
    void tourDiaporama();

    // What the window shows, for tests.
    QString cheminImage() const { return m_cheminImage; }
    int indexImage() const { return m_indexImage; }
    bool pleinEcran() const { return m_pleinEcran; }
    bool modeDoc() const { return m_modeDoc; }
    bool diaporama() const { return bool(m_diaporama); }
    const Diaporama *etatDiaporama() const { return m_diaporama.get(); }
    const Cadrage &cadrage() const { return m_cadrage; }
    const DefilementDoc &defilement() const { return m_defilement; }
    bool fermee() const { return m_fermee; }
    // Bytes of the pictures held: the one shown and the one decoded ahead.
    qsizetype octetsImages() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ouvrir();
    void construireBarres(bool habillageGris);
    // The picture step: a picture read from the file `chemin` (as stored).
    void recharger(const QString &chemin);
    bool afficher(const QString &chemin, const ImageDecodee &image);
    void surImageDiaporama(const QString &chemin, const ImageDecodee &image);
    void placerBarres();
    DecodeurImages::TaillePour taillePour() const;
    void fermer();

    QSize m_ecran; // twips
    double m_bullesAide = 0;

    QString m_cheminImage;
    int m_indexImage = 0;
    bool m_pleinEcran = false;
    bool m_modeDoc = false;
    std::unique_ptr<Diaporama> m_diaporama;
    Cadrage m_cadrage;
    DefilementDoc m_defilement;
    bool m_demarre = false;
    bool m_fermee = false;

    ToileImage *m_picture2 = nullptr;
    QLabel *m_pictureDefil = nullptr;
    QLabel *m_image1 = nullptr;
    ZoneClicBarre *m_imaMoins = nullptr;
    ZoneClicBarre *m_imaPlus = nullptr;
    ZoneClicBarre *m_label1 = nullptr;
    ZoneClicBarre *m_imaFerme = nullptr;
    QLabel *m_pictureVisio = nullptr;
    QLabel *m_image2 = nullptr;
    QPixmap m_barreCourte;

    QTimer *m_minuterie = nullptr;
    DecodeurImages m_decodeur;
};

/*
 * Runs the picture print dialog. m_etat holds orientation, zoom, pictures per sheet and shifts;
 * the buttons change it first, then the preview is redrawn from it. The constructor already loads
 * the picture, and one that cannot be read closes the window before executer shows it. Printing
 * leaves the preview aside: the file is decoded again at its size on paper, MiseEnPageImpression
 * places the copies, TravailImpression draws them, and the shared printer settings go back to
 * portrait A4. m_ferme and m_impressionEnCours keep a closed or busy window from starting a job.
 */
#include "ImprimerAlbumInterface.h"

#include "ApercuFeuille.h"
#include "Apparence.h"
#include "BoutonImage.h"
#include "ChargeurImages.h"
#include "ChoixImprimante.h"
#include "Couleur.h"
#include "DeplacementFenetre.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "DrapeauBullesAide.h"
#include "ErreursSysteme.h"
#include "FichierResolution.h"
#include "HabillageFenetres.h"
#include "ImageAImprimer.h"
#include "ImprimanteCourante.h"
#include "MemoiresImpression.h"
#include "MiseEnPageImpression.h"
#include "Texte.h"
#include "TravailImpression.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace
{
QColor bgr(quint32 valeur)
{
    return QColor::fromRgb(Couleur::depuisBgr(valeur));
}

// Portrait and landscape places of the single-picture frame (Picture1).
const QRectF CadrePortrait(810, 900, 2730, 3861);
// The portrait sides swapped; both leave a small border around the full box, 2660 by 3605 in
// portrait.
const QRectF CadrePaysage(255, 1355, 3861, 2730);

const QString TexteIntrouvable = QStringLiteral(
    "Vous devez impérativement remettre le support contenant l'image dans le lecteur, puis recommencer.");
} // namespace

ImprimerAlbumInterface::ImprimerAlbumInterface(QWidget *parent)
    : FenetreImpression(parent)
{
    setObjectName(QStringLiteral("ImprimerAlbumInterface"));
    setMouseTracking(true);
    creerControles();

    // The controls must exist by now, as the look colours the cells and the labels.
    m_habillage = int(HabillageFenetres::numeroHabillage());
    appliquerHabillage();

    const ImageAImprimer demande = ImageAImprimer::lire();
    m_cheminPhoto = demande.chemin;
    m_etat.titre = demande.titre();
    setFixedSize(Twips::versPixels(QSize(LargeurTwips, HauteurTwips)));
    DrapeauBullesAide::lire(); // tool tips only on controls the window does not show
    m_nbPhot->setText(QStringLiteral("1"));
    m_nbPhot->adjustSize();
    m_etat.titreActif = MemoiresImpression::titreActif();
    // Comes before the first fit, which reads the stored settings.
    MemoiresImpression::completer();
    // May close the window here, after a message; executer then returns at once.
    Affiche1Photo_Click();
}

void ImprimerAlbumInterface::creerControles()
{
    m_poignee = new BoutonImage(QStringLiteral("Image3"), QStringLiteral("Deplacement"), this);
    m_poignee->setGeometry(Twips::rect(2970, 105, 600, 600));
    new DeplacementFenetre(m_poignee, this);
    m_fermer = new BoutonImage(QStringLiteral("Image2"), QStringLiteral("Fermer"), this);
    m_fermer->setGeometry(Twips::rect(3645, 105, 600, 600));
    m_fermer->surClic([this] { Croix_Click(); });

    m_cadre = new QFrame(this);
    m_cadre->setObjectName(QStringLiteral("Picture1"));
    m_cadre->setAutoFillBackground(true);
    QPalette blanc = m_cadre->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    m_cadre->setPalette(blanc);
    // Portrait for the start only; Label7_Click places the frame again once the orientation is
    // known.
    m_cadre->setGeometry(Twips::versPixels(CadrePortrait.toRect()));
    m_image2 = new QLabel(m_cadre);
    m_image2->setObjectName(QStringLiteral("Picture2"));
    m_image2->setAlignment(Qt::AlignCenter);

    creerFeuilles();

    // Each click of a double click on a step button counts; print acts once.
    using D = BoutonImage::DoubleClic;
    m_moins = new BoutonImage(QStringLiteral("Image4"), QStringLiteral("Moins"), this, D::CommeClic);
    m_moins->setGeometry(Twips::rect(240, 4815, 525, 525));
    m_moins->surClic([this] { Label5_Click(); });
    m_nbPhot = new QLabel(this);
    m_nbPhot->setObjectName(QStringLiteral("NbPhot"));
    m_nbPhot->setFont(Apparence::dosis(12));
    m_nbPhot->setAlignment(Qt::AlignCenter);
    m_nbPhot->move(Twips::versPixels(QPoint(1035, 4935)));
    m_plus = new BoutonImage(QStringLiteral("Image5"), QStringLiteral("Plus"), this, D::CommeClic);
    m_plus->setGeometry(Twips::rect(1365, 4830, 525, 525));
    m_plus->surClic([this] { Label8_Click(); });
    m_zoomArriere = new BoutonImage(QStringLiteral("Image7"), QStringLiteral("Moins"), this, D::CommeClic);
    m_zoomArriere->setGeometry(Twips::rect(2250, 4830, 525, 525));
    m_zoomArriere->surClic([this] { Command3_Click(); });
    m_labelDim = new QLabel(QStringLiteral("100 %"), this);
    m_labelDim->setObjectName(QStringLiteral("LabelDim"));
    m_labelDim->setFont(Apparence::dosis(12));
    m_labelDim->setAlignment(Qt::AlignCenter);
    m_labelDim->move(Twips::versPixels(QPoint(2895, 4950)));
    m_labelDim->adjustSize();
    m_zoomAvant = new BoutonImage(QStringLiteral("Image6"), QStringLiteral("Plus"), this, D::CommeClic);
    m_zoomAvant->setGeometry(Twips::rect(3555, 4830, 525, 525));
    m_zoomAvant->surClic([this] { Command4_Click(); });
    m_imprimer = new BoutonImage(QStringLiteral("Image8"), QStringLiteral("Imprimer"), this);
    m_imprimer->setGeometry(Twips::rect(3525, 5550, 600, 600));
    m_imprimer->surClic([this] { Command2_Click(); });

    // The "Imprimer" label lies beyond the visible window; its caption says
    // "Patientez..." while a job runs.
    m_command2 = new QLabel(QStringLiteral("Imprimer"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->move(Twips::versPixels(LargeurTwips) + 10, 0);
}

void ImprimerAlbumInterface::creerFeuilles()
{
    // Both preview sheets are built once with all their cells hidden; MiseEnForme_Click then only
    // shows and hides.
    for (QFrame **feuille : { &m_feuilleDroite, &m_feuilleCouchee }) {
        const QString nom = feuille == &m_feuilleDroite ? QStringLiteral("Picture7") : QStringLiteral("Picture8");
        auto *f = new QFrame(this);
        f->setObjectName(nom);
        f->setAutoFillBackground(true);
        QPalette blanc = f->palette();
        blanc.setColor(QPalette::Window, Qt::white);
        f->setPalette(blanc);
        const QRect t = ApercuFeuille::cadreTwips(nom);
        f->setGeometry(Twips::versPixels(t));
        f->hide();
        for (const ApercuFeuille::Cellule &c : ApercuFeuille::cellules(nom)) {
            auto *cellule = new QFrame(f);
            cellule->setObjectName(c.nom);
            // Counted from the sheet's corner, since the cell is its child.
            cellule->setGeometry(Twips::versPixels(c.twips));
            cellule->hide();
            // One table serves both sheets, so a cell name must not occur on the two.
            m_cellules.insert(c.nom, cellule);
        }
        *feuille = f;
    }
}

void ImprimerAlbumInterface::appliquerHabillage()
{
    m_gris = HabillageFenetres::estGris(m_habillage);
    QColor remplissage;
    QColor bord;
    if (m_gris) {
        m_couleurTexte = bgr(0x4B4B4B);
        remplissage = bgr(0xF0F0F0);
        bord = bgr(0x4B4B4B);
        // When the load fails, m_fond is null and paintEvent falls back to its plain fill.
        if (!m_fond.load(DossierProgramme::fichier(QStringLiteral("ImprimeUnePhotoAlu.bmp"))))
            Dialogues::rapportErreurNumero(53, true); // the designed background stays
    } else {
        m_couleurTexte = bgr(0x404040);
        remplissage = bgr(0xDFB7B7);
        bord = bgr(0x800000);
    }
    const QString style
        = QStringLiteral("QFrame { background: %1; border: 1px solid %2; }").arg(remplissage.name(), bord.name());
    for (QFrame *cellule : std::as_const(m_cellules))
        cellule->setStyleSheet(style);
    for (QLabel *l : { m_nbPhot, m_labelDim }) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, m_couleurTexte);
        l->setPalette(p);
    }
}

bool ImprimerAlbumInterface::Label7_Click()
{
    // Decoded for the preview's largest frame, never at the picture's own size.
    const int cote = int(std::ceil(Twips::versPixels(int(CadrePaysage.width())) * devicePixelRatioF()));
    QImage image;
    QSize naturelle;
    // The bound is the long side of the landscape frame, about 257 pixels (3861 / 15) on a screen
    // of ratio 1, enough for both orientations. mesurer runs only after a successful read, so it
    // never gets an unset size.
    if (lirePhoto(QSize(cote, cote), image, &naturelle) != ChargeurImages::Echec::Aucun || !m_etat.mesurer(naturelle))
        return false;
    // Replaced only now: a failed read leaves the former preview picture in place.
    m_image = image;
    const QRectF cadre = m_etat.orientation() == EtatImpressionPhoto::Paysage ? CadrePaysage : CadrePortrait;
    m_cadre->setGeometry(Twips::versPixels(cadre.toRect()));
    afficherApercu();
    return true;
}

QRectF ImprimerAlbumInterface::apercuTwips() const
{
    const QSizeF taille = m_etat.apercu();
    const QRectF cadre = m_etat.orientation() == EtatImpressionPhoto::Paysage ? CadrePaysage : CadrePortrait;
    // Centred in the frame: a box 2660 wide in the portrait frame of 2730 starts at 35.
    // afficherApercu and Command2_Click take only the size.
    return QRectF(QPointF(cadre.width() / 2 - taille.width() / 2, cadre.height() / 2 - taille.height() / 2), taille);
}

void ImprimerAlbumInterface::afficherApercu()
{
    // The twips centre the picture in its frame; so do the pixels, whatever
    // the rounding of its size.
    QRect r(QPoint(), Twips::versPixels(apercuTwips().size().toSize()));
    r.moveCenter(m_cadre->rect().center());
    m_image2->setGeometry(r);
    // A box rounded down to nothing cannot be scaled to; the label then keeps its former picture.
    if (!m_image.isNull() && !r.isEmpty()) {
        const qreal dpr = devicePixelRatioF();
        // Scaled to physical pixels for a sharp preview; the proportions are already those of the
        // box, so none need keeping here.
        QPixmap pm
            = QPixmap::fromImage(m_image.scaled(r.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Without the ratio, a picture scaled to 340 pixels for a label of 170 would be drawn
        // twice too large.
        pm.setDevicePixelRatio(dpr);
        m_image2->setPixmap(pm);
    }
    m_image2->show();
}

void ImprimerAlbumInterface::Affiche1Photo_Click()
{
    // Runs at the opening and at each return to one picture per sheet, so the file may have gone
    // in the meantime.
    if (!Label7_Click()) {
        imageIllisible(!QFileInfo::exists(DossierProgramme::resoudre(m_cheminPhoto)));
        return;
    }
    // After the measure, which finds the orientation the stored zoom belongs to and puts the box
    // back at full size.
    const bool corrige = m_etat.appliquerReglages();
    afficherApercu();
    m_labelDim->setText(m_etat.pourcentage());
    m_labelDim->adjustSize();
    // Told last, when the preview and the percentage are already up to date behind the message.
    if (corrige) {
        Dialogues::information(QStringLiteral("Les décalages d'impression enregistrés n'étaient pas valables : ils "
                                              "ont été ramenés entre -2 et 2 cm."));
    }
}

void ImprimerAlbumInterface::imageIllisible(bool introuvable)
{
    // The picture was shown by the answer a moment ago: a vanished file is
    // most likely on a medium taken out.
    Dialogues::information((introuvable ? TexteIntrouvable : QStringLiteral("Cette image ne peut pas être lue."))
        + QStringLiteral(" La fenêtre d'impression va se fermer."));
    // Closed without enregistrer, unlike Croix_Click, and with Rejected as the result.
    m_ferme = true;
    done(QDialog::Rejected);
}

void ImprimerAlbumInterface::Command3_Click()
{
    // A refused step, at a limit or with several pictures per sheet, leaves the preview and the
    // percentage alone. An accepted one is already stored.
    if (!m_etat.zoomArriere())
        return;
    afficherApercu();
    m_labelDim->setText(m_etat.pourcentage());
    m_labelDim->adjustSize();
}

void ImprimerAlbumInterface::Command4_Click()
{
    if (!m_etat.zoomAvant())
        return;
    afficherApercu();
    m_labelDim->setText(m_etat.pourcentage());
    m_labelDim->adjustSize();
}

void ImprimerAlbumInterface::couleurLabelDim()
{
    // Greyed while the zoom has no effect.
    const bool seule = m_etat.parFeuille() == 1;
    QColor c;
    if (m_habillage == 6)
        c = seule ? m_couleurTexte : bgr(0x999999);
    else
        c = seule ? bgr(0xFFFFFF) : bgr(0x8E3E35);
    QPalette p = m_labelDim->palette();
    p.setColor(QPalette::WindowText, c);
    m_labelDim->setPalette(p);
}

void ImprimerAlbumInterface::Label5_Click()
{
    // At one picture per sheet there is nothing fewer. Otherwise the state has moved by now, and
    // the label, the grey of the zoom and the layout all read the new number.
    if (!m_etat.moins())
        return;
    m_nbPhot->setText(QString::number(m_etat.parFeuille()));
    m_nbPhot->adjustSize();
    couleurLabelDim();
    MiseEnForme_Click();
}

void ImprimerAlbumInterface::Label8_Click()
{
    // The steps are not even: after 8 comes 20, and there it stops.
    if (!m_etat.plus())
        return;
    m_nbPhot->setText(QString::number(m_etat.parFeuille()));
    m_nbPhot->adjustSize();
    couleurLabelDim();
    MiseEnForme_Click();
}

void ImprimerAlbumInterface::MiseEnForme_Click()
{
    const int n = m_etat.parFeuille();
    m_cadre->setVisible(n == 1);

    // "Résolution.tmp" is read and not used; reading creates it empty.
    FichierResolution::lire();
    if (const int erreur = ErreursSysteme::ouverture(DossierProgramme::fichier(FichierResolution::nomFichier()))) {
        Dialogues::rapportErreurNumero(erreur, true);
        return;
    }

    // Everything is hidden first, since the former number may have used the other sheet or more
    // cells.
    m_feuilleDroite->hide();
    m_feuilleCouchee->hide();
    for (QFrame *cellule : std::as_const(m_cellules))
        cellule->hide();
    if (n == 1) {
        // The picture is read and measured again, which brings back the stored zoom and mended
        // shifts.
        Affiche1Photo_Click();
        return;
    }
    // The same number can use another sheet in landscape than in portrait; without a layout both
    // sheets stay hidden.
    const ApercuFeuille::Disposition *d = ApercuFeuille::disposition(n, m_etat.orientation());
    if (!d)
        return;
    (d->cadre == QLatin1String("Picture7") ? m_feuilleDroite : m_feuilleCouchee)->show();
    // Each name in a layout must be one creerFeuilles has made: the table answers null for any
    // other.
    for (const ApercuFeuille::Cellule &c : d->cellules)
        m_cellules.value(c.nom)->show();
}

ChargeurImages::Echec ImprimerAlbumInterface::lirePhoto(const QSize &maximum, QImage &image, QSize *naturelle) const
{
    const ChargeurImages::Echec echec
        = ChargeurImages::chargerAuPlus(DossierProgramme::resoudre(m_cheminPhoto), maximum, image, naturelle);
    // A read that reports success but gives no pixels counts as a bad format, so callers need only
    // test the code.
    if (echec == ChargeurImages::Echec::Aucun && image.isNull())
        return ChargeurImages::Echec::Format;
    return echec;
}

void ImprimerAlbumInterface::illisibleAImprimer() const
{
    // A file still there is unreadable; one that is gone gets the advice about the medium instead.
    Dialogues::information(QFileInfo::exists(DossierProgramme::resoudre(m_cheminPhoto))
            ? QStringLiteral("Cette image ne peut plus être lue : rien n'a été imprimé.")
            : TexteIntrouvable + QStringLiteral(" Rien n'a été imprimé."));
}

void ImprimerAlbumInterface::Command2_Click()
{
    // The printer choice and processEvents both let clicks in while a job is prepared; the flag
    // refuses a second one.
    if (m_impressionEnCours || m_ferme)
        return;
    // The file itself is printed, not the preview: see that it still reads
    // before anything is asked, so a picture gone since prints nothing and says so.
    QImage image;
    // One pixel is enough to learn whether the file still decodes; the real read comes later, when
    // the paper size is known.
    if (lirePhoto(QSize(1, 1), image) != ChargeurImages::Echec::Aucun) {
        illisibleAImprimer();
        return;
    }
    m_impressionEnCours = true;
    // The window may be destroyed while the choice or the events run. The pointer then turns null,
    // and no member may be touched after that.
    QPointer<ImprimerAlbumInterface> moi(this);

    hide();
    const bool choisie = ChoixImprimante::choisir();
    if (!moi)
        return;
    show();
    activateWindow();
    if (!choisie) {
        m_impressionEnCours = false;
        return;
    }

    m_command2->setText(QStringLiteral("Patientez..."));
    // Lets the new caption be painted before the long work, but may also deliver a close, hence
    // the second test.
    QCoreApplication::processEvents();
    if (!moi)
        return;

    const int orientation = m_etat.orientation();
    // Stored before printing, so the shifts used are kept even when the job fails.
    MemoiresImpression::ecrireMarges(orientation, m_etat.mh, m_etat.mg);
    const int n = m_etat.parFeuille();
    // Several pictures go on A4: this clears the A3 tick, and must come before the layout reads
    // it.
    if (n > 1)
        m_etat.cocherA4(true);
    // The preview's size carries the zoom over to the paper, and the shifts go from text to
    // centimetres here.
    const MiseEnPageImpression::Feuille feuille
        = MiseEnPageImpression::feuille(n, orientation, apercuTwips().size(), m_etat.naturelle(),
            MiseEnPageImpression::decalageCm(m_etat.mh), MiseEnPageImpression::decalageCm(m_etat.mg), m_etat.a3);

    // Decoded at the size its place on the sheet takes at the printer's
    // resolution: a large photo never at its own size.
    if (lirePhoto(MiseEnPageImpression::pixelsImage(feuille, TravailImpression::resolutionImages()), image)
        != ChargeurImages::Echec::Aucun) {
        // The caption and the flag are put back before the message, so another attempt is possible
        // after it.
        m_command2->setText(QStringLiteral("Imprimer"));
        m_impressionEnCours = false;
        illisibleAImprimer();
        return;
    }
    // image now holds the print-size decode, no longer the one-pixel trial.
    m_imageImprimee = image.size();

    // Every job asks for its paper: a queue set to another one would cut the sheet.
    ImprimanteCourante::setOrientation(
        feuille.orientation == MiseEnPageImpression::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    ImprimanteCourante::setPapier(feuille.a3 ? QPageSize::A3 : QPageSize::A4);

    QString erreur;
    TravailImpression travail;
    bool reussi = travail.commencer(QStringLiteral("Zoubiko"), &erreur);
    if (reussi) {
        travail.definirOrigine(feuille.origine);
        for (const MiseEnPageImpression::Copie &copie : feuille.copies) {
            travail.dessinerImage(copie.image, image);
            if (m_etat.titreActif)
                imprimerTitre(travail, copie.titre);
        }
        // An error at the end of the job replaces the good start, so it is reported too.
        reussi = travail.terminer(&erreur);
    }
    // Done after a failure as well: these settings are shared, and the next job would otherwise
    // inherit this sheet's.
    ImprimanteCourante::setOrientation(QPageLayout::Portrait);
    ImprimanteCourante::setPapier(QPageSize::A4);
    m_command2->setText(QStringLiteral("Imprimer"));
    m_impressionEnCours = false;
    if (!reussi)
        Dialogues::information(erreur);
}

void ImprimerAlbumInterface::imprimerTitre(TravailImpression &travail, const QPointF &position)
{
    const MemoiresImpression::StyleTitre style = MemoiresImpression::lireStyleTitre();
    // References to the shared printer font and colour: what is set here lasts until the last two
    // lines undo it.
    QFont &police = ImprimanteCourante::police();
    QColor &couleur = ImprimanteCourante::couleur();
    if (!style.police.isEmpty())
        police.setFamily(style.police);
    if (!style.taille.isEmpty()) {
        const double taille = Texte::valeurNumerique(style.taille);
        if (taille > 0 && taille <= 500) // a size the printer cannot take keeps the current one
            police.setPointSizeF(taille);
    }
    const QString vrai = QStringLiteral("Vrai");
    // Any other text changes nothing. No style has to be switched off, since the closing reset
    // gives a plain font.
    if (style.gras == vrai)
        police.setBold(true);
    if (style.italique == vrai)
        police.setItalic(true);
    if (style.souligne == vrai)
        police.setUnderline(true);
    // Through a signed integer, so that a negative number is defined too: -1 masked to three bytes
    // gives 0xFFFFFF, white, and 16711680 gives 0xFF0000, which is blue in this order.
    if (!style.couleur.isEmpty())
        couleur = bgr(quint32(qint64(Texte::valeurNumerique(style.couleur))) & 0xFFFFFF);
    travail.imprimerLigne(position, m_etat.titre);
    // Back to the plain font and black, so each copy's title starts from the same state.
    police = QFont(QStringLiteral("Arial"), 10);
    couleur = Qt::black;
}

void ImprimerAlbumInterface::Croix_Click()
{
    // The window's close can come here more than once; the settings are saved the first time only.
    if (m_ferme)
        return;
    m_etat.enregistrer();
    done(QDialog::Accepted);
}

void ImprimerAlbumInterface::done(int resultat)
{
    // Set before the base class hides the window and emits finished, so code run by that signal
    // already sees it closed.
    m_ferme = true;
    QDialog::done(resultat);
}

void ImprimerAlbumInterface::executer()
{
    if (m_ferme)
        return;
    // Before the show, as a change of modality has no effect on a visible window.
    setWindowModality(Qt::ApplicationModal);
    // Not exec(): the dialog hides while the printer choice is open, and a
    // hidden exec() would end.
    QEventLoop boucle;
    // done emits finished and so ends the loop; hiding the window for the printer choice does not.
    connect(this, &QDialog::finished, &boucle, &QEventLoop::quit);
    show();
    // The window may have been closed during the show; finished is then past and the loop would
    // never end.
    if (!m_ferme)
        boucle.exec(QEventLoop::DialogExec);
}

void ImprimerAlbumInterface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_gris && !m_fond.isNull())
        p.drawPixmap(rect(), m_fond);
    else
        p.fillRect(rect(), bgr(0xC0C0C0));
}

void ImprimerAlbumInterface::annuler()
{
    // Escape and the window's close therefore store the shifts and the title tick just as the
    // cross does.
    Croix_Click();
}

/*
 * Builds the settings panel and runs it from opening to saving or cancelling. The text of m_base
 * is the record of which base is concerned, and most handlers test it for the "no base"
 * placeholder before acting. ouvrir fills the list, the header boxes and the switches; the header
 * then goes to the base through EcrireEnTeteBase, which compares the boxes with the snapshot in
 * m_enTeteAffiche, while the settings reach their file in Label31_Click. A password answer
 * (m_motDePasseDonne) lasts until another header is loaded, and a picked background
 * (m_decorChoisi) stays provisional until it is saved.
 */
#include "PanneauParametres.h"

#include "Apparence.h"
#include "Base.h"
#include "Bip.h"
#include "BoutonImage.h"
#include "ChargeurImages.h"
#include "CreationBase.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "EcritureEnTete.h"
#include "FichierAucuneBase.h"
#include "FichierNpa.h"
#include "Interrupteur.h"
#include "LibelleCliquable.h"
#include "LigneTexte.h"
#include "MotDePasse.h"
#include "NomBase.h"
#include "PanneauFenetre.h"
#include "PanneauListeBases.h"
#include "Parametres.h"
#include "RenommageBase.h"
#include "ServicesFenetre.h"
#include "StatistiquesBases.h"
#include "TableDecors.h"
#include "Texte.h"
#include "VerifierMotDePasse.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace
{
constexpr int LongueurAuteur = 490;
const QColor CouleurTitre(0, 0, 160);
const QColor CouleurLien(102, 135, 212);

QString inviteAuteurProtege()
{
    return QStringLiteral("Ce nom est protégé par un mot de passe.\n\nPour modifier le nom, tu dois saisir le mot de "
                          "passe :");
}

QString inviteEffacement()
{
    return QStringLiteral("Cette base de données est protégée par un mot de passe. Pour l'effacer, tu dois saisir ce "
                          "dernier :");
}

QString inviteRenommage()
{
    return QStringLiteral("Cette base de données est protégée par un mot de passe. Pour modifier le nom, tu dois "
                          "saisir ce dernier :");
}

// The caption lets the mouse through, so a move over it reaches the panel beneath, whose
// mouseMoveEvent puts the buttons and links back to their resting look.
QLabel *libelle(const QString &nom, const QString &texte, QWidget *parent, const QRect &geometrie, double points)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(geometrie);
    Apparence::appliquerDosis(l, points);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void couleurTexte(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// A thumbnail of a background: the picture covering the frame, or a plain
// frame when the file cannot be read. The picture is decoded at the size shown.
QPixmap vignetteDecor(const QString &fichier, const QSize &taille)
{
    // Drawn at twice the logical size to stay sharp on dense screens: a 70 x 95 frame gives a
    // pixmap of 140 x 190 pixels. The ratio is set before the painter opens, so the painter works
    // in the 70 x 95 coordinates.
    const qreal echelle = 2;
    QPixmap p(taille * echelle);
    p.setDevicePixelRatio(echelle);
    p.fill(QColor(216, 220, 228));
    QPainter painter(&p);
    QImage image;
    const QSize cadre = taille * echelle;
    // Tells the loader which size to decode to: the smallest that covers the frame with its
    // proportions kept. For a 400 x 300 picture and a 140 x 190 frame the height decides, which
    // gives 253 x 190.
    const auto couvrir
        = [cadre](const QSize &naturelle) { return naturelle.scaled(cadre, Qt::KeepAspectRatioByExpanding); };
    if (ChargeurImages::chargerReduite(DossierProgramme::fichier(fichier), couvrir, image)) {
        // Scaled again because the cropping below needs a picture that covers the frame, whatever
        // size the loader delivered.
        const QImage couvrant
            = image.scaled(taille * echelle, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // Centres the crop: with 253 x 190 over 140 x 190, the offset is 56 columns and 0 rows.
        // The source rectangle counts real pixels, the target rectangle logical ones.
        const QPoint decalage((couvrant.width() - p.width()) / 2, (couvrant.height() - p.height()) / 2);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(taille)), couvrant, QRectF(decalage, p.size()));
    }
    // Drawn last so that the border lies over the picture, and also frames the plain fill when
    // loading failed. The half-unit inset keeps the one-unit line wholly inside the pixmap.
    painter.setPen(QPen(QColor(160, 168, 184), 1));
    painter.drawRect(QRectF(0.5, 0.5, taille.width() - 1, taille.height() - 1));
    return p;
}

LigneTexte *boite(const QString &nom, QWidget *parent, const QRect &geometrie)
{
    auto *b = new LigneTexte(parent);
    b->setObjectName(nom);
    b->setGeometry(geometrie);
    b->setStyleSheet(
        QStringLiteral("QLineEdit { background: #FFFFFF; color: #606060; border: 1px solid #B8C4DC; "
                       "border-radius: 6px; padding: 0 6px; } QLineEdit:disabled { background: #EEF0F4; }"));
    Apparence::appliquerDosis(b, 12);
    b->setMouseTracking(true);
    return b;
}
} // namespace

PanneauParametres::PanneauParametres(ServicesFenetre &services, QWidget *fenetre)
    : QWidget(fenetre)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture25"));
    resize(Twips::versPixels(QSize(LargeurTwips, HauteurTwips)));
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could not
    // reset the hover looks.
    setMouseTracking(true);

    auto *titre = libelle(
        QStringLiteral("Label21"), QStringLiteral("Paramètres"), this, Twips::rect(0, 105, LargeurTwips, 600), 24);
    titre->setAlignment(Qt::AlignCenter);
    couleurTexte(titre, CouleurTitre);

    construireBase();
    construireReglages();

    // Created after the other children because Qt stacks a new child on top, and the open list has
    // to cover the boxes below the base name.
    m_listeBases = new PanneauListeBases(services, this);
    m_listeBases->surChoix([this](const QString &nom) { List4_Click(nom); });
    m_listeBases->surSurvol([this] {
        m_renommer->imageNormale();
        boutonsBaseNormaux();
    });
    // An explicit hide is needed: Qt shows a window's children along with it unless they were
    // hidden explicitly. estAffiche relies on the same state.
    hide();

    PanneauFenetre p;
    p.place = PanneauFenetre::Place::Picture25;
    p.affiche = [this] { return estAffiche(); };
    // Closes as a second click on the toolbar button does: the base shown becomes the current one,
    // an unsaved background is dropped and the settings file is not written.
    p.echap = [this] { fermer(true); };
    p.entree = PanneauFenetre::Entree::Boite;
    services.enregistrerPanneau(p);
}

void PanneauParametres::construireBase()
{
    auto *concernee = libelle(QStringLiteral("Label23"), QStringLiteral("Base concernée par ces paramètres :"), this,
        Twips::rect(300, 780, 6000, 330), 12);
    couleurTexte(concernee, Apparence::TexteSombre);

    // Starts on the placeholder, so aucuneBase is true until ouvrir finds a base.
    m_base = new QLabel(NomBase::aucuneBase(), this);
    m_base->setObjectName(QStringLiteral("Label22"));
    m_base->setGeometry(Twips::rect(300, 1110, 4380, 480));
    m_base->setMouseTracking(true);
    // A plain QLabel has no hover callback, so the panel watches its mouse moves through
    // eventFilter.
    m_base->installEventFilter(this);
    Apparence::appliquerDosis(m_base, 16, true);
    couleurTexte(m_base, CouleurTitre);

    // Each row carries the address of the member to fill, so the loop both creates the button and
    // stores it. A new button needs its row here and its click handler after the loop.
    const struct {
        BoutonImage **bouton;
        const char *nom;
        const char *cle;
        int x;
        const char *bulle;
    } boutons[] = {
        { &m_liste, "Image70", "Liste", 4800, " Liste des bases de données " },
        { &m_renommer, "Image80", "Renommer", 5310, " Renommer la base de données en cours " },
        { &m_effacer, "Image71", "Supprimer", 5820, " Effacer la base de données en cours " },
    };
    for (const auto &b : boutons) {
        BoutonImage *bouton = new BoutonImage(QString::fromLatin1(b.nom), QString::fromLatin1(b.cle), this);
        bouton->setGeometry(Twips::rect(b.x, 1125, 450, 450));
        const QString texte = QString::fromUtf8(b.bulle);
        // The neighbours are reset from here because only 60 twips separate two buttons (4800 +
        // 450 = 5250, the next starts at 5310): a quick pointer can cross without the panel seeing
        // a move. The members are read at hover time, when all three buttons exist; the button and
        // its text are captured by value because the loop variables are gone by then.
        bouton->surSurvol([this, bouton, texte] {
            for (BoutonImage *autre : { m_liste, m_renommer, m_effacer })
                if (autre != bouton)
                    autre->imageNormale();
            bulle(bouton, texte);
        });
        *b.bouton = bouton;
    }
    m_liste->surClic([this] { Image70_Click(); });
    m_renommer->surClic([this] { Image80_Click(); });
    m_effacer->surClic([this] { Image71_Click(); });

    // Under the entry list's top edge, so the open list hides the author box whole.
    m_auteur = boite(QStringLiteral("Text8"), this, Twips::rect(300, 1905, 6000, 435));
    m_auteur->limiter(LongueurAuteur);
    m_auteur->charger(EcritureEnTete::inviteAuteur());
    m_auteur->installEventFilter(this);
    // textEdited follows the user's own edits and not setText, which suits a handler that undoes
    // typing in a locked base.
    connect(m_auteur, &QLineEdit::textEdited, this, [this] { Text8_Change(); });

    m_passe = boite(QStringLiteral("Text9"), this, Twips::rect(300, 2400, 6000, 435));
    m_passe->limiter(MotDePasse::LongueurMax);
    m_passe->charger(EcritureEnTete::invitePasse());
    m_passe->installEventFilter(this);
    // Bullets for a password, the hint in letters.
    connect(m_passe, &QLineEdit::textChanged, this, [this](const QString &texte) {
        // Unlike textEdited, textChanged is also emitted by setText, so the mode can follow texts
        // loaded by the code. Only the exact hint is shown in letters; an empty box is already in
        // Password mode, ready for the first character.
        m_passe->setEchoMode(texte == EcritureEnTete::invitePasse() ? QLineEdit::Normal : QLineEdit::Password);
    });

    m_nePasLire = new Interrupteur(QStringLiteral("Image78"), this, BoutonImage::DoubleClic::CommeClic);
    m_nePasLire->move(Twips::versPixels(QPoint(300, 2925)));
    // A clickable label used for its hover callback alone: it gets no click action, and the
    // underline and hand cursor are turned off so that it reads as a plain caption.
    auto *l28 = new LibelleCliquable(
        QStringLiteral("Label28"), QStringLiteral("Ne pas lire cette base quand Zoubiko cherche"), this);
    l28->setGeometry(Twips::rect(1050, 2895, 5250, 420));
    l28->soulignable(false);
    l28->setCursor(Qt::ArrowCursor);
    Apparence::appliquerDosis(l28, 12);
    couleurTexte(l28, Apparence::TexteSombre);
    l28->surSurvol([this] { m_aide->imageNormale(); });

    m_modifier
        = new LibelleCliquable(QStringLiteral("Label27"), QStringLiteral("Modifier les données de cette base"), this);
    m_modifier->setGeometry(Twips::rect(300, 3405, 6000, 420));
    Apparence::appliquerDosis(m_modifier, 13, true);
    couleurTexte(m_modifier, CouleurLien);
    m_modifier->surClic([this] { emit modifierDonneesDemande(); });
}

void PanneauParametres::construireReglages()
{
    // Same scheme as the base buttons: each row names the member to fill. The caption sits 30
    // twips above its switch, so one y places both.
    const struct {
        Interrupteur **inter;
        const char *nom;
        const char *libelle;
        const char *texte;
        BoutonImage::DoubleClic doubleClic;
        int y;
    } interrupteurs[] = {
        { &m_pasDeSon, "Image62", "Label25", "Pas de son après la réponse", BoutonImage::DoubleClic::CommeClic, 4050 },
        { &m_couperSons, "Image63", "Label26", "Couper tous les sons", BoutonImage::DoubleClic::CommeClic, 4500 },
        { &m_bulles, "Image97", "Label52", "Bulles d'aide", BoutonImage::DoubleClic::Ignore, 4950 },
        { &m_doublons, "Image98", "Label55", "Images doublon", BoutonImage::DoubleClic::Ignore, 5400 },
    };
    for (const auto &i : interrupteurs) {
        *i.inter = new Interrupteur(QString::fromLatin1(i.nom), this, i.doubleClic);
        (*i.inter)->move(Twips::versPixels(QPoint(300, i.y)));
        auto *l = libelle(QString::fromLatin1(i.libelle), QString::fromUtf8(i.texte), this,
            Twips::rect(1050, i.y - 30, 2700, 420), 12);
        couleurTexte(l, Apparence::TexteSombre);
    }
    // Two switches act at once, before any save.
    m_couperSons->surBascule([this] { m_services.etat().parametres.couperTousLesSons = m_couperSons->valeur(); });
    // Both switches change the settings in memory, not the file. ouvrir replaces that whole object
    // with a fresh reading, so a change that was not saved lasts until the next opening at the
    // latest.
    m_bulles->surBascule([this] { m_services.etat().parametres.bullesAide = m_bulles->valeur(); });
    m_doublons->surSurvol([this] { m_aide->imageNormale(); });

    // The button lies over the end of the "Images doublon" caption (3000 to 3390 twips, within
    // 1050 to 3750). It must be created after the caption to be drawn above it.
    m_aide = new BoutonImage(QStringLiteral("Image99"), QStringLiteral("Aide"), this);
    m_aide->setGeometry(Twips::rect(3000, 5385, 390, 390));
    m_bulleAide = new QLabel(
        QStringLiteral("Lorsque ce bouton est inactif, Zoubiko estime que les images associées à des liens internet "
                       "identiques sont les mêmes. Il n'affiche donc pas les images qu'il estime en double, si les "
                       "liens internet sont identiques. J'ai l'impression que tu n'as rien compris à ce que je viens "
                       "de te dire ! ha ha ! Eh bien, tu comprendras en faisant des essais ! :-)"),
        this);
    m_bulleAide->setObjectName(QStringLiteral("Picture39"));
    m_bulleAide->setGeometry(Twips::rect(3510, 3540, 2940, 2700));
    m_bulleAide->setWordWrap(true);
    m_bulleAide->setMargin(Twips::versPixels(90));
    m_bulleAide->setStyleSheet(QStringLiteral(
        "#Picture39 { background: #FFFFE1; color: #404040; border: 1px solid #C8B464; border-radius: 8px; }"));
    Apparence::appliquerDosis(m_bulleAide, 9);
    // The bubble lets the pointer through, so it does not hold itself open: a move over it that
    // lands on the bare panel reaches mouseMoveEvent, which hides it.
    m_bulleAide->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bulleAide->hide();
    // Raised at each hover because widgets created later stack above it: the bubble ends at 3540 +
    // 2700 = 6240 twips, while the reset link below already starts at 5910.
    m_aide->surSurvol([this] {
        m_bulleAide->raise();
        m_bulleAide->show();
    });

    m_reinitialiser = new LibelleCliquable(
        QStringLiteral("Label57"), QStringLiteral("Réinitialiser :    \"Ne plus afficher\""), this);
    m_reinitialiser->setGeometry(Twips::rect(300, 5910, 6000, 390));
    m_reinitialiser->soulignable(false);
    Apparence::appliquerDosis(m_reinitialiser, 12);
    couleurTexte(m_reinitialiser, CouleurLien);
    m_reinitialiser->surClic([this] { Label57_Click(); });
    m_reinitialiser->surSurvol([this] {
        bulle(m_reinitialiser, QStringLiteral(" Réinitialiser les questions qui proposent de ne plus s'afficher "));
    });

    auto *fonds = libelle(
        QStringLiteral("LabelFonds"), QStringLiteral("Image de fond :"), this, Twips::rect(300, 6360, 6000, 330), 12);
    couleurTexte(fonds, Apparence::TexteSombre);
    // Rows of five, numbered from 1. For i = 7 the column is 6 % 5 = 1 and the row 6 / 5 = 1,
    // hence x = 1530 and y = 8250. The thumbnail is at index i - 1 of m_vignettes, and the
    // pictures themselves wait for ouvrir.
    for (int i = 1; i <= TableDecors::Nombre; ++i) {
        auto *vignette = new LibelleCliquable(QStringLiteral("ImageFond%1").arg(i), QString(), this);
        vignette->soulignable(false);
        const int x = 300 + ((i - 1) % 5) * 1230;
        const int y = 6720 + ((i - 1) / 5) * 1530;
        vignette->setGeometry(Twips::rect(x, y, 1050, 1425));
        vignette->surClic([this, i] { ImageFond_Click(i); });
        m_vignettes << vignette;
    }

    m_compte = new QLabel(this);
    m_compte->setObjectName(QStringLiteral("Label54"));
    m_compte->setGeometry(Twips::rect(300, 9735, 6000, 360));
    m_compte->setAlignment(Qt::AlignCenter);
    Apparence::appliquerDosis(m_compte, 12, true);
    couleurTexte(m_compte, Apparence::TexteSombre);

    m_site = new LibelleCliquable(QStringLiteral("Label30"), QStringLiteral("Visite notre site !"), this);
    m_site->setGeometry(Twips::rect(300, 10125, 2400, 360));
    Apparence::appliquerDosis(m_site, 11);
    couleurTexte(m_site, CouleurLien);
    m_site->surClic([this] { Label30_Click(); });

    m_mention = new QLabel(QStringLiteral("Zoubiko, un compagnon pour les enfants. Tous droits réservés."), this);
    m_mention->setObjectName(QStringLiteral("MentionLegale"));
    m_mention->setGeometry(Twips::rect(300, 10440, 6000, 240));
    m_mention->setFont(QFont(QStringLiteral("Arial"), 7));
    couleurTexte(m_mention, Apparence::Gris);
    m_mention->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *version = new QLabel(QStringLiteral("Version 1.0"), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setGeometry(Twips::rect(2250, 10170, 1200, 240));
    version->setFont(QFont(QStringLiteral("Arial"), 7));
    couleurTexte(version, Apparence::Gris);
    // The version text overlaps the right end of the site link (2250 to 2700 twips) and is stacked
    // above it. Letting the mouse through keeps that part of the link clickable; the same goes for
    // the legal notice, which overlaps the link's lower edge.
    version->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_annuler = new LibelleCliquable(QStringLiteral("Label32"), QStringLiteral("Annuler"), this);
    m_annuler->setGeometry(Twips::rect(3450, 10095, 1200, 450));
    m_sauvegarder = new LibelleCliquable(QStringLiteral("Label31"), QStringLiteral("Sauvegarder"), this);
    m_sauvegarder->setGeometry(Twips::rect(4650, 10095, 1800, 450));
    for (LibelleCliquable *l : { m_annuler, m_sauvegarder }) {
        Apparence::appliquerDosis(l, 14, true);
        couleurTexte(l, CouleurTitre);
        l->setAlignment(Qt::AlignCenter);
    }
    m_annuler->surClic([this] { Label32_Click(); });
    m_sauvegarder->surClic([this] { Label31_Click(); });
    // "Annuler" ends at 3450 + 1200 = 4650 twips, exactly where "Sauvegarder" begins. The pointer
    // passes from one to the other without touching the panel, so each has to clear the other's
    // underline.
    m_annuler->surSurvol([this] { m_sauvegarder->souligner(false); });
    m_sauvegarder->surSurvol([this] { m_annuler->souligner(false); });
}

// ---- For the entry editor ----

QString PanneauParametres::baseConcernee() const
{
    return m_base->text();
}

void PanneauParametres::afficherBoutonsBase(bool visibles)
{
    for (BoutonImage *b : { m_liste, m_effacer, m_renommer })
        b->setVisible(visibles);
    // The buttons make way for the entry list, which covers the upper half
    // of the legal notice: the notice goes with them.
    m_mention->setVisible(visibles);
}

void PanneauParametres::masquerListeBases()
{
    m_listeBases->hide();
}

void PanneauParametres::CalculStats_Click()
{
    const StatistiquesBases s = StatistiquesBases::calculer();
    // A base that cannot be read leaves the caption as it was.
    if (s.ok)
        m_compte->setText(s.legende());
}

// ---- Opening and closing ----

bool PanneauParametres::aucuneBase() const
{
    // The caption doubles as state, so changing the text of m_base changes the base that every
    // handler acts on.
    return m_base->text() == NomBase::aucuneBase();
}

void PanneauParametres::traiterAucuneBase()
{
    // A beep reports that the file was deleted. After a renaming the list is refilled only if the
    // panel is shown, since ouvrir refills it anyway.
    const FichierAucuneBase::Resultat r = FichierAucuneBase::traiter();
    if (r.issue == FichierAucuneBase::Issue::Efface)
        Bip::sonner();
    else if (r.issue == FichierAucuneBase::Issue::Renomme && estAffiche())
        m_listeBases->remplir();
}

void PanneauParametres::Image2_Click()
{
    // Done before ouvrir fills the list, so that the list reflects whatever was deleted or
    // renamed.
    traiterAucuneBase();
    emit exportationAFermer();
    if (estAffiche())
        fermer(true);
    else
        ouvrir();
}

void PanneauParametres::ouvrir()
{
    EtatZoubiko &etat = m_services.etat();
    m_decorChoisi.clear();
    m_listeBases->hide();
    m_listeBases->move(Twips::versPixels(QPoint(1650, 1905)));

    const bool trouve = m_listeBases->remplir();
    m_sauvegarder->souligner(false);
    m_annuler->souligner(false);
    if (!trouve) {
        montrerAucuneBase();
    } else {
        const QStringList noms = m_listeBases->noms();
        // Keeps the current base if it is still listed, otherwise takes the first: with "B"
        // current and A and C listed, A is shown. noms is not empty here because remplir returned
        // true. baseCourante itself changes only on saving or on closing with suivreBase.
        m_base->setText(noms.contains(etat.baseCourante) ? etat.baseCourante : noms.first());
        AfficherEnTeteBase();
    }

    // The file as it stands, no default background.
    etat.parametres = Parametres::lire(false);
    m_doublons->definirValeur(etat.parametres.imagesDoublon);
    m_pasDeSon->definirValeur(etat.parametres.pasDeSonApresReponse);
    m_couperSons->definirValeur(etat.parametres.couperTousLesSons);
    m_bulles->definirValeur(etat.parametres.bullesAide);

    afficherBoutonsBase(true);
    // The backgrounds' thumbnails are drawn at the first opening.
    if (!m_vignettes.isEmpty() && m_vignettes.first()->pixmap().isNull())
        for (int i = 0; i < m_vignettes.size(); ++i)
            m_vignettes[i]->setPixmap(vignetteDecor(TableDecors::fichier(i + 1), m_vignettes[i]->size()));
    show();
    m_services.focusCache();
    CalculStats_Click();
    emit ouvert();
}

void PanneauParametres::fermer(bool suivreBase)
{
    // oublierDecor acts only on a pending pick, so after a save, which clears the pick first, the
    // new background stays. With the placeholder shown, baseCourante keeps its value.
    hide();
    m_bulleAide->hide();
    oublierDecor();
    if (suivreBase && !aucuneBase())
        m_services.etat().baseCourante = m_base->text();
}

void PanneauParametres::oublierDecor()
{
    if (m_decorChoisi.isEmpty())
        return;
    m_decorChoisi.clear();
    Parametres &p = m_services.etat().parametres;
    // Read with true, where ouvrir passes false to get no default background, so that there is a
    // picture to show even when none is stored.
    p.decor = Parametres::lire(true).decor;
    m_services.afficherDecor(p.decor);
}

void PanneauParametres::montrerAucuneBase()
{
    // The password box first, so that the author box finds the base unlocked.
    m_passe->charger(EcritureEnTete::invitePasse());
    // m_enTeteAffiche is not refreshed here. The handlers in this class test aucuneBase before
    // calling EcrireEnTeteBase, so it is not compared until AfficherEnTeteBase takes a new
    // snapshot.
    m_auteur->charger(EcritureEnTete::inviteAuteur());
    m_base->setText(NomBase::aucuneBase());
    m_nePasLire->definir(false);
    m_motDePasseDonne = false;
}

// ---- Saving and cancelling ----

void PanneauParametres::Label31_Click()
{
    // The header goes first: if it is refused, the panel stays open and the settings are neither
    // collected nor written, though baseCourante has already moved to the base shown.
    EtatZoubiko &etat = m_services.etat();
    if (!aucuneBase()) {
        etat.baseCourante = m_base->text();
        if (!EcrireEnTeteBase())
            return;
    }
    Parametres &p = etat.parametres;
    p.bullesAide = m_bulles->valeur();
    p.pasDeSonApresReponse = m_pasDeSon->valeur();
    p.couperTousLesSons = m_couperSons->valeur();
    p.imagesDoublon = m_doublons->valeur();
    // Without a pick the stored background is left alone, so saving other settings does not impose
    // one.
    if (!m_decorChoisi.isEmpty())
        p.decor = m_decorChoisi;
    // Must come before fermer: with a pick still pending, oublierDecor would reread the file and
    // display its background again.
    m_decorChoisi.clear();
    QString erreur;
    // A failed write is reported but does not keep the panel open; the values stay in memory until
    // the settings are read again.
    if (!p.ecrire(&erreur))
        Dialogues::critique(QStringLiteral("Les paramètres n'ont pu être enregistrés : ") + erreur);
    fermer(false);
}

void PanneauParametres::Label32_Click()
{
    // The background is restored even without a pending pick. Clearing the pick then spares fermer
    // a second restoration. Cancelling still makes the base shown the current one, and a header
    // already stored by the list or rename button is not undone.
    Parametres &p = m_services.etat().parametres;
    p.decor = Parametres::lire(true).decor;
    m_services.afficherDecor(p.decor);
    m_decorChoisi.clear();
    fermer(true);
}

void PanneauParametres::ImageFond_Click(int index)
{
    // An index without a background gives an empty name and is ignored. Otherwise the picture is
    // displayed at once, but p.decor is untouched until Label31_Click.
    const QString fichier = TableDecors::fichier(index);
    if (fichier.isEmpty())
        return;
    m_services.afficherDecor(fichier);
    m_decorChoisi = fichier;
}

void PanneauParametres::Label57_Click()
{
    struct Question {
        QString cle;
        QString texte;
    };
    const Question questions[] = {
        { FichierNpa::base(),
            QStringLiteral("Veux-tu restaurer le message de confirmation qui te demande si c'est la bonne base dans "
                           "laquelle tu souhaites enregistrer la réponse à ta question ?") },
        { FichierNpa::quitter(),
            QStringLiteral(
                "Veux-tu restaurer le message qui te demande une confirmation lorsque tu veux quitter Zoubiko ?") },
    };
    bool unMessage = false;
    for (const Question &q : questions) {
        if (!FichierNpa::nePlusDemander(q.cle))
            continue;
        // Set before the answer is known: a user who declines has still been offered a message, so
        // the "nothing to reset" notice must not follow.
        unMessage = true;
        if (Dialogues::questionOui(q.texte))
            FichierNpa::supprimer(q.cle);
    }
    if (!unMessage)
        Dialogues::information(QStringLiteral("Il n'y a aucun message à réinitialiser."));
}

void PanneauParametres::Label30_Click()
{
    m_services.etat().ouvrirPageProduit = true;
    m_services.ouvrirLienReponse();
}

// ---- The header of the base ----

bool PanneauParametres::estVerrouillee() const
{
    // The mask in the password box marks a protected base. Once the right password is given the
    // mask stays in place and the flag alone lifts the lock; a new password typed over the mask
    // also makes this false.
    return m_passe->text() == EcritureEnTete::masque() && !m_motDePasseDonne;
}

void PanneauParametres::AfficherEnTeteBase()
{
    // The hints are loaded first and then overwritten by what the base holds, so an empty author
    // keeps its hint. The password box of a protected base stays disabled until Text8_Click
    // accepts the password.
    m_motDePasseDonne = false;
    m_auteur->charger(EcritureEnTete::inviteAuteur());
    m_passe->charger(EcritureEnTete::invitePasse());
    const QString nom = m_base->text();
    // A base gone or unreadable leaves the hints; reading never creates it.
    if (Base::existe(nom)) {
        const EnTeteBase e = Base::lireEnTete(nom);
        if (!e.auteur.isEmpty())
            m_auteur->charger(e.auteur);
        m_passe->setEnabled(true);
        if (e.estProtegee()) {
            m_passe->charger(EcritureEnTete::masque());
            m_passe->setEnabled(false);
        }
        m_nePasLire->definirValeur(e.nePasLire);
    }
    // Taken last, once the boxes hold their final texts. Taken earlier, the values loaded from the
    // base would pass for changes by the user at the next write.
    m_enTeteAffiche = saisieEnTete();
}

EcritureEnTete::Saisie PanneauParametres::saisieEnTete() const
{
    // The raw texts, hints and mask included: a box left at its hint or mask equals its snapshot
    // and so counts as unchanged.
    return { m_auteur->text(), m_passe->text(), m_nePasLire->marche() };
}

// Callers go on only when this returns true: saving, opening the list and renaming all stop on
// false, which leaves the typed text in the boxes.
bool PanneauParametres::EcrireEnTeteBase()
{
    // Only what was changed here: a header stored meanwhile keeps the rest.
    const EcritureEnTete::Saisie saisie = saisieEnTete();
    const EcritureEnTete::Resultat r = EcritureEnTete::ecrire(m_base->text(), m_enTeteAffiche, saisie);
    switch (r.issue) {
    case EcritureEnTete::Issue::Ecrit:
        // The snapshot moves up to what was just stored, so a second call without further typing
        // finds no difference.
        m_enTeteAffiche = saisie;
        return true;
    // The new password was refused, so the box is selected for the user to type over it.
    case EcritureEnTete::Issue::MasqueRefuse:
        Dialogues::information(r.message);
        m_passe->setFocus();
        m_passe->selectAll();
        return false;
    case EcritureEnTete::Issue::Echec:
        Dialogues::critique(r.message);
        // A failure holds the caller back only while the base exists. Once it is gone no retry
        // could store the header, and true lets the user save the settings or move to another
        // base.
        return !Base::existe(m_base->text());
    }
    return true;
}

void PanneauParametres::List4_Click(const QString &base)
{
    // The name is set before the header is loaded because AfficherEnTeteBase reads it from the
    // label. What was typed for the previous base was stored when Image70_Click opened the list.
    m_base->setText(base);
    m_listeBases->hide();
    AfficherEnTeteBase();
}

void PanneauParametres::Text8_Click()
{
    // The hint is tested before the lock, so on a locked base without an author the first click
    // only empties the box; the next one finds no hint and asks for the password.
    if (Texte::sansBlancs(m_auteur->text()) == EcritureEnTete::inviteAuteur()) {
        m_auteur->charger(QString());
        return;
    }
    if (!estVerrouillee())
        return;
    if (VerifierMotDePasse::verifier(m_base->text(), inviteAuteurProtege()) != ResultatMotDePasse::Accepte)
        return;
    m_auteur->setFocus();
    m_passe->setEnabled(true);
    // The mask is still in the box, so this flag is what makes estVerrouillee false. It holds for
    // this base until AfficherEnTeteBase or montrerAucuneBase clears it.
    m_motDePasseDonne = true;
}

void PanneauParametres::Text8_Change()
{
    // Typing can reach a locked base without the click that asks for the password, for instance
    // when the focus arrives by the Tab key. The edit is then undone by loading the stored author
    // again.
    if (!estVerrouillee())
        return;
    const QSignalBlocker bloque(m_auteur);
    m_auteur->charger(Base::lireEnTete(m_base->text()).auteur);
    // The snapshot follows the author just reread, so the restored text does not count as a change
    // at the next write.
    m_enTeteAffiche.auteur = m_auteur->text();
    m_services.focusCache();
}

void PanneauParametres::Text9_Click()
{
    if (m_passe->text() == EcritureEnTete::invitePasse())
        m_passe->charger(QString());
}

// ---- Base list, deletion, renaming, creation ----

void PanneauParametres::Image70_Click()
{
    traiterAucuneBase();
    if (aucuneBase())
        return;
    // Written at every click, so that what was typed survives the choice of another base.
    if (!EcrireEnTeteBase())
        return;
    // Acts as a toggle: a second click closes the list. The header is stored in both cases, and a
    // refused header leaves the list as it was.
    m_listeBases->setVisible(m_listeBases->isHidden());
    if (m_listeBases->affiche())
        m_listeBases->raise();
}

void PanneauParametres::Image71_Click()
{
    if (aucuneBase())
        return;
    m_listeBases->hide();
    const QString nom = m_base->text();
    // The password is asked only while the base is locked, so an answer already given in the
    // author box is not asked for again. The confirmation below follows in either case.
    if (estVerrouillee() && VerifierMotDePasse::verifier(nom, inviteEffacement()) == ResultatMotDePasse::Refuse)
        return;
    if (!Dialogues::questionOui(QStringLiteral("Es-tu absolument sûr de vouloir effacer définitivement la base de "
                                               "données suivante et toutes les données associées :\n\n[ ")
            + nom + QStringLiteral(" ]")))
        return;
    QString erreur;
    if (!Base::supprimer(nom, &erreur)) {
        Dialogues::critique(QStringLiteral("Ta base de données n'a pas pu être effacée. ") + erreur);
        return;
    }
    Dialogues::information(QStringLiteral("Ta base de données a été effacée !"));
    // The label still names the deleted base, so another one must take its place: the first one
    // left, with its header, or the placeholder when the list is empty.
    if (m_listeBases->remplir()) {
        m_base->setText(m_listeBases->noms().first());
        AfficherEnTeteBase();
    } else {
        montrerAucuneBase();
    }
    CalculStats_Click();
}

void PanneauParametres::Image80_Click()
{
    if (aucuneBase())
        return;
    const QString ancien = m_base->text();
    // Stored under the old name, before the base changes its name, so that pending edits go along
    // with it.
    if (!EcrireEnTeteBase())
        return;
    m_listeBases->hide();
    if (estVerrouillee() && VerifierMotDePasse::verifier(ancien, inviteRenommage()) == ResultatMotDePasse::Refuse)
        return;
    QString nouveau;
    // Asks again until a name is accepted. Cancelling or entering only blanks gives up the
    // renaming, but the header written above stays stored.
    while (true) {
        QString saisi;
        if (!Dialogues::validation(RenommageBase::invite(), saisi) || Texte::sansBlancs(saisi).isEmpty())
            return;
        nouveau = Texte::sansBlancs(saisi);
        const QString refus = RenommageBase::verifierNom(ancien, nouveau);
        if (refus.isEmpty())
            break;
        Dialogues::information(refus);
    }
    QString erreur;
    if (!Base::renommer(ancien, nouveau, &erreur)) {
        Dialogues::critique(RenommageBase::texteEchec());
        return;
    }
    // A successful renaming can still bring a message; it then replaces the usual success text,
    // and the new name is adopted either way.
    if (erreur.isEmpty())
        Dialogues::information(RenommageBase::texteSucces());
    else
        Dialogues::information(erreur);
    // The header boxes are not reloaded: only the name changed, so the snapshot and the password
    // answer remain valid.
    m_base->setText(nouveau);
    m_listeBases->remplir();
}

void PanneauParametres::masquer()
{
    hide();
    m_bulleAide->hide();
    oublierDecor();
}

void PanneauParametres::Image64_Click()
{
    masquer();
    emit exportationAFermer();
    while (true) {
        QString saisi;
        if (!Dialogues::validation(CreationBase::invite(), saisi) || Texte::sansBlancs(saisi).isEmpty())
            return;
        const QString nom = Texte::sansBlancs(saisi);
        const QString refus = CreationBase::verifierNom(nom);
        // A refused name leads to another try, whereas a failed creation ends the dialogue. The
        // new base is not selected here; it appears in the list the next time the list is filled.
        if (!refus.isEmpty()) {
            Dialogues::information(refus);
            continue;
        }
        QString erreur;
        if (!CreationBase::creer(nom, &erreur)) {
            Dialogues::critique(erreur);
            return;
        }
        Dialogues::information(CreationBase::texteSucces());
        return;
    }
}

// ---- Pointer ----

void PanneauParametres::boutonsBaseNormaux()
{
    // The rename button is left out; the list's hover callback resets it separately.
    m_liste->imageNormale();
    m_effacer->imageNormale();
}

void PanneauParametres::bulle(QWidget *controle, const QString &texte)
{
    // Read at each hover, so a flip of the help switch counts from the next one. "1" sets the
    // tooltip, an empty value removes it, and any other value leaves the control's tooltip as it
    // is.
    const QString &b = m_services.etat().parametres.bullesAide;
    if (b == QLatin1String("1"))
        controle->setToolTip(texte);
    else if (b.isEmpty())
        controle->setToolTip(QString());
}

void PanneauParametres::mouseMoveEvent(QMouseEvent *event)
{
    // Reached when the pointer is on the bare panel, which means it has left the controls:
    // everything that lights up on hover is reset here. A new control with a hover look belongs in
    // one of these lists.
    for (LibelleCliquable *l : { m_site, m_modifier, m_sauvegarder, m_annuler })
        l->souligner(false);
    for (BoutonImage *b : { m_liste, m_effacer, m_renommer, m_aide })
        b->imageNormale();
    m_bulleAide->hide();
    QWidget::mouseMoveEvent(event);
}

bool PanneauParametres::eventFilter(QObject *objet, QEvent *event)
{
    // The base name and the author box lie next to the base buttons (the name ends at 4680 twips,
    // the first button starts at 4800), so a pointer leaving a button may land on them without
    // crossing the bare panel.
    if (event->type() == QEvent::MouseMove && (objet == m_base || objet == m_auteur)) {
        boutonsBaseNormaux();
    } else if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (objet == m_auteur) {
            // A locked base takes the click for its password question.
            const bool verrouillee
                = estVerrouillee() && !Texte::estInvite(m_auteur->text(), EcritureEnTete::inviteAuteur());
            // The lock is noted before this call because the call can change both conditions, by
            // accepting the password or emptying the hint. The press is swallowed only for a
            // locked base; a press on the hint goes on to the box, which then takes the cursor as
            // usual.
            Text8_Click();
            if (verrouillee)
                return true;
        } else if (objet == m_passe) {
            Text9_Click();
        }
    }
    return QWidget::eventFilter(objet, event);
}

void PanneauParametres::paintEvent(QPaintEvent *)
{
    // A light card with rounded corners and a rule under the base part.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 210, 230), 2));
    p.setBrush(QColor(248, 249, 252));
    // The pen is 2 wide and straddles the outline, so an inset of 1 keeps the border inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 18, 18);
    p.setPen(QPen(QColor(214, 220, 232), 1));
    for (int y : { 3870, 9630 })
        p.drawLine(Twips::versPixels(QPoint(300, y)), Twips::versPixels(QPoint(6300, y)));
}

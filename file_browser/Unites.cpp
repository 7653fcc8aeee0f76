/*
 * Shows the drives as rows in a box and hands the chosen one to the caller, both as a record in
 * the exchange file and as the mount the row stood for. The labels are created once, hidden, then
 * filled from the drive list; rows, drives and labels share one index. A timer greys the rows
 * whose mount has gone, and a click repeats that check before it answers. Leaving without a choice
 * writes an empty record. The box has a compact and a detailed view, which differ in width.
 */
#include "Unites.h"

#include "Apparence.h"
#include "ControlesNavigateur.h"
#include "Couleur.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "DrapeauDisquettes.h"
#include "EchangeLecteur.h"
#include "Ecran.h"
#include "ErreursSysteme.h"
#include "ImagesBoutons.h"
#include "Lecteurs.h"
#include "RecordFile.h"
#include "Texte.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{
QColor bgr(quint32 c)
{
    return QColor(QRgb(Couleur::depuisBgr(c)));
}

// Leaving out the last argument turns italics off, so recolouring a reused label also clears its
// old style.
void colorer(QLabel *l, const QColor &c, bool italique = false)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    QFont f = l->font();
    f.setItalic(italique);
    l->setFont(f);
}

QString cleVue(bool detaillee)
{
    return detaillee ? QStringLiteral("VueMoins") : QStringLiteral("VuePlus");
}
} // namespace

Unites::Unites(QWidget *parent)
    : BoiteMessage(QString::fromUtf8("Unités"), bgr(0x00BCCA28), parent)
{
    m_deplacement->hide(); // the chooser has no drag handle

    m_panneau = new QWidget(this);
    m_panneau->setObjectName(QStringLiteral("Picture29"));
    m_panneau->setMouseTracking(true);

    m_entete = new QLabel(m_panneau);
    m_entete->setObjectName(QStringLiteral("Label60"));
    m_entete->setGeometry(Twips::rect(4365, 825, 11220, 255));
    m_entete->setFont(Apparence::dosisLegere(9.75));
    m_entete->setText(QStringLiteral("Espace total         Disponible          Système de fichiers                 "
                                     "Type de lecteur"));
    colorer(m_entete, bgr(0x00808000));

    for (int k = 1; k <= LignesMax; ++k) {
        // Row tops are 495 twips apart: 1125, 1620, 2115 and so on, each row being 450 high.
        const int haut = 1125 + 495 * (k - 1);
        Rangee r;
        const auto label = [&](const QString &nom, int gauche, int largeur, Qt::Alignment a) {
            auto *l = new QLabel(m_panneau);
            l->setObjectName(nom + QString::number(k));
            l->setGeometry(Twips::rect(gauche, haut, largeur, 450));
            l->setTextFormat(Qt::PlainText);
            l->setFont(Apparence::dosisLegere(nom == QLatin1String("Dénomination") ? 14.25 : 12));
            l->setAlignment(a | Qt::AlignVCenter);
            l->setMouseTracking(true);
            l->hide();
            return l;
        };
        r.denomination = label(QString::fromUtf8("Dénomination"), 390, 3375, Qt::AlignLeft);
        r.denomination->setCursor(Qt::PointingHandCursor);
        r.total = label(QStringLiteral("EspaceTotal"), 4200, 1260, Qt::AlignHCenter);
        r.disponible = label(QStringLiteral("Disponible"), 5475, 1260, Qt::AlignHCenter);
        r.systeme = label(QStringLiteral("SysFichiers"), 6750, 1605, Qt::AlignHCenter);
        r.serie = label(QString::fromUtf8("Série"), 8370, 2460, Qt::AlignHCenter);
        m_rangees.append(r);
    }

    m_vue = new QLabel(this);
    m_vue->setObjectName(QStringLiteral("Image4"));
    m_vue->setAlignment(Qt::AlignCenter);
    rendreCliquable(m_vue);
    // The panel starts at the window's top left corner and spans its width, so both buttons must
    // be raised to stay visible and clickable.
    m_fermer->raise();
    m_vue->raise();

    // Must come before remplir(): it sets the width with a provisional height, which remplir()
    // then fits to the number of rows.
    vue(false);
    remplir();

    m_verification.setInterval(1000);
    connect(&m_verification, &QTimer::timeout, this, &Unites::verifierLecteurs);
    m_verification.start();
}

Unites::~Unites() = default;

bool Unites::vueDetaillee() const
{
    // The view is not stored anywhere else: it is read back from the panel's width, so resizing
    // the panel outside vue() would upset the toggle.
    return m_panneau->width() == Twips::versPixels(LargeurDetaillee);
}

void Unites::dessinerFond()
{
    // Painted at the window's present size, so it has to be called again after every resize, as
    // vue() and remplir() do.
    QPixmap pm(size());
    pm.fill(bgr(0x00F2F2F2));
    QPainter p(&pm);
    p.fillRect(QRect(0, 0, pm.width(), Twips::versPixels(810)), bgr(0x00BCCA28));
    p.setFont(Apparence::dosis(20, true));
    p.setPen(Qt::white);
    p.drawText(
        QRect(18, 0, 200, Twips::versPixels(810)), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lecteur ?"));
    m_fond = pm;
    update();
}

void Unites::vue(bool detaillee)
{
    const int largeur = Twips::versPixels(detaillee ? LargeurDetaillee : LargeurCompacte);
    // Once rows exist, the height fitted to them is kept; before that, 8250 twips serve as a
    // start.
    const int hauteur = height() > 0 && m_lignes.size() ? height() : Twips::versPixels(8250);
    m_panneau->setGeometry(0, 0, largeur, Twips::versPixels(8250));
    setFixedSize(largeur, hauteur);
    m_fermer->setGeometry(Twips::rect(detaillee ? 10470 : 3360, 105, 600, 600));
    m_vue->setGeometry(Twips::rect(detaillee ? 9765 : 2670, 105, 600, 600));
    m_vue->setPixmap(ImagesBoutons::image(cleVue(detaillee)));
    dessinerFond();
}

void Unites::remplir()
{
    m_panneau->hide();
    for (Rangee &r : m_rangees) {
        for (QLabel *l : { r.denomination, r.total, r.disponible, r.systeme, r.serie }) {
            l->hide();
            // Also clears the italics a serial label may have kept from an earlier filling.
            colorer(l, bgr(0x00404040));
        }
    }
    const bool sansDisquettes = DrapeauDisquettes::sansDisquettes();
    QList<Lecteur> lecteurs = Lecteurs::liste();
    std::sort(lecteurs.begin(), lecteurs.end(), [](const Lecteur &a, const Lecteur &b) { return a.lettre < b.lettre; });
    m_lignes.clear();
    m_lecteurs.clear();
    for (const Lecteur &l : std::as_const(lecteurs)) {
        // Drives past the last label row are left out, those with the highest letters since the
        // list is sorted.
        if (m_lignes.size() >= LignesMax)
            break;
        const QChar lettre = l.lettre.toUpper();
        // Skipped before anything is appended, so a hidden floppy drive leaves no empty row.
        if (sansDisquettes && (lettre == QLatin1Char('A') || lettre == QLatin1Char('B')))
            continue;
        // The two lists must grow together: entry k - 1 of each belongs to label row k. The new
        // size is then the number of the row to show.
        m_lignes.append(LigneLecteur::remplir(l));
        m_lecteurs.append(LecteurChoisi(l));
        appliquer(int(m_lignes.size()));
    }
    m_panneau->show();
    setFixedHeight(Twips::versPixels(LigneLecteur::hauteurFenetre(int(m_lignes.size()))));
    dessinerFond();
}

void Unites::appliquer(int k)
{
    // k counts from 1, as in the label names, while the lists count from 0.
    const LigneLecteur &l = m_lignes.at(k - 1);
    const Rangee &r = m_rangees.at(k - 1);
    r.denomination->setText(l.libelle);
    r.total->setText(l.total);
    r.disponible->setText(l.disponible);
    r.systeme->setText(l.systeme);
    r.serie->setText(l.serie);
    colorer(r.denomination, l.couleurLibelle);
    colorer(r.total, l.couleurTotal);
    colorer(r.disponible, l.couleurDisponible);
    colorer(r.systeme, l.couleurSysteme);
    colorer(r.serie, l.couleurSerie, l.serieItalique);
    r.denomination->show();
    for (QLabel *d : { r.total, r.disponible, r.systeme, r.serie })
        d->setVisible(l.detailsVisibles);
}

void Unites::verifierLecteurs()
{
    // Read once, so all rows are judged against the same state of the drives.
    const QList<Lecteur> lecteurs = Lecteurs::liste();
    for (int k = 1; k <= m_lignes.size(); ++k) {
        LigneLecteur &l = m_lignes[k - 1];
        // A grey row is not tested again, so a drive that comes back does not revive it here. Rows
        // without details are not watched.
        if (l.grise || !l.detailsVisibles)
            continue;
        if (!m_lecteurs.at(k - 1).present(lecteurs)) {
            l.griser();
            // griser() changes only the stored line; this puts it on the labels.
            appliquer(k);
        }
    }
}

void Unites::Denomination_Click(int k)
{
    if (k < 1 || k > m_lignes.size())
        return;
    // The timer may be up to a second behind, so the rows are checked again before the click is
    // honoured.
    verifierLecteurs();
    const LigneLecteur &l = m_lignes.at(k - 1);
    if (l.grise) {
        // The periodic check rests while the message shows and starts again after it.
        m_verification.stop();
        Dialogues::critique(QStringLiteral("Ce lecteur n'est pas accessible."));
        m_verification.start();
        return;
    }
    // The caller acts on the mount the row showed, never on whatever holds the letter later.
    m_choisi = m_lecteurs.at(k - 1);
    if (!EchangeLecteur::ecrire({ l.libelle, l.code })) {
        // The choice was set before the write, so a failure must take it back: no drive may stay
        // chosen without its record.
        m_choisi = LecteurChoisi();
        const int erreur = ErreursSysteme::ouverture(DossierProgramme::fichier(EchangeLecteur::nomFichier()));
        m_verification.stop();
        // When the opening test reports no error although the write failed, 75 is reported, so a
        // number is still shown.
        Dialogues::rapportErreurNumero(erreur ? erreur : 75);
        m_verification.start();
        return;
    }
    m_verification.stop();
    // A cancel closes with true as well: the answer lies in m_choisi and the exchange record, not
    // in this argument.
    fermerBoite(true);
}

void Unites::Label57_Click()
{
    // A failed write leaves the records the caller emptied: still a cancel.
    m_choisi = LecteurChoisi();
    EchangeLecteur::ecrire({});
    m_verification.stop();
    fermerBoite(true);
}

void Unites::Image4_Click()
{
    // The view changes first because the centring below needs the new width(): with the centre at
    // 960 and a width of 400, the left edge goes to 760.
    vue(!vueDetaillee());
    // Centred across the screen; the top stays.
    const int centreX = Twips::versPixels(Ecran::largeurTwips()) / 2;
    move(centreX - width() / 2, y());
}

void Unites::sortieAnnulation()
{
    // Shares the cancel of the close button, so the record is emptied and the timer stopped on
    // this way out too.
    Label57_Click();
}

bool Unites::touche(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Label57_Click();
        return true;
    }
    return false;
}

void Unites::imagesNormales()
{
    // The base knows only its own buttons; the view button's picture depends on the current view
    // and is set here.
    BoiteMessage::imagesNormales();
    m_vue->setPixmap(ImagesBoutons::image(cleVue(vueDetaillee())));
}

void Unites::survol(QWidget *sous)
{
    if (sous == m_fermer) {
        BoiteMessage::survol(sous);
        m_vue->setPixmap(ImagesBoutons::image(cleVue(vueDetaillee())));
    } else if (sous == m_vue) {
        // At most one button is lit: the base's pictures go back to normal before the view button
        // takes its hover one.
        BoiteMessage::imagesNormales();
        m_vue->setPixmap(ImagesBoutons::image(cleVue(vueDetaillee()), true));
    } else if (sous == this || sous == m_panneau) {
        imagesNormales();
    }
}

void Unites::clic(QWidget *w)
{
    if (w == m_vue)
        Image4_Click();
    else
        BoiteMessage::clic(w);
}

bool Unites::eventFilter(QObject *o, QEvent *e)
{
    // Only the filled rows are looked at, so k is valid for Denomination_Click().
    for (int k = 1; k <= m_lignes.size(); ++k) {
        if (o != m_rangees.at(k - 1).denomination)
            continue;
        const ControlesNavigateur::Souris souris = ControlesNavigateur::clic(o, e);
        // Events that are not part of a click go on to the base filter; the others are consumed,
        // and only a completed click chooses the drive.
        if (souris == ControlesNavigateur::Souris::Autre)
            break;
        if (souris == ControlesNavigateur::Souris::Clic)
            Denomination_Click(k);
        return true;
    }
    return BoiteMessage::eventFilter(o, e);
}

void Unites::showEvent(QShowEvent *e)
{
    BoiteMessage::showEvent(e);
    // The zero delay puts this off until control is back in the event loop, after the show event
    // has been handled. With this as context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        setFocus();
    });
}

/*
 * Draws a frameless modal message box and handles its pointer and keys in one place. The controls
 * send their events through eventFilter, which finds the direct child of the box concerned and
 * then recolours it, drags the box or reports a click. The close picture, the close event and
 * reject all start with sortieAnnulation; fermerBoite ends the dialog, and m_sortie lets only its
 * first call count.
 */
#include "BoiteMessage.h"

#include "Apparence.h"
#include "BoiteTexteRiche.h"
#include "DossierProgramme.h"
#include "EchangeMessage.h"
#include "Ecran.h"
#include "ErreursSysteme.h"
#include "ImagesBoites.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace
{
// Returns a transparent square of `cote` pixels. A larger picture is shrunk in proportion, a
// smaller one is not enlarged: 32 x 20 in a square of 40 is drawn at (4, 10).
QPixmap imageCadre(const QString &cle, bool survol, int cote)
{
    // The picture sits centred in its 40-pixel place, at its designed size.
    const QPixmap source = ImagesBoites::image(cle, survol);
    QPixmap pm(cote, cote);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QPixmap s = source.width() > cote || source.height() > cote
        ? source.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : source;
    p.drawPixmap((cote - s.width()) / 2, (cote - s.height()) / 2, s);
    return pm;
}
} // namespace

// Builds only the drag handle and the close picture. The size and background come from tailleTwips
// and the message area from creerZoneTexte, which are separate calls.
BoiteMessage::BoiteMessage(const QString &nom, const QColor &couleur, QWidget *parent)
    : QDialog(parent, (parent ? Qt::Dialog : Qt::Tool) | Qt::FramelessWindowHint)
    , m_couleur(couleur)
{
    setObjectName(nom);
    setModal(true);
    // Without tracking, moves arrive only while a button is held, and the hover effects would not
    // show.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground, false);

    m_deplacement = new QLabel(this);
    m_deplacement->setObjectName(QStringLiteral("Image3"));
    // 600 twips make 40 pixels, the side passed to imageCadre; the two sizes have to stay equal.
    m_deplacement->setGeometry(rectTwips(3300, 105, 600, 600));
    m_deplacement->setPixmap(imageCadre(QStringLiteral("Deplacement"), false, 40));
    m_deplacement->setCursor(Qt::SizeAllCursor);
    m_deplacement->setMouseTracking(true);
    // The handle is filtered but not put among the clickable controls: a press on it starts a drag
    // and its release never reaches clic.
    m_deplacement->installEventFilter(this);

    m_fermer = new QLabel(this);
    m_fermer->setObjectName(QStringLiteral("Image1"));
    m_fermer->setGeometry(rectTwips(3975, 105, 600, 600));
    m_fermer->setPixmap(imageCadre(QStringLiteral("Fermer"), false, 40));
    rendreCliquable(m_fermer);
}

BoiteMessage::~BoiteMessage() = default;

QRect BoiteMessage::rectTwips(int x, int y, int largeur, int hauteur)
{
    return Twips::rect(x, y, largeur, hauteur);
}

void BoiteMessage::tailleTwips(int hauteur)
{
    setFixedSize(Twips::versPixels(LargeurTwips), Twips::versPixels(hauteur));
    // The background is made for the current size, so the size has to be set first.
    m_fond = ImagesBoites::fond(size(), m_couleur);
    update();
}

// The event filter looks up direct children of the box in this set, so `w` has to be one for its
// clicks to be recognised.
void BoiteMessage::rendreCliquable(QWidget *w)
{
    m_cliquables.insert(w);
    w->setCursor(Qt::PointingHandCursor);
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void BoiteMessage::creerZoneTexte()
{
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(rectTwips(210, 945, 4245, 2670));
    m_label->setTextFormat(Qt::PlainText); // a message is never read as markup
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(Apparence::dosis(14.25));
    m_label->setMouseTracking(true);
    m_label->installEventFilter(this);
    QPalette pl = m_label->palette();
    pl.setColor(QPalette::WindowText, m_couleur);
    m_label->setPalette(pl);

    m_texteLong = new BoiteTexteRiche(this);
    m_texteLong->setObjectName(QStringLiteral("Text1"));
    // Lies exactly over the label and stays hidden until a text is too long for it.
    m_texteLong->setGeometry(m_label->geometry());
    m_texteLong->setAcceptRichText(false);
    m_texteLong->setReadOnly(true);
    m_texteLong->setFrameShape(QFrame::NoFrame);
    m_texteLong->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texteLong->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(245,245,245); }"));
    m_texteLong->setMouseTracking(true);
    m_texteLong->viewport()->setMouseTracking(true);
    m_texteLong->installEventFilter(this);
    // Mouse events go to the viewport and keys to the edit itself, so both need the filter.
    m_texteLong->viewport()->installEventFilter(this);
    m_texteLong->hide();
}

void BoiteMessage::remplirTexteLong(QTextEdit *boite, const QString &texte, const QColor &couleur)
{
    // The text goes in before the formats, which are merged into the blocks and characters that
    // exist at that moment.
    boite->setPlainText(texte);
    QTextCursor c(boite->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat bloc;
    bloc.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(bloc);
    QTextCharFormat car;
    car.setFont(Apparence::dosis(14));
    car.setForeground(couleur);
    c.mergeCharFormat(car);
    // Drops the selection and brings the view back to the first line.
    c.setPosition(0);
    boite->setTextCursor(c);
}

// A given text is used as it is and returns 0. A null pointer takes the text from the exchange
// file and returns the error code found by a separate test of that file.
int BoiteMessage::lireTexteDemande(const QString *texte, QString &lu)
{
    if (texte) {
        lu = *texte;
        return 0;
    }
    lu = EchangeMessage::lireTexte();
    return erreurFichier(EchangeMessage::nomFichier());
}

int BoiteMessage::erreurFichier(const QString &nomFichier)
{
    return ErreursSysteme::ouverture(DossierProgramme::fichier(nomFichier));
}

void BoiteMessage::afficherTexteMessage(const QString &texte, bool rogner)
{
    // 190 characters still go to the label. A longer text is shown untrimmed, whatever `rogner`
    // says.
    if (texte.size() > 190) {
        m_texteLong->show();
        m_texteLong->raise();
        remplirTexteLong(m_texteLong, texte, m_couleur);
        return;
    }
    QString t = texte;
    if (rogner) {
        qsizetype b = 0, e = t.size();
        while (b < e && t[b] == QLatin1Char(' '))
            ++b;
        while (e > b && t[e - 1] == QLatin1Char(' '))
            --e;
        t = t.mid(b, e - b);
    }
    m_label->setText(t);
    m_texteLong->hide();
}

void BoiteMessage::fermerBoite(bool parClic)
{
    if (m_sortie)
        return;
    // Set before done(), so that a close or reject arriving meanwhile finds the box already
    // leaving.
    m_sortie = true;
    m_parClic = parClic;
    // The result code is the same for a click and for another way out; m_parClic keeps the
    // difference.
    done(QDialog::Accepted);
}

void BoiteMessage::ajouterBoutonTexte(QLabel *l)
{
    l->setAlignment(Qt::AlignCenter);
    l->setFont(Apparence::dosis(18));
    m_boutonsTexte << l;
    // No widget matches null, so the new word starts grey like the others.
    colorerBoutonsTexte(nullptr);
    rendreCliquable(l);
}

// The word under the pointer takes the box's colour, the others are grey.
void BoiteMessage::colorerBoutonsTexte(const QWidget *sous)
{
    for (QLabel *l : std::as_const(m_boutonsTexte)) {
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, l == sous ? m_couleur : QColor(128, 128, 128));
        l->setPalette(pl);
    }
}

void BoiteMessage::survol(QWidget *sous)
{
    // Over a word only the words change; the two pictures keep their state.
    if (m_boutonsTexte.contains(sous)) {
        colorerBoutonsTexte(sous);
        return;
    }
    if (sous == this)
        colorerBoutonsTexte(nullptr);
    if (sous == m_fermer) {
        m_fermer->setPixmap(imageCadre(QStringLiteral("Fermer"), true, 40));
        m_deplacement->setPixmap(imageCadre(QStringLiteral("Deplacement"), false, 40));
    } else if (sous == m_deplacement) {
        m_deplacement->setPixmap(imageCadre(QStringLiteral("Deplacement"), true, 40));
        m_fermer->setPixmap(imageCadre(QStringLiteral("Fermer"), false, 40));
    } else if (sous == this || sous == m_label) {
        // The label counts as background here, so a highlighted picture returns to normal when the
        // pointer moves onto the message.
        imagesNormales();
    }
}

void BoiteMessage::imagesNormales()
{
    m_fermer->setPixmap(imageCadre(QStringLiteral("Fermer"), false, 40));
    m_deplacement->setPixmap(imageCadre(QStringLiteral("Deplacement"), false, 40));
}

void BoiteMessage::clic(QWidget *w)
{
    if (w == m_fermer)
        sortieAnnulation();
}

// Climbs from the object that got the event to the direct child of the box holding it: the
// viewport of the long text gives m_texteLong. The box itself gives null.
QWidget *BoiteMessage::controle(QObject *o) const
{
    for (QObject *p = o; p && p != this; p = p->parent()) {
        auto *w = qobject_cast<QWidget *>(p);
        if (w && w->parentWidget() == this)
            return w;
    }
    return nullptr;
}

bool BoiteMessage::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        // A key that touche does not use goes on to its control.
        if (touche(static_cast<QKeyEvent *>(e)))
            return true;
        break;
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        QWidget *w = controle(o);
        if (!w)
            break;
        survol(w);
        // DeplacementFenetre: the left button alone drags.
        if (w == m_deplacement && m->buttons() == Qt::LeftButton) {
            // Global positions are used because the handle moves along with the box. With the box
            // at (100, 100), a press at (300, 110) and the pointer now at (320, 115), it goes to
            // (120, 105).
            move(m_fenetreDepart + (m->globalPosition().toPoint() - m_pointDepart));
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        QWidget *w = controle(o);
        if (w == m_deplacement) {
            if (m->button() == Qt::RightButton)
                centrer();
            // Noted after any centring, so the drag starts from the place the box then has.
            m_pointDepart = m->globalPosition().toPoint();
            m_fenetreDepart = pos();
            return true;
        }
        // The press is only swallowed; the click counts at the release.
        if (w && m_cliquables.contains(w))
            return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        QWidget *w = controle(o);
        // Sliding off the control before letting go cancels the click.
        if (w && m_cliquables.contains(w) && m->button() == Qt::LeftButton
            && w->rect().contains(w->mapFromGlobal(m->globalPosition().toPoint()))) {
            clic(w);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void BoiteMessage::keyPressEvent(QKeyEvent *e)
{
    // Escape and Enter never reach QDialog's own handling (reject, default button).
    if (!touche(e))
        e->accept();
}

// Gets the moves over the bare background; those over filtered children end in eventFilter.
void BoiteMessage::mouseMoveEvent(QMouseEvent *)
{
    survol(this);
}

void BoiteMessage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_fond.isNull())
        p.drawPixmap(0, 0, m_fond);
}

void BoiteMessage::showEvent(QShowEvent *e)
{
    // Key preview: every control of the box passes its keys to the box first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // Only the first showing centres the box; later ones keep the place it was dragged to.
    if (!m_centre) {
        m_centre = true;
        centrer();
    }
    QDialog::showEvent(e);
    // Without a window manager nobody else gives the box the keyboard.
    raise();
    activateWindow();
}

void BoiteMessage::centrer()
{
    Ecran::centrer(this);
}

void BoiteMessage::closeEvent(QCloseEvent *e)
{
    if (!m_sortie)
        sortieAnnulation();
    // sortieAnnulation may already have called fermerBoite; if not, the box is ended here, so
    // closing leaves the dialog finished either way.
    if (!m_sortie)
        fermerBoite(false);
    e->accept();
}

// Replaces QDialog's own reject, which is not called: when fermerBoite ends the box, the result is
// Accepted here too.
void BoiteMessage::reject()
{
    if (!m_sortie)
        sortieAnnulation();
    if (!m_sortie)
        fermerBoite(false);
}

/*
 * Builds the wizard step where the answer and its keywords are typed, with hint texts in both
 * boxes and a help bubble. Clicks inside the boxes reach eventFilter(), which calls Text3_Click()
 * or Text4_Click(); these remove the hint, set blocageEntreeMotsCles in the shared EtatZoubiko and
 * emit saisie(), as a change of text does. That flag then decides whether Enter is let through.
 * The bubble opens from the help button's hover action and closes when the pointer moves over the
 * step, the keyword box or the bubble itself.
 */
#include "EtapeTexte.h"

#include "Apparence.h"
#include "BoiteTexte.h"
#include "BoutonImage.h"
#include "EtatZoubiko.h"
#include "Texte.h"
#include "Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace
{

void enleverInvite(BoiteTexte *boite, const QString &invite)
{
    if (Texte::estInvite(boite->toPlainText(), invite))
        boite->charger(QString());
}
} // namespace

QString EtapeTexte::texteAide()
{
    return QStringLiteral(
        "Par exemple si ta question est : \"Je t'aime beaucoup Zoubiko\", tu peux mettre comme mot clé : \"t'aime\". "
        "A chaque fois qu'une question comportera \"t'aime\", le texte de la réponse apparaîtra. Les mots clés doivent "
        "être séparés par des espaces. Surtout pas de phrases, juste des mots, c'est vital si tu souhaites avoir des "
        "réponses cohérentes et précises !");
}

EtapeTexte::EtapeTexte(EtatZoubiko &etat, QWidget *parent)
    : QWidget(parent)
    , m_etat(etat)
{
    setObjectName(QStringLiteral("Picture8"));
    setFixedSize(Twips::versPixels(6600), Twips::versPixels(7200));
    Apparence::fond(this, Apparence::GrisClair);
    setMouseTracking(true);

    auto *l6 = new QLabel(QStringLiteral("Texte de la réponse :"), this);
    l6->setObjectName(QStringLiteral("Label6"));
    l6->setFont(Apparence::dosis(14.25, true));
    l6->setGeometry(Twips::rect(120, 60, 6360, 360));

    m_reponse = new BoiteTexte(this);
    m_reponse->setObjectName(QStringLiteral("Text3"));
    m_reponse->setFrameShape(QFrame::NoFrame);
    m_reponse->setFont(Apparence::dosis(14.25));
    m_reponse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reponse->setGeometry(Twips::rect(120, 450, 6360, 3600));
    m_reponse->limiter(MaxReponse);

    m_libelleMotsCles = new QLabel(QStringLiteral("Mots clés qui déclencheront cette réponse :"), this);
    m_libelleMotsCles->setObjectName(QStringLiteral("Label7"));
    m_libelleMotsCles->setFont(Apparence::dosis(14.25, true));
    m_libelleMotsCles->setGeometry(Twips::rect(120, 4230, 5280, 360));
    m_libelleMotsCles->setMouseTracking(true);
    m_libelleMotsCles->installEventFilter(this);

    m_aide
        = new BoutonImage(QStringLiteral("Image31"), QStringLiteral("Aide"), this, BoutonImage::DoubleClic::CommeClic);
    m_aide->move(Twips::versPixels(5400), Twips::versPixels(4080));
    // m_bulle is created further down; the lambda captures this and reads the pointer when the
    // hover happens, not here.
    m_aide->surSurvol([this] {
        m_bulle->show();
        m_bulle->raise();
    });

    m_motsCles = new BoiteTexte(this);
    m_motsCles->setObjectName(QStringLiteral("Text4"));
    m_motsCles->setFrameShape(QFrame::NoFrame);
    m_motsCles->setFont(Apparence::dosis(14.25));
    m_motsCles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_motsCles->setGeometry(Twips::rect(120, 4680, 6360, 1800));
    m_motsCles->limiter(MaxMotsCles);

    for (QPlainTextEdit *b : { m_reponse, m_motsCles }) {
        Apparence::couleurs(b, Apparence::TexteSombre, Apparence::GrisClair);
        // A QPlainTextEdit gets its mouse events on its viewport but keys and focus on itself, so
        // both are filtered. The viewport also needs tracking for moves with no button held.
        b->viewport()->installEventFilter(this);
        b->viewport()->setMouseTracking(true);
        b->installEventFilter(this);
    }
    connect(m_reponse, &QPlainTextEdit::textChanged, this, &EtapeTexte::saisie);
    connect(m_motsCles, &QPlainTextEdit::textChanged, this, &EtapeTexte::saisie);

    m_bulle = new QWidget(this);
    m_bulle->setObjectName(QStringLiteral("Picture9"));
    // Spans 1500 to 4200 twips from the top, over the answer box (450 to 4050): hence raise() when
    // it is shown.
    m_bulle->setGeometry(Twips::rect(600, 1500, 5880, 2700));
    m_bulle->setAutoFillBackground(true);
    m_bulle->setStyleSheet(QStringLiteral(
        "#Picture9 { background: rgb(255, 255, 225); border: 1px solid rgb(102, 135, 212); border-radius: 8px; }"));
    m_bulle->setMouseTracking(true);
    m_bulle->installEventFilter(this);
    m_texteBulle = new QLabel(texteAide(), m_bulle);
    m_texteBulle->setObjectName(QStringLiteral("Label8"));
    m_texteBulle->setTextFormat(Qt::PlainText);
    m_texteBulle->setWordWrap(true);
    m_texteBulle->setFont(Apparence::dosis(10));
    m_texteBulle->setGeometry(Twips::rect(150, 120, 5580, 2460));
    m_texteBulle->setMouseTracking(true);
    // The label covers most of the bubble and takes the moves made over it, so it is filtered like
    // the bubble: moving into either closes the help.
    m_texteBulle->installEventFilter(this);
    m_bulle->hide();

    remettreInvites();
    installEventFilter(this);
}

QString EtapeTexte::reponse() const
{
    // Raw text, blanks and hint included: ask reponseDonnee() before using it.
    return m_reponse->toPlainText();
}

QString EtapeTexte::motsCles() const
{
    return m_motsCles->toPlainText();
}

bool EtapeTexte::reponseDonnee() const
{
    // Trimmed before the comparison, so the hint followed by a blank still counts as no answer.
    const QString t = Texte::sansBlancs(reponse());
    return !t.isEmpty() && t != invite();
}

bool EtapeTexte::motsClesDonnes() const
{
    const QString t = Texte::sansBlancs(motsCles());
    return !t.isEmpty() && t != invite();
}

void EtapeTexte::remettreInvites()
{
    Apparence::fond(this, Apparence::GrisClair);
    // Typed text is lost here: both boxes go back to the hint.
    for (BoiteTexte *b : { m_reponse, m_motsCles }) {
        Apparence::couleurs(b, Apparence::TexteSombre, Apparence::GrisClair);
        b->charger(invite());
    }
}

void EtapeTexte::masquerAide()
{
    m_bulle->hide();
    m_aide->imageNormale();
}

bool EtapeTexte::aideAffichee() const
{
    return m_bulle->isVisible();
}

void EtapeTexte::Text3_Click()
{
    // 0 lets Enter add line breaks again. The flag is set by a click, not by focus: after a click
    // in the keyword box and a move here with Tab, Enter still does nothing.
    m_etat.blocageEntreeMotsCles = 0;
    enleverInvite(m_reponse, invite());
    emit saisie();
}

void EtapeTexte::Text4_Click()
{
    m_etat.blocageEntreeMotsCles = 1;
    enleverInvite(m_motsCles, invite());
    // Sent even when no hint was removed, so a listener hears of the click itself.
    emit saisie();
}

bool EtapeTexte::eventFilter(QObject *objet, QEvent *e)
{
    if (!m_reponse || !m_motsCles) // events of the construction
        return QWidget::eventFilter(objet, e);
    // Reads both boxes, hence the test above; clicks and moves are recognised by viewport, keys
    // and focus by the box itself.
    const bool dansReponse = objet == m_reponse->viewport();
    const bool dansMotsCles = objet == m_motsCles->viewport();
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            if (dansReponse)
                Text3_Click();
            else if (dansMotsCles)
                Text4_Click();
        }
        break;
    case QEvent::MouseMove:
        if (objet == this || objet == m_libelleMotsCles || dansMotsCles || objet == m_bulle || objet == m_texteBulle)
            masquerAide();
        break;
    case QEvent::FocusIn:
        // Reached with the Tab key: typing replaces the hint instead of joining it.
        if (auto *b = qobject_cast<QPlainTextEdit *>(objet); b && Texte::estInvite(b->toPlainText(), invite()))
            b->selectAll();
        break;
    case QEvent::KeyPress: {
        // The keyword box stays on one line: after a click there, Enter adds no
        // line break in either box until the answer box is clicked.
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Returning true swallows both the main and the keypad Enter. A pasted line break does not
        // pass here as an Enter key; the save turns it into a blank in the keywords.
        if ((objet == m_reponse || objet == m_motsCles) && (k == Qt::Key_Return || k == Qt::Key_Enter) && isVisible()
            && m_etat.blocageEntreeMotsCles == 1)
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objet, e);
}

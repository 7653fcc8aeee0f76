/*
 * Asks for a typed answer, on one line or several, and writes the outcome to the exchange file.
 * Both constructors hand a request to construire(), which parses it into m_requete; that object
 * then decides the mode, the length limit, the prompt and how the answer is cleaned. The exits run
 * through valider() or annuler(), which do nothing once an exit has run, and otherwise fill
 * m_reponse, write the file and close the box, in that order.
 */
#include "MessageValidation.h"

#include "Apparence.h"
#include "BoiteTexte.h"
#include "BoiteTexteRiche.h"
#include "LigneTexte.h"
#include "Win1252.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>

namespace
{
const QColor kBleu(67, 128, 173);

// Only what a record can hold may be typed.
class ValidateurWin1252 : public QValidator
{
public:
    using QValidator::QValidator;
    // Invalid makes QLineEdit refuse the edit outright; Intermediate would let the character into
    // the text.
    State validate(QString &texte, int &) const override { return Win1252::canEncode(texte) ? Acceptable : Invalid; }
};

QString styleSaisie()
{
    return QStringLiteral("background: rgb(212,227,238); color: rgb(67,128,173); border: none;");
}
} // namespace

MessageValidation::MessageValidation(QWidget *parent)
    : BoiteMessage(QStringLiteral("MessageValidation"), kBleu, parent)
    , m_requete(QString())
{
    // The whole request is read (and record 3 emptied) before anything else can
    // write to the file, so an error report can never stand in for it.
    const EchangeMessage::Requete r = EchangeMessage::lireRequete();
    construire(r, erreurFichier(EchangeMessage::nomFichier()));
}

MessageValidation::MessageValidation(const EchangeMessage::Requete &requete, QWidget *parent)
    : BoiteMessage(QStringLiteral("MessageValidation"), kBleu, parent)
    , m_requete(QString())
{
    // A request held in memory has no file error to report, hence 0.
    construire(requete, 0);
}

// Creates both input boxes and both prompt widgets whatever the mode, then shows only the pair the
// request needs. A text starting with "030" gives the single line held to 30 characters; one
// starting with "max" gives the taller box with the multi-line input.
void MessageValidation::construire(const EchangeMessage::Requete &r, int erreur)
{
    setWindowTitle(QStringLiteral("Message Validation"));
    // Replaces the empty request the constructors start with, RequeteValidation having no default
    // constructor. The layout below depends on it, so it comes first.
    m_requete = RequeteValidation(r.texte, r.texteInitial, r.majuscule);
    const bool multi = m_requete.multiLigne();
    tailleTwips(multi ? 7500 : 4515);

    // Prompt: Label1 (opaque), or Text11 for long prompts.
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(rectTwips(210, 945, 4245, 1875));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(Apparence::dosis(14.25));
    m_label->setAutoFillBackground(true);
    QPalette pl = m_label->palette();
    pl.setColor(QPalette::WindowText, kBleu);
    pl.setColor(QPalette::Window, QColor(245, 245, 245));
    m_label->setPalette(pl);
    // Without tracking, a label gets mouse moves only while a button is held; the event filter
    // then lets the box see the events that go to the label.
    m_label->setMouseTracking(true);
    m_label->installEventFilter(this);

    m_ligne = new LigneTexte(this);
    m_ligne->setObjectName(QStringLiteral("Text1"));
    m_ligne->setGeometry(rectTwips(195, 3120, 4260, 435));
    m_multi = new BoiteTexte(this);
    m_multi->setObjectName(QStringLiteral("Text2"));
    m_multi->setGeometry(rectTwips(210, 3120, 4245, 3435));
    m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_multi->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next widget instead of putting a tab character into the answer.
    m_multi->setTabChangesFocus(true);
    for (QWidget *w : { static_cast<QWidget *>(m_ligne), static_cast<QWidget *>(m_multi) }) {
        w->setFont(Apparence::dosis(14.25));
        w->setStyleSheet(styleSaisie());
    }
    m_ligne->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_ligne->setTextMargins(6, 0, 6, 0);
    m_ligne->setValidator(new ValidateurWin1252(m_ligne));

    m_inviteLongue = new BoiteTexteRiche(this);
    m_inviteLongue->setObjectName(QStringLiteral("Text11"));
    // Lies exactly over the label, so only one of the two may be filled and shown.
    m_inviteLongue->setGeometry(m_label->geometry());
    m_inviteLongue->setAcceptRichText(false);
    m_inviteLongue->setReadOnly(true);
    m_inviteLongue->setFrameShape(QFrame::NoFrame);
    // The prompt must not take the keyboard away from the input box.
    m_inviteLongue->setFocusPolicy(Qt::NoFocus);
    m_inviteLongue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inviteLongue->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(245,245,245); }"));
    m_inviteLongue->hide();

    // Mode.
    if (multi) {
        m_ligne->hide();
        m_multi->limiter(RequeteValidation::MaxMultiLigne);
    } else {
        m_multi->hide();
        m_ligne->limiter(m_requete.longueurMax());
        // Tested for the single line only: a password request starts with "040", so it can never
        // be a "max" one.
        if (m_requete.motDePasse())
            m_ligne->setEchoMode(QLineEdit::Password);
    }

    // Prompt.
    if (m_requete.inviteLongue()) {
        m_inviteLongue->show();
        remplirTexteLong(m_inviteLongue, m_requete.invite(), kBleu);
    } else {
        m_label->setText(m_requete.invite());
    }

    // Pre-filled text.
    appliquerPrefill();

    // Buttons.
    const int haut = multi ? 6870 : 3885;
    m_valider = new QLabel(QStringLiteral("Valider"), this);
    m_valider->setObjectName(QStringLiteral("Command1"));
    m_valider->setGeometry(rectTwips(2235, haut, 975, 585));
    m_annuler = new QLabel(QStringLiteral("Annuler"), this);
    m_annuler->setObjectName(QStringLiteral("Command2"));
    m_annuler->setGeometry(rectTwips(3390, haut, 1155, 585));
    ajouterBoutonTexte(m_valider);
    ajouterBoutonTexte(m_annuler);

    // Focus given to the dialog itself goes on to the input box in use.
    setFocusProxy(multi ? static_cast<QWidget *>(m_multi) : static_cast<QWidget *>(m_ligne));
    (multi ? static_cast<QWidget *>(m_multi) : static_cast<QWidget *>(m_ligne))->setFocus();

    m_erreurChargement = erreur;
}

void MessageValidation::appliquerPrefill()
{
    // With nothing to pre-fill, the input box is left as it is, including when the dialog is shown
    // again.
    if (m_requete.prefill().isEmpty())
        return;
    const bool multi = m_requete.multiLigne();
    if (multi) {
        m_multi->charger(m_requete.prefill());
        QTextCursor c = m_multi->textCursor();
        c.movePosition(QTextCursor::End);
        // The anchor stays at the end while the caret goes to the start: the whole text is
        // selected, with the caret on its first line, and typing replaces it.
        if (m_requete.selectionnerPrefill())
            c.setPosition(0, QTextCursor::KeepAnchor);
        m_multi->setTextCursor(c);
    } else {
        m_ligne->charger(m_requete.prefill());
        if (m_requete.selectionnerPrefill())
            m_ligne->selectAll();
        else
            m_ligne->end(false);
    }
}

void MessageValidation::setVisible(bool visible)
{
    BoiteMessage::setVisible(visible);
    // Showing a dialog gives the input box the focus as a tab would, which
    // selects all of it: the pre-filled text is set up again as asked.
    if (visible)
        appliquerPrefill();
}

void MessageValidation::valider(bool parClic)
{
    if (sortieFaite())
        return;
    const QString tape = m_requete.multiLigne() ? m_multi->toPlainText() : m_ligne->text();
    // Keeps the cleaned text, not the raw one: for the code "030", " jean " is answered as "Jean",
    // unless record 3 asked for no capital.
    m_reponse = { QStringLiteral("Valider"), m_requete.reponse(tape) };
    // A password stays in memory: the file gets the answer without it.
    EchangeMessage::ecrireReponse(
        m_requete.motDePasse() ? EchangeMessage::Reponse { m_reponse.reponse, QString() } : m_reponse);
    fermerBoite(parClic);
}

void MessageValidation::annuler(bool parClic)
{
    if (sortieFaite())
        return;
    // What was typed so far is dropped, so that a cancelled box never hands over a half-written
    // text.
    m_reponse = { QStringLiteral("Annuler"), QString() };
    EchangeMessage::ecrireReponse(m_reponse);
    fermerBoite(parClic);
}

void MessageValidation::sortieAnnulation()
{
    annuler(true);
}

bool MessageValidation::touche(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        annuler(false);
        return true;
    }
    // In the multi-line box Enter is not handled here, which leaves it to the text as a line
    // break; that box is confirmed with its button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !m_requete.multiLigne()) {
        valider(false);
        return true;
    }
    return false;
}

void MessageValidation::clic(QWidget *w)
{
    // Clicks on other widgets are ignored; the close picture counts as a cancel.
    if (w == m_valider)
        valider(true);
    else if (w == m_annuler || w == m_fermer)
        annuler(true);
}

#include "BoiteTexte.h"

#include "Win1252.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace
{
// What the document makes of the line ends of a text put in: CR LF and a lone
// CR each become one line break, so that what is counted is what goes in.
QString sautsDuDocument(QString texte)
{
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

BoiteTexte::BoiteTexte(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

bool BoiteTexte::collable(const QMimeData *source)
{
    return source && source->hasText();
}

void BoiteTexte::limiter(int maximum, SaisieLimitee::Sauts sauts)
{
    const bool premiereFois = m_maximum < 0;
    m_maximum = std::max(maximum, 0);
    m_sauts = sauts;
    m_dernier = toPlainText();
    if (!premiereFois)
        return;
    // Text set with the box's signals blocked is taken as it is.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (signalsBlocked())
            m_dernier = toPlainText();
    });
    connect(this, &QPlainTextEdit::textChanged, this, &BoiteTexte::modifie);
}

void BoiteTexte::charger(const QString &texte, Chargement chargement)
{
    const QString t = m_maximum >= 0 && chargement == Chargement::Coupe
        ? SaisieLimitee::charge(sautsDuDocument(texte), m_maximum, m_sauts)
        : texte;
    m_chargement = true;
    setPlainText(t); // clears the undo steps too
    m_chargement = false;
    m_dernier = toPlainText();
}

bool BoiteTexte::canInsertFromMimeData(const QMimeData *source) const
{
    return collable(source);
}

void BoiteTexte::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !collable(source))
        return;
    QString texte = source->text();
    if (m_maximum >= 0) {
        // Cut before it goes in: what replaces the selection (or comes in at
        // the cursor) keeps its part that fits.
        const QTextCursor c = textCursor();
        const QString tout = toPlainText();
        const QString reste = tout.left(c.selectionStart()) + tout.mid(c.selectionEnd());
        texte = SaisieLimitee::ceQuiTient(sautsDuDocument(texte), reste, m_maximum, m_sauts);
    }
    insertPlainText(texte);
    ensureCursorVisible();
}

BoiteTexte::Depot BoiteTexte::depot(const QDropEvent *e) const
{
    if (m_maximum < 0 || isReadOnly() || !collable(e->mimeData()))
        return Depot::Entier; // Qt's own rules
    // Moved inside the box, the text leaves its place first: the length stays.
    if ((e->source() == viewport() || e->source() == this) && e->dropAction() == Qt::MoveAction)
        return Depot::Entier;
    // A drop goes in at its point, next to the selection: nothing is replaced.
    const QString texte = sautsDuDocument(e->mimeData()->text());
    const QString garde = SaisieLimitee::ceQuiTient(texte, toPlainText(), m_maximum, m_sauts);
    if (garde == texte)
        return Depot::Entier;
    if (garde.isEmpty() || !e->possibleActions().testFlag(Qt::CopyAction))
        return Depot::Rien;
    return Depot::Partie;
}

void BoiteTexte::annoncer(QDragMoveEvent *e, Depot d)
{
    if (d == Depot::Partie && e->isAccepted()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void BoiteTexte::dragEnterEvent(QDragEnterEvent *e)
{
    const Depot d = depot(e);
    if (d == Depot::Rien) {
        e->ignore();
        return;
    }
    QPlainTextEdit::dragEnterEvent(e);
    annoncer(e, d);
}

void BoiteTexte::dragMoveEvent(QDragMoveEvent *e)
{
    const Depot d = depot(e);
    if (d == Depot::Rien) {
        // No drop point shown where nothing would go in.
        QDragLeaveEvent fin;
        QPlainTextEdit::dragLeaveEvent(&fin);
        e->ignore();
        return;
    }
    QPlainTextEdit::dragMoveEvent(e);
    annoncer(e, d);
}

void BoiteTexte::dropEvent(QDropEvent *e)
{
    // Decided before anything goes in; insertFromMimeData takes only the part that fits.
    const Depot d = depot(e);
    if (d == Depot::Rien) {
        QDragLeaveEvent fin;
        QPlainTextEdit::dragLeaveEvent(&fin);
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(e);
    // Only part of the text came in: the source keeps all of it.
    if (d == Depot::Partie && e->isAccepted())
        e->setDropAction(Qt::CopyAction);
}

void BoiteTexte::modifie()
{
    // A change is known by what it made different from the text the box held
    // before it, never by the range the document reports: for an insertion
    // at the start of a line, that range is the whole line.
    if (m_enCours)
        return;
    const QString texte = toPlainText();
    if (m_chargement || (SaisieLimitee::longueur(texte, m_sauts) <= m_maximum && Win1252::canEncode(texte))) {
        m_dernier = texte;
        return;
    }
    // What was typed is kept as far as it fits, at its place: the rest of
    // the box neither moves nor shrinks. The cursor ends what was typed.
    const QString avant = m_dernier;
    const SaisieLimitee::Difference d = SaisieLimitee::difference(avant, texte, textCursor().position());
    const QString insere = texte.mid(d.debut, d.insere);
    const QString gauche = avant.left(d.debut);
    const QString droite = avant.mid(d.debut + d.remplace);
    const QString garde = SaisieLimitee::ceQuiTient(insere, gauche + droite, m_maximum, m_sauts);
    if (garde == insere) { // the text was already beyond the limit: nothing new to refuse
        m_dernier = texte;
        return;
    }
    const QString voulu = gauche + garde + droite;

    m_enCours = true;
    QTextDocument *doc = document();
    // Undone and done again as one edit, so that undo goes back to the text
    // before the refused input instead of bringing it back.
    if (doc->isUndoAvailable())
        doc->undo();
    const qsizetype fin = d.debut + garde.size();
    const SaisieLimitee::Difference e = SaisieLimitee::difference(toPlainText(), voulu, fin);
    QTextCursor c(doc);
    c.setPosition(int(e.debut));
    c.setPosition(int(e.debut + e.remplace), QTextCursor::KeepAnchor);
    c.insertText(voulu.mid(e.debut, e.insere));
    QTextCursor curseur = textCursor();
    curseur.setPosition(int(fin));
    setTextCursor(curseur);
    m_dernier = toPlainText();
    m_enCours = false;
}

#include "LigneTexte.h"

#include "SaisieLimitee.h"
#include "Win1252.h"

#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

LigneTexte::LigneTexte(QWidget *parent)
    : QLineEdit(parent)
{
}

void LigneTexte::limiter(int maximum)
{
    // The box itself refuses what goes beyond its maximum, at the place typed.
    setMaxLength(std::max(maximum, 0));
    if (m_limitee)
        return;
    m_limitee = true;
    connect(this, &QLineEdit::textChanged, this, &LigneTexte::modifie);
}

void LigneTexte::charger(const QString &texte)
{
    m_chargement = true;
    setText((m_limitee ? SaisieLimitee::filtrer(texte) : texte).left(maxLength())); // clears the undo steps too
    m_chargement = false;
}

QString LigneTexte::partDeposee(const QString &texte) const
{
    // A drop goes in at its point: nothing of the box is replaced.
    const QString t = m_limitee ? SaisieLimitee::filtrer(texte) : texte;
    return t.left(std::max(0, maxLength() - int(text().size())));
}

bool LigneTexte::refuse(const QDropEvent *e) const
{
    const QMimeData *m = e->mimeData();
    if (isReadOnly() || !m || !m->hasText())
        return false; // Qt's own rules
    const QString texte = m->text();
    const QString part = partDeposee(texte);
    return part != texte && (part.isEmpty() || !e->possibleActions().testFlag(Qt::CopyAction));
}

void LigneTexte::dragEnterEvent(QDragEnterEvent *e)
{
    if (refuse(e)) {
        e->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(e);
}

void LigneTexte::dragMoveEvent(QDragMoveEvent *e)
{
    if (refuse(e)) {
        QDragLeaveEvent fin;
        QLineEdit::dragLeaveEvent(&fin);
        e->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(e);
    // The drag learns that it would be a copy of the part that fits.
    const QMimeData *m = e->mimeData();
    if (e->isAccepted() && m && m->hasText() && partDeposee(m->text()) != m->text()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void LigneTexte::dropEvent(QDropEvent *e)
{
    if (refuse(e)) {
        QDragLeaveEvent fin;
        QLineEdit::dragLeaveEvent(&fin);
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
        return;
    }
    const QMimeData *m = e->mimeData();
    const QString part = m && m->hasText() && !isReadOnly() ? partDeposee(m->text()) : QString();
    if (!m || !m->hasText() || isReadOnly() || part == m->text()) {
        QLineEdit::dropEvent(e);
        return;
    }
    // Only the part that fits comes in, as a copy: the source keeps all its text.
    QMimeData partie;
    partie.setText(part);
    QDropEvent copie(e->position(), Qt::CopyAction, &partie, e->buttons(), e->modifiers());
    QLineEdit::dropEvent(&copie);
    e->setAccepted(copie.isAccepted());
    e->setDropAction(copie.isAccepted() ? Qt::CopyAction : Qt::IgnoreAction);
}

void LigneTexte::modifie()
{
    const QString texte = text();
    if (m_enCours || m_chargement || Win1252::canEncode(texte))
        return;
    // Only what was just typed or pasted can hold such a character.
    const int position = cursorPosition();
    const QString voulu = SaisieLimitee::filtrer(texte);
    const int curseur = int(SaisieLimitee::filtrer(texte.left(position)).size());
    m_enCours = true;
    // Undone and done again, so that undo goes back to the text before.
    if (isUndoAvailable())
        undo();
    const SaisieLimitee::Difference d = SaisieLimitee::difference(text(), voulu, curseur);
    if (d.remplace > 0)
        setSelection(int(d.debut), int(d.remplace));
    else
        setCursorPosition(int(d.debut));
    if (d.insere > 0)
        insert(voulu.mid(d.debut, d.insere));
    else if (d.remplace > 0)
        del();
    setCursorPosition(curseur);
    m_enCours = false;
}

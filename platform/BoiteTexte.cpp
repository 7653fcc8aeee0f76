#include "BoiteTexte.h"

#include <QMimeData>

BoiteTexte::BoiteTexte(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

bool BoiteTexte::collable(const QMimeData *source)
{
    return source && source->hasText();
}

bool BoiteTexte::canInsertFromMimeData(const QMimeData *source) const
{
    return collable(source);
}

void BoiteTexte::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !collable(source))
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

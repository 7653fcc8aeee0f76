/*
 * Narrows QTextEdit's input to plain text, using BoiteTexte's own test.
 */
#include "BoiteTexteRiche.h"

#include "BoiteTexte.h"

#include <QMimeData>

BoiteTexteRiche::BoiteTexteRiche(QWidget *parent)
    : QTextEdit(parent)
{
}

bool BoiteTexteRiche::canInsertFromMimeData(const QMimeData *source) const
{
    return BoiteTexte::collable(source);
}

void BoiteTexteRiche::insertFromMimeData(const QMimeData *source)
{
    // insertPlainText would change even a read-only box, hence the check first.
    if (isReadOnly() || !BoiteTexte::collable(source))
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

#pragma once

#include <QTextEdit>

class QMimeData;

// The program's box for formatted text (an answer, a long message), guarded
// as BoiteTexte is: a paste or a drop, where the box takes one, is plain text
// from a clipboard that holds text. Every window makes such boxes of this
// kind, never a bare QTextEdit.
class BoiteTexteRiche : public QTextEdit
{
    Q_OBJECT

public:
    explicit BoiteTexteRiche(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

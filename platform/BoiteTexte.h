#pragma once

#include <QPlainTextEdit>

class QMimeData;

// The program's multi-line text box. A paste (keys, menu, middle click) or a
// drop takes plain text only, and only when the clipboard holds text: Qt 6.4
// reads the first format of a clipboard that has none (nothing copied yet
// since the session began) and crashes. Every window makes its multi-line
// boxes of this kind, never a bare QPlainTextEdit.
class BoiteTexte : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit BoiteTexte(QWidget *parent = nullptr);

    // Whether a box of ours takes this clipboard or drop.
    static bool collable(const QMimeData *source);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

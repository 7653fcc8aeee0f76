#pragma once

#include "SaisieLimitee.h"

#include <QPlainTextEdit>

class QMimeData;

// The program's multi-line text box. A paste (keys, menu, middle click) or a
// drop takes plain text only, and only when the clipboard holds text: Qt 6.4
// reads the first format of a clipboard that has none (nothing copied yet
// since the session began) and crashes. Every window makes its multi-line
// boxes of this kind, never a bare QPlainTextEdit.
//
// A box whose text ends up in a record is limited (see SaisieLimitee): a
// paste or a drop is cut to what fits before anything goes in, and a drop
// that cannot come in whole is taken as a copy of its part that fits (or
// refused when nothing fits), so that its source keeps all its text.
// Anything else typed that does not fit is taken back at once, undo going
// back to the text before.
class BoiteTexte : public QPlainTextEdit
{
    Q_OBJECT

public:
    // How the program's own text goes in: cut to the limit, or whole (a
    // message shown in place of the child's text, never stored).
    enum class Chargement { Coupe, Entier };

    explicit BoiteTexte(QWidget *parent = nullptr);

    // Whether a box of ours takes this clipboard or drop.
    static bool collable(const QMimeData *source);

    // From now on the box holds at most `maximum` characters of Windows-1252.
    void limiter(int maximum, SaisieLimitee::Sauts sauts = SaisieLimitee::Sauts::Simples);
    // The one way the program puts a text into the box (an entry opened, a
    // hint put back): never taken for something typed, and with no undo step
    // back to the text before.
    void charger(const QString &texte, Chargement chargement = Chargement::Coupe);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    enum class Depot { Entier, Partie, Rien };
    // What a drop of this event brings in.
    Depot depot(const QDropEvent *e) const;
    // The drag learns what it would get: a copy of the part that fits, or nothing.
    void annoncer(QDragMoveEvent *e, Depot d);
    void modifie();

    int m_maximum = -1; // no limit
    SaisieLimitee::Sauts m_sauts = SaisieLimitee::Sauts::Simples;
    QString m_dernier; // the text as last accepted
    bool m_enCours = false;
    bool m_chargement = false;
};

#pragma once

#include <QLineEdit>

// The program's one-line text box. A drop is decided before anything goes
// in: what the box's maximum length leaves room for (less the characters
// Windows-1252 lacks, in a limited box) comes in, and a drop that cannot come
// in whole is taken as a copy of its part that fits, or refused when nothing
// fits, so that its source keeps all its text. Every window makes its
// one-line boxes with a maximum length of this kind.
class LigneTexte : public QLineEdit
{
    Q_OBJECT

public:
    explicit LigneTexte(QWidget *parent = nullptr);

    // A box whose text ends up in a record: at most `maximum` characters, all
    // of Windows-1252. Typed or pasted text the code page lacks is taken back
    // at once, undo going back to the text before.
    void limiter(int maximum);
    // The one way the program puts a text into the box (an entry opened, a
    // hint put back): cut at its end to the maximum length, never taken for
    // something typed, and with no undo step back to the text before.
    void charger(const QString &texte);

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // The part of a dropped text that comes in.
    QString partDeposee(const QString &texte) const;
    bool refuse(const QDropEvent *e) const;
    void modifie();

    bool m_limitee = false;
    bool m_enCours = false;
    bool m_chargement = false;
};

#pragma once

#include <QColor>
#include <QTableView>

// A grid of text cells in the way of the original's grid control: a fixed
// first row (here the view's empty header, which stays in place while the
// rows scroll), rows counted from 1 under it, a top row, a current row, and
// the control's events (cell entered, press, move, release, double click).
// The model gives the cells: column 0 a picture, column 1 the text.
class GrilleFlex : public QTableView
{
    Q_OBJECT
public:
    explicit GrilleFlex(const QString &nom, QWidget *parent = nullptr);

    // Row heights and the fixed row's height, in pixels.
    void definirHauteurs(int ligne, int ligneFixe);
    // Cells, fixed row, selection and grid lines in one colour; the text grey.
    void definirCouleurs(const QColor &fond, const QColor &texte, const QColor &lignes);

    // The first row shown under the fixed row (1 = the grid's top).
    int ligneHaut() const;
    void definirLigneHaut(int ligne);
    // The current row, 0 when none; setting it enters the cell.
    int ligneCourante() const;
    void definirLigneCourante(int ligne);
    // The text of the current row's text cell, "" when none.
    QString texteCourant() const;
    // The row under a point of the viewport, 0 when none.
    int ligneA(const QPoint &point) const;
    int nombreLignes() const;

    // A grid filled again shows its first row at the top.
    void reset() override;

signals:
    // The current row changed to another row (by mouse or keyboard).
    void celluleEntree(int ligne);
    // After the grid handled the event (the pressed row is then current).
    void sourisEnfoncee(Qt::MouseButton bouton, const QPoint &point);
    void sourisRelachee(Qt::MouseButton bouton, const QPoint &point);
    void sourisDeplacee(Qt::MouseButtons boutons, const QPoint &point);
    void doubleClic(const QPoint &point);

protected:
    void currentChanged(const QModelIndex &courant, const QModelIndex &precedent) override;
    // Taking the focus enters no cell (a view would enter its first one).
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    // The second press of a double click is the double click, never a press
    // of its own: the grid may have been filled again under the pointer.
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    // The top row always starts at the top of the cells, also at the end.
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void alignerLigneHaut();

    bool m_doubleClic = false;
};

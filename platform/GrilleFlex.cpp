/*
 * Makes a Qt table view behave as a grid whose rows count from 1 and stay whole from the top. The
 * public methods convert between these numbers and the model's rows from 0, and row 0 stands for
 * none. The mouse handlers let the view act first and emit their signal afterwards, so a listener
 * finds the current row already updated. Scrolling and layout changes both end in
 * alignerLigneHaut(), which corrects the offset the view has chosen.
 */
#include "GrilleFlex.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

GrilleFlex::GrilleFlex(const QString &nom, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(nom);
    viewport()->setObjectName(nom + QStringLiteral("Cellules"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling by item makes the scroll bar's value a row index; ligneHaut(), definirLigneHaut()
    // and alignerLigneHaut() count on it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    // With tracking on, moves arrive with no button held too, so sourisDeplacee can carry an empty
    // set of buttons.
    setMouseTracking(true);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void GrilleFlex::definirHauteurs(int ligne, int ligneFixe)
{
    // The minimum goes down to one pixel so that it does not stand in the way of low rows.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(ligne);
    horizontalHeader()->setFixedHeight(ligneFixe);
}

void GrilleFlex::definirCouleurs(const QColor &fond, const QColor &texte, const QColor &lignes)
{
    QPalette p = palette();
    // Each group gets the same colours, so the grid looks the same in an inactive window or when
    // disabled.
    for (const QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        p.setColor(g, QPalette::Base, fond);
        p.setColor(g, QPalette::Window, fond);
        p.setColor(g, QPalette::Button, fond);
        p.setColor(g, QPalette::Text, texte);
        // Highlight equals the background: the selected row is not set apart by colour.
        p.setColor(g, QPalette::Highlight, fond);
        p.setColor(g, QPalette::HighlightedText, texte);
    }
    setPalette(p);
    viewport()->setPalette(p);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; background: %2; color: %3; border: none; }"
                                 "QHeaderView, QHeaderView::section { background: %2; border: none; }"
                                 "QTableView::item:selected { background: %2; color: %3; }")
                      .arg(lignes.name(), fond.name(), texte.name()));
}

int GrilleFlex::ligneHaut() const
{
    return verticalScrollBar()->value() + 1;
}

void GrilleFlex::definirLigneHaut(int ligne)
{
    // The scroll bar clamps the value: row 0 shows the top, and a row beyond the range stops at
    // its maximum.
    verticalScrollBar()->setValue(ligne - 1);
}

int GrilleFlex::ligneCourante() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

// Goes through currentChanged(), so celluleEntree is emitted when the row differs from the current
// one. A row outside 1 to the row count clears the current cell, which emits nothing.
void GrilleFlex::definirLigneCourante(int ligne)
{
    if (!model())
        return;
    if (ligne < 1 || ligne > model()->rowCount()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(model()->index(ligne - 1, 1));
}

QString GrilleFlex::texteCourant() const
{
    const QModelIndex i = currentIndex();
    if (!i.isValid() || !model())
        return QString();
    // Column 1 is read whichever cell is current, so a click on the picture in column 0 gives the
    // text as well.
    return model()->index(i.row(), 1).data(Qt::DisplayRole).toString();
}

int GrilleFlex::ligneA(const QPoint &point) const
{
    const QModelIndex i = indexAt(point);
    return i.isValid() ? i.row() + 1 : 0;
}

int GrilleFlex::nombreLignes() const
{
    return model() ? model()->rowCount() : 0;
}

void GrilleFlex::currentChanged(const QModelIndex &courant, const QModelIndex &precedent)
{
    QTableView::currentChanged(courant, precedent);
    // A move between the columns of one row is no entry. Coming from no cell, precedent.row() is
    // -1, so entering the first row does emit 1.
    if (courant.isValid() && courant.row() != precedent.row())
        emit celluleEntree(courant.row() + 1);
}

void GrilleFlex::focusInEvent(QFocusEvent *e)
{
    // Skips the table view's own handler, which would make a first cell current, and so asks for
    // the repaint itself.
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void GrilleFlex::reset()
{
    QTableView::reset();
    verticalScrollBar()->setValue(0);
}

void GrilleFlex::mousePressEvent(QMouseEvent *e)
{
    QTableView::mousePressEvent(e);
    // The view turns a double click away from the pressed row into a press.
    if (!m_doubleClic)
        emit sourisEnfoncee(e->button(), e->position().toPoint());
}

void GrilleFlex::mouseReleaseEvent(QMouseEvent *e)
{
    QTableView::mouseReleaseEvent(e);
    emit sourisRelachee(e->button(), e->position().toPoint());
}

void GrilleFlex::mouseMoveEvent(QMouseEvent *e)
{
    QTableView::mouseMoveEvent(e);
    emit sourisDeplacee(e->buttons(), e->position().toPoint());
}

void GrilleFlex::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The flag is up just for the base call, during which the view may call mousePressEvent(); the
    // listener then gets doubleClic alone.
    m_doubleClic = true;
    QTableView::mouseDoubleClickEvent(e);
    m_doubleClic = false;
    emit doubleClic(e->position().toPoint());
}

void GrilleFlex::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    alignerLigneHaut();
}

void GrilleFlex::updateGeometries()
{
    QTableView::updateGeometries();
    alignerLigneHaut();
}

void GrilleFlex::alignerLigneHaut()
{
    // At the end of its range a view puts the last row at the bottom and cuts
    // the top one; the grid keeps its rows whole from the top, as it does
    // everywhere else, and leaves the space under the last row empty.
    if (verticalScrollMode() != QAbstractItemView::ScrollPerItem || !model() || model()->rowCount() == 0)
        return;
    // With rows of 20 pixels and a scroll value of 5, the wanted offset is 100. The min() keeps
    // the index on an existing row when the value lies past the last one.
    const int voulu
        = verticalHeader()->sectionPosition(std::min(verticalScrollBar()->value(), model()->rowCount() - 1));
    // Nothing to correct: leaving here saves a repaint on each ordinary scroll.
    if (verticalHeader()->offset() == voulu)
        return;
    verticalHeader()->setOffset(voulu);
    viewport()->update();
}

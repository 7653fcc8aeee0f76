#include "TablePanneaux.h"

#include <QWidget>

TablePanneaux::TablePanneaux(Zoubiko &fenetre, QWidget &widget)
    : m_fenetre(fenetre)
    , m_widget(widget)
    , m_panneaux(lignes().size(), nullptr)
{
}

std::size_t TablePanneaux::rang(std::type_index type)
{
    const std::vector<Ligne> &l = lignes();
    for (std::size_t r = 0; r < l.size(); ++r)
        if (l[r].type == type && l[r].construire)
            return r;
    // A class with no row is a fault of the program itself.
    qFatal("No panel row for %s", type.name());
}

QObject *TablePanneaux::panneau(std::size_t rang)
{
    if (!m_panneaux[rang]) {
        m_panneaux[rang] = lignes()[rang].construire(m_fenetre);
        empiler(rang);
    }
    return m_panneaux[rang];
}

QObject *TablePanneaux::panneau(std::type_index type)
{
    return panneau(rang(type));
}

QObject *TablePanneaux::construit(std::type_index type) const
{
    return m_panneaux[rang(type)];
}

QList<QWidget *> TablePanneaux::couches(std::size_t rang) const
{
    const Ligne &ligne = lignes()[rang];
    if (!ligne.boite.isEmpty()) {
        QWidget *boite = m_widget.findChild<QWidget *>(ligne.boite, Qt::FindDirectChildrenOnly);
        return boite ? QList<QWidget *> { boite } : QList<QWidget *> {};
    }
    QObject *p = m_panneaux[rang];
    if (!p)
        return {};
    if (ligne.couches)
        return ligne.couches(p);
    auto *w = qobject_cast<QWidget *>(p);
    return w ? QList<QWidget *> { w } : QList<QWidget *> {};
}

void TablePanneaux::empiler(std::size_t rang)
{
    // Each new widget goes under the first existing one that follows it in the
    // table with the same parent: the front one first, so that those behind
    // it find it in place.
    const QList<QWidget *> nouvelles = couches(rang);
    for (qsizetype k = nouvelles.size() - 1; k >= 0; --k) {
        QWidget *w = nouvelles[k];
        QList<QWidget *> suivantes = nouvelles.mid(k + 1);
        for (std::size_t r = rang + 1; r < m_panneaux.size(); ++r)
            suivantes += couches(r);
        for (QWidget *s : suivantes)
            if (s && s->parentWidget() == w->parentWidget()) {
                w->stackUnder(s);
                break;
            }
    }
}

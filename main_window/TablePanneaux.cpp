/*
 * Builds the panels on demand and keeps their widgets stacked in the order of the rows. A toolbar
 * click or a request by class ends in panneau(rang), which builds the panel once, stores it and
 * lays its layers; montre repeats the placing for one widget. m_panneaux has one slot for each row
 * of lignes(), so a row number is valid in both.
 */
#include "TablePanneaux.h"

#include "BoutonImage.h"

#include <QSet>
#include <QWidget>

namespace
{
// The picture button `nom` directly under `barre`, null when there is none.
// (No qobject_cast: a picture button shares its label's meta-object.)
BoutonImage *boutonBarre(const QWidget &barre, const QString &nom)
{
    return dynamic_cast<BoutonImage *>(barre.findChild<QWidget *>(nom, Qt::FindDirectChildrenOnly));
}
} // namespace

TablePanneaux::TablePanneaux(Zoubiko &fenetre, QWidget &widget)
    : m_fenetre(fenetre)
    , m_widget(widget)
    , m_panneaux(lignes().size(), nullptr)
{
}

QStringList TablePanneaux::defautsBoutons(const std::vector<Ligne> &lignes, const QWidget &barre)
{
    QStringList defauts;
    QSet<QString> vus;
    for (const Ligne &ligne : lignes)
        for (const Bouton &bouton : ligne.boutons) {
            if (!boutonBarre(barre, bouton.nom))
                defauts << QStringLiteral("%1: no such button").arg(bouton.nom);
            else if (vus.contains(bouton.nom))
                defauts << QStringLiteral("%1: named twice").arg(bouton.nom);
            // Missing names are recorded too, but the first test wins: a wrong name used twice is
            // reported twice as missing.
            vus.insert(bouton.nom);
        }
    return defauts;
}

void TablePanneaux::brancherBoutons(QWidget &barre, std::function<bool()> bloque)
{
    // A button named wrong would never open its panel: a fault of the program itself.
    const QStringList defauts = defautsBoutons(lignes(), barre);
    if (!defauts.isEmpty())
        qFatal("Panel rows and toolbar disagree: %s", qPrintable(defauts.join(QStringLiteral(", "))));
    const std::vector<Ligne> &l = lignes();
    // The handler keeps the row number and not the panel, so hooking the buttons builds nothing.
    // bloque is asked at each click, before any building.
    for (std::size_t r = 0; r < l.size(); ++r)
        for (const Bouton &bouton : l[r].boutons)
            boutonBarre(barre, bouton.nom)->surClic([this, r, clic = bouton.clic, bloque] {
                if (!bloque())
                    clic(panneau(r));
            });
}

std::size_t TablePanneaux::rang(std::type_index type)
{
    const std::vector<Ligne> &l = lignes();
    // A row without construire only holds the place of a box, so it is passed over here.
    for (std::size_t r = 0; r < l.size(); ++r)
        if (l[r].type == type && l[r].construire)
            return r;
    // A class with no row is a fault of the program itself.
    qFatal("No panel row for %s", type.name());
}

QObject *TablePanneaux::panneau(std::size_t rang)
{
    if (!m_panneaux[rang]) {
        // The slot is filled before stacking because couches reads it and gives no layers for a
        // null one. It stays null while construire runs, so a panel must not ask for itself there.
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
        // Looked up anew at each call, so a box created after the table is found as well.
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
    // The front one first, so that those behind it find it in place.
    for (qsizetype k = couches(rang).size() - 1; k >= 0; --k)
        poser(rang, k);
}

void TablePanneaux::poser(std::size_t rang, qsizetype k)
{
    const QList<QWidget *> siennes = couches(rang);
    QWidget *w = siennes.value(k);
    if (!w)
        return;
    // The candidates run from back to front: for k = 0 in a row with layers A and B, they are B,
    // then the layers of the later rows. Stacking works only among siblings, hence the parent
    // test, and going under the nearest sibling also keeps w behind those further in front.
    QList<QWidget *> suivantes = siennes.mid(k + 1);
    for (std::size_t r = rang + 1; r < m_panneaux.size(); ++r)
        suivantes += couches(r);
    for (QWidget *s : std::as_const(suivantes))
        if (s && s->parentWidget() == w->parentWidget()) {
            w->stackUnder(s);
            return;
        }
    w->raise();
}

void TablePanneaux::montre(QWidget *widget)
{
    // A widget without a parent has no siblings to be placed among.
    if (!widget || !widget->parentWidget())
        return;
    for (std::size_t r = 0; r < m_panneaux.size(); ++r) {
        const qsizetype k = couches(r).indexOf(widget);
        if (k >= 0) {
            poser(r, k);
            return;
        }
    }
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <typeindex>
#include <vector>

class QObject;
class QWidget;
class Zoubiko;

// The panels of the main window, one row each (the rows are in
// LignesPanneaux.cpp), and those of them built so far. A panel is built from
// its row at its first need, registers itself for the keys then, and is laid
// at its row's place in the stacking.
class TablePanneaux
{
public:
    struct Ligne {
        // The panel's class; void for a row that holds the place of one of the
        // window's own boxes.
        std::type_index type = typeid(void);
        QString boite; // that box's objectName
        // The toolbar buttons the panel attaches to (with brancherBouton) once built.
        QStringList boutons;
        std::function<QObject *(Zoubiko &)> construire;
        // The widgets the panel lays among the window's children or the speech
        // area's, back to front; empty: the panel itself.
        std::function<QList<QWidget *>(QObject *)> couches;
    };

    // Back to front: a widget of a row lies over those of the rows before it
    // that share its parent, whatever order the panels are built in.
    static const std::vector<Ligne> &lignes();

    // The panels of `fenetre`, which `widget` is too.
    TablePanneaux(Zoubiko &fenetre, QWidget &widget);

    // The panel of row `rang`, built at the first call.
    QObject *panneau(std::size_t rang);
    // The panel of this class, built at the first call.
    QObject *panneau(std::type_index type);
    // The panel of this class, null while it is not built.
    QObject *construit(std::type_index type) const;

private:
    static std::size_t rang(std::type_index type);
    // The widgets of row `rang`, as far as they exist.
    QList<QWidget *> couches(std::size_t rang) const;
    void empiler(std::size_t rang);

    Zoubiko &m_fenetre;
    QWidget &m_widget;
    std::vector<QObject *> m_panneaux; // by row, null while not built
};

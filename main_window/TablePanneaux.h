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
// at its row's place in the stacking, again at every show.
class TablePanneaux
{
public:
    // A toolbar button the panel owns and what a click on it runs.
    struct Bouton {
        QString nom; // the button's objectName, a direct child of the toolbar's parent
        std::function<void(QObject *)> clic; // given the panel, built by then
    };

    struct Ligne {
        // The panel's class; void for a row that holds the place of one of the
        // window's own boxes.
        std::type_index type = typeid(void);
        QString boite; // that box's objectName
        std::vector<Bouton> boutons;
        std::function<QObject *(Zoubiko &)> construire;
        // The widgets the panel lays among the window's children or the speech
        // area's, back to front; empty: the panel itself.
        std::function<QList<QWidget *>(QObject *)> couches;
    };

    // Back to front: a widget of a row lies over those of the rows before it
    // that share its parent, whatever order the panels are built or shown in.
    static const std::vector<Ligne> &lignes();

    // What is wrong with the toolbar buttons that `lignes` name, none when
    // every one is a picture button directly under `barre` and named by one
    // row only.
    static QStringList defautsBoutons(const std::vector<Ligne> &lignes, const QWidget &barre);

    // The panels of `fenetre`, which `widget` is too.
    TablePanneaux(Zoubiko &fenetre, QWidget &widget);

    // Hooks the buttons of every row, children of `barre`: a click, unless
    // `bloque` says so, builds the row's panel at its first need and runs the
    // row's handler. A row naming a button that is not there stops the program.
    void brancherBoutons(QWidget &barre, std::function<bool()> bloque);

    // The panel of row `rang`, built at the first call.
    QObject *panneau(std::size_t rang);
    // The panel of this class, built at the first call.
    QObject *panneau(std::type_index type);
    // The panel of this class, null while it is not built.
    QObject *construit(std::type_index type) const;

    // A widget is being shown: a layer of a row goes back to the row's place.
    void montre(QWidget *widget);

private:
    static std::size_t rang(std::type_index type);
    // The widgets of row `rang`, as far as they exist.
    QList<QWidget *> couches(std::size_t rang) const;
    // Lays every layer of row `rang`, the front one first.
    void empiler(std::size_t rang);
    // Lays layer `k` of row `rang`: under the first existing widget of the
    // layers after it that shares its parent, or in front of its parent's
    // other children when none does.
    void poser(std::size_t rang, qsizetype k);

    Zoubiko &m_fenetre;
    QWidget &m_widget;
    std::vector<QObject *> m_panneaux; // by row, null while not built
};

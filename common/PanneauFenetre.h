#pragma once

#include <QString>

#include <functional>

// A panel of the main window as the keys see it. A panel fills one of these
// for itself (and one for each part of it that Escape closes on its own) and
// hands it to ServicesFenetre::enregistrerPanneau once, when it is built.
struct PanneauFenetre {
    // Escape's fixed order: Escape closes the first panel of this list that shows.
    enum class Place {
        Aucune,
        Picture19, // answer pop-up
        Picture36, // export picker
        Picture35, // sound or face list of the entry sheet
        Picture28, // entry sheet
        Picture27, // entry list
        Picture26, // base list of the settings panel
        Picture25, // settings panel
        Picture21, // enlarged thumbnail
        Picture20, // thumbnails
        Picture16, // answer panel
        Picture5, // face or sound list of the wizard
        Picture3, // teaching wizard
        Text2, // base-name box
    };

    // What Enter does while the panel shows.
    enum class Entree {
        Ignoree, // as if the panel were not there: Enter may still search
        Boite, // left to the focused box: no search, no creation
        Action, // the panel's `valider` runs
        Exclusive, // every key but Escape belongs to the panel: nothing at all, not even a block
    };

    Place place = Place::Aucune;
    std::function<bool()> affiche; // its own shown flag
    std::function<void()> echap; // what Escape does to it
    Entree entree = Entree::Ignoree;
    std::function<void()> valider; // Entree::Action
    // While the panel shows: true when Enter must not reach the focused box
    // (an Enter-blocking flag of EtatZoubiko is 1 on a step of the panel).
    std::function<bool()> bloqueEntree;

    static QString nom(Place p);
};

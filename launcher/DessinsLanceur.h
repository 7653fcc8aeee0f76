#pragma once

#include <QPixmap>

// The launcher's pictures, drawn in the program's visual language. Each
// picture leaves its link words and buttons where the window puts the click
// zones over them. Sizes in pixels.
class DessinsLanceur
{
public:
    static QPixmap ecranDemarrage(); // 600 x 900: greeting, the five systems, display question
    static QPixmap panneauVista(); // 575 x 470
    static QPixmap panneauSeven(); // 575 x 470
    static QPixmap aideAffichage(); // 575 x 470
    static QPixmap ecranTropPetit(); // 600 x 400: the too-small-screen notice
    static QPixmap guidePolice(); // 600 x 400
    static QPixmap boutonValider(bool survol); // 70 x 70
    static QPixmap boutonRetour(bool survol); // 70 x 70, an exit arrow
    static QPixmap marqueur(); // 40 x 40
};

#pragma once

class QCoreApplication;

// Qt's own texts (context menus of the text boxes, standard dialogs) in French,
// like every other text the programs show.
class Traductions
{
public:
    // Installs Qt's French catalogues on the application; false when none was found.
    static bool chargerFrancais(QCoreApplication &application);
};

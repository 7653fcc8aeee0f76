/*
 * Runs the Zoubiko window, with Demarrage called before and after QApplication is built.
 */
#include "Demarrage.h"
#include "Zoubiko.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Demarrage::choisirAffichage();
    QApplication app(argc, argv);
    Demarrage::preparer(app);

    Zoubiko fenetre;
    fenetre.show();
    return app.exec();
}

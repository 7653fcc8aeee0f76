#include "Demarrage.h"
#include "ServicesSysteme.h"
#include "Vista.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Demarrage::choisirAffichage();
    QApplication app(argc, argv);
    Demarrage::preparer(app);

    ServicesSysteme services;
    Vista fenetre(services);
    QObject::connect(&fenetre, &Vista::termine, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    fenetre.formLoad();
    if (fenetre.estTermine())
        return fenetre.codeSortie();
    fenetre.show();
    return app.exec();
}

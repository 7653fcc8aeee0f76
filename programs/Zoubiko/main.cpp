#include "DossierProgramme.h"
#include "ServicesSysteme.h"
#include "Traductions.h"
#include "Vista.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Under Wayland a window cannot place itself: use XWayland when it is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Traductions::chargerFrancais(app);
    DossierProgramme::definir(QCoreApplication::applicationDirPath());

    ServicesSysteme services;
    Vista fenetre(services);
    QObject::connect(&fenetre, &Vista::termine, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    fenetre.formLoad();
    if (fenetre.estTermine())
        return fenetre.codeSortie();
    fenetre.show();
    return app.exec();
}

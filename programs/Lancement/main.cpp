#include "DossierProgramme.h"
#include "Traductions.h"
#include "Zoubiko.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Under Wayland a window cannot place itself: use XWayland when it is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Traductions::chargerFrancais(app);
    DossierProgramme::definir(QCoreApplication::applicationDirPath());

    Zoubiko fenetre;
    fenetre.show();
    return app.exec();
}

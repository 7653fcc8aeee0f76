#include "DossierProgramme.h"

#include <QApplication>

#ifdef ZK_HAVE_MAIN_WINDOW
#include "Zoubiko.h"
#else
#include "Twips.h"
#include <QScreen>
#include <QWidget>
#endif

int main(int argc, char *argv[])
{
    // Under Wayland a window cannot place itself: use XWayland when it is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    DossierProgramme::definir(QCoreApplication::applicationDirPath());

#ifdef ZK_HAVE_MAIN_WINDOW
    Zoubiko fenetre;
    fenetre.show();
#else
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Zoubiko"));
    fenetre.setWindowFlag(Qt::FramelessWindowHint);
    fenetre.resize(Twips::versPixels(7395), Twips::versPixels(12630));
    fenetre.move(fenetre.screen()->availableGeometry().center() - fenetre.rect().center());
    fenetre.show();
#endif
    return app.exec();
}

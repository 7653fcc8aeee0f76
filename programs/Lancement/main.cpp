#include "DossierProgramme.h"
#include "Twips.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    // Under Wayland a window cannot place itself: use XWayland when it is there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    DossierProgramme::definir(QCoreApplication::applicationDirPath());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zoubiko"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(Twips::versPixels(7395), Twips::versPixels(12630));
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}

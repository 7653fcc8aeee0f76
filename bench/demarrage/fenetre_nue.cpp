// The reference of the start-up timing: a bare frameless Qt window of the
// size of the main program's window, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowFlag(Qt::FramelessWindowHint);
    fenetre.resize(493, 842); // 7395 x 12630 twips
    fenetre.show();
    return app.exec();
}

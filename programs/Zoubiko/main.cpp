#include <QCoreApplication>
#include <QDir>
#include <QProcess>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The main program lies beside the launcher; started by absolute path, no shell.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Lancement"));
    return QProcess::startDetached(program, {}, QCoreApplication::applicationDirPath()) ? 0 : 1;
}

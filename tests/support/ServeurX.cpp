#include "ServeurX.h"

#include <QFile>
#include <QStandardPaths>
#include <QThread>

bool ServeurX::demarrer(QString *erreur)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        *erreur = QStringLiteral("Xvfb or xdotool is missing");
        return false;
    }
    // A display whose lock and socket nobody holds.
    for (int n = 90; n < 140; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        m_xvfb.start(xvfb,
            { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!m_xvfb.waitForStarted(5000))
            continue;
        for (int i = 0; i < 100 && m_xvfb.state() == QProcess::Running; ++i) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                qputenv("DISPLAY", QStringLiteral(":%1").arg(n).toLatin1());
                qputenv("QT_QPA_PLATFORM", "xcb");
                return true;
            }
            QThread::msleep(50);
        }
        m_xvfb.kill();
        m_xvfb.waitForFinished(2000);
    }
    *erreur = QStringLiteral("no X display could be started");
    return false;
}

ServeurX::~ServeurX()
{
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(3000))
            m_xvfb.kill();
        m_xvfb.waitForFinished(2000);
    }
}

bool ServeurX::xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

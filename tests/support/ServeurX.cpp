#include "ServeurX.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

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

void ServeurX::quandBoiteALEcran(int delai, int calme, std::function<void(QWidget *)> action, int fermeture,
    const QString &apresAction, std::function<void(const QString &)> erreur)
{
    auto *attente = new QElapsedTimer;
    attente->start();
    auto *sonde = new QTimer;
    sonde->setInterval(50);
    QObject::connect(sonde, &QTimer::timeout, sonde, [=] {
        QWidget *boite = QApplication::activeModalWidget();
        const bool prete = boite && boite->windowHandle() && boite->windowHandle()->isExposed();
        if (!prete && attente->elapsed() < delai)
            return;
        sonde->stop();
        sonde->deleteLater();
        delete attente;
        if (!prete) {
            erreur(QStringLiteral("the box never showed"));
            return;
        }
        QTest::qWait(calme);
        action(boite);
        QTimer::singleShot(fermeture, [boite = QPointer<QWidget>(boite), apresAction, erreur] {
            if (boite && boite->isVisible()) {
                erreur(apresAction);
                boite->close();
            }
        });
    });
    sonde->start();
}

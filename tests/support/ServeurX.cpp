/*
 * Starts an Xvfb process, connects to it with xcb and uses that connection to change what programs
 * on the display can read: monitors, resources, settings. executer() publishes its server through
 * a global pointer while the test runs, so that code inside the test reaches it by actif().
 * demarrer() has to succeed before the setters, which return false without a connection and
 * otherwise wait for the server's verdict on their last request. The dialog helper stands apart:
 * it polls Qt's active modal box from a timer.
 */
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

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdlib>
#include <cstring>

namespace
{
xcb_atom_t atome(xcb_connection_t *c, const QByteArray &nom)
{
    // The 0 asks the server to create the atom when it does not exist yet. The reply is allocated
    // by xcb and freed here; no reply gives XCB_ATOM_NONE.
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, nom.size(), nom.constData()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Blocks until the server has handled the request, so it needs a cookie from a checked request:
// the error of an unchecked one would go to the event queue instead.
bool verifier(xcb_connection_t *c, xcb_void_cookie_t requete)
{
    xcb_generic_error_t *e = xcb_request_check(c, requete);
    std::free(e);
    return c && !e;
}

// The process that holds the lock of display n (0 when none can be read).
qint64 verrouDe(int n)
{
    QFile verrou(QStringLiteral("/tmp/.X%1-lock").arg(n));
    return verrou.open(QIODevice::ReadOnly) ? verrou.read(64).trimmed().toLongLong() : 0;
}

xcb_window_t racine(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}
} // namespace

namespace
{
ServeurX *g_actif = nullptr;
}

int ServeurX::executer(const std::function<int()> &test)
{
    ServeurX serveur;
    QString erreur;
    if (!serveur.demarrer(&erreur)) {
        std::fprintf(stderr, "%s\n", qPrintable(erreur));
        return 1;
    }
    // Set once the server is up and cleared before `serveur` is destroyed, so actif() does not
    // return a dead server after the test.
    g_actif = &serveur;
    const int code = test();
    g_actif = nullptr;
    return code;
}

ServeurX *ServeurX::actif()
{
    return g_actif;
}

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
        // Up to 100 looks 50 ms apart, about 5 seconds, cut short when Xvfb exits, for instance
        // because the display was taken meanwhile.
        for (int i = 0; i < 100 && m_xvfb.state() == QProcess::Running; ++i) {
            // Ours only when its lock holds our server's process: another
            // test may have taken the same display a moment before.
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && verrouDe(n) == m_xvfb.processId()) {
                // Set before xcb_connect(), whose null display name means the one in DISPLAY.
                // Programs started later inherit both variables.
                qputenv("DISPLAY", QStringLiteral(":%1").arg(n).toLatin1());
                qputenv("QT_QPA_PLATFORM", "xcb");
                m_connexion = xcb_connect(nullptr, nullptr);
                if (!xcb_connection_has_error(m_connexion))
                    return true;
                // A connection in error still has to be released; the pointer goes back to null so
                // that the destructor does not release it again.
                xcb_disconnect(m_connexion);
                m_connexion = nullptr;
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
    // Our connection is closed first, then the server is asked to end, and killed if it is still
    // there after 3 seconds.
    if (m_connexion)
        xcb_disconnect(m_connexion);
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
    // Timer and clock live on the heap because this function returns at once; the lambda holds
    // copies of the pointers and arguments and frees both on its final run.
    auto *attente = new QElapsedTimer;
    attente->start();
    auto *sonde = new QTimer;
    sonde->setInterval(50);
    QObject::connect(sonde, &QTimer::timeout, sonde, [=] {
        QWidget *boite = QApplication::activeModalWidget();
        const bool prete = boite && boite->windowHandle() && boite->windowHandle()->isExposed();
        if (!prete && attente->elapsed() < delai)
            return;
        // Stopped before anything else: qWait() and the action can run the event loop, and another
        // tick would use the deleted clock.
        sonde->stop();
        sonde->deleteLater();
        delete attente;
        if (!prete) {
            erreur(QStringLiteral("the box never showed"));
            return;
        }
        QTest::qWait(calme);
        action(boite);
        // The action may have closed or destroyed the box by then; the QPointer turns null in that
        // case and nothing is reported.
        QTimer::singleShot(fermeture, [boite = QPointer<QWidget>(boite), apresAction, erreur] {
            if (boite && boite->isVisible()) {
                erreur(apresAction);
                boite->close();
            }
        });
    });
    sonde->start();
}

bool ServeurX::ajouterMoniteur(const QByteArray &nom, bool primaire, int largeur, int hauteur)
{
    if (!m_connexion)
        return false;
    xcb_randr_monitor_info_t m;
    std::memset(&m, 0, sizeof m);
    m.name = atome(m_connexion, nom);
    m.primary = primaire;
    m.width = largeur;
    m.height = hauteur;
    // Four pixels per millimetre, about 102 dpi: a width of 1600 gives 400 mm.
    m.width_in_millimeters = largeur / 4;
    m.height_in_millimeters = hauteur / 4;
    // libxcb 1.15's xcb_randr_set_monitor sends one part it leaves
    // uninitialised: the same request, built here with its two parts.
    static const xcb_protocol_request_t requete = { 2, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1 };
    xcb_randr_set_monitor_request_t entete;
    std::memset(&entete, 0, sizeof entete);
    entete.window = racine(m_connexion);
    // xcb_send_request() uses the two entries before the pointer it is given for itself, so the
    // parts start at index 2. It also fills in the opcodes and the length of the header.
    struct iovec parties[4];
    parties[2].iov_base = &entete;
    parties[2].iov_len = sizeof entete;
    parties[3].iov_base = &m;
    parties[3].iov_len = sizeof m;
    const xcb_void_cookie_t envoi { xcb_send_request(m_connexion, XCB_REQUEST_CHECKED, parties + 2, &requete) };
    return verifier(m_connexion, envoi);
}

bool ServeurX::oterMoniteur(const QByteArray &nom)
{
    return m_connexion
        && verifier(
            m_connexion, xcb_randr_delete_monitor_checked(m_connexion, racine(m_connexion), atome(m_connexion, nom)));
}

bool ServeurX::definirRessources(const QByteArray &ressources)
{
    return m_connexion
        && verifier(m_connexion,
            xcb_change_property_checked(m_connexion, XCB_PROP_MODE_REPLACE, racine(m_connexion),
                XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8, ressources.size(), ressources.constData()));
}

bool ServeurX::definirDpiReglages(int dpiFois1024)
{
    if (!m_connexion)
        return false;
    // The window of an earlier call goes first, so each call starts without a settings owner of
    // ours.
    if (m_reglages) {
        xcb_destroy_window(m_connexion, m_reglages); // gives the selection up
        m_reglages = 0;
    }
    // Nothing more to set, but the checked no-op makes the call wait until the server has
    // processed the destruction before it.
    if (dpiFois1024 == 0)
        return verifier(m_connexion, xcb_no_operation_checked(m_connexion));
    // One integer setting, little-endian: byte order, serial, count, then the
    // setting (type 0, name, last change, value).
    QByteArray d(4, '\0');
    auto ajouter32 = [&d](quint32 v) { d.append(reinterpret_cast<const char *>(&v), 4); };
    ajouter32(1);
    ajouter32(1);
    d.append('\0').append('\0');
    // The name has 7 characters; its terminating zero, appended with it, serves as the padding to
    // a multiple of 4. The whole block comes to 32 bytes.
    const quint16 longueur = 7;
    d.append(reinterpret_cast<const char *>(&longueur), 2);
    d.append("Xft/DPI\0", 8);
    ajouter32(0);
    // In 1024ths of a dpi: 96 dpi is passed as 98304.
    ajouter32(quint32(dpiFois1024));
    m_reglages = xcb_generate_id(m_connexion);
    xcb_create_window(m_connexion, 0, m_reglages, racine(m_connexion), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t reglages = atome(m_connexion, "_XSETTINGS_SETTINGS");
    xcb_change_property(m_connexion, XCB_PROP_MODE_REPLACE, m_reglages, reglages, reglages, 8, d.size(), d.constData());
    // The selection is taken last, once the property is written, so a client that sees the new
    // owner finds the settings there.
    return verifier(m_connexion,
        xcb_set_selection_owner_checked(
            m_connexion, m_reglages, atome(m_connexion, "_XSETTINGS_S0"), XCB_CURRENT_TIME));
}

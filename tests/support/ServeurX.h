#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

class QWidget;
struct xcb_connection_t;

// A real X server (Xvfb, no window manager) for the tests that must see what
// a person meets: first paint, keyboard focus. Start it before the
// QApplication exists; keys and pointer moves go through the X server
// (xdotool), not straight to a widget.
class ServeurX
{
public:
    // Starts Xvfb on a free display and points DISPLAY and the Qt platform at
    // it. The server keeps a connection of ours until it ends, so that what
    // is set below lasts between the programs a test starts.
    bool demarrer(QString *erreur);
    ~ServeurX();

    // What a screen check reads. A RandR monitor of that size at 0, 0
    // (primary or not), and its removal; the X resources ("Xft.dpi:\t120\n");
    // an XSETTINGS manager that gives "Xft/DPI" in 1024ths (0: none).
    bool ajouterMoniteur(const QByteArray &nom, bool primaire, int largeur, int hauteur);
    bool oterMoniteur(const QByteArray &nom);
    bool definirRessources(const QByteArray &ressources);
    bool definirDpiReglages(int dpiFois1024);

    // Runs `test` (which makes the application and the test object) on a
    // server of its own; 1 when none could be started.
    static int executer(const std::function<int()> &test);
    // The server that executer() started, while it runs.
    static ServeurX *actif();

    // xdotool with these arguments, waited for; false when it failed.
    static bool xdotool(const QStringList &arguments);
    // Once the next modal box is on the screen (exposed, then `calme` ms
    // more for its first paint), calls `action`; a box that is still open
    // `fermeture` ms after is closed and `erreur` is told `apresAction`. A box
    // that never shows within `delai` ms tells `erreur` so.
    static void quandBoiteALEcran(int delai, int calme, std::function<void(QWidget *)> action, int fermeture,
        const QString &apresAction, std::function<void(const QString &)> erreur);

private:
    QProcess m_xvfb;
    xcb_connection_t *m_connexion = nullptr;
    quint32 m_reglages = 0; // the window that owns the XSETTINGS
};

// The main of a test program that runs on its own X server.
#define ZK_TEST_MAIN_X11(Classe)                                                                                       \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        return ServeurX::executer([&] {                                                                                \
            QApplication app(argc, argv);                                                                              \
            Classe test;                                                                                               \
            return QTest::qExec(&test, argc, argv);                                                                    \
        });                                                                                                            \
    }

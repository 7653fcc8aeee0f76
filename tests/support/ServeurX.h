#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A real X server (Xvfb, no window manager) for the tests that must see what
// a person meets: first paint, keyboard focus. Start it before the
// QApplication exists; keys and pointer moves go through the X server
// (xdotool), not straight to a widget.
class ServeurX
{
public:
    // Starts Xvfb on a free display and points DISPLAY and the Qt platform at it.
    bool demarrer(QString *erreur);
    ~ServeurX();

    // xdotool with these arguments, waited for; false when it failed.
    static bool xdotool(const QStringList &arguments);

private:
    QProcess m_xvfb;
};

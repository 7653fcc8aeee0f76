#pragma once

class QCoreApplication;

// What both programs do first, before and just after their application object.
class Demarrage
{
public:
    // Before the application: under Wayland a window cannot place itself, so
    // XWayland is used when it is there.
    static void choisirAffichage();
    // Right after: Qt's texts in French, and the program folder is the one
    // that holds the running program.
    static void preparer(QCoreApplication &application);
};

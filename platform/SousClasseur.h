#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ISubclasser;
class QEvent;

// One hook record: the hooked window and the routing of its messages; empty
// while nothing is hooked. The owner keeps it as long as it lives.
struct CrochetFenetre {
    QPointer<QObject> fenetre;
    QPointer<QObject> routage;
    bool installe() const { return !routage.isNull(); }
};

// Messages of a window that another object owns, taken over by an owner:
// the window's events go first to the owner's WindowProc, which passes them
// on (transmettreMessage) and adds its own handling. Built on Qt's event
// filters; no code is generated.
class SousClasseur
{
public:
    // Hooks the window for the owner. Every message goes to the owner when the
    // filter is empty, else only the listed event types. A record that still
    // holds a hook is unhooked first, so a window is never hooked twice. The
    // development flag has no effect in the built program.
    static void poserCrochet(CrochetFenetre &crochet, ISubclasser *proprietaire, QObject *fenetre,
        bool developpement = true, const QList<int> &filtre = {});
    // Unhooks; harmless on an empty record. A routing in use by a message
    // still being handled is released once that message has returned.
    static void oterCrochet(CrochetFenetre &crochet);
    // The window's own procedure for the message: false, the window then
    // handles it itself (also when the record holds no hook).
    static bool transmettreMessage(const CrochetFenetre &crochet, QObject *fenetre, QEvent *message);
};

#pragma once

class QEvent;
class QObject;

// The owner of hooked windows (see SousClasseur): it sees each routed message
// of a window before the window does.
class ISubclasser
{
public:
    virtual ~ISubclasser() = default;
    // true: the message was handled here and the window does not get it;
    // false: the window handles it as it would without the hook.
    virtual bool WindowProc(QObject *fenetre, QEvent *message)
    {
        (void)fenetre;
        (void)message;
        return false;
    }
};

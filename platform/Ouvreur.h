#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

// The one place that hands a file, a folder or a web address to the desktop.
// The desktop's opener (xdg-open found in PATH) runs in a session of its own,
// its standard streams on /dev/null; its exit is watched from the event loop:
// exit 0 is opened, any other end or a failed start is not opened, an opener
// still running after DelaiOuverture counts as opened. An opener is never
// killed, and every one is reaped.
class Ouvreur : public QObject
{
    Q_OBJECT
public:
    static constexpr int DelaiOuverture = 10000; // ms

    // `cible`: an absolute native path, or an http or https address; anything
    // else is not opened. The object reports once through `fini`, always from
    // the event loop, and deletes itself once its opener is reaped.
    static Ouvreur *ouvrir(const QString &cible);
    // The same; after a failure `siEchec` runs, unless `contexte` is gone,
    // at the first moment no modal box, menu or wait runs.
    static void ouvrir(const QString &cible, QObject *contexte, std::function<void()> siEchec);
    // `siEchec` at such a moment, for a failure found before anything was handed over.
    static void signalerEchec(QObject *contexte, std::function<void()> siEchec);

    // Tests: every opener still running counts as opened at once.
    static void finirDelais();
    // Tests: every opener is reaped and every failure handled (`siEchec` run
    // and returned, or dropped with its `contexte`).
    static bool auRepos();
    // Test double: gets each accepted target instead of the opener and gives
    // the result (nullptr: the real opener).
    static void remplacer(std::function<bool(const QString &)> ouvreur);

signals:
    void fini(bool ouvert);

private:
    Ouvreur();
    ~Ouvreur() override;

    void lancer(const QString &cible);
    void surveiller();
    void recolter();
    void conclure(bool ouvert);
    void finirDelai();
    void liberer();

    pid_t m_pid = -1;
    int m_pidfd = -1;
    QSocketNotifier *m_sortie = nullptr;
    QTimer *m_delai = nullptr;
    QTimer *m_sondage = nullptr;
    bool m_conclu = false;
};

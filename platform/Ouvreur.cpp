#include "Ouvreur.h"

#include "Pause.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{
std::function<bool(const QString &)> &doublure()
{
    static std::function<bool(const QString &)> f;
    return f;
}

// Every opener not yet reaped. Never destroyed: one still running at exit
// is left alone, and still counts as held.
QList<Ouvreur *> &vivants()
{
    static auto *liste = new QList<Ouvreur *>;
    return *liste;
}

// The failures whose `siEchec` has not run yet.
int &echecsEnAttente()
{
    static int n = 0;
    return n;
}

// What the opener gets as its one argument: an absolute path or a web
// address, so nothing can be read as an option; "" when refused.
QString argumentOuvreur(const QString &cible)
{
    if (cible.isEmpty())
        return {};
    for (const QChar c : cible) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return {};
    }
    if (cible.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(cible);
    const QUrl url(cible, QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return {};
    return QString::fromLatin1(url.toEncoded());
}

// Started without a shell, in a session of its own (no terminal, no signal
// of ours reaches it), streams on /dev/null, no other descriptor of ours.
pid_t demarrer(const QString &programme, const QString &argument)
{
    QByteArray chemin = QFile::encodeName(programme);
    QByteArray arg = QFile::encodeName(argument);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    sigset_t aucun;
    sigemptyset(&aucun);
    posix_spawnattr_setsigmask(&attributs, &aucun);
    sigset_t tous;
    sigfillset(&tous);
    posix_spawnattr_setsigdefault(&attributs, &tous);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char *argv[] = { chemin.data(), arg.data(), nullptr };
    pid_t pid = -1;
    const int erreur = posix_spawn(&pid, chemin.constData(), &actions, &attributs, argv, environ);
    posix_spawnattr_destroy(&attributs);
    posix_spawn_file_actions_destroy(&actions);
    return erreur == 0 ? pid : -1;
}

bool calme()
{
    if (Pause::enCours())
        return false;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}
} // namespace

Ouvreur::Ouvreur() = default;

Ouvreur::~Ouvreur()
{
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

Ouvreur *Ouvreur::ouvrir(const QString &cible)
{
    auto *o = new Ouvreur;
    vivants().append(o);
    o->lancer(cible);
    return o;
}

void Ouvreur::ouvrir(const QString &cible, QObject *contexte, std::function<void()> siEchec)
{
    Ouvreur *o = ouvrir(cible);
    QPointer<QObject> garde(contexte);
    const bool lie = contexte != nullptr;
    connect(o, &Ouvreur::fini, o, [garde, lie, siEchec = std::move(siEchec)](bool ouvert) {
        if (!ouvert && (!lie || garde))
            signalerEchec(garde, siEchec);
    });
}

void Ouvreur::signalerEchec(QObject *contexte, std::function<void()> siEchec)
{
    if (!siEchec)
        return;
    QPointer<QObject> garde(contexte);
    const bool lie = contexte != nullptr;
    // Never over a box, a menu or a wait: it would pop up in the middle of
    // them. Looked at again until none runs.
    auto *attente = new QTimer(QCoreApplication::instance());
    attente->setInterval(100);
    // Handled once the timer is gone: after `siEchec` has returned.
    ++echecsEnAttente();
    connect(attente, &QObject::destroyed, [] { --echecsEnAttente(); });
    auto tenter = [attente, garde, lie, siEchec = std::move(siEchec)] {
        if (lie && !garde) {
            attente->deleteLater();
            return;
        }
        if (!calme()) {
            if (!attente->isActive())
                attente->start();
            return;
        }
        // Stopped first: the box runs an event loop of its own.
        const std::function<void()> montrer = siEchec;
        attente->stop();
        attente->deleteLater();
        montrer();
    };
    connect(attente, &QTimer::timeout, attente, tenter);
    QTimer::singleShot(0, attente, tenter);
}

void Ouvreur::finirDelais()
{
    const QList<Ouvreur *> liste = vivants();
    for (Ouvreur *o : liste) {
        if (!o->m_conclu && o->m_pid > 0)
            o->finirDelai();
    }
}

bool Ouvreur::auRepos()
{
    return vivants().isEmpty() && echecsEnAttente() == 0;
}

void Ouvreur::remplacer(std::function<bool(const QString &)> ouvreur)
{
    doublure() = std::move(ouvreur);
}

void Ouvreur::lancer(const QString &cible)
{
    const QString argument = argumentOuvreur(cible);
    bool refuse = argument.isEmpty();
    if (!refuse && doublure()) {
        const bool ouvert = doublure()(argument);
        QTimer::singleShot(0, this, [this, ouvert] { conclure(ouvert); });
        return;
    }
    const QString programme = refuse ? QString() : QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!refuse && QDir::isAbsolutePath(programme))
        m_pid = demarrer(programme, argument);
    if (m_pid <= 0) {
        m_pid = -1;
        QTimer::singleShot(0, this, [this] { conclure(false); });
        return;
    }
    surveiller();
}

void Ouvreur::surveiller()
{
    // A process descriptor becomes readable when the opener ends; a kernel
    // without one is asked every tenth of a second.
    m_pidfd = int(::syscall(SYS_pidfd_open, m_pid, 0));
    if (m_pidfd >= 0) {
        m_sortie = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
        connect(m_sortie, &QSocketNotifier::activated, this, &Ouvreur::recolter);
    } else {
        m_sondage = new QTimer(this);
        m_sondage->setInterval(100);
        connect(m_sondage, &QTimer::timeout, this, &Ouvreur::recolter);
        m_sondage->start();
    }
    m_delai = new QTimer(this);
    m_delai->setSingleShot(true);
    connect(m_delai, &QTimer::timeout, this, &Ouvreur::finirDelai);
    m_delai->start(DelaiOuverture);
}

void Ouvreur::recolter()
{
    if (m_pid <= 0)
        return;
    int statut = 0;
    const pid_t fin = ::waitpid(m_pid, &statut, WNOHANG);
    if (fin == 0 || (fin < 0 && errno == EINTR))
        return;
    // Reaped here, or by someone else (ECHILD): then its end is unknown and
    // nothing says it failed.
    const bool ouvert = fin != m_pid || (WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    m_pid = -1;
    if (m_sortie)
        m_sortie->setEnabled(false);
    if (m_sondage)
        m_sondage->stop();
    if (m_pidfd >= 0) {
        ::close(m_pidfd);
        m_pidfd = -1;
    }
    conclure(ouvert);
}

void Ouvreur::finirDelai()
{
    recolter();
    conclure(true);
}

void Ouvreur::conclure(bool ouvert)
{
    if (!m_conclu) {
        m_conclu = true;
        if (m_delai)
            m_delai->stop();
        emit fini(ouvert);
    }
    if (m_pid <= 0)
        liberer();
}

void Ouvreur::liberer()
{
    if (!vivants().removeOne(this))
        return;
    deleteLater();
}

#include "DemarrageRapide.h"

#include "EcranX11.h"
#include "SeuilEcran.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr const char *FichierLancement = "LanceProgramme.tmp";
constexpr int LongueurLancement = 10;
constexpr const char *Principal = "Lancement";

// The regular file at `chemin` opened for reading, never waiting: its kind
// is checked on a descriptor that gives no access (the open of a pipe waits
// for a writer), then that very file is opened through it. -1 otherwise.
int ouvrirOrdinaire(const std::string &chemin)
{
    const int acces = ::open(chemin.c_str(), O_PATH | O_CLOEXEC);
    if (acces < 0)
        return -1;
    struct stat st;
    int fd = -1;
    if (::fstat(acces, &st) == 0 && S_ISREG(st.st_mode)) {
        fd = ::open(("/proc/self/fd/" + std::to_string(acces)).c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // No /proc: the name again, without waiting, and only the file checked.
            fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            struct stat ouvert;
            if (fd >= 0 && (::fstat(fd, &ouvert) != 0 || ouvert.st_dev != st.st_dev || ouvert.st_ino != st.st_ino)) {
                ::close(fd);
                fd = -1;
            }
        }
    } else {
        errno = ENOENT;
    }
    const int err = errno;
    ::close(acces);
    errno = err;
    return fd;
}

bool executable(const std::string &chemin)
{
    struct stat st;
    return ::stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(chemin.c_str(), X_OK) == 0;
}

// What the window's start leaves in the environment of the program it starts
// (set in the started program's process only).
void environnementDeLaFenetre()
{
    // The launcher's window asks Qt for X when a DISPLAY is there.
    const char *plateforme = std::getenv("QT_QPA_PLATFORM");
    const char *affichage = std::getenv("DISPLAY");
    if ((!plateforme || !*plateforme) && affichage && *affichage)
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Qt's X platform takes the start notification for the launcher's window.
    ::unsetenv("DESKTOP_STARTUP_ID");
}
} // namespace

std::string DemarrageRapide::dossierProgramme()
{
    char chemin[PATH_MAX];
    if (!::realpath("/proc/self/exe", chemin))
        return {};
    std::string s(chemin);
    const size_t barre = s.rfind('/');
    if (barre == std::string::npos)
        return {};
    return barre == 0 ? std::string("/") : s.substr(0, barre);
}

bool DemarrageRapide::vautUn(std::string_view e)
{
    if (e.size() < 2)
        return false;
    const unsigned compte = static_cast<unsigned char>(e[0]) | unsigned(static_cast<unsigned char>(e[1])) << 8;
    const size_t n = std::min<size_t>(compte, e.size() - 2);
    return n == 1 && e[2] == '1';
}

bool DemarrageRapide::lancementDirect(const std::string &dossier)
{
    const std::string chemin = dossier + '/' + FichierLancement;
    const int fd = ouvrirOrdinaire(chemin);
    if (fd < 0)
        return false;
    char octets[LongueurLancement];
    ssize_t lus = -1;
    do {
        lus = ::pread(fd, octets, sizeof octets, 0);
    } while (lus < 0 && errno == EINTR);
    ::close(fd);
    return lus >= 0 && vautUn(std::string_view(octets, size_t(lus)));
}

bool DemarrageRapide::demarrer(const std::string &chemin)
{
    // The child reports a failed start through the pipe; a pipe closed by
    // the start (close-on-exec) means the program runs.
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0)
        return false;
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return false;
    }
    if (enfant == 0) {
        ::setsid();
        ::close(tube[0]);
        const pid_t programme = ::fork();
        if (programme == 0) {
            const int entree = ::open("/dev/null", O_RDONLY);
            const int sortie = ::open("/dev/null", O_WRONLY);
            if (entree >= 0 && sortie >= 0 && ::dup2(entree, STDIN_FILENO) >= 0 && ::dup2(sortie, STDOUT_FILENO) >= 0
                && ::dup2(sortie, STDERR_FILENO) >= 0) {
                if (entree > STDERR_FILENO)
                    ::close(entree);
                if (sortie > STDERR_FILENO)
                    ::close(sortie);
                environnementDeLaFenetre();
                char *const arguments[] = { const_cast<char *>(chemin.c_str()), nullptr };
                ::execv(chemin.c_str(), arguments);
            }
        }
        if (programme != 0) {
            if (programme > 0)
                ::_exit(0);
        }
        const char echec = 1;
        [[maybe_unused]] const ssize_t ecrit = ::write(tube[1], &echec, 1);
        ::_exit(1);
    }
    ::close(tube[1]);
    int etat = 0;
    while (::waitpid(enfant, &etat, 0) < 0 && errno == EINTR) { }
    char c = 0;
    ssize_t lu;
    do {
        lu = ::read(tube[0], &c, 1);
    } while (lu < 0 && errno == EINTR);
    ::close(tube[0]);
    return lu == 0 && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

bool DemarrageRapide::essayer(int argc, char **)
{
    // Arguments are Qt's to read (a display, a platform): the window's.
    if (argc > 1)
        return false;
    const std::optional<EcranX11::Taille> ecran = EcranX11::mesurer();
    if (!ecran
        || !SeuilEcran::suffisant(
            ecran->largeur * SeuilEcran::TwipsParPixel, ecran->hauteur * SeuilEcran::TwipsParPixel))
        return false;
    const std::string dossier = dossierProgramme();
    if (dossier.empty() || !lancementDirect(dossier))
        return false;
    const std::string principal = dossier + '/' + Principal;
    if (!executable(principal))
        return false;
    return demarrer(principal);
}

int DemarrageRapide::fenetre(int argc, char **argv)
{
    const std::string dossier = dossierProgramme();
    const std::string module = dossier + '/' + ModuleFenetre;
    // By absolute path only: the loader searches no folder for it. And only
    // a regular file, that very one: the loader would wait on a pipe.
    const int fd = dossier.empty() ? -1 : ouvrirOrdinaire(module);
    const std::string raison = fd < 0 ? std::strerror(errno) : std::string();
    void *m = nullptr;
    if (fd >= 0) {
        m = ::dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m && ::access("/proc/self/fd", F_OK) != 0)
            m = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        ::close(fd);
    }
    const auto entree = m ? reinterpret_cast<Entree>(::dlsym(m, EntreeFenetre)) : nullptr;
    if (!entree) {
        const char *erreur = m ? EntreeFenetre : fd < 0 ? raison.c_str() : ::dlerror();
        std::fprintf(stderr,
            "Zoubiko ne peut pas démarrer : la fenêtre du lanceur (%s) est introuvable ou abîmée.\n%s\n",
            module.c_str(), erreur ? erreur : "");
        return 1;
    }
    return entree(argc, argv);
}

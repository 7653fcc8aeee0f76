// Times programs from their start to their first window mapped on the X
// server, two commands in turn, and prints the medians and their ratio.
//   chrono_fenetre [--essais N] -- A [args...] -- B [args...]
// Each run: the command starts, the first top-level window mapped ends the
// timing, then the window's process (and any child left) gets SIGTERM. A
// program started by the command (a launcher starting the main program) is
// ours to end too: the helper adopts orphans (child subreaper).
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{
using Horloge = std::chrono::steady_clock;

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

xcb_atom_t atome(xcb_connection_t *c, const char *nom)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(nom), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

pid_t pidDeFenetre(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netWmPid)
{
    xcb_get_property_reply_t *r
        = xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (r && xcb_get_property_value_length(r) >= 4)
        pid = pid_t(*static_cast<uint32_t *>(xcb_get_property_value(r)));
    free(r);
    return pid;
}

// Every child and adopted orphan ended and reaped.
void toutTerminer(pid_t fenetre)
{
    if (fenetre > 0)
        kill(fenetre, SIGTERM);
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    while (true) {
        const pid_t p = waitpid(-1, nullptr, WNOHANG);
        if (p < 0 && errno == ECHILD)
            return;
        if (p == 0) {
            if (Horloge::now() > limite) {
                std::fprintf(stderr, "chrono_fenetre: a process would not end\n");
                return;
            }
            usleep(5000);
        }
    }
}

// Milliseconds from the start of the command to its first mapped window; < 0 on failure.
double unEssai(xcb_connection_t *c, xcb_atom_t netWmPid, std::vector<char *> &commande)
{
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        free(e);
    const auto debut = Horloge::now();
    pid_t enfant = 0;
    if (posix_spawn(&enfant, commande[0], nullptr, nullptr, commande.data(), environ) != 0) {
        std::fprintf(stderr, "chrono_fenetre: cannot start %s\n", commande[0]);
        return -1;
    }
    const auto limite = debut + std::chrono::seconds(30);
    double ms = -1;
    pid_t pidFenetre = 0;
    while (ms < 0 && Horloge::now() < limite) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                break;
            usleep(200);
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
            pidFenetre = pidDeFenetre(c, reinterpret_cast<xcb_map_notify_event_t *>(e)->window, netWmPid);
        }
        free(e);
    }
    if (ms < 0)
        std::fprintf(stderr, "chrono_fenetre: no window from %s\n", commande[0]);
    toutTerminer(pidFenetre > 0 ? pidFenetre : enfant);
    if (enfant > 0)
        kill(enfant, SIGTERM);
    toutTerminer(0);
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    int essais = 15;
    std::vector<std::vector<char *>> commandes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--essais") == 0 && i + 1 < argc) {
            essais = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--") == 0) {
            commandes.emplace_back();
        } else if (!commandes.empty()) {
            commandes.back().push_back(argv[i]);
        }
    }
    if (commandes.size() != 2 || commandes[0].empty() || commandes[1].empty()) {
        std::fprintf(stderr, "usage: chrono_fenetre [--essais N] -- A [args...] -- B [args...]\n");
        return 2;
    }
    for (auto &c : commandes)
        c.push_back(nullptr);
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "chrono_fenetre: no X server (DISPLAY)\n");
        return 2;
    }
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, racine, XCB_CW_EVENT_MASK, &masque);
    const xcb_atom_t netWmPid = atome(c, "_NET_WM_PID");
    xcb_flush(c);

    // One run of each first, unmeasured: caches warm, first-start files written.
    std::vector<double> temps[2];
    for (int tour = -1; tour < essais; ++tour) {
        for (int j = 0; j < 2; ++j) {
            const int k = tour % 2 ? 1 - j : j; // alternating order
            const double ms = unEssai(c, netWmPid, commandes[k]);
            if (ms < 0)
                return 1;
            if (tour >= 0)
                temps[k].push_back(ms);
            usleep(100000);
        }
    }
    const double a = mediane(temps[0]);
    const double b = mediane(temps[1]);
    std::printf("A %s: median %.1f ms\n", commandes[0][0], a);
    std::printf("B %s: median %.1f ms\n", commandes[1][0], b);
    std::printf("A - B: %+.1f ms, A / B: %.2f (%d runs each)\n", a - b, a / b, essais);
    xcb_disconnect(c);
    return 0;
}

// Times programs from their start to their first window mapped on the X
// server, two commands in turn, and prints the medians, their spread and
// their ratio.
//   chrono_fenetre [--essais N] -- A [args...] -- B [args...]
// Each run: the command starts, the first top-level window mapped ends the
// timing, then the window's process (and any child left) gets SIGTERM. A
// program started by the command (a launcher starting the main program) is
// ours to end too: the helper adopts orphans (child subreaper). The processor
// time of a run is that of every process it started, up to their end (they
// end right after the window maps), which a loaded machine disturbs less than
// the elapsed time.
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
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{
using Horloge = std::chrono::steady_clock;

// The q-quantile (0.5: the median), interpolated.
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t i = size_t(pos);
    return i + 1 < v.size() ? v[i] + (pos - double(i)) * (v[i + 1] - v[i]) : v[i];
}

double mediane(const std::vector<double> &v)
{
    return quantile(v, 0.5);
}

double milli(const timeval &t)
{
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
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

// Every child and adopted orphan ended and reaped; their processor time
// (user and system, ms) added to `cpu`.
void toutTerminer(pid_t fenetre, double &cpu)
{
    if (fenetre > 0)
        kill(fenetre, SIGTERM);
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    while (true) {
        rusage r;
        const pid_t p = wait4(-1, nullptr, WNOHANG, &r);
        if (p > 0)
            cpu += milli(r.ru_utime) + milli(r.ru_stime);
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

// Milliseconds from the start of the command to its first mapped window; < 0
// on failure. `cpu`: the processor time of its processes.
double unEssai(xcb_connection_t *c, xcb_atom_t netWmPid, std::vector<char *> &commande, double &cpu)
{
    cpu = 0;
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
    toutTerminer(pidFenetre > 0 ? pidFenetre : enfant, cpu);
    if (enfant > 0)
        kill(enfant, SIGTERM);
    toutTerminer(0, cpu);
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
    std::vector<double> temps[2], cpu[2];
    for (int tour = -1; tour < essais; ++tour) {
        for (int j = 0; j < 2; ++j) {
            const int k = tour % 2 ? 1 - j : j; // alternating order
            double processeur = 0;
            const double ms = unEssai(c, netWmPid, commandes[k], processeur);
            if (ms < 0)
                return 1;
            if (tour >= 0) {
                temps[k].push_back(ms);
                cpu[k].push_back(processeur);
            }
            usleep(100000);
        }
    }
    std::vector<double> rapports, ecarts, rapportsCpu;
    for (int i = 0; i < essais; ++i) {
        rapports.push_back(temps[0][i] / temps[1][i]);
        ecarts.push_back(temps[0][i] - temps[1][i]);
        rapportsCpu.push_back(cpu[0][i] / cpu[1][i]);
    }
    for (int k = 0; k < 2; ++k)
        std::printf("%s %s: median %.1f ms (quartiles %.1f-%.1f), processor %.1f ms (quartiles %.1f-%.1f)\n",
            k ? "B" : "A", commandes[k][0], mediane(temps[k]), quantile(temps[k], 0.25), quantile(temps[k], 0.75),
            mediane(cpu[k]), quantile(cpu[k], 0.25), quantile(cpu[k], 0.75));
    std::printf("A - B: %+.1f ms (pairs: median %+.1f, quartiles %+.1f to %+.1f)\n",
        mediane(temps[0]) - mediane(temps[1]), mediane(ecarts), quantile(ecarts, 0.25), quantile(ecarts, 0.75));
    std::printf(
        "A / B: %.2f (pairs: median %.2f, quartiles %.2f-%.2f); processor A / B: %.2f (pairs %.2f) (%d runs each)\n",
        mediane(temps[0]) / mediane(temps[1]), mediane(rapports), quantile(rapports, 0.25), quantile(rapports, 0.75),
        mediane(cpu[0]) / mediane(cpu[1]), mediane(rapportsCpu), essais);
    xcb_disconnect(c);
    return 0;
}

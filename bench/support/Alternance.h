#pragma once

// Ours beside its reference in one benchmark: every iteration times one run
// of each, in turn and in alternating order, so that a load on the machine
// weighs on both alike. The benchmark's time is ours (register it with
// UseManualTime()); the counters give both medians and their ratio, in
// elapsed time (ratio) and in the thread's processor time (ratio_cpu, which
// other programs on a busy machine disturb far less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <time.h>

namespace Alternance
{
inline double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

inline double processeur()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Temps {
    double ecoule = 0;
    double processeur = 0;
};

template <typename F> Temps mesurerUne(F &f)
{
    const double p = processeur();
    const auto debut = std::chrono::steady_clock::now();
    f();
    return { std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(), processeur() - p };
}

template <typename Notre, typename Reference> void mesurer(benchmark::State &etat, Notre notre, Reference reference)
{
    std::vector<double> a, b, pa, pb;
    bool notreDAbord = true;
    for (auto _ : etat) {
        Temps ta, tb;
        if (notreDAbord) {
            ta = mesurerUne(notre);
            tb = mesurerUne(reference);
        } else {
            tb = mesurerUne(reference);
            ta = mesurerUne(notre);
        }
        notreDAbord = !notreDAbord;
        a.push_back(ta.ecoule);
        b.push_back(tb.ecoule);
        pa.push_back(ta.processeur);
        pb.push_back(tb.processeur);
        etat.SetIterationTime(ta.ecoule);
    }
    etat.counters["notre_ms"] = mediane(a) * 1e3;
    etat.counters["reference_ms"] = mediane(b) * 1e3;
    etat.counters["ratio"] = mediane(b) > 0 ? mediane(a) / mediane(b) : 0;
    etat.counters["ratio_cpu"] = mediane(pb) > 0 ? mediane(pa) / mediane(pb) : 0;
}
} // namespace Alternance

#pragma once

// Ours beside its reference in one benchmark: every iteration times one run
// of each, in turn and in alternating order, so that a load on the machine
// weighs on both alike. The benchmark's time is ours (register it with
// UseManualTime()); the counters give both medians and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

template <typename F> double secondes(F &f)
{
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

template <typename Notre, typename Reference> void mesurer(benchmark::State &etat, Notre notre, Reference reference)
{
    std::vector<double> a, b;
    bool notreDAbord = true;
    for (auto _ : etat) {
        double ta, tb;
        if (notreDAbord) {
            ta = secondes(notre);
            tb = secondes(reference);
        } else {
            tb = secondes(reference);
            ta = secondes(notre);
        }
        notreDAbord = !notreDAbord;
        a.push_back(ta);
        b.push_back(tb);
        etat.SetIterationTime(ta);
    }
    etat.counters["notre_ms"] = mediane(a) * 1e3;
    etat.counters["reference_ms"] = mediane(b) * 1e3;
    etat.counters["ratio"] = mediane(b) > 0 ? mediane(a) / mediane(b) : 0;
}
} // namespace Alternance

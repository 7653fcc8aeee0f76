// The restore of a backup beside the backup itself, on the same folder of
// 40000 files (20 bases of 2000 entries, each with its own picture): the
// backup from the program folder to a drive, then, once the program folder
// is emptied, the restore from that drive. The counters give both medians
// and restore / backup.
//   ./bench_restauration
//   ZK_BENCH_FICHIERS=4000 ./bench_restauration          (a smaller folder)
//   ZK_BENCH_TOURS=1 ./bench_restauration                 (one backup and restore, 3 by default)
//   ZK_BENCH_LECTEUR=/media/cle ./bench_restauration     (a real drive's mount point)
#include "BancTransfert.h"
#include "LecteurChoisi.h"
#include "SuiviTransfert.h"
#include "TransfertEcriture.h"
#include "TransfertLecture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{
BancTransfert::Forme forme()
{
    // One picture per entry.
    const int fichiers
        = qEnvironmentVariableIsSet("ZK_BENCH_FICHIERS") ? qEnvironmentVariableIntValue("ZK_BENCH_FICHIERS") : 40000;
    BancTransfert::Forme f;
    f.bases = 20;
    f.fiches = std::max(1, fichiers / f.bases);
    f.photosParBase = f.fiches;
    f.taillePhoto = 1024;
    return f;
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.empty() ? 0 : v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

template <typename Travail> double chronometrer(Travail travail)
{
    QElapsedTimer t;
    t.start();
    travail();
    return double(t.nsecsElapsed()) * 1e-9;
}

// Each iteration: the backup onto an emptied drive, then the restore of it
// into an emptied program folder, which it fills again for the next one.
void BM_RestaurationSurSauvegarde(benchmark::State &state)
{
    const BancTransfert::Forme f = forme();
    BancTransfert::preparer(f);
    std::vector<double> sauvegardes;
    std::vector<double> restaurations;
    SuiviTransfert suivi;
    suivi.avancer = [] { QCoreApplication::processEvents(); };
    suivi.laisserPasser = [] { QCoreApplication::processEvents(); };
    for (auto _ : state) {
        BancTransfert::vider(BancTransfert::lecteur());
        ResultatTransfert r;
        sauvegardes.push_back(chronometrer(
            [&] { r = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), suivi); }));
        if (!r.reussi()) {
            state.SkipWithError(r.texteErreur.toUtf8().constData());
            break;
        }
        BancTransfert::vider(BancTransfert::programme());
        restaurations.push_back(
            chronometrer([&] { r = TransfertLecture::restaurer(LecteurChoisi::actuel(QStringLiteral("E:")), suivi); }));
        if (!r.reussi()) {
            state.SkipWithError(r.texteErreur.toUtf8().constData());
            break;
        }
        state.SetIterationTime(restaurations.back());
    }
    state.counters["fichiers"] = double(f.bases) * (f.fiches + 1) + 1;
    state.counters["sauvegarde_ms"] = mediane(sauvegardes) * 1e3;
    state.counters["restauration_ms"] = mediane(restaurations) * 1e3;
    state.counters["ratio"] = mediane(sauvegardes) > 0 ? mediane(restaurations) / mediane(sauvegardes) : 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int tours = qEnvironmentVariableIsSet("ZK_BENCH_TOURS") ? qEnvironmentVariableIntValue("ZK_BENCH_TOURS") : 3;
    benchmark::RegisterBenchmark("BM_RestaurationSurSauvegarde", BM_RestaurationSurSauvegarde)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(std::max(1, tours))
        ->UseManualTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BancTransfert::liberer();
    return 0;
}

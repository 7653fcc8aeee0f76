// The backup of 20 bases of 500 entries with 200 pictures of 1 MB, beside
// `cp -r` of the same files followed by a flush of the same drive, and the
// longest time the window's events waited during the backup.
//   ./bench_sauvegarde                       (the drive: a folder beside /tmp)
//   ZK_BENCH_LECTEUR=/media/cle ./bench_sauvegarde   (a real drive's mount point)
#include "BancTransfert.h"
#include "LecteurChoisi.h"
#include "SuiviTransfert.h"
#include "TransfertEcriture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
constexpr BancTransfert::Forme Forme { .bases = 20, .fiches = 500, .photosParBase = 10, .taillePhoto = 1024 * 1024 };

void BM_Sauvegarde(benchmark::State &state)
{
    BancTransfert::preparer(Forme);
    qint64 attenteMax = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BancTransfert::vider(BancTransfert::lecteur());
        state.ResumeTiming();
        // The window's side: a tick every 10 ms, the gap between two ticks noted.
        QElapsedTimer depuis;
        depuis.start();
        QTimer tic;
        tic.setInterval(10);
        QObject::connect(&tic, &QTimer::timeout, [&] { attenteMax = std::max(attenteMax, depuis.restart()); });
        tic.start();
        SuiviTransfert suivi;
        suivi.avancer = [] { QCoreApplication::processEvents(); };
        suivi.laisserPasser = [] { QCoreApplication::processEvents(); };
        const ResultatTransfert r = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), suivi);
        attenteMax = std::max(attenteMax, depuis.elapsed());
        if (!r.reussi())
            state.SkipWithError(r.texteErreur.toUtf8().constData());
    }
    state.counters["attente_max_ms"] = double(attenteMax);
    state.SetBytesProcessed(int64_t(state.iterations()) * Forme.bases * Forme.photosParBase * Forme.taillePhoto);
}
BENCHMARK(BM_Sauvegarde)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CpPuisSync(benchmark::State &state)
{
    BancTransfert::preparer(Forme);
    const QString cible = QDir(BancTransfert::lecteur()).filePath(QStringLiteral("copie"));
    for (auto _ : state) {
        state.PauseTiming();
        BancTransfert::vider(BancTransfert::lecteur());
        state.ResumeTiming();
        QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-r"), BancTransfert::programme(), cible });
        QProcess::execute(QStringLiteral("sync"), { QStringLiteral("-f"), cible });
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * Forme.bases * Forme.photosParBase * Forme.taillePhoto);
}
BENCHMARK(BM_CpPuisSync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BancTransfert::liberer();
    return 0;
}

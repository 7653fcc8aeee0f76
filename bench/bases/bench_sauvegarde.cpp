// The backup of 20 bases of 500 entries with 200 pictures of 1 MB, beside
// `cp -r` of the same files followed by a flush of the same drive, and the
// longest time the window's events waited during the backup.
//   ./bench_sauvegarde                       (the drive: a folder beside /tmp)
//   ZK_BENCH_LECTEUR=/media/cle ./bench_sauvegarde   (a real drive's mount point)
#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "RecordFile.h"
#include "SuiviTransfert.h"
#include "TransfertEcriture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr int Bases = 20;
constexpr int Fiches = 500;
constexpr int PhotosParBase = 10;
constexpr int TaillePhoto = 1024 * 1024;

QTemporaryDir &programme()
{
    static QTemporaryDir d;
    return d;
}

std::unique_ptr<QTemporaryDir> &lecteur()
{
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}

void preparer()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    const QString racine = qEnvironmentVariable("ZK_BENCH_LECTEUR");
    lecteur() = std::make_unique<QTemporaryDir>(
        (racine.isEmpty() ? QDir::tempPath() : racine) + QStringLiteral("/zk-cle-XXXXXX"));
    DossierProgramme::definir(programme().path());
    Montage r;
    r.racine = QStringLiteral("/");
    Montage cle;
    cle.racine = lecteur()->path();
    cle.amovible = true;
    cle.systemeFichiers = QStringLiteral("vfat");
    Lecteurs::remplacer(QDir::homePath(), { r, cle });

    QByteArray photo(TaillePhoto, Qt::Uninitialized);
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 7919) >> 3);
    for (int b = 0; b < Bases; ++b) {
        RecordFile f(programme().filePath(QStringLiteral("Base %1.bsg").arg(b)), DispositionBase::Longueur);
        f.writeTexts(1, QStringList(9));
        for (int k = 0; k < Fiches; ++k) {
            Fiche e;
            e.visage = QStringLiteral("Content.ima");
            e.question = QStringLiteral("Question %1 de la base %2").arg(k).arg(b);
            e.reponse = QStringLiteral("Une réponse assez longue pour ressembler aux vraies, numéro %1.").arg(k);
            e.motsCles = QStringLiteral("mot%1 autre%1 encore%1").arg(k);
            e.fermerApresReponse = QStringLiteral("0");
            if (k < PhotosParBase) {
                e.photo1 = QStringLiteral("0101202410%1%2.img").arg(b, 2, 10, QLatin1Char('0')).arg(k + 1000);
                photo[0] = char(b);
                photo[1] = char(k);
                QFile p(programme().filePath(e.photo1));
                p.open(QIODevice::WriteOnly);
                p.write(photo);
            }
            f.writeTexts(DispositionBase::premierEnregistrement(k), e.champs());
        }
    }
}

void viderLecteur()
{
    const QDir d(lecteur()->path());
    for (const QString &n : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(d.filePath(n)).removeRecursively();
    QProcess::execute(QStringLiteral("sync"), { QStringLiteral("-f"), lecteur()->path() });
}

void BM_Sauvegarde(benchmark::State &state)
{
    preparer();
    qint64 attenteMax = 0;
    for (auto _ : state) {
        state.PauseTiming();
        viderLecteur();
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
    state.SetBytesProcessed(int64_t(state.iterations()) * Bases * PhotosParBase * TaillePhoto);
}
BENCHMARK(BM_Sauvegarde)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CpPuisSync(benchmark::State &state)
{
    preparer();
    const QString cible = QDir(lecteur()->path()).filePath(QStringLiteral("copie"));
    for (auto _ : state) {
        state.PauseTiming();
        viderLecteur();
        state.ResumeTiming();
        QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-r"), programme().path(), cible });
        QProcess::execute(QStringLiteral("sync"), { QStringLiteral("-f"), cible });
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * Bases * PhotosParBase * TaillePhoto);
}
BENCHMARK(BM_CpPuisSync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lecteur().reset();
    return 0;
}

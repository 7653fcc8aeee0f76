// The restore of a backup beside the backup itself, on the same folder of
// 40000 files (20 bases of 2000 entries, each with its own picture): the
// backup from the program folder to a drive, then, once the program folder
// is emptied, the restore from that drive. The counters give both medians
// and restore / backup.
//   ./bench_restauration
//   ZK_BENCH_FICHIERS=4000 ./bench_restauration          (a smaller folder)
//   ZK_BENCH_TOURS=1 ./bench_restauration                 (one backup and restore, 3 by default)
//   ZK_BENCH_LECTEUR=/media/cle ./bench_restauration     (a real drive's mount point)
#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "RecordFile.h"
#include "SuiviTransfert.h"
#include "TransfertEcriture.h"
#include "TransfertLecture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr int Bases = 20;
constexpr int TaillePhoto = 1024;

int fiches()
{
    const int fichiers
        = qEnvironmentVariableIsSet("ZK_BENCH_FICHIERS") ? qEnvironmentVariableIntValue("ZK_BENCH_FICHIERS") : 40000;
    return std::max(1, fichiers / Bases);
}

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

void remplirProgramme()
{
    QByteArray photo(TaillePhoto, Qt::Uninitialized);
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 7919) >> 3);
    for (int b = 0; b < Bases; ++b) {
        RecordFile f(programme().filePath(QStringLiteral("Base %1.bsg").arg(b)), DispositionBase::Longueur);
        f.writeTexts(1, QStringList(9));
        for (int k = 0; k < fiches(); ++k) {
            Fiche e;
            e.visage = QStringLiteral("Content.ima");
            e.question = QStringLiteral("Question %1 de la base %2").arg(k).arg(b);
            e.reponse = QStringLiteral("Une réponse numéro %1.").arg(k);
            e.fermerApresReponse = QStringLiteral("0");
            e.photo1
                = QStringLiteral("0101202410%1%2.img").arg(b, 2, 10, QLatin1Char('0')).arg(k, 5, 10, QLatin1Char('0'));
            photo[0] = char(b);
            photo[1] = char(k);
            photo[2] = char(k >> 8);
            QFile p(programme().filePath(e.photo1));
            p.open(QIODevice::WriteOnly);
            p.write(photo);
            f.writeTexts(DispositionBase::premierEnregistrement(k), e.champs());
        }
    }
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
    remplirProgramme();
}

void vider(const QString &dossier)
{
    const QDir d(dossier);
    for (const QString &n : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString chemin = d.filePath(n);
        if (QFileInfo(chemin).isDir())
            QDir(chemin).removeRecursively();
        else
            QFile::remove(chemin);
    }
    QProcess::execute(QStringLiteral("sync"), { QStringLiteral("-f"), dossier });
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
    preparer();
    std::vector<double> sauvegardes;
    std::vector<double> restaurations;
    SuiviTransfert suivi;
    suivi.avancer = [] { QCoreApplication::processEvents(); };
    suivi.laisserPasser = [] { QCoreApplication::processEvents(); };
    for (auto _ : state) {
        vider(lecteur()->path());
        ResultatTransfert r;
        sauvegardes.push_back(chronometrer(
            [&] { r = TransfertEcriture::sauvegarder(LecteurChoisi::actuel(QStringLiteral("E:")), suivi); }));
        if (!r.reussi()) {
            state.SkipWithError(r.texteErreur.toUtf8().constData());
            break;
        }
        vider(programme().path());
        restaurations.push_back(
            chronometrer([&] { r = TransfertLecture::restaurer(LecteurChoisi::actuel(QStringLiteral("E:")), suivi); }));
        if (!r.reussi()) {
            state.SkipWithError(r.texteErreur.toUtf8().constData());
            break;
        }
        state.SetIterationTime(restaurations.back());
    }
    state.counters["fichiers"] = double(Bases) * (fiches() + 1) + 1;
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
    lecteur().reset();
    return 0;
}

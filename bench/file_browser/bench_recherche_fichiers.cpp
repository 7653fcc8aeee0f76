// The browser's file search over a tree of 20000 files beside `find` over
// the same tree: the goal is at most twice find's time. Also the deletion of
// a folder of 10000 files.
//   QT_QPA_PLATFORM=offscreen ./bench_recherche_fichiers
#include "BancDossier.h"
#include "DossierProgramme.h"
#include "EchangeOuvrir.h"
#include "EffacementDossier.h"
#include "GrilleFlex.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "OuvrirFichierDriveInterface.h"
#include "PanneauRecherche.h"
#include "Plateforme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace
{

void creer(const QByteArray &chemin)
{
    ::close(::open(chemin.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
}

// C:\Arbre: 20 folders of 10 subfolders of 100 files (20000 files), one in
// five a picture name, one picture in 40 holding "photo".
void preparer()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    BancDossier::preparer();
    const QByteArray arbre = QFile::encodeName(BancDossier::racine().filePath(QStringLiteral("Arbre")));
    int n = 0;
    for (int a = 0; a < 20; ++a) {
        for (int b = 0; b < 10; ++b) {
            const QByteArray dossier = arbre + "/Dossier " + QByteArray::number(a) + "/Sous " + QByteArray::number(b);
            QDir().mkpath(QFile::decodeName(dossier));
            for (int f = 0; f < 100; ++f, ++n) {
                const char *nom = n % 40 == 0 ? "/Photo vacances " : "/Image ";
                const char *suffixe = n % 5 == 0 ? ".jpg" : ".dat";
                creer(dossier + nom + QByteArray::number(n) + suffixe);
            }
        }
    }
}

// find over the same tree, printing its hits, on one file system.
double tempsFind()
{
    QElapsedTimer t;
    t.start();
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"),
        { BancDossier::racine().filePath(QStringLiteral("Arbre")), QStringLiteral("-xdev"), QStringLiteral("-type"),
            QStringLiteral("f"), QStringLiteral("-iname"), QStringLiteral("*photo*") });
    find.waitForFinished(-1);
    return double(t.nsecsElapsed()) / 1e6;
}

// The search as the user starts it: keywords typed, "Ok", the walk with the
// window painting, the hits listed and recorded. The closing sound's pause
// is not counted (waits are scaled to nothing here).
void BM_RechercheContreFind(benchmark::State &etat)
{
    preparer();
    EchangeOuvrir::ecrireRequete({ QStringLiteral("*.bmp"), QStringLiteral("C:\\Arbre") });
    OuvrirFichierDriveInterface d;
    d.show();
    QApplication::processEvents();
    auto *texte = d.findChild<QLineEdit *>(QStringLiteral("Text4"));
    texte->setText(QStringLiteral("photo"));
    double find = 0;
    double recherche = 0;
    for (auto _ : etat) {
        find += tempsFind();
        QElapsedTimer t;
        t.start();
        d.recherche().Command2_Click();
        recherche += double(t.nsecsElapsed()) / 1e6;
    }
    etat.counters["succes"] = d.findChild<QLabel *>(QStringLiteral("Label155"))->text().toInt();
    etat.counters["find_ms"] = find / double(etat.iterations());
    etat.counters["recherche_ms"] = recherche / double(etat.iterations());
    etat.counters["rapport"] = recherche / find;
}
BENCHMARK(BM_RechercheContreFind)->Unit(benchmark::kMillisecond)->Iterations(10);

// A folder of 10000 files deleted, events running as it goes.
void BM_EffacementDixMille(benchmark::State &etat)
{
    preparer();
    int rappels = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        const QByteArray dossier = QFile::encodeName(BancDossier::racine().filePath(QStringLiteral("Gros")));
        QDir().mkpath(QFile::decodeName(dossier));
        for (int f = 0; f < 10000; ++f)
            creer(dossier + "/f" + QByteArray::number(f) + ".jpg");
        RacineOuverte racine;
        LecteurChoisi::actuel(QStringLiteral("C:")).ouvrir(racine);
        etat.ResumeTiming();
        const auto r = EffacementDossier::effacer(racine, QStringLiteral("C:\\Gros"), [&] {
            ++rappels;
            QApplication::processEvents();
            return false;
        });
        benchmark::DoNotOptimize(r.passes);
    }
    etat.counters["rappels"] = double(rappels) / double(etat.iterations());
}
BENCHMARK(BM_EffacementDixMille)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

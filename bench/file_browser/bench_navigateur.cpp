// The file browser's listing beside a plain read of the same folder, the
// grid shown for large folders, and the memory a folder of large photos takes.
// BM_ListageContreLecture times the listing and its reference in turn and
// prints their ratio.
//   QT_QPA_PLATFORM=offscreen ./bench_navigateur
#include "Alternance.h"
#include "BancDossier.h"
#include "DossierProgramme.h"
#include "EchangeOuvrir.h"
#include "GrilleFlex.h"
#include "Lecteurs.h"
#include "ModeleGrille.h"
#include "ModesOuvrir.h"
#include "OperationsFichiers.h"
#include "OuvrirFichierDriveInterface.h"
#include "Plateforme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// C:\N: N files, one in five a picture name, the others not shown.
QString dossier(int n)
{
    static QMap<int, QString> faits;
    if (faits.contains(n))
        return faits.value(n);
    const QString nom = QStringLiteral("d%1").arg(n);
    const QString chemin = BancDossier::racine().filePath(nom);
    QDir().mkpath(chemin);
    for (int i = 0; i < n; ++i) {
        const char *suffixe = i % 5 == 0 ? ".txt" : (i % 2 ? ".jpg" : ".bmp");
        const QByteArray f = QFile::encodeName(chemin) + "/Photo " + QByteArray::number(i) + suffixe;
        ::close(::open(f.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    }
    faits.insert(n, nom);
    return nom;
}

qint64 memoireKo(const char *cle)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith(cle))
            return l.mid(qstrlen(cle)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// readdir and nothing else.
void BM_LectureSimple(benchmark::State &etat)
{
    BancDossier::preparer();
    const QByteArray chemin = QFile::encodeName(BancDossier::racine().filePath(dossier(int(etat.range(0)))));
    for (auto _ : etat) {
        std::vector<std::string> noms;
        DIR *d = ::opendir(chemin.constData());
        while (const dirent *e = ::readdir(d))
            noms.emplace_back(e->d_name);
        ::closedir(d);
        benchmark::DoNotOptimize(noms.data());
    }
}
BENCHMARK(BM_LectureSimple)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The browser's reading: folders and the mode's files, filtered, sorted, into the grid's model.
void BM_ListageNavigateur(benchmark::State &etat)
{
    BancDossier::preparer();
    const QString chemin = QStringLiteral("C:\\") + dossier(int(etat.range(0)));
    ModeleGrille modele(ModeleGrille::Genre::Fichiers);
    for (auto _ : etat) {
        QStringList dossiers, fichiers;
        OperationsFichiers::lireDossier(chemin, ModesOuvrir::listeImages(), &dossiers, &fichiers);
        modele.remplir(fichiers);
    }
    etat.counters["fichiers"] = modele.rowCount();
}
BENCHMARK(BM_ListageNavigateur)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The reference of the listing: the folder read as the grid needs it, the
// names of its folders and regular files as text, hidden names left out.
void lireCommeLaGrille(const QByteArray &chemin, QStringList &dossiers, QStringList &fichiers)
{
    dossiers.clear();
    fichiers.clear();
    DIR *d = ::opendir(chemin.constData());
    if (!d)
        return;
    while (const dirent *e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        if (e->d_type == DT_DIR)
            dossiers.append(QFile::decodeName(e->d_name));
        else if (e->d_type == DT_REG)
            fichiers.append(QFile::decodeName(e->d_name));
    }
    ::closedir(d);
}

// The browser's listing of a folder of 5000 files (filtered, sorted, into the
// grid's model) beside the reference.
void BM_ListageContreLecture(benchmark::State &etat)
{
    BancDossier::preparer();
    const QString nom = dossier(int(etat.range(0)));
    const QString chemin = QStringLiteral("C:\\") + nom;
    const QByteArray natif = QFile::encodeName(BancDossier::racine().filePath(nom));
    ModeleGrille modele(ModeleGrille::Genre::Fichiers);
    QStringList dossiers, fichiers, d2, f2;
    Alternance::mesurer(
        etat,
        [&] {
            OperationsFichiers::lireDossier(chemin, ModesOuvrir::listeImages(), &dossiers, &fichiers);
            modele.remplir(fichiers);
        },
        [&] { lireCommeLaGrille(natif, d2, f2); });
    etat.counters["fichiers"] = modele.rowCount();
}
BENCHMARK(BM_ListageContreLecture)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// From the request to the grid painted on screen.
void BM_GrilleAffichee(benchmark::State &etat)
{
    BancDossier::preparer();
    EchangeOuvrir::ecrireRequete({ QStringLiteral("*.bmp"), QStringLiteral("C:\\") + dossier(int(etat.range(0))) });
    OuvrirFichierDriveInterface d;
    d.show();
    auto *grille = d.findChild<GrilleFlex *>(QStringLiteral("Tableau2"));
    for (auto _ : etat) {
        d.Formate_Click();
        benchmark::DoNotOptimize(grille->grab());
    }
    etat.counters["fichiers"] = grille->model()->rowCount();
}
BENCHMARK(BM_GrilleAffichee)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 5000 photos of 4000 x 3000 pixels: listed, then previewed one after another.
void BM_MemoirePhotos(benchmark::State &etat)
{
    BancDossier::preparer();
    const QString chemin = BancDossier::racine().filePath(QStringLiteral("photos"));
    if (!QDir(chemin).exists()) {
        QDir().mkpath(chemin);
        {
            QImage i(4000, 3000, QImage::Format_RGB32);
            for (int y = 0; y < 3000; ++y)
                for (int x = 0; x < 4000; x += 8)
                    i.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
            i.save(chemin + QStringLiteral("/p0000.jpg"), "JPG", 85);
        }
        const QByteArray source = QFile::encodeName(chemin + QStringLiteral("/p0000.jpg"));
        for (int k = 1; k < 5000; ++k) {
            const QByteArray lien
                = QFile::encodeName(chemin) + "/p" + QByteArray::number(k).rightJustified(4, '0') + ".jpg";
            ::link(source.constData(), lien.constData());
        }
    }
    // The peak from here on only.
    QFile effacer(QStringLiteral("/proc/self/clear_refs"));
    if (effacer.open(QIODevice::WriteOnly))
        effacer.write("5");
    effacer.close();
    const qint64 avant = memoireKo("VmRSS:");
    int apercus = 0;
    for (auto _ : etat) {
        EchangeOuvrir::ecrireRequete({ QStringLiteral("*.bmp"), QStringLiteral("C:\\photos") });
        OuvrirFichierDriveInterface d;
        d.show();
        auto *grille = d.findChild<GrilleFlex *>(QStringLiteral("Tableau2"));
        for (int ligne = 1; ligne <= 5000; ligne += 250) {
            grille->definirLigneCourante(ligne);
            benchmark::DoNotOptimize(d.grab());
            apercus += d.findChild<QWidget *>(QStringLiteral("Picture2"))->isVisible();
        }
    }
    etat.counters["apercus"] = apercus;
    etat.counters["RSS_avant_Mo"] = double(avant) / 1024;
    etat.counters["RSS_Mo"] = double(memoireKo("VmRSS:")) / 1024;
    etat.counters["RSS_pic_Mo"] = double(memoireKo("VmHWM:")) / 1024;
}
BENCHMARK(BM_MemoirePhotos)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

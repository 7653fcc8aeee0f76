// The picture viewer with a 6000 x 4000 JPEG on a 1920 x 1080 screen: the
// time from the request to the painted picture, beside a full decode; and the
// slideshow's next picture, decoded ahead or not.
#include "ChargeurImages.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "ImageAgrandie.h"
#include "ListeImages.h"
#include "ParametresImageAgrandie.h"
#include "RecordFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace
{

const QSize EcranHd(28800, 16200);

// A photograph-like picture: smooth shades and fine grain, so that the JPEG
// is as heavy to decode as a camera's.
QString photo(const QTemporaryDir &dir, const QString &nom)
{
    const QString chemin = dir.filePath(nom);
    if (QFile::exists(chemin))
        return chemin;
    QImage image(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator g(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(g.bounded(24));
            ligne[x] = qRgb((x / 24 + grain) & 0xff, (y / 16 + grain) & 0xff, ((x + y) / 40 + grain) & 0xff);
        }
    }
    image.save(chemin, "JPEG", 90);
    return chemin;
}

QTemporaryDir &dossier()
{
    static QTemporaryDir d;
    DossierProgramme::definir(d.path());
    return d;
}

void demander(const QStringList &liste, const QString &chemin, const QString &taille, const QString &boucle)
{
    ListeImages::remplacer(liste);
    const QString f = DossierProgramme::fichier(ParametresImageAgrandie::nomFichier());
    RecordFile::write(f, 300, 1, chemin);
    RecordFile::write(f, 300, 2, taille);
    RecordFile::write(f, 300, 4, QStringLiteral("1"));
    RecordFile::write(f, 300, 5, boucle);
}

double megaOctetsMax()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

void attendre(const std::function<bool()> &condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// From the caller's request to the picture painted full screen.
void BM_AfficherJpeg6000x4000(benchmark::State &state)
{
    const QString chemin = photo(dossier(), QStringLiteral("photo.jpg"));
    Ecran::remplacer(EcranHd);
    QImage ecran(1920, 1080, QImage::Format_RGB32);
    qsizetype octets = 0;
    for (auto _ : state) {
        demander({ chemin }, chemin, QStringLiteral("Max"), QString());
        ImageAgrandie v;
        v.render(&ecran);
        octets = v.octetsImages();
        benchmark::DoNotOptimize(ecran.bits());
    }
    state.counters["image_Mo"] = double(octets) / (1024 * 1024);
    state.counters["fichier_Mo"] = double(QFileInfo(chemin).size()) / (1024 * 1024);
    state.counters["rss_max_Mo"] = megaOctetsMax();
}
BENCHMARK(BM_AfficherJpeg6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// For comparison: the same file decoded whole, as a plain loader would.
void BM_DecodageComplet6000x4000(benchmark::State &state)
{
    const QString chemin = photo(dossier(), QStringLiteral("photo.jpg"));
    QImage image;
    for (auto _ : state) {
        ChargeurImages::charger(chemin, image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["image_Mo"] = double(image.sizeInBytes()) / (1024 * 1024);
}
BENCHMARK(BM_DecodageComplet6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A slideshow turn: from the end of the wait to the next picture shown.
// Arg 1: the picture had the wait to decode ahead; arg 0: the turn comes
// right after the previous picture, so its decoding is all still to do, as
// without look-ahead.
void BM_DiaporamaSuivant(benchmark::State &state)
{
    const bool anticipe = state.range(0) == 1;
    Ecran::remplacer(EcranHd);
    QStringList liste;
    for (int i = 0; i < 4; ++i) {
        const QString nom = QStringLiteral("photo%1.jpg").arg(i);
        if (!QFile::exists(dossier().filePath(nom)))
            QFile::copy(photo(dossier(), QStringLiteral("photo.jpg")), dossier().filePath(nom));
        liste << dossier().filePath(nom);
    }
    demander(liste, QStringLiteral("Visio"), QStringLiteral("600"), QStringLiteral("1"));
    ImageAgrandie v;
    v.show();
    attendre([&] { return !v.cheminImage().isEmpty(); });
    qsizetype octetsMax = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The wait of the picture shown: the next one decodes meanwhile.
        if (anticipe)
            attendre([&] { return v.octetsImages() > 1920 * 1080 * 4; });
        octetsMax = std::max(octetsMax, v.octetsImages());
        const QString avant = v.cheminImage();
        state.ResumeTiming();
        v.tourDiaporama();
        attendre([&] { return v.cheminImage() != avant; });
    }
    state.counters["images_tenues_Mo"] = double(octetsMax) / (1024 * 1024);
    state.counters["rss_max_Mo"] = megaOctetsMax();
}
BENCHMARK(BM_DiaporamaSuivant)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(12);

} // namespace

// Search and counting over a generated program folder; the search beside a
// plain sequential read of the same files, timed in turn, with their ratio.
#include "Alternance.h"
#include "Base.h"
#include "DossierProgramme.h"
#include "EcritureFiche.h"
#include "RechercheReponses.h"
#include "StatistiquesBases.h"
#include "TexteReponse.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Used both to fill the bases and to give the complexity fits their N: 5, 10 and 20 bases stand
// for 2500, 5000 and 10000 entries.
constexpr int FichesParBase = 500;

const QStringList &vocabulaire()
{
    // Split once, at the first call. Each piece of the literal but the last ends with a space:
    // without it two words would run together, and a doubled space would add an empty word.
    static const QStringList mots = QStringLiteral(
        "animal chat chien cheval oiseau poisson lapin souris tigre lion éléphant girafe singe ours loup renard "
        "planète soleil lune étoile comète galaxie fusée astronaute volcan montagne rivière océan forêt désert "
        "pluie neige orage nuage vent saison été hiver printemps automne arbre fleur feuille racine graine "
        "école maison famille ami jeu ballon vélo livre musique dessin couleur rouge bleu vert jaune nombre "
        "addition soustraction lettre alphabet histoire roi reine château chevalier dragon pirate trésor")
                                        .split(QLatin1Char(' '));
    return mots;
}

// Draws the words, repeats allowed, from the caller's generator and so moves it on. At least one
// word is needed, because the first letter is then put in upper case.
QString phrase(QRandomGenerator &g, int mots)
{
    const QStringList &v = vocabulaire();
    QStringList out;
    for (int i = 0; i < mots; ++i)
        out << v.at(g.bounded(int(v.size())));
    QString s = out.join(QLatin1Char(' '));
    s[0] = s[0].toUpper();
    return s + QLatin1Char('.');
}

// One folder per number of bases, built once; under ZK_BANC_DOSSIER, kept
// there between runs (for profiling without building it again).
QString dossier(int bases)
{
    static QMap<int, QString> dossiers;
    static std::vector<std::unique_ptr<QTemporaryDir>> temporaires;
    // A known path is returned without a call to definir(), so the benchmarks call it themselves
    // on the result: another one may have switched to its own folder in between.
    if (auto it = dossiers.find(bases); it != dossiers.end())
        return *it;
    QString chemin;
    if (const QString garde = qEnvironmentVariable("ZK_BANC_DOSSIER"); !garde.isEmpty()) {
        chemin = garde + QStringLiteral("/%1").arg(bases);
        QDir().mkpath(chemin);
    } else {
        // The static vector keeps the object alive after this call; a local one would delete its
        // folder on return.
        temporaires.push_back(std::make_unique<QTemporaryDir>());
        chemin = temporaires.back()->path();
    }
    dossiers.insert(bases, chemin);
    // Set before anything is written, since Base::creer() builds its path from the program folder.
    DossierProgramme::definir(chemin);
    // A kept folder is whole once its marker is written.
    const QString fait = chemin + QStringLiteral("/banc.fait");
    // The marker says nothing of what was generated: after a change to the code below, a kept
    // folder is still taken as it is.
    if (QFile::exists(fait))
        return chemin;
    // The fixed seed gives the same texts on every run. One generator goes through the bases in
    // order, so the first 5 bases of a folder of 20 hold the same texts as a folder of 5.
    QRandomGenerator g(42);
    for (int b = 0; b < bases; ++b) {
        const QString nom = QStringLiteral("Base %1").arg(b, 2, 10, QLatin1Char('0'));
        // Passing true writes the nine header records as zero bytes instead of leaving the file
        // empty.
        Base::creer(nom, true);
        for (int k = 0; k < FichesParBase; ++k) {
            Fiche f;
            f.visage = QStringLiteral("Content.ima");
            f.question = phrase(g, 3 + g.bounded(6)).left(100);
            QStringList motsCles;
            for (int i = 0; i < 2 + g.bounded(6); ++i)
                motsCles << vocabulaire().at(g.bounded(int(vocabulaire().size())));
            // A few entries answer the benchmark's question.
            if ((b * FichesParBase + k) % 2000 == 7)
                motsCles << QStringLiteral("zorglub");
            f.motsCles = motsCles.join(QLatin1Char(' '));
            const QString reponse = phrase(g, 8 + g.bounded(60));
            // One entry in twenty, 25 a base, keeps its answer in a text file; the others hold it
            // themselves, cut to 490 characters.
            if (k % 20 == 0) {
                f.fichierReponse = QStringLiteral("%1%2.txt").arg(b).arg(k);
                TexteReponse::ecrire(f.fichierReponse, reponse + QStringLiteral("\n") + phrase(g, 120));
            } else {
                f.reponse = reponse.left(490);
            }
            // Entries 0, 7, 14 and so on name a picture and a link; no picture file is written for
            // them.
            if (k % 7 == 0) {
                f.photo1 = QStringLiteral("%1-%2.img").arg(b).arg(k);
                f.adresseInternet = QStringLiteral("https://example.org/%1").arg(k);
                f.nomLien = QStringLiteral("Page %1").arg(k);
            }
            f.fermerApresReponse = QStringLiteral("0");
            EcritureFiche::ajouter(nom, f);
        }
    }
    // Comes last, so that a build cut short leaves no marker.
    QFile(fait).open(QIODevice::WriteOnly);
    return chemin;
}

// A plain sequential read of every base, the bytes the search walks over.
qint64 lirePlainement(const QStringList &fichiers, QByteArray &tampon)
{
    qint64 total = 0;
    for (const QString &chemin : fichiers) {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        qint64 lu;
        // read() gives 0 at the end of the file and -1 on an error, so both end the loop. The
        // buffer must not be empty, or nothing would be read.
        while ((lu = f.read(tampon.data(), tampon.size())) > 0)
            total += lu;
    }
    return total;
}

// Lists the program folder set at the time of the call, so definir() must come first.
QStringList cheminsDesBases()
{
    QStringList chemins;
    for (const QString &n : DossierProgramme::lister(QStringLiteral("*.bsg")))
        chemins << DossierProgramme::fichier(n);
    return chemins;
}

// The questions: none of the words is a keyword; one word; three words.
const char *const Questions[] = {
    "Parle-moi du xylophone !",
    "Et le dragon ?",
    "Un chat, un chien et un lion.",
};

// A search of the 20 bases (10000 entries, 72 MB) beside a plain read of the same bytes.
void BM_RechercheContreLecture(benchmark::State &state)
{
    DossierProgramme::definir(dossier(20));
    const QString question = QString::fromUtf8(Questions[state.range(0)]);
    const QStringList fichiers = cheminsDesBases();
    // Allocated here, outside both timed runs, and used again for every file.
    QByteArray tampon(960000, '\0');
    Parametres p;
    qsizetype trouvees = 0;
    Alternance::mesurer(
        state,
        [&] {
            const ResultatRecherche r = RechercheReponses::chercher(question, p);
            trouvees = r.reponsesDonnees.size();
            benchmark::DoNotOptimize(r);
        },
        [&] { benchmark::DoNotOptimize(lirePlainement(fichiers, tampon)); });
    state.counters["reponses"] = double(trouvees);
}

void recherche(benchmark::State &state)
{
    DossierProgramme::definir(dossier(int(state.range(0))));
    Parametres p;
    qsizetype trouvees = 0;
    for (auto _ : state) {
        // The generator puts this word in entries 7, 2007, 4007 and so on, counted across the
        // bases: 2 entries with 5 bases, 3 with 10, 5 with 20.
        const ResultatRecherche r = RechercheReponses::chercher(QStringLiteral("Parle-moi du zorglub !"), p);
        trouvees = r.reponsesDonnees.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["reponses"] = double(trouvees);
    state.SetComplexityN(state.range(0) * FichesParBase);
}

void statistiques(benchmark::State &state)
{
    DossierProgramme::definir(dossier(int(state.range(0))));
    int fiches = 0;
    for (auto _ : state) {
        const StatistiquesBases s = StatistiquesBases::calculer();
        fiches = s.fiches;
        benchmark::DoNotOptimize(s);
    }
    // This is what calculer() counted, while N below is worked out from the argument, so the two
    // can be compared.
    state.counters["fiches"] = fiches;
    state.SetComplexityN(state.range(0) * FichesParBase);
}
} // namespace

// Both ends of the range are included, and each value is an index into Questions: a new question
// needs a wider range, and a range past the array would read beyond it.
BENCHMARK(BM_RechercheContreLecture)
    ->DenseRange(0, 2)
    ->ArgName("question")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK(recherche)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Complexity(benchmark::oN);
BENCHMARK(statistiques)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();

// The entry list of a 2000-entry base beside a plain read of the same file,
// and the save of one entry in the middle of it.
#include "Base.h"
#include "DossierProgramme.h"
#include "EnregistrementFiche.h"
#include "ListeFiches.h"
#include "PanneauListeFiches.h"
#include "ParametresFiches.h"
#include "ServicesFactices.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int Fiches = 2000;
const QString Nom = QStringLiteral("Grande base");

QString phrase(QRandomGenerator &g, int mots)
{
    static const QStringList v = QStringLiteral("chat chien cheval oiseau planète soleil lune étoile forêt rivière "
                                                "montagne pluie neige arbre fleur école maison ami jeu livre")
                                     .split(QLatin1Char(' '));
    QStringList out;
    for (int i = 0; i < mots; ++i)
        out << v.at(g.bounded(int(v.size())));
    return out.join(QLatin1Char(' '));
}

// The program folder with one base of 2000 entries, a twentieth with a long
// answer and a seventh with a picture; built once.
QString dossier()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (dir)
        return dir->path();
    dir = std::make_unique<QTemporaryDir>();
    DossierProgramme::definir(dir->path());
    Base::creer(Nom, true);
    QRandomGenerator g(7);
    for (int k = 0; k < Fiches; ++k) {
        Fiche f;
        f.visage = QStringLiteral("Content.ima");
        f.question = phrase(g, 4 + g.bounded(8)).left(100);
        f.motsCles = phrase(g, 3);
        f.fermerApresReponse = QStringLiteral("0");
        if (k % 20 == 0) {
            f.fichierReponse = QStringLiteral("%1.txt").arg(k);
            Base::ecrireReponseLongue(f.fichierReponse, phrase(g, 200));
        } else {
            f.reponse = phrase(g, 30).left(490);
        }
        if (k % 7 == 0) {
            f.photo1 = QStringLiteral("%1.img").arg(k);
            QFile img(DossierProgramme::fichier(f.photo1));
            img.open(QIODevice::WriteOnly);
            img.write(QByteArray(20000, 'i'));
        }
        Base::ajouterFiche(Nom, f);
    }
    return dir->path();
}

class Parametres : public ParametresFiches
{
public:
    QWidget panneau;
    QString baseConcernee() const override { return Nom; }
    void afficherBoutonsBase(bool) override { }
    void CalculStats_Click() override { }
    void masquerListeBases() override { }
    QWidget *conteneur() override { return &panneau; }
};

// The reference: the whole base file read into memory.
void BM_LectureSimple(benchmark::State &etat)
{
    dossier();
    const QString chemin = Base::chemin(Nom);
    for (auto _ : etat) {
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond);

// The rows alone, without widgets.
void BM_LignesDeLaListe(benchmark::State &etat)
{
    dossier();
    for (auto _ : etat)
        benchmark::DoNotOptimize(ListeFiches::remplir(Nom));
}
BENCHMARK(BM_LignesDeLaListe)->Unit(benchmark::kMillisecond);

// "Modifier les données de cette base": the rows into List5 and the count.
void BM_OuvertureDeLaListe(benchmark::State &etat)
{
    dossier();
    ServicesFactices services;
    Parametres parametres;
    PanneauListeFiches liste(services, parametres);
    for (auto _ : etat) {
        liste.RemplirListeFiches();
        liste.AfficherNombreFiches();
    }
    etat.counters["lignes"] = liste.liste()->count();
}
BENCHMARK(BM_OuvertureDeLaListe)->Unit(benchmark::kMillisecond);

// "Valider" on entry 1120 with its question changed, its long answer and its picture kept.
void BM_EnregistrementDUneFiche(benchmark::State &etat)
{
    dossier();
    const int k = 1120;
    const Fiche stockee = *Base::lireFiche(Nom, k);
    EnregistrementFiche::Saisie s;
    s.question = stockee.question;
    s.reponse = Base::texteReponse(stockee);
    s.motsCles = stockee.motsCles;
    s.visage = EnregistrementFiche::legendeVisage(stockee.visage);
    s.son = EnregistrementFiche::legendeSon(stockee.son);
    s.sources = { stockee.photo1, stockee.photo2, stockee.photo3 };
    int n = 0;
    for (auto _ : etat) {
        s.question = stockee.question + QString::number(n++ % 2);
        QString erreur;
        if (!EnregistrementFiche::enregistrer(Nom, k, s, *Base::lireFiche(Nom, k), {}, &erreur))
            etat.SkipWithError(erreur.toUtf8().constData());
    }
}
BENCHMARK(BM_EnregistrementDUneFiche)->Unit(benchmark::kMillisecond);
} // namespace

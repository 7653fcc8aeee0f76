// The entry list of a 2000-entry base beside a plain read of the same file,
// the save of one entry in the middle of it, and entries added one by one to
// a large base beside a small one.
#include "Alternance.h"
#include "Base.h"
#include "DossierProgramme.h"
#include "EcritureFiche.h"
#include "EnregistrementFiche.h"
#include "ListeFiches.h"
#include "PanneauListeFiches.h"
#include "ParametresFiches.h"
#include "RecordFile.h"
#include "ServicesFactices.h"
#include "TexteReponse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    if (dir) {
        DossierProgramme::definir(dir->path());
        return dir->path();
    }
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
            TexteReponse::ecrire(f.fichierReponse, phrase(g, 200));
        } else {
            f.reponse = phrase(g, 30).left(490);
        }
        if (k % 7 == 0) {
            f.photo1 = QStringLiteral("%1.img").arg(k);
            QFile img(DossierProgramme::fichier(f.photo1));
            img.open(QIODevice::WriteOnly);
            img.write(QByteArray(20000, 'i'));
        }
        EcritureFiche::ajouter(Nom, f);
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

// The whole base file read into memory: the reference of the list.
void lireLaBase(const QString &chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(f.readAll());
}

// The rows alone, without widgets, beside the whole file read.
void BM_LignesDeLaListe(benchmark::State &etat)
{
    dossier();
    const QString chemin = Base::chemin(Nom);
    qsizetype lignes = 0;
    Alternance::mesurer(
        etat,
        [&] {
            const QList<ListeFiches::Ligne> l = ListeFiches::remplir(Nom);
            lignes = l.size();
            benchmark::DoNotOptimize(l);
        },
        [&] { lireLaBase(chemin); });
    etat.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_LignesDeLaListe)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// "Modifier les données de cette base": the rows into List5 and the count,
// beside the whole file read.
void BM_OuvertureDeLaListe(benchmark::State &etat)
{
    dossier();
    const QString chemin = Base::chemin(Nom);
    ServicesFactices services;
    Parametres parametres;
    PanneauListeFiches liste(services, parametres);
    Alternance::mesurer(
        etat,
        [&] {
            liste.RemplirListeFiches();
            liste.AfficherNombreFiches();
        },
        [&] { lireLaBase(chemin); });
    etat.counters["lignes"] = liste.liste()->count();
}
BENCHMARK(BM_OuvertureDeLaListe)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// "Valider" on entry 1120 with its question changed, its long answer and its picture kept.
void BM_EnregistrementDUneFiche(benchmark::State &etat)
{
    dossier();
    const int k = 1120;
    const Fiche stockee = *Base::lireFiche(Nom, k);
    EnregistrementFiche::Saisie s;
    s.question = stockee.question;
    s.reponse = TexteReponse::lire(stockee);
    s.motsCles = stockee.motsCles;
    s.visage = EnregistrementFiche::legendeVisage(stockee.visage);
    s.son = EnregistrementFiche::legendeSon(stockee.son);
    s.sources = { stockee.photo1, stockee.photo2, stockee.photo3 };
    int n = 0;
    for (auto _ : etat) {
        s.question = stockee.question + QString::number(n++ % 2);
        QString erreur;
        QByteArray emplacement;
        const Fiche ouverte = *Base::lireFiche(Nom, k, &emplacement);
        if (!EnregistrementFiche::enregistrer(Nom, k, s, ouverte, emplacement, {}, &erreur))
            etat.SkipWithError(erreur.toUtf8().constData());
    }
}
BENCHMARK(BM_EnregistrementDUneFiche)->Unit(benchmark::kMillisecond);

// A base of n entries written in one go (the same entry n times), so that a
// large base is made without adding its entries one by one.
void ecrireBase(const QString &nom, int n)
{
    Fiche f;
    f.visage = QStringLiteral("Content.ima");
    f.question = QStringLiteral("Quel animal aboie ?");
    f.reponse = QStringLiteral("Le chien aboie quand il voit le facteur.");
    f.motsCles = QStringLiteral("chien aboie facteur");
    f.fermerApresReponse = QStringLiteral("0");
    QByteArray emplacement;
    for (const QString &champ : f.champs()) {
        QByteArray r;
        RecordFile::encodeText(champ, Base::Longueur, r);
        emplacement += r;
    }
    QFile out(Base::chemin(nom));
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray(qsizetype(Base::Longueur) * (Base::PremiereFiche - 1), '\0'));
    for (int k = 0; k < n; ++k)
        out.write(emplacement);
}

// An entry added to a base of 8000 entries beside one added to a base of 500:
// a ratio near 1 means an add costs the same whatever the base holds, so that
// adding entries one by one takes a time linear in their number. On a tmpfs
// where there is one, so that the flushes to the disk do not hide the rest.
void BM_AjoutUnAUn(benchmark::State &etat)
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
        dir = std::make_unique<QTemporaryDir>(
            (shm ? QStringLiteral("/dev/shm") : QDir::tempPath()) + QStringLiteral("/zk-ajouts-XXXXXX"));
        DossierProgramme::definir(dir->path());
        ecrireBase(QStringLiteral("Petite"), 500);
        ecrireBase(QStringLiteral("Grande"), 8000);
    }
    DossierProgramme::definir(dir->path());
    Fiche f;
    f.question = QStringLiteral("Et le chat ?");
    f.reponse = QStringLiteral("Il miaule.");
    f.motsCles = QStringLiteral("chat");
    const auto ajouter = [&f, &etat](const QString &nom) {
        QString erreur;
        if (!EcritureFiche::ajouter(nom, f, &erreur))
            etat.SkipWithError(erreur.toUtf8().constData());
    };
    Alternance::mesurer(
        etat, [&] { ajouter(QStringLiteral("Grande")); }, [&] { ajouter(QStringLiteral("Petite")); });
}
BENCHMARK(BM_AjoutUnAUn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
} // namespace

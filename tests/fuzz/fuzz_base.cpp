// A base file as any program folder may hold it: the first byte picks the
// fields a walk looks at and those it defers, the rest is "Fuzz.bsg" (and a
// ".txt" answer file). Header, walks, each entry, answers and the settings
// panel's statistics; a walk by runs of fields read in groups must see what a
// walk of whole slots read plainly sees.
#include "Base.h"
#include "FuzzSupport.h"
#include "LectureGroupee.h"
#include "ParcoursBase.h"
#include "StatistiquesBases.h"
#include "TexteReponse.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const Fiche::Champ examine = Fiche::Champ(data[0] % Fiche::ChampsDeplaces);
    const Fiche::Champ differe = Fiche::Champ(data[0] / Fiche::ChampsDeplaces % Fiche::ChampsDeplaces);
    const QByteArray contenu = fuzz::octets(data + 1, size - 1);
    fuzz::viderDossier();
    const QString chemin = fuzz::ecrire(QStringLiteral("Fuzz.bsg"), contenu);
    fuzz::ecrire(QStringLiteral("Reponse.txt"), contenu);
    const QString nom = QStringLiteral("Fuzz");

    {
        ParcoursBase parcours(chemin, { .examines = { examine }, .differes = { differe }, .finExaminee = true });
        parcours.enTete();
        parcours.parcourir(
            [&parcours, examine](const ParcoursBase::Champs &champs) {
                champs.texte(examine);
                ParcoursBase::estFin(parcours.emplacement(champs.indice()));
                return !champs.estFin() && champs.indice() % 2 == 0;
            },
            [&parcours](int k, const Fiche &f) {
                Fiche entiere = f;
                parcours.completer(k, entiere);
                return true;
            });
        ParcoursBase::lireEnTete(chemin);
    }

    {
        // Whole slots read plainly: the fields Question to MotsCles of each slot, and every other entry whole.
        const auto parcourir
            = [&chemin](const ParcoursBase::Lecture &lecture, QList<QByteArray> &vus, QList<QByteArray> &voulues) {
                  ParcoursBase parcours(chemin, lecture);
                  const QString nePasLire = parcours.enTete().nePasLire;
                  parcours.parcourir(
                      [&vus](const ParcoursBase::Champs &champs) {
                          for (int c = Fiche::Question; c <= Fiche::MotsCles; ++c)
                              vus << champs.texteBrut(Fiche::Champ(c)).toByteArray();
                          return champs.indice() % 2 == 0;
                      },
                      [&voulues](int, const Fiche &f) {
                          voulues << f.champs().join(QLatin1Char('|')).toUtf8();
                          return true;
                      });
                  return nePasLire;
              };
        QList<QByteArray> examines, entieres;
        LectureGroupee::permettre(false);
        const QString attendu = parcourir({ .examines = ParcoursBase::tousLesChamps() }, examines, entieres);
        LectureGroupee::permettre(true);
        QList<QByteArray> vus, voulues;
        if (parcourir({ .examines = { Fiche::Question, Fiche::MotsCles } }, vus, voulues) != attendu || vus != examines
            || voulues != entieres)
            std::abort();
    }

    Base::noms();
    Base::lireEnTete(nom);
    const int fin = Base::finFiches(nom);
    for (int k = -1; k <= fin; ++k) {
        if (const auto f = Base::lireFiche(nom, k)) {
            TexteReponse::lire(*f);
            StatistiquesBases::compterMotsCles(f->motsCles);
        }
    }
    Base::fiches(nom);
    int vus = 0;
    Base::parcourir(nom, [&vus](int, const Fiche &) { return ++vus < 2; });

    Fiche annexe;
    annexe.fichierReponse = QStringLiteral("Reponse.txt");
    TexteReponse::lire(annexe);
    StatistiquesBases::calculer().legende();
    return 0;
}

// A base file as any program folder may hold it: the first byte sets how many
// slots the walker reads at once, the rest is "Fuzz.bsg" (and a ".txt" answer
// file). Header, walk, each entry, answers and the settings panel's statistics;
// the walk by runs of fields must see what the walk slot by slot sees.
#include "Base.h"
#include "FuzzSupport.h"
#include "LecteurBase.h"
#include "ParcoursBase.h"
#include "StatistiquesBases.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int parLecture = 1 + data[0] % 8;
    const QByteArray contenu = fuzz::octets(data + 1, size - 1);
    fuzz::viderDossier();
    const QString chemin = fuzz::ecrire(QStringLiteral("Fuzz.bsg"), contenu);
    fuzz::ecrire(QStringLiteral("Reponse.txt"), contenu);
    const QString nom = QStringLiteral("Fuzz");

    {
        LecteurBase lecteur(chemin, parLecture);
        lecteur.enTete();
        while (lecteur.suivant()) {
            for (int c = -1; c <= Fiche::NombreChamps; ++c)
                lecteur.enregistrement(c);
            lecteur.emplacement();
            lecteur.texte(Fiche::MotsCles);
            lecteur.fiche();
            if (lecteur.estFinFiches())
                break;
        }
        lecteur.suivant();
        lecteur.fiche();
        lecteur.enTete();
    }

    {
        // Slot by slot: the fields Question to MotsCles of each slot, and every other entry whole.
        QList<QByteArray> examines, entieres;
        LecteurBase lecteur(chemin, 1);
        while (lecteur.suivant() && !lecteur.estFinFiches()) {
            for (int c = Fiche::Question; c <= Fiche::MotsCles; ++c)
                examines << lecteur.texteBrut(Fiche::Champ(c)).toByteArray();
            if (lecteur.indice() % 2 == 0)
                entieres << lecteur.fiche().champs().join(QLatin1Char('|')).toUtf8();
        }
        QList<QByteArray> vus, voulues;
        ParcoursBase parcours(chemin, Fiche::Question, Fiche::MotsCles);
        if (parcours.enTete().nePasLire != lecteur.enTete().nePasLire)
            std::abort();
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
        if (vus != examines || voulues != entieres)
            std::abort();
    }

    Base::noms();
    Base::lireEnTete(nom);
    const int fin = Base::finFiches(nom);
    for (int k = -1; k <= fin; ++k) {
        if (const auto f = Base::lireFiche(nom, k)) {
            Base::texteReponse(*f);
            StatistiquesBases::compterMotsCles(f->motsCles);
        }
    }
    Base::fiches(nom);
    int vus = 0;
    Base::parcourir(nom, [&vus](int, const Fiche &) { return ++vus < 2; });

    Fiche annexe;
    annexe.fichierReponse = QStringLiteral("Reponse.txt");
    Base::texteReponse(annexe);
    StatistiquesBases::calculer().legende();
    return 0;
}

// A base file as any program folder may hold it: the first byte sets how many
// slots the walker reads at once, the rest is "Fuzz.bsg" (and a ".txt" answer
// file). Header, walk, each entry, answers and the settings panel's statistics.
#include "Base.h"
#include "FuzzSupport.h"
#include "LecteurBase.h"
#include "StatistiquesBases.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    return 0;
}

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

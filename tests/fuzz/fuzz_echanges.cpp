// The exchange files of the program folder: the first byte chooses which file
// the rest becomes, then its reader runs (readers that empty records write too).
#include "DossierMemorise.h"
#include "DossierWindows.h"
#include "EchangeChoix.h"
#include "EchangeImpression.h"
#include "EchangeLecteur.h"
#include "EchangeMessage.h"
#include "EchangeOuvrir.h"
#include "FichierNpa.h"
#include "FuzzSupport.h"
#include "ImageAImprimer.h"
#include "ListeImages.h"
#include "ParametresImageAgrandie.h"

#include <functional>

namespace
{
// An exchange file and the call that reads it. Results are dropped: a run only has to come through
// without a crash or a sanitizer report.
struct Lecteur {
    QString fichier;
    std::function<void()> lire;
};

// Built once, on the first call, so the reference stays valid for the whole run. The order gives
// the first byte its meaning: with 13 entries, byte 14 picks entry 1, the editor's folder. An
// entry added or moved makes saved inputs reach other readers.
const QList<Lecteur> &lecteurs()
{
    static const QList<Lecteur> l = {
        { DossierMemorise::apprentissage(), [] { DossierMemorise::lire(DossierMemorise::apprentissage()); } },
        { DossierMemorise::editeur(), [] { DossierMemorise::lire(DossierMemorise::editeur()); } },
        { EchangeLecteur::nomFichier(), [] { EchangeLecteur::lire().lecteur(); } },
        { ImageAImprimer::nomFichier(), [] { ImageAImprimer::lire().titre(); } },
        { FichierNpa::nomFichier(FichierNpa::quitter()), [] { FichierNpa::nePlusDemander(FichierNpa::quitter()); } },
        { ParametresImageAgrandie::nomFichier(), [] { ParametresImageAgrandie::lire(); } },
        { ListeImages::nomFichier(), [] { ListeImages::lire(); } },
        { DossierWindows::nomFichier(), [] { DossierWindows::lire(); } },
        { DossierWindows::nomMarque(), [] { DossierWindows::dejaCherche(), DossierWindows::poserMarque(); } },
        { EchangeImpression::nomFichier(), [] { EchangeImpression::lireCopies(), EchangeImpression::accepte(); } },
        { EchangeOuvrir::nomFichier(), [] { EchangeOuvrir::lireReponse(), EchangeOuvrir::lireRequete(); } },
        { EchangeChoix::nomFichier(),
            [] {
                EchangeChoix::lireChoix();
                EchangeChoix::lireIntitule();
                // Whatever answer was read goes on to the number lookup, so that it too meets
                // arbitrary text.
                EchangeChoix::numeroChoisi(EchangeChoix::lireReponse());
            } },
        { EchangeMessage::nomFichier(),
            [] {
                EchangeMessage::lireTexte();
                EchangeMessage::lireReponse();
                EchangeMessage::lireRequete();
            } },
    };
    return l;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no choice to make, and size - 1, being unsigned, would wrap to
    // a huge length.
    if (size < 1)
        return 0;
    const Lecteur &l = lecteurs().at(data[0] % lecteurs().size());
    // Readers may write, so what the previous input left must go before this file is laid down.
    fuzz::viderDossier();
    fuzz::ecrire(l.fichier, fuzz::octets(data + 1, size - 1));
    l.lire();
    return 0;
}

// The settings file, "Paramètres.prm", as any program folder may hold it.
#include "FuzzSupport.h"
#include "Parametres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::viderDossier();
    fuzz::ecrire(Parametres::nomFichier(), fuzz::octets(data, size));
    Parametres::lire(true);
    Parametres::lire(false);
    return 0;
}

// A picture file of any content, loaded whole, reduced, as a preview, to be
// shown (from the file and from its bytes read once) and for a place on paper.
// Metafiles are left out: their converters are external programs.
#include "ChargeurImages.h"
#include "ConvertisseurMetafichier.h"
#include "FuzzSupport.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "fuzz_images";
    static char *argv[] = { nom, nullptr };
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray contenu = fuzz::octets(data, size);
    if (ConvertisseurMetafichier::estMetafichier(contenu.left(64)))
        return 0;
    fuzz::viderDossier();
    const QString chemin = fuzz::ecrire(QStringLiteral("Photo.img"), contenu);
    QImage image;
    QSize naturelle;
    ChargeurImages::charger(chemin, image);
    ChargeurImages::chargerApercu(chemin, QSize(64, 48), image, &naturelle);
    ChargeurImages::chargerReduite(
        chemin, [](const QSize &n) { return n / 3; }, image, &naturelle);
    ChargeurImages::chargerAffichable(chemin, image, &naturelle);
    QByteArray lus;
    if (ChargeurImages::lireOctets(chemin, lus) == ChargeurImages::Echec::Aucun)
        ChargeurImages::chargerAffichable(lus, image, &naturelle);
    ChargeurImages::chargerAuPlus(chemin, QSize(300, 200), image, &naturelle);
    return 0;
}

// The mount table (/proc/self/mountinfo text) and volume label names, then the
// drive list built from the mounts read.
#include "FuzzSupport.h"
#include "Lecteurs.h"
#include "Montage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray texte = fuzz::octets(data, size);
    Montage::nomEtiquette(QString::fromUtf8(texte));
    QList<Montage> montages = Montage::lireMountinfo(texte);
    for (Montage &m : montages) {
        m.systeme = Montage::estSysteme(m);
        Lecteurs::typeDe(m);
        // Sizes given, so that no real file system is asked.
        m.taille = 1;
        m.libre = 1;
    }
    Lecteurs::remplacer(QStringLiteral("/home/enfant"), montages);
    Lecteurs::pointsDeMontage();
    const QList<Lecteur> liste = Lecteurs::liste();
    for (const Lecteur &l : liste) {
        Lecteurs::lecteur(l.nom());
        Lecteurs::lecteurDe(l.racine + QStringLiteral("/a"));
    }
    Lecteurs::retablir();
    return 0;
}

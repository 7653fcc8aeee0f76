// Windows-form paths as records and exchange files hold them, translated over
// a made-up drive table (C: a home folder, E: a removable volume, both under
// the harness's own folder), and drive letters looked up by name.
#include "CheminWindows.h"
#include "FuzzSupport.h"
#include "Lecteurs.h"
#include "Win1252.h"

namespace
{
// Gives an absolute path below the harness's folder. mkpath also makes the parents, so
// "maison/Images/Vacances" brings "maison/Images" with it.
QString racine(const QString &nom)
{
    const QString c = fuzz::dossier().path() + QLatin1Char('/') + nom;
    QDir().mkpath(c);
    return c;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Comes first because the first call also names the program folder. It removes files only, so
    // the folders made below last through the whole run.
    fuzz::viderDossier();
    const QString maison = racine(QStringLiteral("maison"));
    racine(QStringLiteral("maison/Images/Vacances"));
    racine(QStringLiteral("maison/images2"));
    Montage cle;
    cle.racine = racine(QStringLiteral("cle"));
    racine(QStringLiteral("cle/Photos"));
    cle.peripherique = QStringLiteral("/dev/sdb1");
    cle.systemeFichiers = QStringLiteral("vfat");
    cle.amovible = true;
    cle.taille = 1 << 30;
    cle.libre = 1 << 20;
    Montage systeme;
    systeme.racine = QStringLiteral("/");
    systeme.systemeFichiers = QStringLiteral("ext4");
    systeme.taille = 1 << 30;
    systeme.libre = 1 << 20;
    // A path under "cle" lies below both roots, "/" and its own.
    Lecteurs::remplacer(maison, { systeme, cle });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray octets = fuzz::octets(data, size);
    // The same bytes are tried twice, as Windows-1252 and as UTF-8, which give different text as
    // soon as a byte is above 127.
    for (const QString &c : { Win1252::decode(octets), QString::fromUtf8(octets) }) {
        CheminWindows::estCheminWindows(c);
        CheminWindows::estRacine(c);
        CheminWindows::parent(c);
        CheminWindows::dernierComposant(c);
        CheminWindows::joindre(c, QStringLiteral("x"));
        CheminWindows::nomRepresentable(c);
        const QString n = CheminWindows::normaliser(c);
        CheminWindows::parent(n);
        CheminWindows::dernierComposant(n);
        CheminWindows::versNatif(c);
        CheminWindows::depuisNatif(c);
        CheminWindows::resoudre(c);
        // Looked up twice: by the drive that the path functions find, then by the raw first three
        // characters (fewer in a shorter text), whatever they are.
        Lecteurs::lecteur(CheminWindows::lecteur(c));
        Lecteurs::lecteur(c.left(3));
        Lecteurs::lecteurDe(c);
    }
    return 0;
}

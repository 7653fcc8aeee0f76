// Runs one write of a base or of the settings in the folder layout the crash
// test prepares, killed after the N-th counted disk change (0: never):
//   zk_crash_driver <operation> <root> <N>
// <root>/prog is the program folder, <root>/cle the removable drive E:,
// <root>/maison the home folder, <root>/source.bmp a picture to choose.
// Prints the number of counted calls of a run that ends; exit 1 when the
// operation reported a failure.
#include "Base.h"
#include "CreationBase.h"
#include "DossierProgramme.h"
#include "EcritureEnTete.h"
#include "EcritureFiche.h"
#include "EcrituresComptees.h"
#include "EnregistrementApprentissage.h"
#include "EnregistrementFiche.h"
#include "LecteurChoisi.h"
#include "Lecteurs.h"
#include "Parametres.h"
#include "TexteReponse.h"
#include "TransfertLecture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdio>
#include <functional>

namespace
{
// Set once by main() from the command line, before anything calls dansRacine().
QString racine;

QString dansRacine(const QString &nom)
{
    return QDir(racine).filePath(nom);
}

// The chosen picture copied under the side name the save gives, as the picture slot does.
bool copierSource(const QString &nom, QString *)
{
    // QFile::copy does not replace an existing file, so a name already taken returns false to the
    // save.
    return QFile::copy(dansRacine(QStringLiteral("source.bmp")), DossierProgramme::fichier(nom));
}

// Adds whole sentences until the text has at least 700 characters: "L'oiseau." has 9 and each
// sentence 45 with its line break, so 16 are added and the result has 729.
QString texteLong(const QString &debut)
{
    QString t = debut;
    while (t.size() < 700)
        t += QStringLiteral(" Une très longue réponse, ligne après ligne.\n");
    return t;
}

// The settings panel's sheet for entry k of a base, as the panel fills it.
EnregistrementFiche::Saisie saisieDe(const Fiche &f)
{
    EnregistrementFiche::Saisie s;
    s.question = f.question;
    // Read through TexteReponse rather than from f.reponse, because an entry such as "Qui aboie ?"
    // has that field empty and its text in a separate file.
    s.reponse = TexteReponse::lire(f);
    s.motsCles = f.motsCles;
    s.adresse = f.adresseInternet;
    s.nomLien = f.nomLien;
    s.son = EnregistrementFiche::legendeSon(f.son);
    s.visage = EnregistrementFiche::legendeVisage(f.visage);
    s.fermer = f.fermeApresReponse();
    // The slots start with the stored picture names, so an operation that leaves them alone hands
    // back what the entry already has.
    s.sources = { f.photo1, f.photo2, f.photo3 };
    return s;
}

// Each operation: what it reads first (not counted), then the write (counted).
using Ecriture = std::function<bool()>;
using Operation = std::function<Ecriture()>;

// The table is a static local, so the iterator main() keeps stays valid until the end. The keys
// are the names the crash test passes; a new operation has to be added in both places.
const QHash<QString, Operation> &operations()
{
    static const QHash<QString, Operation> table = {
        { QStringLiteral("apprentissage"),
            [] {
                return Ecriture([] {
                    EnregistrementApprentissage::Donnees d;
                    d.base = QStringLiteral("Animaux");
                    d.question = QStringLiteral("Qui vole ?");
                    d.reponse = texteLong(QStringLiteral("L'oiseau."));
                    d.motsCles = QStringLiteral("oiseau vole");
                    // Handed over as a callback, so the copy happens during the save and its disk
                    // changes are counted with it.
                    d.images[0] = copierSource;
                    return EnregistrementApprentissage::ecrire(d);
                });
            } },
        { QStringLiteral("fiche"),
            [] {
                QByteArray emplacement;
                // A failed read gives an empty entry instead of stopping here; the save then
                // receives that entry and an unfilled location.
                const Fiche stockee = Base::lireFiche(QStringLiteral("Animaux"), 1, &emplacement).value_or(Fiche());
                EnregistrementFiche::Saisie s = saisieDe(stockee);
                s.question = QStringLiteral("Qui aboie très fort ?");
                s.reponse = texteLong(QStringLiteral("Le gros chien."));
                s.sources[0] = dansRacine(QStringLiteral("source.bmp"));
                // Captured by value: these locals are gone by the time main() runs the returned
                // write.
                return Ecriture([s, stockee, emplacement] {
                    return EnregistrementFiche::enregistrer(QStringLiteral("Animaux"), 1, s, stockee, emplacement,
                        { copierSource, copierSource, copierSource });
                });
            } },
        { QStringLiteral("fiche-question"),
            [] {
                QByteArray emplacement;
                const Fiche stockee = Base::lireFiche(QStringLiteral("Animaux"), 1, &emplacement).value_or(Fiche());
                EnregistrementFiche::Saisie s = saisieDe(stockee);
                // Only the question changes. The answer and pictures go back as they were read,
                // unlike "fiche", which replaces the question, the answer and the first picture.
                s.question = QStringLiteral("Qui aboie souvent ?");
                return Ecriture([s, stockee, emplacement] {
                    return EnregistrementFiche::enregistrer(QStringLiteral("Animaux"), 1, s, stockee, emplacement,
                        { copierSource, copierSource, copierSource });
                });
            } },
        { QStringLiteral("effacer-fiche"),
            [] {
                QByteArray emplacement;
                // Called for the location it fills in, which the deletion takes along with the
                // index; the entry itself is not needed.
                Base::lireFiche(QStringLiteral("Animaux"), 0, &emplacement);
                return Ecriture(
                    [emplacement] { return EcritureFiche::supprimer(QStringLiteral("Animaux"), 0, emplacement); });
            } },
        { QStringLiteral("creer"),
            [] { return Ecriture([] { return CreationBase::creer(QStringLiteral("Oiseaux")); }); } },
        { QStringLiteral("renommer"),
            [] {
                return Ecriture([] {
                    QString erreur;
                    // Both must hold: a rename that returns true but leaves a message still makes
                    // the driver exit with 1.
                    return Base::renommer(QStringLiteral("Animaux"), QStringLiteral("Betes"), &erreur)
                        && erreur.isEmpty();
                });
            } },
        { QStringLiteral("supprimer"),
            [] { return Ecriture([] { return Base::supprimer(QStringLiteral("Animaux")); }); } },
        { QStringLiteral("parametres"),
            [] {
                // The settings panel's save: the header of the base shown, then the settings.
                Parametres p = Parametres::lire(false);
                // Sets all five fields that the crash test looks at, starting from the stored
                // settings so that the others keep their values.
                p.pasDeSonApresReponse.clear();
                p.couperTousLesSons = QStringLiteral("1");
                p.decor = QStringLiteral("decor_mer.jpg");
                p.bullesAide.clear();
                p.imagesDoublon = QStringLiteral("1");
                // Two writes in a fixed order: the settings are written only once the header is. A
                // kill between them leaves a new header with old settings, which the crash test
                // accepts because it judges each on its own.
                return Ecriture([p] {
                    // The first sheet is the one shown, the second the one wanted. Both carry the
                    // mask as password, so they differ only in the author and the last flag.
                    const EcritureEnTete::Resultat r = EcritureEnTete::ecrire(QStringLiteral("Animaux"),
                        { QStringLiteral("Papa"), EcritureEnTete::masque(), false },
                        { QStringLiteral("Maman"), EcritureEnTete::masque(), true });
                    return r.issue == EcritureEnTete::Issue::Ecrit && p.ecrire();
                });
            } },
        { QStringLiteral("restaurer"),
            [] {
                return Ecriture([] {
                    // The drive is looked up when the write runs, among those main() has put in
                    // place, so "E:" means the prepared folder and not a drive of this machine.
                    return TransfertLecture::restaurer(LecteurChoisi::actuel(QStringLiteral("E:")), {}).reussi();
                });
            } },
        { QStringLiteral("importer"),
            [] {
                return Ecriture([] {
                    return TransfertLecture::importer(
                        LecteurChoisi::actuel(QStringLiteral("E:")), QStringLiteral("Plantes"), {})
                        .reussi();
                });
            } },
    };
    return table;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool nombre = false;
    // nombre stays false both for a wrong number of arguments and for an N that is not a number,
    // so the single check below covers the two.
    const long limite = args.size() == 4 ? args.at(3).toLong(&nombre) : 0;
    const auto it = args.size() == 4 ? operations().constFind(args.at(1)) : operations().cend();
    if (!nombre || it == operations().cend()) {
        std::fprintf(stderr, "usage: zk_crash_driver <operation> <root> <N>\n");
        // Distinct from 1, which means that the operation ran and reported a failure.
        return 2;
    }
    racine = args.at(2);
    // Needs racine, and must come before the operation's first read, which looks for its bases in
    // this folder.
    DossierProgramme::definir(dansRacine(QStringLiteral("prog")));
    Montage systeme;
    systeme.racine = QStringLiteral("/");
    systeme.systemeFichiers = QStringLiteral("ext4");
    Montage cle;
    cle.racine = dansRacine(QStringLiteral("cle"));
    cle.peripherique = QStringLiteral("/dev/sdz1");
    cle.systemeFichiers = QStringLiteral("vfat");
    cle.amovible = true;
    // Replaces the home folder and the drive list, so a run depends neither on the user's own
    // folder nor on what is plugged in.
    Lecteurs::remplacer(dansRacine(QStringLiteral("maison")), { systeme, cle });

    // The order matters: the operation does its reading first, then counting is armed, then the
    // write runs. Arming earlier would let preparation shift the numbering of the kill points.
    const Ecriture ecriture = (*it)();
    zk_ecritures_armer(limite);
    const bool ok = ecriture();
    // Counting stops before anything is printed, so the number covers the write alone. A killed
    // run does not get this far and prints nothing.
    zk_ecritures_desarmer();
    std::printf("%ld\n", zk_ecritures_compte());
    return ok ? 0 : 1;
}

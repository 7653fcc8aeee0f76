/*
 * Collects the side file names stored in a base, and replaces some of them, through one shared
 * walk over its slots. Both nommees() overloads differ only in how they open the base, then hand
 * the descriptor to nommeesPar(), which removes repeats. renommer() works in two passes: the walk
 * gathers the records to change, then a RecordFile writes them. Results are error numbers, 0
 * meaning success, so each failure has to end in a number other than 0.
 */
#include "TransfertAnnexes.h"

#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"
#include "FichierOrdinaire.h"
#include "OperationsFichiers.h"
#include "ParcoursBase.h"
#include "RecordFile.h"

#include <QSet>

#include <cerrno>

#include <fcntl.h>

namespace
{
// The base opened at `chemin`, or -1 with the error number in `erreur`; a
// pipe or a device is refused as a missing file is.
int ouvrir(const QString &chemin, int &erreur)
{
    const int fd = FichierOrdinaire::ouvrir(chemin, O_RDONLY);
    if (fd < 0)
        erreur = errno == FichierOrdinaire::PasOrdinaire ? int(ErreursSysteme::FichierIntrouvable)
                                                         : ErreursSysteme::depuisErrno(errno);
    // An errno that translates to 0 would pass for success in the callers, which return this
    // number as their result.
    if (fd < 0 && erreur == 0)
        erreur = ErreursSysteme::ErreurEntreeSortie;
    return fd;
}

// Walks the side fields of every slot up to and with the one that ends the
// entries; 0, or the error number of a read that failed (then the walk saw
// only part of the base).
template <typename Visiteur> int parcourir(int fd, Visiteur visiteur)
{
    ParcoursBase parcours(fd, ParcoursBase::lectureAnnexes(true));
    parcours.parcourir([&visiteur](const ParcoursBase::Champs &champs) {
        champs.annexes([&](Fiche::Champ c, const QString &nom) { visiteur(champs.indice(), c, nom); });
        return false;
    });
    // The end of the walk alone does not tell a complete read from a broken one, hence this
    // question afterwards.
    return parcours.erreurLecture() ? int(ErreursSysteme::ErreurEntreeSortie) : 0;
}

int nommeesPar(int fd, QStringList &noms)
{
    noms.clear();
    QSet<QString> vus;
    const int erreur = parcourir(fd, [&](int, Fiche::Champ, const QString &nom) {
        // The lower-case key serves only to spot repeats; the list keeps the first spelling met.
        // "Photo.img" followed by "PHOTO.IMG" leaves just "Photo.img".
        const QString cle = nom.toLower();
        if (!vus.contains(cle)) {
            vus.insert(cle);
            noms << nom;
        }
    });
    if (erreur)
        noms.clear();
    return erreur;
}
} // namespace

int TransfertAnnexes::nommees(const QString &cheminBase, QStringList &noms)
{
    // Cleared here too, since a failed opening returns before nommeesPar() and would leave the
    // caller's old names in place.
    noms.clear();
    int erreur = 0;
    const int fd = ouvrir(cheminBase, erreur);
    if (fd < 0)
        return erreur;
    return nommeesPar(fd, noms);
}

int TransfertAnnexes::nommees(const DossierOuvert &dossier, const QString &nom, QStringList &noms)
{
    noms.clear();
    int fd = -1;
    if (const int erreur = OperationsFichiers::ouvrirLecture(dossier, nom, &fd))
        return erreur;
    return nommeesPar(fd, noms);
}

int TransfertAnnexes::renommer(const QString &cheminBase, const QHash<QString, QString> &renommes)
{
    int erreur = 0;
    const int fd = ouvrir(cheminBase, erreur);
    if (fd < 0)
        return erreur;
    // Filled during the walk and written only after it: a read error in a late slot then leaves
    // the earlier ones unchanged.
    QList<QPair<int, QString>> ecritures;
    if (const int n = parcourir(fd, [&](int k, Fiche::Champ c, const QString &nom) {
            const auto it = renommes.constFind(nom.toLower());
            if (it != renommes.cend())
                ecritures.append({ DispositionBase::enregistrement(k, c), *it });
        }))
        return n;
    if (ecritures.isEmpty())
        return 0;
    RecordFile f(cheminBase, DispositionBase::Longueur);
    bool ok = true;
    // After a first failed write the && skips the others; those already made are not undone.
    for (const auto &[n, nom] : std::as_const(ecritures))
        ok = ok && f.writeText(n, nom);
    if (ok && f.flush())
        return 0;
    // The failed write gave no error number, so one is sought by testing the opening of the base;
    // if that finds nothing wrong, a general input/output error is returned.
    const int n = ErreursSysteme::ouverture(cheminBase);
    return n ? n : int(ErreursSysteme::ErreurEntreeSortie);
}

bool TransfertAnnexes::estTamponCollage(const QString &nom)
{
    return nom.compare(QLatin1String("Temporaire.img"), Qt::CaseInsensitive) == 0;
}

bool TransfertAnnexes::nomPermis(const QString &nom)
{
    // "Notes.TXT" passes; ".photo.img", "photo.jpg" and "temporaire.IMG" do not.
    return DossierProgramme::estNomNu(nom) && !nom.startsWith(QLatin1Char('.'))
        && (nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
            || nom.endsWith(QLatin1String(".img"), Qt::CaseInsensitive))
        && !estTamponCollage(nom);
}

#include "TransfertAnnexes.h"

#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "OperationsFichiers.h"
#include "ParcoursBase.h"
#include "RecordFile.h"

#include <QSet>

#include <iterator>

namespace
{
// What a walk reads: the side-file fields of every slot up to and with the one that ends the entries.
ParcoursBase::Lecture lectureAnnexes()
{
    return { .examines = { std::begin(Fiche::ChampsAnnexes), std::end(Fiche::ChampsAnnexes) }, .finExaminee = true };
}

template <typename Visiteur> void parcourir(ParcoursBase &parcours, Visiteur visiteur)
{
    parcours.parcourir([&visiteur](const ParcoursBase::Champs &champs) {
        for (Fiche::Champ c : Fiche::ChampsAnnexes)
            if (!champs.texteBrut(c).isEmpty())
                visiteur(champs.indice(), c, champs.texte(c));
        return false;
    });
}

QStringList nommeesPar(ParcoursBase &parcours)
{
    QStringList out;
    QSet<QString> vus;
    parcourir(parcours, [&](int, Fiche::Champ, const QString &nom) {
        const QString cle = nom.toLower();
        if (!vus.contains(cle)) {
            vus.insert(cle);
            out << nom;
        }
    });
    return out;
}
} // namespace

QStringList TransfertAnnexes::nommees(const QString &cheminBase)
{
    ParcoursBase parcours(cheminBase, lectureAnnexes());
    return nommeesPar(parcours);
}

QStringList TransfertAnnexes::nommees(const DossierOuvert &dossier, const QString &nom)
{
    int fd = -1;
    OperationsFichiers::ouvrirLecture(dossier, nom, &fd);
    ParcoursBase parcours(fd, lectureAnnexes());
    return nommeesPar(parcours);
}

bool TransfertAnnexes::renommer(const QString &cheminBase, const QHash<QString, QString> &renommes, QString *erreur)
{
    QList<QPair<int, QString>> ecritures;
    ParcoursBase parcours(cheminBase, lectureAnnexes());
    parcourir(parcours, [&](int k, Fiche::Champ c, const QString &nom) {
        const auto it = renommes.constFind(nom.toLower());
        if (it != renommes.cend())
            ecritures.append({ DispositionBase::enregistrement(k, c), *it });
    });
    if (ecritures.isEmpty())
        return true;
    RecordFile f(cheminBase, DispositionBase::Longueur);
    for (const auto &[n, nom] : std::as_const(ecritures))
        if (!f.writeText(n, nom)) {
            if (erreur)
                *erreur = f.errorString();
            return false;
        }
    if (!f.flush()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}

bool TransfertAnnexes::estTamponCollage(const QString &nom)
{
    return nom.compare(QLatin1String("Temporaire.img"), Qt::CaseInsensitive) == 0;
}

bool TransfertAnnexes::nomPermis(const QString &nom)
{
    return DossierProgramme::estNomNu(nom) && !nom.startsWith(QLatin1Char('.'))
        && (nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
            || nom.endsWith(QLatin1String(".img"), Qt::CaseInsensitive))
        && !estTamponCollage(nom);
}

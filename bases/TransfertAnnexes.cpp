#include "TransfertAnnexes.h"

#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "LecteurBase.h"
#include "OperationsFichiers.h"
#include "RecordFile.h"

#include <QSet>

namespace
{
// Walks every slot up to and with the one that ends the entries.
template <typename Visiteur> void parcourir(LecteurBase &lecteur, Visiteur visiteur)
{
    while (lecteur.suivant()) {
        for (Fiche::Champ c : Fiche::ChampsAnnexes)
            if (!lecteur.texteBrut(c).isEmpty())
                visiteur(lecteur.indice(), c, lecteur.texte(c));
        if (lecteur.estFinFiches())
            return;
    }
}

QStringList nommeesPar(LecteurBase &lecteur)
{
    QStringList out;
    QSet<QString> vus;
    parcourir(lecteur, [&](int, Fiche::Champ, const QString &nom) {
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
    LecteurBase lecteur(cheminBase);
    return nommeesPar(lecteur);
}

QStringList TransfertAnnexes::nommees(const DossierOuvert &dossier, const QString &nom)
{
    int fd = -1;
    OperationsFichiers::ouvrirLecture(dossier, nom, &fd);
    LecteurBase lecteur(fd);
    return nommeesPar(lecteur);
}

bool TransfertAnnexes::renommer(const QString &cheminBase, const QHash<QString, QString> &renommes, QString *erreur)
{
    QList<QPair<int, QString>> ecritures;
    {
        LecteurBase lecteur(cheminBase);
        parcourir(lecteur, [&](int k, Fiche::Champ c, const QString &nom) {
            const auto it = renommes.constFind(nom.toLower());
            if (it != renommes.cend())
                ecritures.append({ DispositionBase::enregistrement(k, c), *it });
        });
    }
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

/*
 * Carries the file browser's request and answer in the same two records, so writing the answer
 * replaces the request.
 */
#include "EchangeOuvrir.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

namespace
{
QString chemin()
{
    return DossierProgramme::fichier(EchangeOuvrir::nomFichier());
}
const QString kPath = QStringLiteral("Path");
} // namespace

bool EchangeOuvrir::ecrireRequete(const Requete &r)
{
    RecordFile f(chemin(), Longueur);
    return f.writeText(1, r.filtre) && f.writeText(2, r.dossierDepart.isEmpty() ? QString() : kPath + r.dossierDepart)
        && f.flush();
}

EchangeOuvrir::Requete EchangeOuvrir::lireRequete()
{
    RecordFile f(chemin(), Longueur);
    Requete r;
    r.filtre = f.readText(1);
    const QString second = f.readText(2);
    // The prefix tells a start folder from an answer's bare folder left in record 2: "Path/home"
    // gives "/home", while "/home" alone leaves dossierDepart empty.
    if (second.startsWith(kPath))
        r.dossierDepart = second.mid(kPath.size());
    // Record 1, the filter, stays in place.
    f.writeText(2, QString());
    return r;
}

bool EchangeOuvrir::ecrireReponse(const Reponse &r)
{
    RecordFile f(chemin(), Longueur);
    return f.writeText(1, r.fichier) && f.writeText(2, r.dossier) && f.flush();
}

EchangeOuvrir::Reponse EchangeOuvrir::lireReponse()
{
    RecordFile f(chemin(), Longueur);
    return { f.readText(1), f.readText(2) };
}

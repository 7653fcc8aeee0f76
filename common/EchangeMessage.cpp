/*
 * Passes a message box's request and its answer through the same records of one file, so the
 * answer overwrites the request's texts. The request must therefore be read before the answer is
 * written. The calls that return a bool succeed only once the flush has.
 */
#include "EchangeMessage.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

namespace
{
QString chemin()
{
    return DossierProgramme::fichier(EchangeMessage::nomFichier());
}
} // namespace

bool EchangeMessage::ecrireRequete(const Requete &r)
{
    RecordFile f(chemin(), Longueur);
    return f.writeVariant(1, r.texte) && f.writeVariant(2, r.texteInitial) && f.writeText(3, r.majuscule) && f.flush();
}

bool EchangeMessage::ecrireTexte(const QString &texte)
{
    RecordFile f(chemin(), Longueur);
    return f.writeVariant(1, texte) && f.flush();
}

QString EchangeMessage::lireTexte()
{
    RecordFile f(chemin(), Longueur);
    return f.readVariant(1);
}

EchangeMessage::Requete EchangeMessage::lireRequete()
{
    RecordFile f(chemin(), Longueur);
    // Braced initialisers run left to right, so all three records are held in r before the
    // blanking below.
    Requete r { f.readVariant(1), f.readVariant(2), f.readText(3) };
    f.writeEmptyVariant(2);
    f.writeText(3, QString());
    return r;
}

bool EchangeMessage::ecrireReponse(const Reponse &r)
{
    RecordFile f(chemin(), Longueur);
    return f.writeVariant(1, r.reponse) && f.writeVariant(2, r.texte) && f.flush();
}

EchangeMessage::Reponse EchangeMessage::lireReponse()
{
    RecordFile f(chemin(), Longueur);
    return { f.readVariant(1), f.readVariant(2) };
}

bool EchangeMessage::effacerTexteSaisi()
{
    RecordFile f(chemin(), Longueur);
    return f.writeEmptyVariant(2) && f.flush();
}

/*
 * Carries the printer choice through two text records of one file, every call using the same path
 * and record length.
 */
#include "EchangeImpression.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

namespace
{
QString chemin()
{
    return DossierProgramme::fichier(EchangeImpression::nomFichier());
}
} // namespace

bool EchangeImpression::vider()
{
    // With record 1 blank, accepte() stays false until "Ok" is written.
    return ecrire(QString(), QString());
}

bool EchangeImpression::ecrire(const QString &premier, const QString &copies)
{
    RecordFile f(chemin(), Longueur);
    return f.writeTexts(1, { premier, copies });
}

QString EchangeImpression::lirePremier()
{
    return RecordFile::read(chemin(), Longueur, 1);
}

QString EchangeImpression::lireCopies()
{
    return RecordFile::read(chemin(), Longueur, 2);
}

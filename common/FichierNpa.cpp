/*
 * Keeps one small file per key, whose record 1 silences a question until supprimer() deletes the
 * file.
 */
#include "FichierNpa.h"

#include "DossierProgramme.h"
#include "RecordFile.h"
#include "Texte.h"

#include <QFile>

bool FichierNpa::nePlusDemander(const QString &cle)
{
    // The test is on the number, so text worth 0 keeps the question.
    return Texte::valeurNumerique(RecordFile::read(DossierProgramme::fichier(nomFichier(cle)), Longueur, 1)) == 1;
}

bool FichierNpa::marquer(const QString &cle)
{
    return RecordFile::write(DossierProgramme::fichier(nomFichier(cle)), Longueur, 1, QStringLiteral("1"));
}

bool FichierNpa::supprimer(const QString &cle)
{
    return QFile::remove(DossierProgramme::fichier(nomFichier(cle)));
}

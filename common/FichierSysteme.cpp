/*
 * Answers a yes-or-no display question by comparing one record, read without write access, with a
 * fixed list; an empty record gives false.
 */
#include "FichierSysteme.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

#include <QStringList>

bool FichierSysteme::avecTailleTotale()
{
    static const QStringList systemes = { QStringLiteral("Xp"), QStringLiteral("Vista"), QStringLiteral("W7"),
        QStringLiteral("W8"), QStringLiteral("W10") };
    return systemes.contains(
        RecordFile::read(DossierProgramme::fichier(nomFichier()), Longueur, 2, RecordFile::Mode::ReadOnly));
}

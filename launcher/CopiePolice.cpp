/*
 * Installs the font by reading the whole source into memory, writing it to a temporary file beside
 * the target, then renaming that file over the target. A failure before the rename leaves an
 * existing font untouched.
 */
#include "CopiePolice.h"

#include "DossierProgramme.h"
#include "FichierOrdinaire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

const QString CopiePolice::NomFichier = QStringLiteral("dosis.light.ttf");

bool CopiePolice::copier(const QString &dossierPolices)
{
    if (dossierPolices.isEmpty() || !QDir().mkpath(dossierPolices))
        return false;
    QFile source(DossierProgramme::fichier(NomFichier));
    if (FichierOrdinaire::ouvrir(source, QIODevice::ReadOnly) != 0)
        return false;
    const QByteArray octets = source.readAll();
    if (source.error() != QFile::NoError)
        return false;

    const QString cible = QDir(dossierPolices).filePath(NomFichier);
    QTemporaryFile temporaire(cible + QStringLiteral(".XXXXXX"));
    if (!temporaire.open() || temporaire.write(octets) != octets.size() || !temporaire.flush())
        return false;
    // A temporary file starts out readable by its owner alone.
    temporaire.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    temporaire.close();
    // rename() replaces the name itself, a link included, never what a link points to.
    if (std::rename(QFile::encodeName(temporaire.fileName()).constData(), QFile::encodeName(cible).constData()) != 0)
        return false;
    // The temporary name is gone after the rename, so there is nothing left to remove.
    temporaire.setAutoRemove(false);
    return true;
}

/*
 * Builds the main program's path and the texts for a start that cannot happen: probleme() is asked
 * before the start, echecDemarrage() serves when the start itself fails.
 */
#include "ProgrammePrincipal.h"

#include "DossierProgramme.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QString message(const QString &raison, const QString &chemin)
{
    return QStringLiteral("Zoubiko ne peut pas démarrer : ") + raison + QStringLiteral("\n\n") + chemin;
}
} // namespace

QString ProgrammePrincipal::chemin()
{
    return QDir(DossierProgramme::chemin()).filePath(QStringLiteral("Lancement"));
}

QString ProgrammePrincipal::probleme(const QString &chemin)
{
    const QFileInfo info(chemin);
    // A folder is refused here because its execute permission could pass the test below.
    if (!info.exists() || info.isDir())
        return message(
            QStringLiteral("le programme principal « Lancement » est introuvable dans son dossier."), chemin);
    if (!info.isExecutable())
        return message(QStringLiteral("le programme principal « Lancement » n'est pas exécutable."), chemin);
    return {};
}

QString ProgrammePrincipal::echecDemarrage(const QString &chemin)
{
    return message(QStringLiteral("le programme principal « Lancement » n'a pas pu être lancé."), chemin);
}

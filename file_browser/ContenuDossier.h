#pragma once

#include <QString>
#include <QStringList>

// What the browser lists of a folder (Windows form, normalised, each name as
// it stands on the disk): its
// subfolders, its files matching the dialog's patterns, and the file count
// line under the grid. Names whose full path the answer could not carry are
// left out.
class ContenuDossier
{
public:
    // Reads the folder; erreur is 0 or the error number of reading it, with
    // nothing listed.
    static ContenuDossier lire(const QString &dossier, const QString &motifs);

    int erreur = 0;
    QStringList dossiers;
    QStringList fichiers;
    // "3 fichiers", with the total size when "Système.osc" names a system
    // that shows it.
    QString resume;
};

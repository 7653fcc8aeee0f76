#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class DossierOuvert;

// The side files a base file names, as the copy jobs walk them, and the
// rewrite of those names in a copy of a base. The base may lie anywhere
// (on a drive, or staged under a temporary name), hence the native paths.
class TransfertAnnexes
{
public:
    // FichierReponse, Photo1, Photo2 and Photo3 of every entry in order, the
    // empty slot that ends the entries included; each name once, letter case
    // ignored.
    static QStringList nommees(const QString &cheminBase);
    // The same of a base on a drive, a regular file `nom` of an open folder.
    static QStringList nommees(const DossierOuvert &dossier, const QString &nom);
    // Every side field whose name (letter case ignored) is a key of
    // `renommes` (keys in lower case) takes the new name; nothing else moves.
    static bool renommer(const QString &cheminBase, const QHash<QString, QString> &renommes, QString *erreur = nullptr);
    // A name a transfer copies as a side file: a bare ".txt" or ".img" name,
    // never the paste buffer "Temporaire.img".
    static bool nomPermis(const QString &nom);
    static bool estTamponCollage(const QString &nom);
};

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class DossierOuvert;

// The side files a base file names, as the copy jobs walk them, and the
// rewrite of those names in a copy of a base. The base may lie anywhere
// (on a drive, or staged under a temporary name), hence the native paths.
// A base that cannot be opened, or whose read fails part-way, gives the
// error number (ErreursSysteme) and no names: a job never plans from a
// part of a base.
class TransfertAnnexes
{
public:
    // FichierReponse, Photo1, Photo2 and Photo3 of every entry in order, the
    // empty slot that ends the entries included, into `noms`; each name
    // once, letter case ignored. 0, or the error number.
    static int nommees(const QString &cheminBase, QStringList &noms);
    // The same of a base on a drive, a regular file `nom` of an open folder.
    static int nommees(const DossierOuvert &dossier, const QString &nom, QStringList &noms);
    // Every side field whose name (letter case ignored) is a key of
    // `renommes` (keys in lower case) takes the new name; nothing else
    // moves. 0, or the error number: nothing is written when the base could
    // not be read whole.
    static int renommer(const QString &cheminBase, const QHash<QString, QString> &renommes);
    // A name a transfer copies as a side file: a bare ".txt" or ".img" name,
    // never the paste buffer "Temporaire.img".
    static bool nomPermis(const QString &nom);
    static bool estTamponCollage(const QString &nom);
};

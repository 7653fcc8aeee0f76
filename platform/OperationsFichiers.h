#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class DossierOuvert;
class QFile;

// File operations of the logic. Every act works by name in an open folder
// (DossierOuvert): each name is taken as it stands in its folder, a link as
// such (a copy follows a source link unless it asks for regular files only);
// a folder not open is "path not found". What is only read or listed takes a
// path: Windows-form ("E:\Export base Zoubiko\x.bsg"), native absolute, or a
// bare name of the program folder. Each operation returns 0 or the error
// number of ErreursSysteme (53 file not found, 58 already exists, 61 disk
// full, 68 device gone, 75 access, 76 path not found, ...).
class OperationsFichiers
{
public:
    enum Attribut { Normal = 0, LectureSeule = 1, Cache = 2, Systeme = 4, Dossier = 16, Archive = 32 };

    struct OptionsCopie {
        bool remplacer = true;
        // false: the data is handed to the drive without waiting for it; the
        // caller flushes the whole drive once (synchroniser) before relying on it.
        bool synchroniserChaqueFichier = true;
        // A symbolic link or any other non-regular source is refused (75).
        bool fichierOrdinaireSeulement = false;
    };
    // Copies a regular file, keeping its modification time. The copy is made
    // beside the target and renamed into place once complete, so a failed copy
    // leaves no partial file and an existing target intact. A copy onto
    // itself does nothing. remplacer false: 58 when the target exists.
    static int copier(const DossierOuvert &dossierSource, const QString &source, const DossierOuvert &dossierCible,
        const QString &cible, const OptionsCopie &options);
    // Rename or move; never replaces an existing name (58).
    static int renommer(const DossierOuvert &dossier, const QString &ancien, const DossierOuvert &dossierNouveau,
        const QString &nouveau);
    // Puts a file of the folder in the place of another name there in one
    // step, replacing what that name held: the last step of a staged write.
    static int remplacer(const DossierOuvert &dossier, const QString &fichier, const QString &nom);
    // Deletes a file (a symbolic link itself, never its target).
    static int supprimer(const DossierOuvert &dossier, const QString &fichier);
    static int creerDossier(const DossierOuvert &dossier, const QString &nom);
    // Removes an empty folder.
    static int supprimerDossier(const DossierOuvert &dossier, const QString &nom);
    // Pushes written data of the folder's drive to the medium (before "you
    // can remove it").
    static int synchroniser(const DossierOuvert &dossier);
    // Opens a regular file of the folder for reading, never through a link:
    // 0 and *fd (the caller closes it), or the error number.
    static int ouvrirLecture(const DossierOuvert &dossier, const QString &fichier, int *fd);
    // The same, read through `fichier` (closed first).
    static int ouvrirLecture(const DossierOuvert &dossier, const QString &nom, QFile &fichier);

    static qint64 longueur(const QString &fichier); // -1 when unreadable
    static QDateTime dateModification(const QString &chemin);
    // Sum of Attribut, -1 when missing. Dot names are hidden.
    static int attributs(const QString &chemin);

    // Names (not paths) of a folder's files matching a pattern such as "*.jpg"
    // or "*.*", letter case ignored, hidden names and names a Windows-form
    // path cannot carry left out, sorted as the original's lists.
    static QStringList listerFichiers(const QString &dossier, const QString &motif = QStringLiteral("*.*"));
    static QStringList listerDossiers(const QString &dossier);
    // One read of a folder with the same rules: its subfolders and its files
    // matching one of the patterns of a list ("*.bmp;*.jpg"; "" or "*.*" is
    // every name). Only the names are read, never the files. 0, or the error
    // of opening the folder: 419 no permission, 68 device gone, 76 path not found.
    static int lireDossier(
        const QString &dossier, const QString &motifs, QStringList *dossiers, QStringList *fichiers = nullptr);

    // Test double for the copy: each write of the copy goes through this
    // function (returns bytes written, or -1 with errno set).
    using Ecriture = std::function<long(int fd, const char *donnees, unsigned long taille)>;
    static void remplacerEcriture(Ecriture ecriture);
    // Test double: runs just before each open of a file of an open folder
    // for reading (a copy's source too), with its name there, so that a test
    // can put something else in its place after every check by name.
    using AvantLecture = std::function<void(const DossierOuvert &dossier, const QString &nom)>;
    static void remplacerAvantLecture(AvantLecture avant);
};

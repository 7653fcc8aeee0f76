#pragma once

#include "NomsParCasse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A folder held by its descriptor. The acts on what it holds go through it
// by name (the acts of OperationsFichiers, the tree deletion), never
// through a path that the system would resolve again through whatever lies
// above it; it owns the rules of those names and of the mounts below it. A
// folder of a drive is reached from the drive's open root one name at a
// time (RacineOuverte::ouvrirDossier): no symbolic link is followed and no
// other mount entered on the way.
class DossierOuvert
{
public:
    enum class Nature { Absente, Fichier, Dossier, Lien, Autre };

    DossierOuvert() = default;
    // Takes over the descriptor of a folder (O_PATH or not).
    explicit DossierOuvert(int fd);
    ~DossierOuvert();
    DossierOuvert(DossierOuvert &&autre) noexcept;
    DossierOuvert &operator=(DossierOuvert &&autre) noexcept;
    DossierOuvert(const DossierOuvert &) = delete;
    DossierOuvert &operator=(const DossierOuvert &) = delete;

    // A folder of the program's own by its native path (the program folder),
    // links followed: 0 or the error number (ErreursSysteme).
    static int ouvrir(const QString &natif, DossierOuvert &dossier);

    bool ouvert() const { return m_fd >= 0; }
    int descripteur() const { return m_fd; }
    // A second descriptor of the same folder; not open when that fails.
    DossierOuvert copie() const;

    // A name in a folder as the system takes it; empty when it is not one
    // bare name (nothing, "." or "..", or a '/' in it).
    static QByteArray nomNatif(const QString &nom);
    // A folder opened from this one by a name lies on its very mount: same
    // file system, same mount where the kernel tells it, and no volume
    // mounted on it. Never entered otherwise.
    bool memeMontage(const DossierOuvert &sous) const;

    // Its subfolder `nom`, the name taken as it stands: 0, AtteintParUnLien
    // when the name is a symbolic link, SurUnAutreLecteur when another mount
    // lies there, or the error number. suivreLiens: a link is followed and a
    // mount entered, for what is only shown, never acted on.
    int sousDossier(const QString &nom, DossierOuvert &sous, bool suivreLiens = false) const;
    // 0 when its names can be read, else the error number.
    int verifierLecture() const;

    // What the name is here; suivreLien: what a link leads to.
    Nature nature(const QString &nom, bool suivreLien = false) const;
    // The size of a regular file here (a link is not one), -1 otherwise.
    qint64 taille(const QString &nom) const;
    // The name as it stands here of a name that comes as text from outside a
    // listing (stored in a base, typed): the exact one, else the only one
    // that differs from it in letter case alone; `nom` itself when there is
    // none or more than one. A name that a listing showed is used as it
    // stands, never through this. Reads the folder when the exact name is
    // missing: an operation that looks up many names holds one Index.
    QString entree(const QString &nom) const;
    // The name here that a new name would clash with, letter case ignored:
    // the exact one, else the first that differs in letter case alone; `nom`
    // itself when none. Given as a new name, it then fails as taken.
    QString homonyme(const QString &nom) const;
    // Every name it holds, hidden ones included, "." and ".." left out, sorted.
    QStringList noms() const;
    // The same names as the system gives them, in its order, each with the
    // type its listing tells (DT_DIR, DT_LNK, ...; DT_UNKNOWN when it tells
    // none), for a walk that acts on every one. A folder opened for reading
    // is read through a second descriptor, so that it is read without the
    // right to search it. false when it cannot be read.
    struct Entree {
        QByteArray nom;
        unsigned char type;
    };
    bool entrees(std::vector<Entree> &entrees) const;
    // Still a folder of its file system (false once it was deleted).
    bool present() const;
    // It is the folder at this native path or one of that folder's ancestors.
    bool contient(const QString &natif) const;

    // For tests: the walk without openat2, as on a kernel that lacks it.
    static void utiliserOpenat2(bool oui);

    // The look-ups of entree() for one operation that makes many: the
    // folder's names are read once, at the first name missing as it stands,
    // and kept. The names the operation itself puts there are told to it.
    class Index
    {
    public:
        explicit Index(const DossierOuvert &dossier);
        QString entree(const QString &nom);
        void ajouter(const QString &nom);

    private:
        const DossierOuvert &m_dossier;
        bool m_lu = false;
        NomsParCasse m_noms;
    };

private:
    void fermer();

    int m_fd = -1;
};

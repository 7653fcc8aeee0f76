#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A base file opened once for a write: everything that decides the write is
// read, and the write is made, through this one descriptor, so that a file
// put in place meanwhile never mixes with the one read. A read that fails is
// an error, never the end of the file. The file is never created. Before a
// write counts as done, the path is checked to still name this very file.
class BaseOuverte
{
public:
    // Opened for reading and writing; anything but a regular file is refused.
    explicit BaseOuverte(const QString &chemin);
    ~BaseOuverte();
    BaseOuverte(const BaseOuverte &) = delete;
    BaseOuverte &operator=(const BaseOuverte &) = delete;

    bool estOuverte() const { return m_fd >= 0; }
    int descripteur() const { return m_fd; }
    QString chemin() const { return m_chemin; }
    // Why the last step failed, in French, for the user.
    QString erreur() const { return m_erreur; }

    // Up to `taille` bytes at `position`, fewer at the end of the file; false
    // on a read error.
    bool lire(qint64 position, qint64 taille, QByteArray &octets);
    // The whole file as it is now.
    bool lireTout(QByteArray &octets);
    // All of `octets` at `position`, or false.
    bool ecrire(qint64 position, const QByteArray &octets);
    bool retailler(qint64 taille);
    // The data written, on the disk.
    bool synchroniser();
    // Whether the path still names this file (same device and inode).
    bool estEnPlace() const;

    enum class Remplacement {
        Fait,
        Change, // the file is no longer the one read: nothing done
        Echec, // nothing done; see erreur()
    };
    // The whole base replaced by `contenu`: a new file of the same folder,
    // written and synced, then renamed over the path, but only while this
    // file still holds `lu`, byte for byte, and the path still names it.
    Remplacement remplacer(const QByteArray &lu, const QByteArray &contenu);

    // The texts of a base that is not there and of a write that failed
    // (`detail` says why), shared by every write of a base.
    static QString texteIntrouvable();
    static QString texteEcritureImpossible(const QString &detail);

    // Tests: runs once, right before the next write of a base is made (what
    // another program may do at that moment).
    static void avantLaProchaineEcriture(std::function<void()> action);

private:
    void echec(const QString &debut, int erreur);
    static void intrusion();

    QString m_chemin;
    int m_fd = -1;
    QString m_erreur;
};

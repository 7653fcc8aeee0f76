#pragma once

#include "DispositionBase.h"
#include "EnTeteBase.h"
#include "Fiche.h"
#include "MotDePasse.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The knowledge bases of the program folder, by name without ".bsg": the
// catalogue (list, create, rename, delete), the reads of a base by name, its
// header and the side-file rules. The entries are written by EcritureFiche,
// the answers' text is TexteReponse's. Every call opens the base, does its
// work and closes it again.
class Base : public DispositionBase
{
public:
    static QString nomFichier(const QString &nom); // nom + ".bsg"

    // Bases of the program folder in listing order (regular files whose name can be a base's path).
    static QStringList noms();
    static bool existe(const QString &nom);

    static EnTeteBase lireEnTete(const QString &nom);
    // The header records a write changes (unset: kept byte for byte).
    struct ChangementEnTete {
        std::optional<QString> auteur;
        // "" removes the protection, any other text is stored as a digest.
        std::optional<QString> motDePasse;
        std::optional<bool> nePasLire;
    };
    // Read and written through one descriptor, in one write that covers the
    // records changed (all nine when the file does not hold them yet); nothing
    // changed, nothing written.
    static bool ecrireEnTete(const QString &nom, const ChangementEnTete &changement, QString *erreur = nullptr);
    // Author and exclusion, and record 2 only when a new password is given.
    static bool ecrireEnTete(const QString &nom, const QString &auteur, bool nePasLire,
        const QString *nouveauMotDePasse, QString *erreur = nullptr);

    // The entries up to the end slot, read with a few large reads.
    static QList<Fiche> fiches(const QString &nom);
    // Calls `visiteur` for each entry in order until it returns false.
    static void parcourir(const QString &nom, const std::function<bool(int k, const Fiche &)> &visiteur);
    static int finFiches(const QString &nom);
    // With `emplacement`, also the bytes of its slot, which the entry is read from.
    static std::optional<Fiche> lireFiche(const QString &nom, int k, QByteArray *emplacement = nullptr);

    // Never overwrites: an existing base (any letter case) is refused.
    // `enTeteVide`: nine "" header records, else a 0-byte file.
    static bool creer(const QString &nom, bool enTeteVide, QString *erreur = nullptr);
    // The side files of every slot, the end slot's included, get fresh names
    // and their fields are rewritten; a side file that another base names too
    // is copied under the fresh name. An old name goes only once the fields
    // name the new one. False: nothing changed. True with `erreur` set:
    // renamed, but some side files kept their old names.
    static bool renommer(const QString &ancien, const QString &nouveau, QString *erreur = nullptr);
    // The base file, then the side files of every slot (the end slot's
    // included) that no other base names. False: nothing deleted.
    static bool supprimer(const QString &nom, QString *erreur = nullptr);

    // Bare name of a regular file inside the program folder (no link leading out).
    static bool estAnnexeSure(const QString &nomFichier);
    // Only ".txt" and ".img" side files are ever deleted, renamed or overwritten.
    static bool estAnnexeModifiable(const QString &nomFichier);
    static bool supprimerAnnexe(const QString &nomFichier);
    // The side-file names (in lower case) of every entry of the bases other
    // than `sauf`; `incomplet` tells that one of them could not be opened or
    // read whole, so that it may name any file.
    static QSet<QString> annexesNommees(const QString &sauf, bool *incomplet = nullptr);

    // The check behind every protected action; a plain password is stored
    // again as a digest on its first success.
    static ResultatMotDePasse verifierEtMettreANiveau(const QString &nom, const QString &saisi);

    // Native path of a base file, "" when the name cannot be one.
    static QString chemin(const QString &nom);
};

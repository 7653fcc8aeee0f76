#pragma once

#include "DispositionBase.h"
#include "EnTeteBase.h"
#include "Fiche.h"
#include "MotDePasse.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The knowledge bases of the program folder, by name without ".bsg".
// Every call opens the base, does its work and closes it again.
class Base : public DispositionBase
{
public:
    static constexpr int LimiteReponse = 490; // longer answers go to a ".txt" side file
    static constexpr int LimiteTexteLong = 64000;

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

    // A save or a deletion of entry k refused because the base changed since
    // the entry was read.
    static QString texteFicheIntrouvable()
    {
        return QStringLiteral(
            "Cette fiche est introuvable : la base de données a été modifiée ou effacée entre-temps.");
    }

    // Writes a side file's content under the bare name given.
    using EcrireAnnexe = std::function<bool(const QString &nomFichier, QString *erreur)>;

    // An entry as a save receives it.
    struct EcritureFiche {
        // The fields to store. `reponse` holds the whole answer, of any length:
        // a long one goes to a new ".txt" side file, unless the one
        // `fichierReponse` names holds that very answer already and is kept;
        // a short one empties `fichierReponse`; with `reponse` "" the side file
        // `fichierReponse` names is kept as it is. `photo1` to `photo3` name
        // the picture side files kept ("" = an empty slot).
        Fiche fiche;
        // A new picture for slot 1, 2 or 3 (unset = none), written under a new
        // ".img" name that the slot takes.
        std::array<EcrireAnnexe, 3> photos;
        // Entry k's slot as it was read before the edit: the save is made only
        // while the slot still holds these bytes (else texteFicheIntrouvable).
        std::optional<QByteArray> emplacement;
    };
    static constexpr int NouvelleFiche = -1;

    // The one save of an entry, new (k = NouvelleFiche, into the end slot) or
    // in place of entry k. New side files are written (and synced) first
    // under fresh names, then the fifteen records, naming them, in one checked
    // write. On any failure the side files just written are removed and the
    // base keeps its bytes: false and a French text. Once the entry is written
    // and synced, a side file that entry k named and no longer names is
    // deleted unless another entry of a base still names it. So a crash leaves
    // the entry old or new, never a mix, and every file it names. `ecrite`
    // gets the fields as stored. The base is opened once and read once,
    // through that one descriptor; a read that fails writes nothing. A new
    // entry reads only its end slot while the file is as this process last
    // left it.
    static bool enregistrerFiche(
        const QString &nom, int k, const EcritureFiche &ecriture, Fiche *ecrite = nullptr, QString *erreur = nullptr);
    // The same without new pictures.
    static bool ajouterFiche(const QString &nom, const Fiche &fiche, QString *erreur = nullptr);
    static bool reecrireFiche(const QString &nom, int k, const Fiche &fiche, QString *erreur = nullptr);
    // Later entries move down one slot (the file keeps its length), then the
    // side files of the deleted entry go, unless another entry still names them.
    // The base is read once, through one descriptor, and rewritten through a
    // new file renamed over it, only while it is still the file read.
    static bool supprimerFiche(const QString &nom, int k, QString *erreur = nullptr);
    // The same only while slot k still holds `attendu`, the bytes of the entry
    // as it was read (else texteFicheIntrouvable).
    static bool supprimerFiche(
        const QString &nom, int k, const std::optional<QByteArray> &attendu, QString *erreur = nullptr);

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

    // The answer of an entry: Reponse, or the text of its ".txt" side file;
    // line breaks come back as "\n". A missing or unsafe side file gives "".
    static QString texteReponse(const Fiche &fiche);
    // Length as stored: a line break counts two (CR LF).
    static int longueurStockee(const QString &texte);
    static bool estReponseLongue(const QString &texte) { return longueurStockee(texte) > LimiteReponse; }
    // Line breaks as CR LF, the form kept in records and ".txt" files.
    static QString versCrLf(const QString &texte);
    static QString versLf(const QString &texte);
    // Writes a ".txt" side file (Windows-1252, CR LF) under a bare ".txt" name.
    static bool ecrireReponseLongue(const QString &nomFichier, const QString &texte, QString *erreur = nullptr);
    // Bare name of a regular file inside the program folder (no link leading out).
    static bool estAnnexeSure(const QString &nomFichier);
    // Only ".txt" and ".img" side files are ever deleted, renamed or overwritten.
    static bool estAnnexeModifiable(const QString &nomFichier);
    static bool supprimerAnnexe(const QString &nomFichier);

    // The check behind every protected action; a plain password is stored
    // again as a digest on its first success.
    static ResultatMotDePasse verifierEtMettreANiveau(const QString &nom, const QString &saisi);

    // Native path of a base file, "" when the name cannot be one.
    static QString chemin(const QString &nom);
};

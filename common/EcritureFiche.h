#pragma once

#include "Fiche.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The writes of a base's entries, by base name: the one save of an entry,
// new or in place of another, and the deletion. Each opens the base once
// (BaseOuverte) and decides from what it read through that descriptor; a
// read that fails writes nothing. Beside FinRetenue, which keeps the end of
// the entries from one save to the next.
class EcritureFiche
{
public:
    // A save or a deletion of entry k refused because the base changed since
    // the entry was read.
    static QString texteIntrouvable()
    {
        return QStringLiteral(
            "Cette fiche est introuvable : la base de données a été modifiée ou effacée entre-temps.");
    }

    // Writes a side file's content under the bare name given.
    using EcrireAnnexe = std::function<bool(const QString &nomFichier, QString *erreur)>;

    // An entry as a save receives it.
    struct Contenu {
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
        // while the slot still holds these bytes (else texteIntrouvable).
        std::optional<QByteArray> emplacement;
    };
    static constexpr int Nouvelle = -1;

    // The one save of an entry, new (k = Nouvelle, into the end slot) or in
    // place of entry k. New side files are written (and synced) first under
    // fresh names, then the fifteen records, naming them, in one checked
    // write. On any failure the side files just written are removed and the
    // base keeps its bytes: false and a French text. Once the entry is written
    // and synced, a side file that entry k named and no longer names is
    // deleted unless another entry of a base still names it. So a crash leaves
    // the entry old or new, never a mix, and every file it names. `ecrite`
    // gets the fields as stored. The base is opened once and read once,
    // through that one descriptor; a read that fails writes nothing. A new
    // entry reads only its end slot while the file is as this process last
    // left it.
    static bool enregistrer(
        const QString &nom, int k, const Contenu &contenu, Fiche *ecrite = nullptr, QString *erreur = nullptr);
    // The same without new pictures.
    static bool ajouter(const QString &nom, const Fiche &fiche, QString *erreur = nullptr);
    static bool reecrire(const QString &nom, int k, const Fiche &fiche, QString *erreur = nullptr);
    // Later entries move down one slot (the file keeps its length), then the
    // side files of the deleted entry go, unless another entry still names them.
    // The base is read once, through one descriptor, and rewritten through a
    // new file renamed over it, only while it is still the file read.
    static bool supprimer(const QString &nom, int k, QString *erreur = nullptr);
    // The same only while slot k still holds `attendu`, the bytes of the entry
    // as it was read (else texteIntrouvable).
    static bool supprimer(
        const QString &nom, int k, const std::optional<QByteArray> &attendu, QString *erreur = nullptr);
};

#pragma once

#include "EnTeteBase.h"
#include "Fiche.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// The one reader of a base's records: its header, and a walk of its slots up
// to the end slot that reads of each slot only the fields asked for, and the
// rest of an entry only for the slots the caller wants. Where the kernel
// allows io_uring, those of many slots come in one system call
// (LectureGroupee) into the walk's own buffer; elsewhere many whole slots
// come per plain read. Both ways give the same slots, fields and entries.
// Everything is read from the file opened at construction, up to the size it
// had then. The file is never mapped: a base cut short by another program
// meanwhile reads as empty past its new end. A read that fails reads as
// empty too, but `erreurLecture` tells it: a write never decides on such a
// read, a search only finds fewer answers. A write reads what it changes
// through the base it opened (BaseOuverte): a walk of a second descriptor of
// that open file, or the bytes read there, told apart by the rules below
// (`fiche`, `estFin`, `enTeteDans`, `emplacementDans`, `finDans`).
class ParcoursBase
{
public:
    // What a walk reads.
    struct Lecture {
        // The fields `examiner` looks at in every slot; Reponse and
        // FichierReponse, which tell the end slot, are read with them.
        QList<Fiche::Champ> examines;
        // The fields a wanted entry comes without, "" until `completer`.
        QList<Fiche::Champ> differes;
        // The end slot goes to `examiner` too, last, and is never wanted;
        // beyond the file its fields are "".
        bool finExaminee = false;
    };

    // Every field of an entry: examined so, a wanted entry comes whole from
    // the one read of its slot.
    static QList<Fiche::Champ> tousLesChamps();
    // The side-file fields of every slot (Fiche::ChampsAnnexes); with
    // `finExaminee`, the end slot's too (a picture left there belongs to the
    // base as well).
    static Lecture lectureAnnexes(bool finExaminee = false);

    // The fields of one slot that the walk read.
    class Champs
    {
    public:
        int indice() const { return m_indice; }
        // Whether this is the end slot (examined only when the walk asks for it).
        bool estFin() const { return m_fin; }
        // The Windows-1252 bytes of the text of field c, one the walk reads of
        // every slot: those examined and the ones between them.
        QByteArrayView texteBrut(Fiche::Champ c) const;
        QString texte(Fiche::Champ c) const;
        // Calls `visiteur(champ, nom)` for each side-file field that is set,
        // in record order (read with lectureAnnexes).
        template <typename Visiteur> void annexes(Visiteur &&visiteur) const
        {
            for (const Fiche::Champ c : Fiche::ChampsAnnexes)
                if (!texteBrut(c).isEmpty())
                    visiteur(c, texte(c));
        }

    private:
        friend class ParcoursBase;
        int m_indice = 0;
        bool m_fin = false;
        Fiche::Champ m_premier = Fiche::Visage;
        Fiche::Champ m_dernier = Fiche::Visage;
        std::array<QByteArrayView, Fiche::NombreChamps> m_enregistrements;
    };

    // `chemin` must already be a checked native path; anything but a readable
    // regular file has no slot. Without a Lecture, a walk reads only what
    // tells the end slot, and wanted entries whole.
    explicit ParcoursBase(const QString &chemin);
    ParcoursBase(const QString &chemin, const Lecture &lecture);
    // A base already open for reading: a descriptor it takes over and closes
    // (-1 has no slot).
    ParcoursBase(int fd, const Lecture &lecture);
    ~ParcoursBase();
    ParcoursBase(const ParcoursBase &) = delete;
    ParcoursBase &operator=(const ParcoursBase &) = delete;

    bool estOuvert() const { return m_fd >= 0; }
    qint64 taille() const { return m_taille; } // bytes of the file when it was opened
    // Whether a read so far failed (the end of the file is no failure).
    bool erreurLecture() const { return m_erreur; }

    // Records 1 to 3, read with the first group of slots: one call for both.
    EnTeteBase enTete();
    // Records 1 to 3 of a base, read alone.
    static EnTeteBase lireEnTete(const QString &chemin);

    // Every slot before the end slot goes to `examiner`, in order; each one it
    // wants comes read to `traiter`, in order too (after the examination of at
    // most a group of slots more), which returns false to end the walk.
    using Examen = std::function<bool(const Champs &)>;
    using Traitement = std::function<bool(int indice, const Fiche &)>;
    void parcourir(const Examen &examiner, const Traitement &traiter = {});
    // Reads the fields the walk defers of the entry of slot `indice` into `fiche`.
    void completer(int indice, Fiche &fiche) const;
    // The bytes of slot `indice` as the file holds them: short or empty at its end.
    QByteArray emplacement(int indice) const;

    // Whether the bytes of a slot make it the end slot.
    static bool estFin(QByteArrayView emplacement);
    // The entry that the bytes of a slot hold.
    static Fiche fiche(QByteArrayView emplacement);

    // The same rules over a base a write has read whole, or in part from its
    // start, through its one descriptor (BaseOuverte): records 1 to 3, the
    // bytes of slot `indice` (short or empty at their end) and the end slot
    // (the first that reads as one, beyond the bytes at the latest).
    static EnTeteBase enTeteDans(QByteArrayView base);
    static QByteArrayView emplacementDans(QByteArrayView base, int indice);
    static int finDans(QByteArrayView base);

private:
    static constexpr int Groupe = 128; // slots read in one go

    void ouvrir(int fd);
    // Reads the runs of the slots from `premier` (with the header first when
    // `enTete`) into m_lus; the number of slots, 0 at the end of the file.
    int lireGroupe(int premier, bool enTete);
    // The same with one plain read of the whole slots.
    int lireBloc(int premier, bool enTete);
    // The bytes of the file at `position` that m_bloc holds, at most `taille`.
    QByteArrayView blocDe(qint64 position, qint64 taille) const;
    bool traiterVoulues(const int *voulues, Fiche *fiches, int nombre, const Traitement &traiter);

    // The fields read of every slot, m_premier to m_dernier.
    Fiche::Champ m_premier = Fiche::Reponse;
    Fiche::Champ m_dernier = Fiche::FichierReponse;
    // One bit per field of an entry: those it comes without, and those read
    // again for a wanted entry (m_premierRelu to m_dernierRelu cover them).
    quint32 m_differes = 0;
    quint32 m_relus = 0;
    int m_premierRelu = 0;
    int m_dernierRelu = -1;
    bool m_finExaminee = false;
    int m_fd = -1;
    qint64 m_taille = 0;
    mutable bool m_erreur = false;
    // The header (when read with the group) then the run of each slot of the
    // last group, in m_tampon (read grouped) or in m_bloc (read plainly).
    std::array<QByteArrayView, Groupe + 1> m_lus;
    QByteArray m_tampon;
    QByteArray m_bloc;
    qint64 m_debutBloc = 0;
    bool m_groupees = false;
    // The wanted entries' fields read again.
    QByteArray m_relusTampon;
    // The first group, read with the header, kept for the walk that follows.
    int m_premierGroupe = -1;
};

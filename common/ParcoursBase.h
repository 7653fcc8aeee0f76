#pragma once

#include "EnTeteBase.h"
#include "Fiche.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>

// A walk of a base's entries up to the end slot that reads only a run of
// fields of each slot, those of many slots in one system call
// (LectureGroupee), and the rest of an entry only for the slots the caller
// wants. Where grouped reads are unavailable it reads many whole slots per
// read instead; both ways give the same slots, fields and entries. Everything
// is read from the file opened at construction, up to the size it had then,
// as LecteurBase does. The file is never mapped: a base cut short by another
// program meanwhile reads as empty past its new end.
class ParcoursBase
{
public:
    // The fields of one slot that the walk read.
    class Champs
    {
    public:
        int indice() const { return m_indice; }
        // The Windows-1252 bytes of the text of field c, which must lie in the run read.
        QByteArrayView texteBrut(Fiche::Champ c) const;
        QString texte(Fiche::Champ c) const;

    private:
        friend class ParcoursBase;
        int m_indice = 0;
        Fiche::Champ m_premier = Fiche::Visage;
        std::array<QByteArrayView, Fiche::NombreChamps> m_enregistrements;
    };

    // Reads fields `premier` to `dernier` of each slot; the run holds Reponse
    // and FichierReponse, which tell the end slot. `chemin` must already be a
    // checked native path; anything but a readable regular file has no entry.
    // A wanted entry comes with its fields from `premierEntier` on (Visage:
    // all of them; else within or just after the run, so that only the fields
    // after the run are read again), the others empty until `completer`.
    ParcoursBase(
        const QString &chemin, Fiche::Champ premier, Fiche::Champ dernier, Fiche::Champ premierEntier = Fiche::Visage);
    ~ParcoursBase();
    ParcoursBase(const ParcoursBase &) = delete;
    ParcoursBase &operator=(const ParcoursBase &) = delete;

    EnTeteBase enTete();

    // Every slot before the end slot goes to `examiner`, in order; each one it
    // wants comes read to `traiter`, in order too (after the examination of at
    // most a group of slots more), which returns false to end the walk.
    using Examen = std::function<bool(const Champs &)>;
    using Traitement = std::function<bool(int indice, const Fiche &)>;
    void parcourir(const Examen &examiner, const Traitement &traiter);
    // Reads the fields before `premierEntier` of the entry of slot `indice` into `fiche`.
    void completer(int indice, Fiche &fiche) const;

private:
    static constexpr int Groupe = 128; // slots read in one go

    // Reads the runs of the slots from `premier` (with the header first when
    // `enTete`) into m_lus; the number of slots, 0 at the end of the file.
    int lireGroupe(int premier, bool enTete);
    // The same with one plain read of the whole slots.
    int lireBloc(int premier, bool enTete);
    // The bytes of the file at `position` that m_bloc holds, at most `taille`.
    QByteArrayView blocDe(qint64 position, qint64 taille) const;
    // Whether m_lus still holds what the last lireGroupe read.
    bool lusValides() const;
    bool traiterVoulues(const int *voulues, Fiche *fiches, int nombre, const Traitement &traiter);
    // The first field that a wanted entry reads again after the run.
    Fiche::Champ premierRelu() const;

    Fiche::Champ m_premier;
    Fiche::Champ m_dernier;
    Fiche::Champ m_premierEntier;
    int m_fd = -1;
    qint64 m_taille = 0;
    // The header (when read with the group) then the run of each slot of the
    // last group, in the grouped reader's buffer or in m_bloc.
    std::array<QByteArrayView, Groupe + 1> m_lus;
    QByteArray m_bloc;
    qint64 m_debutBloc = 0;
    bool m_groupees = false;
    quint64 m_generation = 0;
    // The first group, read with the header, kept for the walk that follows.
    int m_premierGroupe = -1;
};

#pragma once

#include "EnTeteBase.h"
#include "Fiche.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>

// A walk of a base's entries up to the end slot that reads only a run of
// fields of each slot, those of many slots in one system call
// (LectureGroupee), and a whole entry only for the slots the caller wants.
// Where grouped reads are unavailable it walks with LecteurBase's large reads;
// both ways give the same slots, fields and entries. The file is never mapped:
// a base cut short by another program meanwhile reads as empty past its end.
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
    ParcoursBase(const QString &chemin, Fiche::Champ premier, Fiche::Champ dernier);
    ~ParcoursBase();
    ParcoursBase(const ParcoursBase &) = delete;
    ParcoursBase &operator=(const ParcoursBase &) = delete;

    EnTeteBase enTete();

    // Every slot before the end slot goes to `examiner`, in order; each one it
    // wants comes read whole to `traiter`, in order too (after the examination
    // of at most a group of slots more), which returns false to end the walk.
    using Examen = std::function<bool(const Champs &)>;
    using Traitement = std::function<bool(int indice, const Fiche &)>;
    void parcourir(const Examen &examiner, const Traitement &traiter);

private:
    // Reads the runs of the slots from `premier` (with the header first when
    // `enTete`) as one group; the number of slots, 0 at the end of the file,
    // -1 when grouped reads are unavailable.
    int lireGroupe(int premier, bool enTete);
    void parcourirPlainement(int depuis, const Examen &examiner, const Traitement &traiter);
    bool traiterVoulues(const int *voulues, int nombre, const Traitement &traiter);

    QString m_chemin;
    Fiche::Champ m_premier;
    Fiche::Champ m_dernier;
    int m_fd = -1;
    qint64 m_taille = 0;
    // The first group, read with the header, kept for the walk that follows.
    int m_premierGroupe = -1;
    quint64 m_generation = 0;
};

#pragma once

#include "EnTeteBase.h"
#include "Fiche.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

// Walks the entry slots of one base file from slot 0, reading many slots per
// read. Records beyond the end of the file read as "" (an empty view).
class LecteurBase
{
public:
    // `chemin` must already be a checked native path; a missing file has no slot.
    explicit LecteurBase(const QString &chemin, int slotsParLecture = 128);
    // A base already open for reading (a descriptor it takes over and closes;
    // -1 has no slot).
    explicit LecteurBase(int fd, int slotsParLecture = 128);
    ~LecteurBase();
    LecteurBase(const LecteurBase &) = delete;
    LecteurBase &operator=(const LecteurBase &) = delete;

    bool estOuvert() const { return m_file.isOpen(); }
    qint64 taille() const { return m_taille; } // bytes of the file when it was opened
    // Moves to the next slot (slot 0 first); false once no slot begins in the
    // file (or the file cannot be read there), the slot then being empty.
    bool suivant();
    int indice() const { return m_slot; }

    // Raw record of field c (0 to 14) of the current slot; short or empty at the end.
    QByteArrayView enregistrement(int c) const;
    // The bytes of the current slot as they are in the file (short at its end).
    QByteArrayView emplacement() const;
    // The Windows-1252 bytes of the text of field c (count clamped to the record).
    QByteArrayView texteBrut(Fiche::Champ c) const { return texteBrut(enregistrement(c)); }
    QString texte(Fiche::Champ c) const;
    bool estFinFiches() const
    {
        return Fiche::estFin([this](Fiche::Champ c) { return texteBrut(c).isEmpty(); });
    }
    Fiche fiche() const;

    // Records 1 to 3, read once on first use.
    EnTeteBase enTete();

    static QByteArrayView texteBrut(QByteArrayView record);
    // Record n (from 0) of bytes that start at a record: short or empty at their end.
    static QByteArrayView enregistrementDans(QByteArrayView octets, qint64 n);
    // The entry in the bytes of a slot, the header in the bytes before slot 0.
    static Fiche ficheDans(QByteArrayView emplacement);
    static EnTeteBase enTeteDans(QByteArrayView enTete);

private:
    QFile m_file;
    QByteArray m_buffer;
    QByteArray m_enTete;
    bool m_enTeteLu = false;
    int m_slotsParLecture;
    int m_premierSlot = 0; // slot at the start of m_buffer
    int m_slot = -1;
    qint64 m_taille = 0;
};

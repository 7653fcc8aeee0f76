#pragma once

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
    ~LecteurBase();
    LecteurBase(const LecteurBase &) = delete;
    LecteurBase &operator=(const LecteurBase &) = delete;

    bool estOuvert() const { return m_file.isOpen(); }
    // Moves to the next slot (slot 0 first); false once no slot begins in the file.
    bool suivant();
    int indice() const { return m_slot; }

    // Raw record of field j (0 to 14) of the current slot; short or empty at the end.
    QByteArrayView enregistrement(int j) const;
    // The Windows-1252 bytes of the text of field j (count clamped to the record).
    QByteArrayView texteBrut(int j) const { return texteBrut(enregistrement(j)); }
    QString texte(int j) const;
    bool estFinFiches() const { return texteBrut(3).isEmpty() && texteBrut(4).isEmpty(); }
    Fiche fiche() const;

    // Header record n (1 to 9), read once on first use.
    QString enTete(int n);

    static QByteArrayView texteBrut(QByteArrayView record);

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

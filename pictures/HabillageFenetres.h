#pragma once

// The look and the help-bubble flag the print dialogs read when they open:
// record 1 of "SkinFenêtres.tmp" and of "BullesAide.tmp" (10-byte records).
class HabillageFenetres
{
public:
    // NumeroHabillage; an empty record is set to "6" first (the grey look).
    static int numeroHabillage();
    // DrapeauBullesAide: the numeric value of the record ("" gives 0).
    static int drapeauBullesAide();
    // Looks 7, 8 and 9 keep the designed colours; any other is grey.
    static bool estGris(int numero) { return numero < 7 || numero > 9; }
};

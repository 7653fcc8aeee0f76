#pragma once

#include <QString>

// The launcher's three record files in the program folder. A missing file is
// created empty when read and reads as "".
class FichiersLanceur
{
public:
    static const QString LanceProgramme; // 10-byte records
    static const QString SystemeStart; // 100-byte records
    static const QString PolicePasse; // 10-byte records

    // Record 1 of "LanceProgramme.tmp" is exactly "1": the set-up was done.
    static bool lancementDirect();
    static bool ecrireLancementDirect();

    // Records 1 and 2 of "SystèmeStart.osc": the Windows name and its code.
    static bool ecrireSysteme(const QString &nom, const QString &code);
    static QString codeSysteme();

    // Record 1 of "PolicePasse.tmp" is exactly "1": the font guide was closed.
    static bool policeInstallee();
    static bool ecrirePoliceInstallee();
};

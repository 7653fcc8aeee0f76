/*
 * Keeps the launcher's progress between runs in small record files, reached by record number
 * through RecordFile. Flags count as set when record 1 is exactly "1", so an empty record means
 * "not yet done"; each writer returns false on failure.
 */
#include "FichiersLanceur.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

const QString FichiersLanceur::LanceProgramme = QStringLiteral("LanceProgramme.tmp");
const QString FichiersLanceur::SystemeStart = QStringLiteral("SystèmeStart.osc");
const QString FichiersLanceur::PolicePasse = QStringLiteral("PolicePasse.tmp");

namespace
{
constexpr int LongueurCourte = 10;
constexpr int LongueurSysteme = 100;
const QString Un = QStringLiteral("1");

QString lire(const QString &nom, int longueur, int n)
{
    return RecordFile::read(DossierProgramme::fichier(nom), longueur, n);
}
} // namespace

bool FichiersLanceur::lancementDirect()
{
    return lire(LanceProgramme, LongueurCourte, 1) == Un;
}

bool FichiersLanceur::ecrireLancementDirect()
{
    return RecordFile::write(DossierProgramme::fichier(LanceProgramme), LongueurCourte, 1, Un);
}

bool FichiersLanceur::ecrireSysteme(const QString &nom, const QString &code)
{
    RecordFile f(DossierProgramme::fichier(SystemeStart), LongueurSysteme);
    // codeSysteme() reads the code back from record 2, so the order of this pair matters. True
    // means opened, written and flushed.
    return f.isOpen() && f.writeTexts(1, { nom, code }) && f.flush();
}

QString FichiersLanceur::codeSysteme()
{
    return lire(SystemeStart, LongueurSysteme, 2);
}

bool FichiersLanceur::policeInstallee()
{
    return lire(PolicePasse, LongueurCourte, 1) == Un;
}

bool FichiersLanceur::ecrirePoliceInstallee()
{
    return RecordFile::write(DossierProgramme::fichier(PolicePasse), LongueurCourte, 1, Un);
}

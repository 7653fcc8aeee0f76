/*
 * Passes a question and its answer through one record file: choices in records 1 to 5, title in
 * record 6. The answer overwrites record 1, so the choices must be read before it is written.
 */
#include "EchangeChoix.h"

#include "DossierProgramme.h"
#include "RecordFile.h"
#include "Texte.h"

namespace
{
QString chemin()
{
    return DossierProgramme::fichier(EchangeChoix::nomFichier());
}
} // namespace

bool EchangeChoix::ecrireRequete(const QStringList &choix, const QString &intitule)
{
    RecordFile f(chemin(), Longueur);
    for (int i = 0; i < 5; ++i)
        if (!f.writeVariant(i + 1, choix.value(i)))
            return false;
    return f.writeVariant(6, intitule) && f.flush();
}

QStringList EchangeChoix::lireChoix()
{
    RecordFile f(chemin(), Longueur);
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        out << f.readVariant(i);
    return out;
}

QString EchangeChoix::lireIntitule()
{
    RecordFile f(chemin(), Longueur);
    return f.readVariant(6);
}

bool EchangeChoix::ecrireReponse(const QString &reponse)
{
    RecordFile f(chemin(), Longueur);
    return f.writeVariant(1, reponse) && f.flush();
}

QString EchangeChoix::lireReponse()
{
    RecordFile f(chemin(), Longueur);
    return f.readVariant(1);
}

int EchangeChoix::numeroChoisi(const QString &reponse)
{
    if (!reponse.startsWith(QLatin1Char(' ')))
        return 0;
    const double v = Texte::valeurNumerique(reponse);
    // " 3" gives 3, while " 6" and " 2.5" give 0.
    return v >= 1 && v <= 5 && v == int(v) ? int(v) : 0;
}

/*
 * The search without a SuiviRecherche forwards to the full one with a default-built
 * SuiviRecherche, so both callers get the same result.
 */
#include "RechercheReponses.h"

ResultatRecherche RechercheReponses::chercher(const QString &question, const Parametres &p)
{
    return chercher(question, p, SuiviRecherche());
}

ResultatRecherche RechercheReponses::chercher(const QString &, const Parametres &, const SuiviRecherche &)
{
    return {};
}

const QStringList &RechercheReponses::motsVides()
{
    static const QStringList mots;
    return mots;
}

QStringList RechercheReponses::mots(const QString &)
{
    return {};
}

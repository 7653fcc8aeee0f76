/*
 * Groups names by case-folded form, so that a search ignoring letter case looks at one small
 * group.
 */
#include "NomsParCasse.h"

NomsParCasse::NomsParCasse(const QStringList &noms)
{
    m_parCasse.reserve(noms.size());
    for (const QString &n : noms)
        ajouter(n);
}

void NomsParCasse::ajouter(const QString &nom)
{
    QStringList &memes = m_parCasse[nom.toCaseFolded()];
    if (!memes.contains(nom))
        memes.append(nom);
}

QString NomsParCasse::trouver(const QString &nom) const
{
    const auto it = m_parCasse.constFind(nom.toCaseFolded());
    if (it == m_parCasse.cend())
        return {};
    // An exact spelling wins even when the group holds others.
    if (it->contains(nom))
        return nom;
    QString trouve;
    for (const QString &n : *it) {
        if (n.compare(nom, Qt::CaseInsensitive) != 0)
            continue;
        // With "Paul" and "PAUL" stored, "paul" is ambiguous and finds nothing.
        if (!trouve.isEmpty())
            return {};
        trouve = n;
    }
    return trouve;
}

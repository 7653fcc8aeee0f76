/*
 * Prepares search keywords from typed text and tests file names against them. The list has a fixed
 * length, padded with empty slots that the test must pass over.
 */
#include "MotsClesRecherche.h"

#include <algorithm>

QStringList MotsClesRecherche::depuisTexte(const QString &texte, Niveau niveau)
{
    QStringList mots = texte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &m : mots)
        m = m.trimmed();
    // The split is at blanks alone, so a lone tab becomes empty once trimmed; it goes before the
    // cut to five and takes no slot.
    mots.removeAll(QString());
    mots = mots.mid(0, Nombre);
    if (niveau != ParDefaut) {
        for (QString &m : mots)
            m = m.left(3);
    }
    // At level 2 "alpha beta gamma delta" gives "alp", "bet", "abg", "del" and "": the third word
    // lends its initial, then loses its slot. "alpha beta" gives "alp", "bet", "ab".
    if (niveau == Niveau2 && mots.size() >= 2) {
        QString initiales;
        for (int i = 0; i < std::min<int>(3, int(mots.size())); ++i)
            initiales += mots.at(i).left(1);
        if (mots.size() == 2)
            mots.append(initiales);
        else
            mots[2] = initiales;
    }
    while (mots.size() < Nombre)
        mots.append(QString());
    return mots;
}

bool MotsClesRecherche::correspond(const QStringList &motsCles, const QString &nom)
{
    for (const QString &m : motsCles) {
        // Every name contains the empty string, so an unused slot would make all files hits.
        if (!m.isEmpty() && nom.contains(m, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

/*
 * Joins answers into one text with a blank line between them, and counts the pages their pictures
 * fill.
 */
#include "CompositionReponses.h"

int CompositionReponses::ajouter(QString &texte, const QString &reponse)
{
    // Never 0, the value titres() skips: the first answer gives 1, a later one the length before
    // the separator.
    const int position = texte.isEmpty() ? 1 : int(texte.size());
    texte += texte.isEmpty() ? reponse : QStringLiteral("\n\n") + reponse;
    return position;
}

std::optional<TitreReponse> CompositionReponses::titre(const QString &, int)
{
    return std::nullopt;
}

QList<TitreReponse> CompositionReponses::titres(const QString &texte, const QList<int> &positions)
{
    QList<TitreReponse> out;
    for (int p : positions)
        if (p != 0)
            if (const auto t = titre(texte, p))
                out << *t;
    return out;
}

int CompositionReponses::nombrePages(int images)
{
    // Rounds up, so a partly filled last page counts.
    return images <= 0 ? 0 : (images + ImagesParPage - 1) / ImagesParPage;
}

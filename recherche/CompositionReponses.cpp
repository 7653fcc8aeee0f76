/*
 * Joins answers into one text and finds their headings from the positions that ajouter returned.
 */
#include "CompositionReponses.h"

int CompositionReponses::ajouter(QString &texte, const QString &reponse)
{
    const int position = texte.isEmpty() ? 1 : int(texte.size());
    texte += texte.isEmpty() ? reponse : QStringLiteral("\n\n") + reponse;
    return position;
}

std::optional<TitreReponse> CompositionReponses::titre(const QString &texte, int p)
{
    if (p < 1)
        return std::nullopt;
    const auto borne = [&texte](int debut, int longueur) {
        return TitreReponse { debut, std::max(0, std::min<int>(longueur, int(texte.size()) - debut)), 0 };
    };
    // Characters p+1 to p+50 (1-based); a later answer's scan first meets its two separators.
    int dernierBlanc = 0;
    // After a first answer of 7 characters the next has p = 7: n = 1 and 2 fall on the separators
    // at indexes 7 and 8, and its own text starts at index 9. With p = 1 the scan starts at index
    // 1, so lengths from index 0 gain one.
    for (int n = 1; n <= ScanTitre; ++n) {
        const qsizetype i = qsizetype(p) + n - 1;
        if (i >= texte.size())
            continue;
        const QChar c = texte.at(i);
        const bool separateur = p > 1 && n <= 2;
        if (c == QLatin1Char('\n') && !separateur) {
            TitreReponse t = p == 1 ? borne(0, n + 1) : borne(p, n);
            t.taillePoints = 20;
            return t;
        }
        if (c == QLatin1Char(' '))
            dernierBlanc = n;
    }
    // No line break within reach: the heading stops at the last blank met, if there is one.
    if (dernierBlanc == 0)
        return std::nullopt;
    TitreReponse t = p == 1 ? borne(0, dernierBlanc) : borne(p, dernierBlanc);
    t.taillePoints = 14;
    return t;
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
    // Rounds up: 6 images give 1 page, 7 give 2.
    return images <= 0 ? 0 : (images + ImagesParPage - 1) / ImagesParPage;
}

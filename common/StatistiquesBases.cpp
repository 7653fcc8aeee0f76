/*
 * Counts entries and keywords over the bases and words the totals as a caption. One walk over
 * blanks serves both the raw bytes of a stored record and a text in memory, which is first reduced
 * to blanks and 'x'. A base that does not open ends the count at once, with ok false and the
 * totals reached so far.
 */
#include "StatistiquesBases.h"

#include "Base.h"
#include "ParcoursBase.h"

namespace
{
// Same walk as for a text, on the stored bytes.
int compter(QByteArrayView s)
{
    int n = 0;
    // In "a  b" the first blank gives n = 1 and i = 2, the second closes an empty word (n = 2, i =
    // 3), and the final "b" returns 3.
    qsizetype i = 0;
    while (true) {
        const QByteArrayView rest = s.sliced(i);
        bool blancs = true;
        for (char c : rest)
            if (c != ' ') {
                blancs = false;
                break;
            }
        // Only blanks left, or nothing: trailing blanks add no word.
        if (blancs)
            return n;
        qsizetype j = 0;
        for (; j < rest.size(); ++j) {
            if (j == rest.size() - 1)
                return n + 1;
            if (rest[j] == ' ')
                break;
        }
        ++n;
        i += j + 1;
    }
}
} // namespace

int StatistiquesBases::compterMotsCles(const QString &motsCles)
{
    // Blanks are all that matter: any other character stands as 'x'.
    QByteArray b(motsCles.size(), 'x');
    for (qsizetype i = 0; i < motsCles.size(); ++i)
        if (motsCles.at(i) == QLatin1Char(' '))
            b[i] = ' ';
    return compter(b);
}

StatistiquesBases StatistiquesBases::calculer()
{
    StatistiquesBases s;
    for (const QString &nom : Base::noms()) {
        // The end slot's keywords count too.
        ParcoursBase parcours(Base::chemin(nom), { .examines = { Fiche::MotsCles }, .finExaminee = true });
        if (!parcours.estOuvert()) {
            s.ok = false;
            return s;
        }
        parcours.parcourir([&s](const ParcoursBase::Champs &champs) {
            s.motsCles += compter(champs.texteBrut(Fiche::MotsCles));
            if (!champs.estFin())
                ++s.fiches;
            return false;
        });
    }
    return s;
}

QString StatistiquesBases::legende() const
{
    return QString::number(fiches) + (fiches == 1 ? QStringLiteral(" texte") : QStringLiteral(" textes"))
        + QStringLiteral(" - ") + QString::number(motsCles)
        + (motsCles == 1 ? QStringLiteral(" mot-clé") : QStringLiteral(" mots-clés"));
}

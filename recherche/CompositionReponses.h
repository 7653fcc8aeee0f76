#pragma once

#include <QList>
#include <QString>

#include <optional>

// A heading of the answer box: `longueur` characters from `debut` (0-based).
struct TitreReponse {
    int debut = 0;
    int longueur = 0;
    int taillePoints = 0; // 20 for a first line, 14 for first words
    bool operator==(const TitreReponse &) const = default;
};

// The answer box text and its headings, counted one position per line break
// as the rich-text box counts them.
class CompositionReponses
{
public:
    static constexpr int ImagesParPage = 6;
    static constexpr int ScanTitre = 50;

    // Appends an answer ("\n\n" between answers); returns its position
    // (1 for the first answer, else the text length before it).
    static int ajouter(QString &texte, const QString &reponse);
    // The heading of the answer starting at `position`, if it gets one.
    static std::optional<TitreReponse> titre(const QString &texte, int position);
    // Headings of every recorded position, in order.
    static QList<TitreReponse> titres(const QString &texte, const QList<int> &positions);
    static int nombrePages(int images);
};

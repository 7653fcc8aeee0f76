#pragma once

#include <QList>
#include <QString>

// The rows of the entry list: one per entry of a base, in base order, each
// knowing the entry it opens.
class ListeFiches
{
public:
    struct Ligne {
        QString texte; // the entry's question on one line
        int fiche = 0; // entry number in the base
    };

    static QString texteAucuneDonnee() { return QStringLiteral("Il n'y a aucune donnée à afficher !"); }
    // The row of an entry stored without a question, so that it can still be opened.
    static QString texteSansQuestion() { return QStringLiteral("(question vide)"); }
    static constexpr int LongueurTitre = 35;

    // Every entry up to the end slot; a missing base has none and is not created.
    static QList<Ligne> remplir(const QString &base);
    // The count caption: "0", "1 donnée", "2 données".
    static QString nombreFiches(int n);
    // A stored question as a row: line breaks as blanks.
    static QString texteLigne(const QString &question);
    // The sheet's title: the row, cut to its first 35 characters followed by "...".
    static QString titre(const QString &ligne);
};

#pragma once

#include <QString>
#include <QStringList>

// The keywords of the file search: up to five words of the typed text, used
// whole, cut to three characters (level 1), or cut with a keyword of
// initials in the third slot (level 2). A file name is a hit when it holds
// one of them anywhere, letter case ignored.
class MotsClesRecherche
{
public:
    enum Niveau { ParDefaut = 0, Niveau1 = 1, Niveau2 = 2 };
    static constexpr int Nombre = 5;

    // Always five slots, "" for none.
    static QStringList depuisTexte(const QString &texte, Niveau niveau);
    static bool correspond(const QStringList &motsCles, const QString &nom);
};

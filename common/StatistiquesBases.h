#pragma once

#include <QString>

// Entries and keywords of every base of the program folder, excluded ones included.
struct StatistiquesBases {
    int fiches = 0;
    int motsCles = 0;
    bool ok = true; // false: a base could not be read; the caption keeps its text

    static StatistiquesBases calculer();
    // Keywords of one MotsCles text ("a  b" counts 3, "" counts 0).
    static int compterMotsCles(const QString &motsCles);
    // "5 textes - 7 mots-clés", "1 texte - 1 mot-clé".
    QString legende() const;
};

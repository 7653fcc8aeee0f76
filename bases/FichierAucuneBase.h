#pragma once

#include <QString>

// "Aucune base" is the caption for no base, never a base's name. A file
// "Aucune base.bsg" (exactly so named) found in the program folder is removed
// when it holds nothing, and otherwise renamed with its side files to the
// first free "Aucune base 2", "Aucune base 3"..., so that nothing is lost.
class FichierAucuneBase
{
public:
    enum class Issue {
        Absent,
        Efface,
        Renomme,
        Garde, // could be neither removed nor renamed
    };
    struct Resultat {
        Issue issue = Issue::Absent;
        QString nouveauNom; // Renomme
    };

    static Resultat traiter();
    // No entry, no author and no password.
    static bool estVide(const QString &nom);
};

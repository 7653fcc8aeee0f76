#pragma once

#include <QString>

// The renaming of a base from the settings panel: the prompt and the checks
// of the new name, before the base store renames the base and its side files.
class RenommageBase
{
public:
    static QString invite()
    {
        return QStringLiteral("030Tu souhaites modifier le nom de ta base de données. Ben pourquoi ? Il était bien ce "
                              "nom ! Je plaisante ! :-)\n\nQuel est le nouveau nom ?");
    }
    static QString texteMeme()
    {
        return QStringLiteral("Ce nom est le même ! Bizarre que tu remets le même nom ! As-tu toute ta tête ? :-)\n\n"
                              "Trouve un autre nom.");
    }
    static QString texteEchec()
    {
        return QStringLiteral("Un problème est survenu. Ta base de données n'a pas été renomée.");
    }
    static QString texteSucces() { return QStringLiteral("Ta base de données vient d'être renomée avec succès !"); }

    // "" when `nouveau` (trimmed) can become the name of base `actuel`, else
    // the message to show before the prompt comes back: a name that cannot
    // be a base name, the base's own name in any letter case, another base's.
    static QString verifierNom(const QString &actuel, const QString &nouveau);
};

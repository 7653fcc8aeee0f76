/*
 * Gives the caption of a sound row and derives its file name from that caption, so the table holds
 * a single text per sound. Changing a caption therefore also changes the file that is looked for.
 */
#include "TableSons.h"

namespace
{
constexpr const char16_t *kLegendes[TableSons::Nombre] = {
    u"Pas de son !",
    u"Ah ben non",
    u"Ah bon non",
    u"Alors je t'explique",
    u"Annonce",
    u"Assentiment",
    u"Berceuse",
    u"Bla bla bla",
    u"Bouh",
    u"Content",
    u"Déçu",
    u"Déterminé",
    u"Emerveillement",
    u"Euh ben je sais pas",
    u"Euh ben oui",
    u"Fâché",
    u"Fou-rire",
    u"Ho ho",
    u"Interrogatif",
    u"Je crois que j'ai trouvé",
    u"Je n'y crois pas trop",
    u"Je suis d'accord",
    u"Moi aussi je t'aime",
    u"Oh oui",
    u"Ouais c'est sûr",
    u"Petit rire",
    u"Surpris",
    u"Triste",
    u"Voici ce que j'ai trouvé",
};
} // namespace

QString TableSons::legende(int row)
{
    return row >= 1 && row <= Nombre ? QString::fromUtf16(kLegendes[row - 1]) : QString();
}

QString TableSons::fichier(int row)
{
    // Row 1 has a caption but no file; row 9, "Bouh", gives "Bouh.wav".
    return row >= 2 && row <= Nombre ? legende(row) + QStringLiteral(".wav") : QString();
}

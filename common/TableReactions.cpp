/*
 * Gives the face and the sound of a reaction from one table, so the same row passed to both yields
 * a matching pair.
 */
#include "TableReactions.h"

namespace
{
struct Reaction {
    const char16_t *visage;
    const char16_t *son;
};
constexpr Reaction kReactions[TableReactions::Nombre] = {
    { u"Triste.ima", u"Déçu.wav" },
    { u"Surpris.ima", u"Ho ho.wav" },
    { u"Neutre.ima", u"Euh ben je sais pas.wav" },
};
} // namespace

QString TableReactions::visage(int row)
{
    // Rows count from 1, the array from 0; a row outside gives an empty text.
    return row >= 1 && row <= Nombre ? QString::fromUtf16(kReactions[row - 1].visage) : QString();
}

QString TableReactions::son(int row)
{
    return row >= 1 && row <= Nombre ? QString::fromUtf16(kReactions[row - 1].son) : QString();
}

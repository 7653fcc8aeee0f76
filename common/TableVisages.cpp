/*
 * Looks up the file and the caption of a face by row in one table, with an empty text for a row
 * out of range.
 */
#include "TableVisages.h"

namespace
{
struct Visage {
    const char16_t *fichier;
    const char16_t *legende;
};
// The position here is the row number: "Original.ima" is row 7. Its name is also written in
// TableVisages::original(), so both have to change together.
constexpr Visage kVisages[TableVisages::Nombre] = {
    { u"Content.ima", u"Je suis content" },
    { u"Déterminé.ima", u"Je suis déterminé" },
    { u"Emotion.ima", u"J'ai une émotion" },
    { u"Fâché.ima", u"Je me sens fâché" },
    { u"Joie.ima", u"Je suis joyeux" },
    { u"Neutre.ima", u"Je suis neutre" },
    { u"Original.ima", u"Même visage" },
    { u"Petit sourire.ima", u"Un petit sourire" },
    { u"Surpris.ima", u"Je suis surpris" },
    { u"Triste.ima", u"Je me sens triste" },
};
} // namespace

QString TableVisages::fichier(int row)
{
    return row >= 1 && row <= Nombre ? QString::fromUtf16(kVisages[row - 1].fichier) : QString();
}

QString TableVisages::legende(int row)
{
    return row >= 1 && row <= Nombre ? QString::fromUtf16(kVisages[row - 1].legende) : QString();
}

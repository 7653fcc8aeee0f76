/*
 * Ties each named member to its record position through one table of member pointers, which the
 * list conversions and annexes() reach through champ(). The table must keep the order of the Champ
 * enum, or values land in the wrong records.
 */
#include "Fiche.h"

namespace
{
// The members in record order: the one place that ties a field to its record.
constexpr QString Fiche::*Ordre[Fiche::ChampsDeplaces] = { &Fiche::visage, &Fiche::son, &Fiche::question,
    &Fiche::reponse, &Fiche::fichierReponse, &Fiche::motsCles, &Fiche::photo1, &Fiche::adresseInternet, &Fiche::nomLien,
    &Fiche::fermerApresReponse, &Fiche::photo2, &Fiche::photo3 };
} // namespace

QString &Fiche::champ(Champ c)
{
    // c indexes the table directly, so it must lie in 0 to 11.
    return this->*Ordre[c];
}

const QString &Fiche::champ(Champ c) const
{
    return this->*Ordre[c];
}

QStringList Fiche::champs() const
{
    QStringList out;
    out.reserve(NombreChamps);
    for (int c = 0; c < ChampsDeplaces; ++c)
        out << champ(Champ(c));
    // Three empty strings bring the 12 fields to 15.
    while (out.size() < NombreChamps)
        out << QString();
    return out;
}

Fiche Fiche::depuisChamps(const QStringList &c)
{
    Fiche f;
    for (int i = 0; i < ChampsDeplaces && i < c.size(); ++i)
        f.champ(Champ(i)) = c.at(i);
    return f;
}

QStringList Fiche::annexes() const
{
    QStringList out;
    for (Champ c : ChampsAnnexes)
        if (!champ(c).isEmpty())
            out << champ(c);
    return out;
}

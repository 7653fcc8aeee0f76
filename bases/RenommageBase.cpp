/*
 * Refuses a new base name at the first check that fails: its form, its sameness, then its
 * existence.
 */
#include "RenommageBase.h"

#include "CreationBase.h"
#include "Texte.h"

QString RenommageBase::verifierNom(const QString &actuel, const QString &saisi)
{
    const QString nom = Texte::sansBlancs(saisi);
    const QString refus = CreationBase::refusNom(nom);
    if (!refus.isEmpty())
        return refus;
    // Comes before existe(), so that the base's own name gets its own message.
    if (nom.compare(actuel, Qt::CaseInsensitive) == 0)
        return texteMeme();
    return CreationBase::existe(nom) ? CreationBase::texteExiste() : QString();
}

/*
 * Maps thumbnail numbers, counted from 1, to a fixed list of picture names.
 */
#include "TableDecors.h"

QStringList TableDecors::fichiers()
{
    // A name's position sets its thumbnail number; fichier() relies on there being Nombre of them.
    return { QStringLiteral("decor_champ.jpg"), QStringLiteral("decor_foret.jpg"), QStringLiteral("decor_neige.jpg"),
        QStringLiteral("decor_sousbois.jpg"), QStringLiteral("decor_fleurs.jpg"), QStringLiteral("decor_montagne.jpg"),
        QStringLiteral("decor_prairie.jpg"), QStringLiteral("decor_planetes.jpg"),
        QStringLiteral("decor_fleurorange.jpg"), QStringLiteral("decor_abstrait.jpg") };
}

QString TableDecors::fichier(int i)
{
    // at() needs a valid index, so 0 and 11 stop here, while 10 reads index 9.
    return i >= 1 && i <= Nombre ? fichiers().at(i - 1) : QString();
}

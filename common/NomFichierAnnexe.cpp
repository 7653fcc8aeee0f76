/*
 * Builds a name from the time and a random number, retrying until it is free; the result is empty
 * when every try fails.
 */
#include "NomFichierAnnexe.h"

#include "DossierProgramme.h"
#include "Hasard.h"
#include "Horloge.h"

QString NomFichierAnnexe::nouveau(const QString &extension)
{
    const QString stamp = Horloge::courante().maintenant().toString(QStringLiteral("ddMMyyyyHHmmss"));
    // 9000 names a second: far more tries than names before giving up.
    for (int essai = 0; essai < 100000; ++essai) {
        const int r = Hasard::courant().entre(1000, 9999);
        const QString name = stamp + QString::number(r) + extension;
        // Lower case, so that names differing only by letter case count as the same draw.
        const QString key = name.toLower();
        if (m_tires.contains(key) || DossierProgramme::existe(name))
            continue;
        m_tires.insert(key);
        return name;
    }
    return {};
}

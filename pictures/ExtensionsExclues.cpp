/*
 * Builds the list of endings to leave out, from the record file and three fixed ones, then tests
 * paths against it.
 */
#include "ExtensionsExclues.h"

#include "DossierProgramme.h"
#include "RecordFile.h"

namespace
{
QString finEnMinuscules(const QString &texte)
{
    return texte.right(3).toLower();
}
} // namespace

ExtensionsExclues ExtensionsExclues::charger()
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    QStringList textes;
    for (int n = 1; n <= Enregistrements; ++n)
        textes << f.readText(n);
    return ExtensionsExclues(textes);
}

ExtensionsExclues::ExtensionsExclues(const QStringList &enregistrements)
{
    for (const QString &texte : enregistrements.mid(0, Enregistrements)) {
        if (texte.isEmpty())
            continue;
        // Three characters are kept whatever the length: ".jpeg" gives "peg", which exclut also
        // takes from "photo.jpeg".
        const QString fin = finEnMinuscules(texte);
        if (fin != QLatin1String("---"))
            m_entrees << fin;
    }
    // Added last, so a record holding "avi" leaves a single "avi" entry.
    for (const QString &fixe : { QStringLiteral("avi"), QStringLiteral("wav"), QStringLiteral("mid") }) {
        if (!m_entrees.contains(fixe))
            m_entrees << fixe;
    }
}

bool ExtensionsExclues::exclut(const QString &chemin) const
{
    return m_entrees.contains(finEnMinuscules(chemin));
}

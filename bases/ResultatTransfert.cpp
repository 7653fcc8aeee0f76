/*
 * Builds the closing text of a copy job, naming at most ten of the files left out.
 */
#include "ResultatTransfert.h"

QString ResultatTransfert::messageFin(const QString &texte) const
{
    if (nonCopies.isEmpty())
        return texte;
    constexpr int Montres = 10;
    QStringList noms = nonCopies.mid(0, Montres);
    QString liste = noms.join(QStringLiteral(", "));
    // With 13 names, ten are listed and " et 3 autres" follows.
    if (nonCopies.size() > Montres)
        liste += QStringLiteral(" et %1 autres").arg(nonCopies.size() - Montres);
    return texte + QStringLiteral("\n\n")
        + QStringLiteral("Ces fichiers n'ont pas été copiés, car ils sont introuvables ou non permis : ") + liste
        + QLatin1Char('.');
}

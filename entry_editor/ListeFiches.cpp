#include "ListeFiches.h"

#include "Base.h"
#include "ParcoursBase.h"
#include "Texte.h"
#include "TexteReponse.h"

QList<ListeFiches::Ligne> ListeFiches::remplir(const QString &base)
{
    QList<Ligne> lignes;
    if (!Base::existe(base))
        return lignes;
    // Only the question of each entry is read (with the two fields that tell
    // the end slot): the row shows nothing else.
    ParcoursBase(Base::chemin(base), { .examines = { Fiche::Question } })
        .parcourir([&lignes](const ParcoursBase::Champs &champs) {
            lignes.append({ texteLigne(champs.texte(Fiche::Question)), champs.indice() });
            return false;
        });
    return lignes;
}

QString ListeFiches::nombreFiches(int n)
{
    const QString nombre = QString::number(n);
    if (n == 1)
        return nombre + QStringLiteral(" donnée");
    if (n >= 2)
        return nombre + QStringLiteral(" données");
    return nombre;
}

QString ListeFiches::texteLigne(const QString &question)
{
    // Most questions hold no line break: nothing to change but the blanks.
    QString t = question;
    if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n'))) {
        t = TexteReponse::versLf(t);
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    t = Texte::sansBlancs(t);
    return t.isEmpty() ? texteSansQuestion() : t;
}

QString ListeFiches::titre(const QString &ligne)
{
    if (ligne.size() <= LongueurTitre)
        return ligne;
    return ligne.left(LongueurTitre) + QStringLiteral("...");
}

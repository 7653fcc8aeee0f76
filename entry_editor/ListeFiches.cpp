#include "ListeFiches.h"

#include "Base.h"
#include "Texte.h"

QList<ListeFiches::Ligne> ListeFiches::remplir(const QString &base)
{
    QList<Ligne> lignes;
    Base::parcourir(base, [&lignes](int k, const Fiche &f) {
        lignes.append({ texteLigne(f.question), k });
        return true;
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
    QString t = Base::versLf(question);
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t = Texte::sansBlancs(t);
    return t.isEmpty() ? texteSansQuestion() : t;
}

QString ListeFiches::titre(const QString &ligne)
{
    if (ligne.size() <= LongueurTitre)
        return ligne;
    return ligne.left(LongueurTitre) + QStringLiteral("...");
}

#include "Fiche.h"

QStringList Fiche::champs() const
{
    return { visage, son, question, reponse, fichierReponse, motsCles, photo1, adresseInternet, nomLien,
        fermerApresReponse, photo2, photo3, QString(), QString(), QString() };
}

Fiche Fiche::depuisChamps(const QStringList &c)
{
    const auto at = [&c](int i) { return i < c.size() ? c.at(i) : QString(); };
    Fiche f;
    f.visage = at(0);
    f.son = at(1);
    f.question = at(2);
    f.reponse = at(3);
    f.fichierReponse = at(4);
    f.motsCles = at(5);
    f.photo1 = at(6);
    f.adresseInternet = at(7);
    f.nomLien = at(8);
    f.fermerApresReponse = at(9);
    f.photo2 = at(10);
    f.photo3 = at(11);
    return f;
}

QStringList Fiche::annexes() const
{
    QStringList out;
    for (const QString *s : { &fichierReponse, &photo1, &photo2, &photo3 })
        if (!s->isEmpty())
            out << *s;
    return out;
}

#include "ChoisirLecteur.h"

#include "Unites.h"

#include <QApplication>

namespace
{
std::function<void()> &repondeur()
{
    static std::function<void()> r;
    return r;
}
} // namespace

ChoisirLecteur::Choix ChoisirLecteur::choisir()
{
    EchangeLecteur::ecrire({});
    LecteurChoisi clique;
    if (repondeur()) {
        repondeur()();
    } else {
        Unites chooser(QApplication::activeWindow());
        chooser.exec();
        clique = chooser.lecteurChoisi();
    }
    Choix c { EchangeLecteur::lire(), LecteurChoisi() };
    if (c.annule())
        return c;
    // The row's mount as the chooser read it; an answer naming another letter
    // stands for the drive that holds that letter now.
    const QString lettre = c.reponse.lecteur();
    c.lecteur = clique.valide() && clique.nom().compare(lettre, Qt::CaseInsensitive) == 0
        ? clique
        : LecteurChoisi::actuel(lettre);
    return c;
}

void ChoisirLecteur::remplacer(std::function<void()> r)
{
    repondeur() = std::move(r);
}

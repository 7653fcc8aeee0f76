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

EchangeLecteur::Reponse ChoisirLecteur::choisir()
{
    EchangeLecteur::ecrire({});
    if (repondeur()) {
        repondeur()();
    } else {
        Unites chooser(QApplication::activeWindow());
        chooser.exec();
    }
    return EchangeLecteur::lire();
}

void ChoisirLecteur::remplacer(std::function<void()> r)
{
    repondeur() = std::move(r);
}

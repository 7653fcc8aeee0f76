/*
 * Stands in for the main window: calls for sounds, faces and speech become lines of a journal that
 * a test compares, in call order, without playing or showing anything.
 */
#include "ServicesFactices.h"

#include "Pause.h"

void ServicesFactices::jouerSon(const QString &fichier, bool)
{
    journal << QStringLiteral("son ") + fichier;
}

void ServicesFactices::afficherVisage(const QString &fichier)
{
    journal << QStringLiteral("visage ") + fichier;
}

void ServicesFactices::afficherAccueil()
{
    journal << QStringLiteral("accueil");
}

void ServicesFactices::direTexte(const QString &texte, int)
{
    journal << QStringLiteral("dire ") + texte;
}

void ServicesFactices::pause(int millisecondes)
{
    if (attendreLesPauses)
        Pause::attendre(millisecondes);
}

void ServicesFactices::arreterSon()
{
    journal << QStringLiteral("arret");
}

void ServicesFactices::ouvrirLienReponse()
{
    if (e.ouvrirPageProduit)
        ++liens;
    // Cleared on each call, so a second call without a new request does not count again.
    e.ouvrirPageProduit = false;
}

const PanneauFenetre *ServicesFactices::panneau(PanneauFenetre::Place place) const
{
    // The first match wins. The pointer goes into the list, so registering another panel can
    // invalidate it.
    for (const PanneauFenetre &p : panneaux)
        if (p.place == place)
            return &p;
    return nullptr;
}

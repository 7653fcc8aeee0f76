/*
 * Composes the greeting and the success sequence from the interface's virtual calls, so a window
 * that implements those gets both.
 */
#include "ServicesFenetre.h"

#include "TableVisages.h"

QString ServicesFenetre::texteAccueil(const QString &motSalutation)
{
    return motSalutation + QStringLiteral(", je m'appelle Zoubiko, quelle est ta demande ?");
}

void ServicesFenetre::direAccueil()
{
    direTexte(texteAccueil(etat().motSalutation), 24);
}

void ServicesFenetre::celebrer(const QString &texte, int taillePoints, int millisecondes)
{
    laisserPasser();
    direTexte(texte, taillePoints);
    afficherVisage(QStringLiteral("Content.ima"));
    jouerSon(QStringLiteral("Bouh.wav"));
    pause(millisecondes);
    // Reached only once the pause has returned, so the happy face lasts the whole wait.
    afficherVisage(TableVisages::original());
}

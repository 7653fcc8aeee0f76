/*
 * Carries one file choice from request to answer. Whoever answers, the real browser or the
 * replacement from remplacer(), must finish before the answer is read back.
 */
#include "OuvrirFichier.h"

#include "OuvrirFichierDriveInterface.h"

#include <QApplication>

namespace
{
std::function<void()> &repondeur()
{
    // Built on first use, so remplacer() never meets an unconstructed function object.
    static std::function<void()> r;
    return r;
}
} // namespace

EchangeOuvrir::Reponse OuvrirFichier::ouvrir(const QString &filtre, const QString &dossierDepart)
{
    EchangeOuvrir::ecrireRequete({ filtre, dossierDepart });
    if (repondeur()) {
        repondeur()();
    } else {
        OuvrirFichierDriveInterface navigateur(QApplication::activeWindow());
        navigateur.exec();
    }
    EchangeOuvrir::Reponse r = EchangeOuvrir::lireReponse();
    // A browser that wrote no answer leaves the request: that is no choice.
    if (r.fichier == filtre || r.fichier.contains(QLatin1Char('*')) || r.fichier.contains(QLatin1Char('?')))
        r = {};
    // With "*.bmp" still in place, file and folder both come back empty.
    return r;
}

void OuvrirFichier::remplacer(std::function<void()> r)
{
    repondeur() = std::move(r);
}

bool OuvrirFichier::remplace()
{
    return bool(repondeur());
}

/*
 * Opens the picture dialogs on behalf of other windows. A request is written first, then montrer()
 * runs the real dialog or passes its name to the test function, so both find the same request
 * waiting.
 */
#include "DialoguesImages.h"

#include "ChoixImprimante.h"
#include "ImageAImprimer.h"
#include "ImageAgrandie.h"
#include "ImprimerAlbumInterface.h"
#include "ListeImages.h"
#include "ParametresImageAgrandie.h"

#include <QApplication>

namespace
{

std::function<void(const QString &)> &repondeur()
{
    static std::function<void(const QString &)> r;
    return r;
}

void montrer(const QString &dialogue)
{
    if (repondeur()) {
        repondeur()(dialogue);
        return;
    }
    if (dialogue == DialoguesImages::visionneuse()) {
        ImageAgrandie v(ImageAgrandie::fenetreAppelante());
        v.exec();
    } else if (dialogue == DialoguesImages::impressionImage()) {
        ImprimerAlbumInterface impression(QApplication::activeWindow());
        impression.executer();
    }
}

} // namespace

void DialoguesImages::agrandir(const QString &chemin)
{
    // A path the request cannot hold whole would name another file: the
    // viewer would close on it anyway, so it is not opened.
    if (chemin.isEmpty() || chemin.size() > ParametresImageAgrandie::Longueur - 2)
        return;
    ParametresImageAgrandie p;
    p.chemin = chemin;
    p.taille = QStringLiteral("Max");
    p.unique = QStringLiteral("1");
    // The list comes before the request, and a failure of either opens nothing, so the viewer does
    // not start on a request that was only partly written.
    if (!ListeImages::remplacer({ chemin }) || !p.ecrire())
        return;
    montrer(visionneuse());
}

void DialoguesImages::imprimerImage(const QString &chemin, const QString &nom)
{
    ImageAImprimer demande;
    demande.chemin = chemin;
    demande.nom = nom;
    demande.ecrire();
    montrer(impressionImage());
}

bool DialoguesImages::choisirImprimante()
{
    return ChoixImprimante::choisir();
}

void DialoguesImages::remplacer(std::function<void(const QString &dialogue)> r)
{
    // The printer choice has its own replacement in ChoixImprimante, so the one test function is
    // installed in both places. The lambda takes a copy of r, which must happen before r is moved
    // away below.
    if (r)
        ChoixImprimante::remplacer([r] { r(choixImprimante()); });
    else
        ChoixImprimante::remplacer(nullptr);
    repondeur() = std::move(r);
}

#include "DialoguesImages.h"

#include "ChoixImprimanteProvisoire.h"
#include "DossierProgramme.h"
#include "EchangeImpression.h"
#include "ImageAImprimer.h"
#include "ImageAgrandie.h"
#include "ImpressionImageProvisoire.h"
#include "ListeImages.h"
#include "ParametresImageAgrandie.h"

#include <QCoreApplication>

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
    } else if (dialogue == DialoguesImages::choixImprimante()) {
        ChoixImprimanteProvisoire c;
        c.exec();
    } else if (dialogue == DialoguesImages::impressionImage()) {
        ImpressionImageProvisoire::imprimer();
    }
}

} // namespace

QString DialoguesImages::cheminNatif(const QString &chemin)
{
    return DossierProgramme::estNomNu(chemin) ? DossierProgramme::fichier(chemin) : chemin;
}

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
    EchangeImpression::vider();
    montrer(choixImprimante());
    QCoreApplication::processEvents();
    return EchangeImpression::accepte();
}

void DialoguesImages::remplacer(std::function<void(const QString &dialogue)> r)
{
    repondeur() = std::move(r);
}

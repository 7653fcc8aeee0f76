#include "DialoguesImages.h"

#include "ChoixImprimanteProvisoire.h"
#include "EchangeImpression.h"
#include "ImageAImprimer.h"
#include "ImpressionImageProvisoire.h"
#include "ListeImages.h"
#include "ParametresImageAgrandie.h"
#include "VisionneuseProvisoire.h"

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
        VisionneuseProvisoire v;
        v.exec();
    } else if (dialogue == DialoguesImages::choixImprimante()) {
        ChoixImprimanteProvisoire c;
        c.exec();
    } else if (dialogue == DialoguesImages::impressionImage()) {
        ImpressionImageProvisoire::imprimer(DialoguesImages::choisirImprimante);
    }
}

} // namespace

void DialoguesImages::agrandir(const QString &chemin)
{
    ListeImages::remplacer({ chemin });
    ParametresImageAgrandie p;
    p.chemin = chemin;
    p.taille = QStringLiteral("Max");
    p.unique = QStringLiteral("1");
    p.ecrire();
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

/*
 * Prints the requested picture once, as large as the page allows. The picture is decoded before
 * the printer is asked for, so an unreadable file is reported without a useless choice.
 */
#include "ImpressionImageProvisoire.h"

#include "Ajustement.h"
#include "ChargeurImages.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "ImageAImprimer.h"
#include "ImprimanteCourante.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

void ImpressionImageProvisoire::imprimer(const std::function<bool()> &choisirImprimante)
{
    const ImageAImprimer demande = ImageAImprimer::lire();
    QImage image;
    QString erreur;
    if (!ChargeurImages::charger(DossierProgramme::resoudre(demande.chemin), image, &erreur)) {
        Dialogues::information(erreur.isEmpty() ? QStringLiteral("Cette image ne peut pas être lue.") : erreur);
        return;
    }
    // Declining the choice ends quietly, without a message.
    if (!choisirImprimante())
        return;
    if (!imprimerSur(ImprimanteCourante::imprimante(), image))
        Dialogues::information(QStringLiteral("L'impression n'a pas pu commencer."));
}

bool ImpressionImageProvisoire::imprimerSur(QPrinter &imprimante, const QImage &image)
{
    if (image.isNull())
        return false;
    QPainter p;
    if (!p.begin(&imprimante))
        return false;
    // Measured at the printer's own resolution, the unit the painter draws in.
    const QRect page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    const QRect cible = AjusterContenu(image.size(), page.size());
    if (!cible.isEmpty())
        p.drawImage(cible, image);
    // The end of the job counts too: a failure there is reported like one at the start.
    return p.end();
}

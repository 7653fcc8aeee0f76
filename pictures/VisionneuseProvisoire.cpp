/*
 * Chooses and loads one picture at construction, then fits it to the window at every paint.
 */
#include "VisionneuseProvisoire.h"

#include "Ajustement.h"
#include "ChargeurImages.h"
#include "DossierProgramme.h"
#include "ListeImages.h"
#include "ParametresImageAgrandie.h"

#include <QPainter>

VisionneuseProvisoire::VisionneuseProvisoire(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ImageAgrandie"));
    const ParametresImageAgrandie demande = ParametresImageAgrandie::lire();
    QString chemin = demande.chemin;
    // With no path requested, the first of the list is taken; if that is empty too, m_image stays
    // null.
    if (chemin.isEmpty()) {
        const QStringList liste = ListeImages::lire();
        if (!liste.isEmpty())
            chemin = liste.first();
    }
    if (!chemin.isEmpty())
        ChargeurImages::charger(
            DossierProgramme::resoudre(chemin), m_image); // an unreadable picture leaves the screen black
    setWindowState(Qt::WindowFullScreen);
}

void VisionneuseProvisoire::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Fitted at each paint, because the full-screen size is not yet known in the constructor.
    const QRect cible = AjusterContenu(m_image.size(), size());
    if (!cible.isEmpty())
        p.drawImage(cible, m_image);
}

void VisionneuseProvisoire::mousePressEvent(QMouseEvent *)
{
    // Ends the dialog as Accepted, whereas Escape ends it as Rejected.
    accept();
}

/*
 * Keeps an on/off state and its picture in step. A click reaches basculer, which flips the state
 * through definir and then runs the stored action; setting the state by definir or definirValeur
 * does not run it.
 */
#include "Interrupteur.h"

#include "Twips.h"

namespace
{
QString cle(bool marche)
{
    return marche ? QStringLiteral("Interrupteur") : QStringLiteral("InterrupteurArret");
}
} // namespace

Interrupteur::Interrupteur(const QString &nom, QWidget *parent, DoubleClic doubleClic)
    : BoutonImage(nom, cle(false), parent, doubleClic)
{
    resize(Twips::versPixels(QSize(630, 360)));
    surClic([this] { basculer(); });
}

void Interrupteur::definir(bool marche)
{
    m_marche = marche;
    // Put back after the new picture, so the switch keeps its present size whatever definirImage
    // does to it.
    const QSize taille = size();
    definirImage(cle(marche));
    resize(taille);
}

void Interrupteur::definirValeur(const QString &valeur)
{
    if (valeur == QLatin1String("1"))
        definir(true);
    else if (valeur.isEmpty())
        definir(false);
}

void Interrupteur::basculer()
{
    definir(!m_marche);
    if (m_bascule)
        m_bascule();
}

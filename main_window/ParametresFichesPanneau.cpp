/*
 * Hands each call of the ParametresFiches interface on to the settings panel. The panel is also
 * the QObject parent and deletes this object with itself, so the stored pointer is used without a
 * test.
 */
#include "ParametresFichesPanneau.h"

#include "PanneauParametres.h"

ParametresFichesPanneau::ParametresFichesPanneau(PanneauParametres *panneau)
    : QObject(panneau)
    , m_panneau(panneau)
{
}

QString ParametresFichesPanneau::baseConcernee() const
{
    return m_panneau->baseConcernee();
}

void ParametresFichesPanneau::afficherBoutonsBase(bool visibles)
{
    m_panneau->afficherBoutonsBase(visibles);
}

void ParametresFichesPanneau::CalculStats_Click()
{
    m_panneau->CalculStats_Click();
}

void ParametresFichesPanneau::masquerListeBases()
{
    m_panneau->masquerListeBases();
}

QWidget *ParametresFichesPanneau::conteneur()
{
    return m_panneau;
}

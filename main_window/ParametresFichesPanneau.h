#pragma once

#include "ParametresFiches.h"

#include <QObject>

class PanneauParametres;

// The settings panel as the entry list sees it; lives as long as the panel.
class ParametresFichesPanneau : public QObject, public ParametresFiches
{
public:
    explicit ParametresFichesPanneau(PanneauParametres *panneau);

    QString baseConcernee() const override;
    void afficherBoutonsBase(bool visibles) override;
    void CalculStats_Click() override;
    void masquerListeBases() override;
    QWidget *conteneur() override;

private:
    PanneauParametres *m_panneau;
};

#pragma once

#include <QString>

class QWidget;

// What the entry list needs of the settings panel it lies in.
class ParametresFiches
{
public:
    virtual ~ParametresFiches() = default;

    // The caption of Label22: the base the panel concerns, NomBase::aucuneBase() when none.
    virtual QString baseConcernee() const = 0;
    // The base buttons Image70, Image71 and Image80 (list, deletion, renaming).
    virtual void afficherBoutonsBase(bool visibles) = 0;
    // Counts the entries and keywords of every base into the panel.
    virtual void CalculStats_Click() = 0;
    // Hides the base list Picture26.
    virtual void masquerListeBases() = 0;
    // The settings panel itself, in which the entry list lies.
    virtual QWidget *conteneur() = 0;
};

#pragma once

#include "EnTeteBase.h"
#include "Fiche.h"

// Where the records of a base lie: the header, then entry k's fields from
// record 10 + 15k. The one place that counts records.
struct DispositionBase {
    static constexpr int Longueur = 500; // record length
    static constexpr int PremiereFiche = EnTeteBase::Enregistrements + 1; // record of field +0 of entry 0
    static constexpr int premierEnregistrement(int k) { return PremiereFiche + Fiche::NombreChamps * k; }
    static constexpr int enregistrement(int k, Fiche::Champ c) { return premierEnregistrement(k) + c; }
};

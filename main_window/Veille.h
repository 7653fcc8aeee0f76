#pragma once

#include <QDateTime>
#include <QString>

struct EtatZoubiko;

// The idle count of the character, ticked every five seconds: it blinks at
// each tick, falls asleep after a minute without a sign of the child and
// wakes at the next one. The greeting word follows the clock (common/Horloge)
// at every tick. No widget: the window shows what each tick decides.
class Veille
{
public:
    static constexpr int Pas = 5; // seconds a tick
    static constexpr int SeuilSommeil = 60;
    // The count stops growing once well past the threshold.
    static constexpr int Plafond = 10 * SeuilSommeil;

    // "Bonjour", or "Bonsoir" from 18:00.
    static QString salutation(const QDateTime &maintenant);

    enum class Effet {
        Aucun, // a temporary face shows: nothing counts
        Clignement, // the eyelids close for an instant
        Sommeil, // the eyelids and the sleeping mouth show
    };

    // One tick: sets the greeting word of `etat` and says what to show.
    Effet tic(EtatZoubiko &etat);
    // A sign of the child. True when the character was asleep: the eyelids
    // and the mouth go away.
    bool reveiller();

    int secondesInactif() const { return m_secondes; }
    bool endormi() const { return m_secondes >= SeuilSommeil; }

private:
    int m_secondes = 0;
};

#pragma once

#include "Lecteurs.h"
#include "RacineOuverte.h"

#include <QList>
#include <QString>

// A drive as the user chose it: its letter and the identity of the mount
// behind that letter at the moment of the choice. A letter is only a name;
// every action on the drive opens it through ouvrir(), which checks that the
// very same mount is still there and then holds its root open, so the action
// can never land on another one.
class LecteurChoisi
{
public:
    LecteurChoisi() = default;
    explicit LecteurChoisi(const Lecteur &lecteur);
    // The drive that holds this letter now ("E:", "e", "E:\x"); none (not
    // valid) when no drive holds it.
    static LecteurChoisi actuel(const QString &nom);

    bool valide() const { return m_valide; }
    QChar lettre() const { return m_lecteur.lettre; }
    QString nom() const { return m_lecteur.nom(); } // "E:"
    const Lecteur &lecteur() const { return m_lecteur; }

    // Whether its mount is among these drives, under its letter (the table
    // alone, no disk access).
    bool present(const QList<Lecteur> &lecteurs) const;
    // Opens the root for an action: 0, or 68 (device unavailable) when the
    // mount is gone or another one took its place; nothing is open then.
    int ouvrir(RacineOuverte &racine) const;
    // The same check, the root closed again at once.
    int verifier() const;
    // Before an action reports what it did through `racine` (opened by
    // ouvrir()): the drive still stands at its place, and the mount there is
    // that very root, neither detached nor replaced since. 0, or 68.
    int verifier(const RacineOuverte &racine) const;

private:
    Lecteur m_lecteur;
    bool m_valide = false;
};

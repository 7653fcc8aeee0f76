#pragma once

#include "BoutonImage.h"

#include <functional>

// A switch of the settings panel: it shows its on or its off picture, and a
// click shows the other one. A double click counts as a second click or as
// nothing, switch by switch.
class Interrupteur : public BoutonImage
{
public:
    Interrupteur(const QString &nom, QWidget *parent, DoubleClic doubleClic);

    bool marche() const { return m_marche; }
    void definir(bool marche);
    // "1" on, "" off; any other value leaves the picture as it is.
    void definirValeur(const QString &valeur);
    // "1" when on, "" when off.
    QString valeur() const { return m_marche ? QStringLiteral("1") : QString(); }
    // Runs after each click, the new picture shown.
    void surBascule(std::function<void()> action) { m_bascule = std::move(action); }
    void basculer(); // the click

private:
    bool m_marche = false;
    std::function<void()> m_bascule;
};

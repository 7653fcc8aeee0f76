#pragma once

#include <QString>

// The one validator of a base name (name box, creation, renaming, import).
class NomBase
{
public:
    static constexpr int LongueurMax = 30;
    static QString aucuneBase() { return QStringLiteral("Aucune base"); }

    // "" when the trimmed name can be a base name, else the reason in French.
    static QString verifier(const QString &nom);
};

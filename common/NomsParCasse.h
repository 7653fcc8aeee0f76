#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The names of one folder, for names that come as text from outside a
// listing (stored in a base, typed, written by the original on Windows):
// such a name means the name held exactly, else the only one held that
// differs from it in letter case alone. Of two or more, none is meant.
class NomsParCasse
{
public:
    NomsParCasse() = default;
    explicit NomsParCasse(const QStringList &noms);

    void ajouter(const QString &nom);
    // The name held that `nom` means; "" when none is.
    QString trouver(const QString &nom) const;

private:
    QHash<QString, QStringList> m_parCasse; // by the letter-case-free form
};

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The printer list of the printer choice, without its grid: rows 1 to n hold
// the installed printers in the system's order, the chosen row
// (LigneImprimante, 0 = none) is bold, and a row clicked stays bold until the
// next refresh.
class ListeImprimantes
{
public:
    // The opening: the row of the current printer (the last one, should several
    // match) is chosen; none when it is not listed.
    void construire(const QStringList &noms, const QString &courante);
    // A refresh with the printers installed now. True when the list changed and
    // was built again: the pick is kept while it is listed, else row 1 is
    // chosen. Either way only the chosen row stays bold.
    bool actualiser(const QStringList &noms);
    // A click on a row: false (nothing changes) on an empty row.
    bool cliquer(int ligne);

    const QStringList &noms() const { return m_noms; }
    int nombre() const { return int(m_noms.size()); } // NombreImprimantes
    int ligne() const { return m_ligne; } // LigneImprimante
    QString texte(int ligne) const;
    QString choisie() const { return texte(m_ligne); }
    bool grasse(int ligne) const { return m_grasses.contains(ligne); }
    bool vide() const { return texte(1).trimmed().isEmpty(); }

private:
    QStringList m_noms;
    int m_ligne = 0;
    QSet<int> m_grasses;
};

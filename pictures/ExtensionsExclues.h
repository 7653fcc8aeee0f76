#pragma once

#include <QString>
#include <QStringList>

// Extensions the picture viewer leaves out of its list: the last three
// characters, in lower case, of each non-empty record 1 to 100 of
// "RépertoiresVUK.fch" (except "---"), then "avi", "wav" and "mid" unless
// already there.
class ExtensionsExclues
{
public:
    static constexpr int Longueur = 1000;
    static constexpr int Enregistrements = 100;
    static QString nomFichier() { return QStringLiteral("RépertoiresVUK.fch"); }

    // From the file of the program folder (created empty when missing).
    static ExtensionsExclues charger();
    // From the texts of the records, in their order.
    explicit ExtensionsExclues(const QStringList &enregistrements = {});

    // The last three characters of the path, in lower case, are an entry.
    bool exclut(const QString &chemin) const;
    const QStringList &entrees() const { return m_entrees; }

private:
    QStringList m_entrees;
};

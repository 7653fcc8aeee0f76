#pragma once

#include <QSet>
#include <QString>

// Names of new side files: ddMMyyyyhhmmss + 4 random digits + extension.
// One object serves one operation: a name drawn twice by it, or naming a file
// already in the program folder, is drawn again.
class NomFichierAnnexe
{
public:
    QString nouveau(const QString &extension); // ".txt" or ".img"

private:
    QSet<QString> m_tires;
};

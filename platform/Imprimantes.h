#pragma once

#include <QString>
#include <QStringList>

// The installed printers (CUPS through Qt), or a fixed list in tests.
class Imprimantes
{
public:
    static QStringList noms();
    static QString parDefaut();
    static bool existe(const QString &nom);
    // Test double: these printers instead of the system's; pages go to PDF.
    static void remplacer(const QStringList &noms, const QString &parDefaut);
    static void retablir();
    static bool factices();
};

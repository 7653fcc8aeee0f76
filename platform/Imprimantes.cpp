/*
 * Tells which printers exist, from Qt or from a fixed list. One flag switches the names and the
 * default together, and existe() follows through noms().
 */
#include "Imprimantes.h"

#include <QPrinterInfo>

namespace
{
bool g_factices = false;
QStringList g_noms;
QString g_defaut;
} // namespace

QStringList Imprimantes::noms()
{
    if (g_factices)
        return g_noms;
    return QPrinterInfo::availablePrinterNames();
}

QString Imprimantes::parDefaut()
{
    if (g_factices)
        return g_defaut;
    return QPrinterInfo::defaultPrinterName();
}

bool Imprimantes::existe(const QString &nom)
{
    // The match is exact, case included; an empty name does not exist even if listed.
    return !nom.isEmpty() && noms().contains(nom);
}

void Imprimantes::remplacer(const QStringList &noms, const QString &parDefaut)
{
    g_factices = true;
    g_noms = noms;
    g_defaut = parDefaut;
}

void Imprimantes::retablir()
{
    g_factices = false;
    g_noms.clear();
    g_defaut.clear();
}

bool Imprimantes::factices()
{
    return g_factices;
}

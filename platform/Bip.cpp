/*
 * Counts every request to beep, heard or not, in state shared by the whole process.
 */
#include "Bip.h"

#include <QApplication>

namespace
{
bool g_factice = false;
int g_nombre = 0;
} // namespace

void Bip::sonner()
{
    ++g_nombre;
    // Without a QApplication the call stays silent.
    if (!g_factice && qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void Bip::remplacer(bool factice)
{
    g_factice = factice;
}

int Bip::nombre()
{
    return g_nombre;
}

void Bip::remettreAZero()
{
    g_nombre = 0;
}

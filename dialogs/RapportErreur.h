#pragma once

#include <QString>

// The report of an unexpected error: the system's French text followed by "."
// in the warning box (the information box at the sites that use it).
class RapportErreur
{
public:
    static void signaler(const QString &texteSysteme, bool parInformation = false);
    static void signalerNumero(int numero, bool parInformation = false);
    // The system's text of an error number.
    static QString texteSysteme(int numero);
    // 0 when the exchange file can be opened for reading and writing, else the
    // number of the error (a missing file is created empty, as every open does).
    static int erreurFichier(const QString &nomFichier);
};
